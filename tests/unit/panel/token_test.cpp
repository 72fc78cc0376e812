// The tokenizer: words, quoted strings, comments, numbers, text runs and
// the 132-character cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/modes.h"
#include "panel/panel.h"

namespace {

// Runs the three scanners GETTOKEN, GETNUM and GETTEXT over tables of short texts. They copy what
// they read into a buffer of TOKBUF characters and return the position where the next read goes
// on, so the checks cover both the result and the text left over. The texts are copied into a
// std::string first because the scanners take a writable pointer. The globals lineCounter and
// modeFlags take part in the reading and are set before the calls that depend on them.
struct TokCase {
    const char *text;
    char stop;
    int upcase;
    const char *word;
    const char *rest;   // text left at the returned position
    int lines;          // lines the read counted
};

TEST(Gettoken, WordsQuotesAndComments) {
    // Quotes have a meaning only with the stop '"', which accepts both kinds; otherwise they stay
    // in the word. A doubled quote is no escape: 'it''s' ends after it. An open string ends at the
    // line feed, which is consumed. Skipped comment lines are counted, skipped empty lines are
    // not.
    const TokCase cases[] = {
        {"  :schoice 1 x", 0, 1, ":SCHOICE", " 1 x", 0},
        {"\n\n:text", 0, 0, ":text", "", 0},
        {"word/M=1", '/', 0, "word", "/M=1", 0},
        {"/M=2 x", '=', 1, "/M", "=2 x", 0},
        {"   .* a comment\n:PANEL x", 0, 1, ":PANEL", " x", 1},
        {".* one\n.* two\n:END", 0, 1, ":END", "", 2},
        {"\"Run a program\" rest", '"', 1, "RUN A PROGRAM", " rest", 0},
        {"'it''s'", '"', 0, "it", "'s'", 0},
        {"\"open quote\n:NEXT", '"', 1, "OPEN QUOTE", ":NEXT", 0},
        {"\"at the end", '"', 0, "at the end", "", 0},
        {"\"quoted\"", 0, 0, "\"quoted\"", "", 0},
        {"", 0, 1, "", "", 0},
        {"ls -l", '"', 0, "ls", " -l", 0},
    };
    for (const TokCase &c : cases) {
        std::string text = c.text;
        char buf[TOKBUF];
        lineCounter = 1;
        char *end = GETTOKEN(text.data(), buf, c.stop, c.upcase);
        EXPECT_STREQ(buf, c.word) << c.text;
        EXPECT_STREQ(end, c.rest) << c.text;
        EXPECT_EQ(lineCounter, 1 + c.lines) << c.text;
    }
}

TEST(Gettoken, LongWordsAreCutAndTheRestReadNext) {
    std::string text(200, 'a');
    text += " b";
    char buf[TOKBUF];
    char *pos = GETTOKEN(text.data(), buf, 0, 1);
    EXPECT_EQ(std::string(buf), std::string(132, 'A'));
    pos = GETTOKEN(pos, buf, 0, 1);
    EXPECT_EQ(std::string(buf), std::string(68, 'A'));
    GETTOKEN(pos, buf, 0, 1);
    EXPECT_STREQ(buf, "B");

    // The opening quote is not part of the 132, so 150 - 132 = 18 characters remain, followed by
    // the closing quote.
    std::string quoted = "\"" + std::string(150, 'q') + "\"";
    pos = GETTOKEN(quoted.data(), buf, '"', 0);
    EXPECT_EQ(std::strlen(buf), 132u);
    EXPECT_EQ(std::string(pos), std::string(18, 'q') + "\"");
}

TEST(Getnum, DigitsWrapAndNoNumberIsZero) {
    // Numbers wrap at 16 bits, 65537 giving 1, while the buffer keeps all the digits. Leading
    // blanks are passed over even when no number follows.
    struct {
        const char *text;
        s16 number;
        const char *digits;
        const char *rest;
    } cases[] = {
        {" 12 x", 12, "12", " x"},
        {"\n\n 7", 7, "7", ""},
        {"65537", 1, "65537", ""},
        {"40000", (s16)40000, "40000", ""},
        {"123456", (s16)(123456 % 65536), "123456", ""},
        {" -5", 0, "", "-5"},
        {" Apple", 0, "", "Apple"},
        {"42abc", 42, "42", "abc"},
    };
    for (const auto &c : cases) {
        std::string text = c.text;
        char buf[TOKBUF];
        // Starting from -1 shows that a result of 0 was really stored.
        s16 n = -1;
        char *end = GETNUM(text.data(), buf, &n);
        EXPECT_EQ(n, c.number) << c.text;
        EXPECT_STREQ(buf, c.digits) << c.text;
        EXPECT_STREQ(end, c.rest) << c.text;
    }
}

TEST(Gettext, ModesStopsAndLeadingBlanks) {
    // Mode 1 also upper-cases, and mode 2 keeps leading blanks but drops one leading line feed,
    // unless that is the stop itself. A line feed ends the run even when another stop is given.
    struct {
        const char *text;
        char stop;
        int mode;
        u16 flags;
        const char *run;
        const char *rest;
    } cases[] = {
        {"  \tHello World/M=1\n", '/', 0, 0, "Hello World", "/M=1\n"},
        {"  mixed Case\nnext", '/', 1, 0, "MIXED CASE", "\nnext"},
        {"  Name  [abc]", '[', 0, 0, "Name  ", "[abc]"},
        {"    ]", ']', 2, 0, "    ", "]"},
        {"\n  x]", ']', 2, 0, "  x", "]"},
        {"\nx", '\n', 2, 0, "", "\nx"},
        {"/at once", '/', 0, 0, "", "/at once"},
        {"\xB0\xB1 text", '/', 0, MF_MFI, "text", ""},
        {"\xB0\xB1 text", '/', 0, 0, "\xB0\xB1 text", ""},
    };
    for (const auto &c : cases) {
        modeFlags = c.flags;
        std::string text = c.text;
        char buf[TOKBUF];
        char *end = GETTEXT(text.data(), buf, c.stop, c.mode);
        EXPECT_STREQ(buf, c.run) << c.text;
        EXPECT_STREQ(end, c.rest) << c.text;
    }
    // Later tests in this program would otherwise inherit the flags of the last case.
    modeFlags = 0;

    std::string text(140, 'x');
    char buf[TOKBUF];
    char *end = GETTEXT(text.data(), buf, '/', 0);
    EXPECT_EQ(std::strlen(buf), 132u);
    EXPECT_EQ(std::strlen(end), 8u);
}

} // namespace
