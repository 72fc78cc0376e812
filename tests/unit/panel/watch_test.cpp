// The watcher of the reader and tokenizer (PANWATCH): each line put into a
// text is told with the member, line and column it began at, each include
// with what was found, each word with its place in the text; and watching
// changes nothing of what is built.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/windows.h"
#include "panel/panel.h"
#include "tests/support/world.h"

namespace {

struct Seen {
    struct Line {
        u32 at;
        int member;
        u32 line, col;
    };
    struct Include {
        int member;
        u32 line;
        std::string name;
        int found;
    };
    struct Word {
        long at;   // offset in the text, -1 outside it
        std::string word;
        char stop;
    };
    const char *text = nullptr;
    std::vector<Line> lines;
    std::vector<Include> includes;
    std::vector<Word> words;
};

Seen seen;

void onLine(const char *text, u32 at, int member, u32 line, u32 col) {
    seen.text = text;
    seen.lines.push_back({at, member, line, col});
}
void onInclude(int member, u32 line, const char *name, int found) {
    seen.includes.push_back({member, line, name, found});
}
void onToken(const char *at, const char *word, char stop) {
    long off = -1;
    if (seen.text != nullptr && at >= seen.text && at < seen.text + 0x10000)
        off = (long)(at - seen.text);
    seen.words.push_back({off, word, stop});
}
const PANWATCH kWatch = {onLine, onInclude, onToken};

struct Watch : ::testing::Test {
    void SetUp() override {
        seen = Seen{};
        panWatch = &kWatch;
    }
    void TearDown() override { panWatch = nullptr; }
};

std::string read(const char *member) {
    u16 n = RDPANEL(member, nullptr);
    std::string buf(n + 2, '\0');
    RDPANEL(member, buf.data());
    return buf.substr(0, n);
}

TEST_F(Watch, LinesKeepTheirMemberLineAndColumn) {
    rz_world(0);
    rz_library({
        {"T.UIA", ".* a comment\n"
                  "\n"
                  ":TEXT one\r\n"
                  ".Xrest\n"
                  ".I PART\n"
                  "\r:TEXT two\n"
                  ".I NONE\n"
                  ":END"},
        {"PART.PCI", ".* in the part\n:TEXT part\n.I PART\n"},
    });
    int t = core_libfind("T.UIA"), part = core_libfind("PART.PCI");
    std::string text = read("T.UIA");
    ASSERT_EQ(text, "\n:TEXT one\nrest\n:TEXT part\n:TEXT two\n:END");

    // The counting run is not watched; the copying run tells each line once.
    struct Want {
        u32 at;
        int member;
        u32 line, col;
        const char *starts;
    } want[] = {
        {0, t, 2, 0, "\n"},
        {1, t, 3, 0, ":TEXT one"},
        {11, t, 4, 2, "rest"},          // after the dropped ".X"
        {16, part, 2, 0, ":TEXT part"}, // the included member's own line
        {27, t, 6, 1, ":TEXT two"},     // after the carriage return
        {37, t, 8, 0, ":END"},
    };
    ASSERT_EQ(seen.lines.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); i++) {
        EXPECT_EQ(seen.lines[i].at, want[i].at) << i;
        EXPECT_EQ(seen.lines[i].member, want[i].member) << i;
        EXPECT_EQ(seen.lines[i].line, want[i].line) << i;
        EXPECT_EQ(seen.lines[i].col, want[i].col) << i;
        EXPECT_EQ(text.compare(want[i].at, std::strlen(want[i].starts), want[i].starts), 0) << i;
    }

    ASSERT_EQ(seen.includes.size(), 3u);
    EXPECT_EQ(seen.includes[0].member, t);
    EXPECT_EQ(seen.includes[0].line, 5u);
    EXPECT_EQ(seen.includes[0].name, "PART.PCI");
    EXPECT_EQ(seen.includes[0].found, part);
    EXPECT_EQ(seen.includes[1].member, part); // it would include itself
    EXPECT_EQ(seen.includes[1].line, 3u);
    EXPECT_EQ(seen.includes[1].found, -2);
    EXPECT_EQ(seen.includes[2].line, 7u);
    EXPECT_EQ(seen.includes[2].name, "NONE.PCI");
    EXPECT_EQ(seen.includes[2].found, -1);
}

TEST_F(Watch, WordsAreToldWithTheirPlace) {
    rz_world(0);
    rz_library({{"T.UIA", ":TEXT a\n  :SCHOICE 1 Go/M=1/H=HELP\n:PROCESS\n"
                          ":IFKEY F3 :INFOMSG \"Bye now\"\n:ENDPANEL\n"}});
    WINDOW *w = rz_window(20, 60, 2, 5, "Test");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(MKPANEL("T"), 0);
    struct Want {
        long at;
        const char *word;
        char stop;
    } want[] = {
        {0, ":TEXT", 0},       {10, ":SCHOICE", 0}, {23, "/M", '='},
        {26, "1", '/'},        {27, "/H", '='},     {30, "HELP", '/'},
        {35, ":PROCESS", 0},   {44, ":IFKEY", 0},   {51, "F3", 0},
        {54, ":INFOMSG", 0},   {63, "BYE NOW", '"'}, {73, ":ENDPANEL", 0},
    };
    ASSERT_EQ(seen.words.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); i++) {
        EXPECT_EQ(seen.words[i].at, want[i].at) << i;
        EXPECT_EQ(seen.words[i].word, want[i].word) << i;
        EXPECT_EQ(seen.words[i].stop, want[i].stop) << i;
    }
}

// The fields and rules a panel gets, in a form to compare.
std::string built(const char *text, u16 mode) {
    rz_world(mode);
    rz_library({{"T.UIA", text}, {"P.PCI", ":TEXT part\n"}});
    WINDOW *w = rz_window(20, 60, 2, 5, "Test");
    s16 rc = MKPANEL("T");
    std::string s = std::to_string(rc) + " " + std::to_string(panelErrCode) + "\n";
    if (rc != 0)
        return s; // the report took the window away
    for (FLD *f = w->dmfStack ? w->dmfStack->fields : nullptr; f != nullptr; f = f->next)
        s += std::to_string(f->type) + " " + std::to_string(f->fieldNo) + " [" +
             (f->text ? f->text : "") + "] " + std::to_string(f->mnemPos) + "\n";
    for (DMP *r = w->dmfStack ? w->dmfStack->rules : nullptr; r != nullptr; r = r->next)
        s += std::to_string(r->flags) + " " + std::to_string(r->code) + " " +
             std::to_string(r->value) + " " + (r->text ? r->text : "-") + "\n";
    return s;
}

TEST_F(Watch, WatchingChangesNothing) {
    const char *texts[] = {
        ":PANELTITLE T\n.I P\n:SCHOICE 1 One/M=1\n:ENTRY 2 Name[ab]/T=U\n"
        ":PROCESS\n:IFKEY Enter :PANEL X\n:ENDPANEL\n",
        ":TEXT a\n:TXET b\n",
        ".* only\n\n:SCRLSELFLD 3\n:SCHOICE A\n:ENDSELFLD\n:ENDPANEL\n",
    };
    for (const char *text : texts) {
        for (u16 mode : {u16(0), u16(2)}) {
            panWatch = nullptr;
            std::string plain = built(text, mode);
            panWatch = &kWatch;
            seen = Seen{};
            EXPECT_EQ(built(text, mode), plain) << text << " mode " << mode;
            EXPECT_FALSE(seen.words.empty());
        }
    }
}

} // namespace
