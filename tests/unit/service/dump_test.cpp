// The glyph table and the dump format: header, 25 rows of 80 cells in
// UTF-8, NUL as a blank, and the attribute codes of `dump codes`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
