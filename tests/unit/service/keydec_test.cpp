// The terminal's key decoder: byte sequences of common terminals and the
// key codes they give, incomplete sequences, the escape delay, sequences
// from the terminal's description, pointer reports, and the text of a
// bracketed paste.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "service/keydec.h"

namespace {

KDRESULT decode(const std::string &bytes, bool final = true, const KDSEQ *seqs = nullptr,
                int n = 0, bool utf8 = true) {
    KDRESULT r;
    svc_key_decode((const unsigned char *)bytes.data(), (int)bytes.size(), final, seqs, n, utf8, &r);
    return r;
}

TEST(KeyDecode, SequencesAndTheirCodes) {
    struct Case {
        const char *bytes;
        u16 code;
    } cases[] = {
        // characters and control keys
        {"a", 'a'}, {"Z", 'Z'}, {"\r", 0x000D}, {"\n", 0x000A}, {"\t", 0x0009},
        {"\x7f", 0x0008}, {"\x08", 0x0008}, {"\x01", 0x0101}, {"\x03", 0x0103},
        {"\x1a", 0x011A}, {"\x1c", 0x001C}, {"\xc3\xa9", 0x82}, {"\xe2\x94\x82", 0xB3},
        // cursor block, normal and application mode, with modifiers
        {"\x1b[A", 0x4800}, {"\x1bOB", 0x5000}, {"\x1b[C", 0x4D00}, {"\x1b[D", 0x4B00},
        {"\x1b[H", 0x4700}, {"\x1bOF", 0x4F00}, {"\x1b[1~", 0x4700}, {"\x1b[4~", 0x4F00},
        {"\x1b[2~", 0x5200}, {"\x1b[3~", 0x5300}, {"\x1b[5~", 0x4900}, {"\x1b[6~", 0x5100},
        {"\x1b[1;5D", 0x7300}, {"\x1b[1;5C", 0x7400}, {"\x1b[1;5H", 0x7700},
        {"\x1b[1;5F", 0x7500}, {"\x1b[5;5~", 0x8400}, {"\x1b[6;5~", 0x7600},
        {"\x1b[1;3H", 0x9700}, {"\x1b[6;3~", 0xA100}, {"\x1b[2;5~", 0x9200},
        {"\x1b[3;3~", 0xA300}, {"\x1b[1;2A", 0x4800}, {"\x1b[1;3A", 0x9800},
        // function keys: xterm, VT220, Linux console, with modifiers
        {"\x1bOP", 0x3B00}, {"\x1bOS", 0x3E00}, {"\x1b[15~", 0x3F00}, {"\x1b[21~", 0x4400},
        {"\x1b[23~", 0x8500}, {"\x1b[24~", 0x8600}, {"\x1b[[A", 0x3B00}, {"\x1b[[E", 0x3F00},
        {"\x1b[1;2P", 0x5400}, {"\x1b[15;2~", 0x5800}, {"\x1b[24;2~", 0x8800},
        {"\x1b[1;5P", 0x5E00}, {"\x1b[24;5~", 0x8A00}, {"\x1b[1;3Q", 0x6900},
        {"\x1b[23;3~", 0x8B00}, {"\x1bO5P", 0x5E00}, {"\x1b[25~", 0x5400},
        {"\x1b[11^", 0x5E00},
        // Tab and Shift+Tab, keys with modifiers in the CSI u form
        {"\x1b[Z", 0x0F00}, {"\x1b[9;5u", 0x9400}, {"\x1b[13;3u", 0xA600},
        {"\x1b[97;5u", 0x0101}, {"\x1b[27;5;9~", 0x9400},
        // Alt as an escape prefix
        {"\x1bx", 0x2D00}, {"\x1bX", 0x2D00}, {"\x1b" "1", 0x7800}, {"\x1b" "0", 0x8100},
        {"\x1b,", 0x3300}, {"\x1b\r", 0xA600}, {"\x1b\t", 0xA500}, {"\x1b\x1b", 0x1B00},
        {"\x1b\x1b[A", 0x9800}, {"\x1b!", '!'},
        // a lone Esc once the delay is over
        {"\x1b", 0x001B},
        // keypad in application mode
        {"\x1bOM", 0x000D}, {"\x1bOq", '1'}, {"\x1bOk", '+'},
    };
    for (const Case &k : cases) {
        KDRESULT r = decode(k.bytes);
        std::string b = k.bytes;
        EXPECT_EQ(r.kind, KD_KEY) << testing::PrintToString(b);
        EXPECT_EQ(r.key, k.code) << testing::PrintToString(b);
        EXPECT_EQ(r.used, (int)b.size()) << testing::PrintToString(b);
    }
}

TEST(KeyDecode, IncompleteSequencesWaitForTheEscapeDelay) {
    const char *partial[] = {"\x1b", "\x1b[", "\x1b[1;5", "\x1bO", "\x1b[<0;10", "\xe2\x94",
                             "\x1b[M ", "\x1b\x1b"};
    for (const char *p : partial)
        EXPECT_EQ(decode(p, false).kind, KD_MORE) << testing::PrintToString(std::string(p));
    // After the delay: Esc, and the rest comes as it is.
    KDRESULT r = decode("\x1b[", true);
    EXPECT_EQ(r.kind, KD_KEY);
    EXPECT_EQ(r.key, 0x001B);
    EXPECT_EQ(r.used, 1);
    // Two keys in a row: only the first is taken.
    r = decode("\x1b[Aq", false);
    EXPECT_EQ(r.key, 0x4800);
    EXPECT_EQ(r.used, 3);
    r = decode("ab", false);
    EXPECT_EQ(r.key, 'a');
    EXPECT_EQ(r.used, 1);
}

TEST(KeyDecode, UnknownSequencesAreDroppedWhole) {
    const char *dropped[] = {"\x1b[99~", "\x1b[I", "\x1b[?1;2c", "\x00", "\xc3"};
    for (const char *d : dropped) {
        std::string s = *d ? d : std::string(1, '\0');
        KDRESULT r = decode(s);
        EXPECT_EQ(r.kind, KD_NONE) << testing::PrintToString(s);
        EXPECT_EQ(r.used, (int)s.size()) << testing::PrintToString(s);
    }
    // Outside UTF-8, a byte is a Latin-1 character.
    KDRESULT r = decode("\xe9", true, nullptr, 0, false);
    EXPECT_EQ(r.key, 0x82);
}

TEST(KeyDecode, TheTerminalsOwnSequencesComeFirst) {
    KDSEQ seqs[] = {{"\x1b[11~", 0x3B00}, {"\x1b[[Z", 0x8600}, {"\x1bOw", 0x4F00}};
    KDRESULT r = decode("\x1b[11~", true, seqs, 3);
    EXPECT_EQ(r.key, 0x3B00);
    r = decode("\x1bOw", true, seqs, 3);
    EXPECT_EQ(r.key, 0x4F00);
    // A start of one of them waits for more.
    EXPECT_EQ(decode("\x1b[[", false, seqs, 3).kind, KD_MORE);
}

TEST(KeyDecode, PointerReports) {
    struct Case {
        const char *bytes;
        u8 press, release, motion, wheel, button;
        s16 row, col;
    } cases[] = {
        {"\x1b[<0;10;5M", 1, 0, 0, 0, 0, 4, 9},
        {"\x1b[<0;10;5m", 0, 1, 0, 0, 0, 4, 9},
        {"\x1b[<32;81;25M", 0, 0, 1, 0, 0, 24, 80},
        {"\x1b[<2;1;1M", 1, 0, 0, 0, 2, 0, 0},
        {"\x1b[<64;3;3M", 0, 0, 0, 1, 0, 2, 2},
        // the old form: button + 32, column + 32, row + 32
        {"\x1b[M *%", 1, 0, 0, 0, 0, 4, 9},
        {"\x1b[M#*%", 0, 1, 0, 0, 0, 4, 9},
        {"\x1b[M@+%", 0, 0, 1, 0, 0, 4, 10},
    };
    for (const Case &k : cases) {
        std::string b = k.bytes;
        KDRESULT r = decode(b);
        ASSERT_EQ(r.kind, KD_MOUSE) << testing::PrintToString(b);
        EXPECT_EQ(r.used, (int)b.size());
        EXPECT_EQ(r.mouse.press, k.press) << testing::PrintToString(b);
        EXPECT_EQ(r.mouse.release, k.release) << testing::PrintToString(b);
        EXPECT_EQ(r.mouse.motion, k.motion) << testing::PrintToString(b);
        EXPECT_EQ(r.mouse.wheel, k.wheel) << testing::PrintToString(b);
        EXPECT_EQ(r.mouse.button, k.button) << testing::PrintToString(b);
        EXPECT_EQ(r.mouse.row, k.row) << testing::PrintToString(b);
        EXPECT_EQ(r.mouse.col, k.col) << testing::PrintToString(b);
    }
}

// A typed character whose code-page byte is a control key's code (♪ is
// 0x0D, ← is 0x1B, ☺ is 0x01) must not act as that key.
TEST(KeyDecode, CharactersWhoseBytesAreKeyCodesGiveNoKey) {
    const char *chars[] = {"\xe2\x99\xaa", "\xe2\x86\x90", "\xe2\x98\xba", "\xe2\x8c\x82",
                           "\x1b[9834u"};
    for (const char *c : chars) {
        KDRESULT r = decode(c);
        EXPECT_EQ(r.kind, KD_NONE) << testing::PrintToString(std::string(c));
        EXPECT_EQ(r.used, (int)strlen(c));
    }
}

TEST(KeyDecode, TheStartOfAPasteIsNoKey) {
    KDRESULT r = decode("\x1b[200~abc", false);
    EXPECT_EQ(r.kind, KD_PASTE);
    EXPECT_EQ(r.used, 6);
    // An end without a start is dropped.
    r = decode("\x1b[201~");
    EXPECT_EQ(r.kind, KD_NONE);
    EXPECT_EQ(r.used, 6);
}

KDRESULT pasted(const std::string &bytes, bool final = true, bool utf8 = true) {
    KDRESULT r;
    svc_paste_decode((const unsigned char *)bytes.data(), (int)bytes.size(), final, utf8, &r);
    return r;
}

TEST(KeyDecode, APastesTextTypesCharactersAndNoKeys) {
    struct Case {
        const char *bytes;
        int used;
        u16 code;
        bool utf8;
    } cases[] = {
        {"a", 1, 'a', true}, {"~", 1, '~', true}, {" x", 1, ' ', true},
        // line ends and other control characters are blanks
        {"\r\nx", 2, ' ', true}, {"\rx", 1, ' ', true}, {"\nx", 1, ' ', true},
        {"\t", 1, ' ', true}, {"\x08", 1, ' ', true}, {"\x7f", 1, ' ', true},
        {"\x03", 1, ' ', true}, {"\x1b", 1, ' ', true}, {"\x1b[A", 1, ' ', true},
        {"\x1b[200~", 1, ' ', true}, {"\xc2\x85", 2, ' ', true},
        // characters with a code-page byte become it, others '?'
        {"\xc3\xa9", 2, 0x82, true}, {"\xe2\x94\x82", 3, 0xB3, true},
        {"\xc2\xa0", 2, 0xFF, true}, {"\xe2\x82\xac", 3, '?', true},
        {"\xf0\x9f\x98\x80", 4, '?', true},
        // ... and so do those whose byte would be a key's code
        {"\xe2\x99\xaa", 3, '?', true}, {"\xe2\x86\x90", 3, '?', true},
        {"\xe2\x98\xba", 3, '?', true}, {"\xe2\x8c\x82", 3, '?', true},
        // bytes that are not UTF-8
        {"\xff", 1, '?', true}, {"\x80", 1, '?', true}, {"\xc3x", 1, '?', true},
        {"\xe2\x94", 2, '?', true},
        // a terminal without UTF-8 sends Latin-1
        {"\xe9", 1, 0x82, false}, {"\x85", 1, ' ', false}, {"\xa4", 1, '?', false},
    };
    for (const Case &k : cases) {
        std::string b = k.bytes;
        KDRESULT r = pasted(b, true, k.utf8);
        EXPECT_EQ(r.kind, KD_KEY) << testing::PrintToString(b);
        EXPECT_EQ(r.key, k.code) << testing::PrintToString(b);
        EXPECT_EQ(r.used, k.used) << testing::PrintToString(b);
    }
}

TEST(KeyDecode, APasteEndsAtItsClosingSequenceOnly) {
    KDRESULT r = pasted("\x1b[201~x");
    EXPECT_EQ(r.kind, KD_PASTE_END);
    EXPECT_EQ(r.used, 6);
    // Its start, a CR that may be half of CR LF, and a character cut short
    // wait for more until the escape delay is over.
    const char *partial[] = {"\x1b", "\x1b[", "\x1b[20", "\x1b[201", "\r", "\xe2\x94"};
    for (const char *p : partial) {
        EXPECT_EQ(pasted(p, false).kind, KD_MORE) << testing::PrintToString(std::string(p));
        EXPECT_EQ(pasted(p, true).kind, KD_KEY) << testing::PrintToString(std::string(p));
    }
    EXPECT_EQ(pasted("\x1b[202~", false).key, ' ');
}

} // namespace
