// The glyph table and the dump format: header, 25 rows of 80 cells in
// UTF-8, NUL as a blank, and the attribute codes of `dump codes`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "service/glyph.h"
#include "service/term.h"
#include "service/testing.h"

namespace {

// Draws into the screen model through one service table and checks the text that comes back, as
// single glyphs, as a dump taken directly and as dumps printed by script commands. The table is
// shared, so glyph() and the dump tests bind it again and clear the screen before drawing; the
// header's screen and beep counts are expected to start afresh.
SVCTAB t;

std::vector<std::string> lines(const std::string &s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

// Number of characters of a UTF-8 text.
size_t chars(const std::string &s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of "│"
    // count once.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// n characters of a UTF-8 text from character from on.
std::string part(const std::string &s, size_t from, size_t n) {
    size_t i = 0, k = 0, start = std::string::npos;
    for (; i < s.size(); i++) {
        if (((unsigned char)s[i] & 0xC0) == 0x80)
            continue;
        if (k == from)
            start = i;
        if (k == from + n)
            break;
        k++;
    }
    return start == std::string::npos ? "" : s.substr(start, i - start);
}

// The glyph of one byte, as a dump shows it.
std::string glyph(u8 b) {
    SVCTESTBIND(&t, "", 0);
    t.CLRSCRN();
    WINDOW *w = t.MKWINDOW(3, 3, "", nullptr, 0);
    t.FILLCELL(w, 0, 0, 1, 1, b);
    std::string row = SVCROWTEXT(0);
    // The other 79 cells are one-byte blanks, so what is left is the glyph: an 82-byte row gives a
    // 3-byte one.
    return row.substr(0, row.size() - 79);
}

TEST(Glyphs, EachClassOfByte) {
    struct Case {
        u8 b;
        const char *want;
    } cases[] = {
        {0x00, " "}, {'A', "A"}, {'~', "~"},
        // code page 437, control range and upper half
        {0x01, "☺"}, {0x18, "↑"}, {0x19, "↓"}, {0x1A, "→"}, {0x1B, "←"},
        {0x7F, "⌂"}, {0x82, "é"}, {0xB3, "│"}, {0xC4, "─"}, {0xC9, "╔"},
        {0xDB, "█"}, {0xE0, "α"}, {0xE5, "σ"}, {0xF1, "±"}, {0xFF, "\u00a0"},
        // the program's glyphs
        {0xF4, "◢"}, {0xF5, "◣"}, {0xF8, "◥"}, {0xF9, "◤"},
        {0xFA, "◀"}, {0xFB, "━"}, {0xFD, "━"}, {0xFE, "▶"},
        {0xF6, "░"}, {0xF7, "░"}, {0xFC, "░"}, {0xEB, "█"}, {0xEC, "█"},
        {0xE1, "▵"}, {0xE2, "▵"}, {0xE3, "▿"}, {0xE4, "▿"},
        {0xED, "☐"}, {0xEE, " "}, {0xEF, "☑"}, {0xF0, " "}, {0xEA, "✓"},
        {0xE6, "│"}, {0xE7, "◂"}, {0xE8, "▸"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(glyph(k.b), k.want) << std::hex << (int)k.b;
}

TEST(Dump, HeaderRowsAndCodes) {
    ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
    t.CLRSCRN();
    WINDOW *w = t.MKWINDOW(5, 20, "Title", nullptr, 0);
    w->row = 2;
    w->col = 3;
    t.PAINTWIN(w);
    // An array with an explicit length, since the NUL would end a string literal early.
    const char text[] = {'a', '\0', 0x18, (char)0xF4};
    t.PUTTEXT(w, 2, 1, 4, 0x2A, text);
    t.BEEP();
    t.BEEP();

    std::string d = SVCDUMPTEXT();
    std::vector<std::string> l = lines(d);
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[0], "--- screen 1 cursor off beeps 2");
    for (int r = 1; r <= 25; r++)
        EXPECT_EQ(chars(l[r]), 80u) << r;
    // l[0] is the header, so l[5] is screen row 4: window row 2 plus text row 2.
    EXPECT_EQ(l[5].substr(0, 3), "   ");
    EXPECT_EQ(l[5].substr(3, 3), "│");
    EXPECT_EQ(l[5].substr(6), "a ↑◢" + std::string(14, ' ') + "│" + std::string(57, ' '));

}

// A line through the middle of blank cells (a pull-down's separator) is
// drawn by the terminal as a line, so the dump shows it too; over text, and
// for the marks the terminal shows only as attributes, the text stays.
TEST(Dump, TheMarksTheTerminalDrawsAsCharacters) {
    struct Case {
        const char *what;
        s16 y;   // pixel row inside the cell row, or -1 for a rectangle
        const char *want;
    } cases[] = {
        {"middle line", 7, "──a─b─"},
        {"underline", 13, "  a b "},
        {"overline", 0, "  a b "},
        {"cursor rectangle", -1, "  a b "},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
        t.CLRSCRN();
        WINDOW *w = t.MKWINDOW(5, 10, "", nullptr, 0);
        const char text[] = {' ', '\0', 'a', ' ', 'b', ' '};
        t.PUTTEXT(w, 2, 1, 6, 0, text);
        if (k.y >= 0)
            t.HLINE((s16)(2 * 14 + k.y), 8, 6 * 8, 0);
        else
            t.FILLRECT(2 * 14, 8, 14, 6 * 8, 0);
        EXPECT_EQ(part(SVCROWTEXT(2), 0, 8), std::string(" ") + k.want + " ");
        // The terminal shows each cell with the same character, in colour
        // and without.
        for (int c = 1; c <= 6; c++) {
            for (bool colour : {true, false}) {
                TERMLOOK l;
                svc_term_look(*SVCCELLAT(2, c), 0, colour, &l);
                EXPECT_EQ(l.ch, svc_cell_char(*SVCCELLAT(2, c))) << c;
            }
        }
    }
    // A window outline over the separator leaves its line; a repaint of
    // the cells takes it away.
    t.XORBOX(2 * 14, 8, 14, 6 * 8);
    t.HLINE(2 * 14 + 7, 8, 6 * 8, 0);
    EXPECT_EQ(part(SVCROWTEXT(2), 1, 6), "──a─b─");
    t.FILLCELL(t.TOPWIN(0, 0), 2, 1, 6, 0, ' ');
    EXPECT_EQ(part(SVCROWTEXT(2), 1, 6), "      ");
}

TEST(Dump, DumpCodesAddsTwentyFiveRowsOfHex) {
    ASSERT_EQ(SVCTESTBIND(&t, "dump codes\nkey Enter\ndump\nkey Esc\n", 0), 0);
    t.CLRSCRN();
    WINDOW *w = t.MKWINDOW(3, 4, "", nullptr, 0);
    t.PAINTWIN(w);
    t.FILLCELL(w, 1, 1, 2, 0xAB, 'x');
    INEVENT e{};
    testing::internal::CaptureStdout();
    // The script's first dump is printed before Enter is returned, so the beep below shows only in
    // the second.
    t.GETEVENT(&e, 0);
    t.BEEP();
    t.GETEVENT(&e, 0);
    std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> l = lines(out);
    // Header and rows, then the code rows from l[26], then a second dump without codes from l[51].
    ASSERT_EQ(l.size(), 26u + 25u + 26u);
    EXPECT_EQ(l[0], "--- screen 1 cursor off beeps 0");
    std::string codes1 = l[27];
    ASSERT_EQ(codes1.size(), 160u);
    EXPECT_EQ(codes1.substr(0, 8), "80abab80");
    EXPECT_EQ(l[26].substr(0, 8), "80808080");
    EXPECT_EQ(l[51], "--- screen 2 cursor off beeps 1");
    EXPECT_EQ(l[53], "│xx│" + std::string(76, ' '));
}

} // namespace
