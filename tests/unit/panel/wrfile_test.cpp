// WRFILE: an editor area saved back to its file through a new file that
// replaces the old one only when all went well, the refused save of a file
// that was not held whole, DOS line ends, trailing blank lines, failures.
#include <sys/stat.h>

#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/unit/panel/panelfix.h"

namespace {

struct Wrfile : PanelTest {
    FLD *edit = nullptr;

    void SetUp() override {
        rz_world(0);
        rz_library({{"T.UIA", ":FILEEDIT 3 notes.txt\n"}});
    }

    // Builds the panel over notes.txt and lays its cells out the way the
    // layout does: one display field per visible line, numbered from 3.
    void open(const std::string &file, s16 visible = 5) {
        writefile("notes.txt", file);
        win = rz_window(20, 60, 2, 5, "Test");
        ASSERT_EQ(MKPANEL("T"), 0);
        edit = number(3);
        ARR *a = edit->aux;
        s16 total = (s16)(a->rows + a->extraRows);
        s16 rows = total < visible ? total : visible;
        MKARRAY(edit->text, 3, 1, 78, 79, rows, 1, (s16)(total - rows), 0, nullptr, 0, 3,
                nullptr, 0, 0, 0, 0, 0);
    }
    static std::string read(const char *name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int files() {
        int n = 0;
        DIR *d = opendir(".");
        while (dirent *e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
        return n;
    }
    char *line(int k) { return edit->text + 79 * k + 1; }
};

TEST_F(Wrfile, SavesTheLinesUpToTheLastWithText) {
    open("first\nsecond  \n\nfourth\n");
    std::memcpy(line(0), "FIRST", 5);
    std::strcpy(line(2), "   ");          // blank lines after the last text go
    std::memset(line(4), ' ', 78);
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0);
    EXPECT_EQ(read("notes.txt"), "FIRST\nsecond  \n   \nfourth\n");
    EXPECT_EQ(files(), 2); // the library and notes.txt: no temporary left

    std::memset(line(1), 'z', 78); // a full line has no NUL of its own
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0);
    EXPECT_EQ(read("notes.txt"), "FIRST\n" + std::string(78, 'z') + "\n   \nfourth\n");
}

TEST_F(Wrfile, AFileWithDosLineEndsIsReadAndSavedWithThem) {
    open("one\r\ntwo\r\n\r\nfour\r\n");
    EXPECT_STREQ(line(0), "one"); // no carriage return shown at the end
    EXPECT_STREQ(line(2), "");
    EXPECT_EQ(edit->aux->extraRows, 4);
    std::memcpy(line(1), "TWO", 3);
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0);
    EXPECT_EQ(read("notes.txt"), "one\r\nTWO\r\n\r\nfour\r\n");

    // a carriage return inside a line is text; plain line ends stay plain
    open("a\rb\nc\n");
    EXPECT_STREQ(line(0), "a\rb");
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0);
    EXPECT_EQ(read("notes.txt"), "a\rb\nc\n");

    // a full line of 78 characters before CR LF still fits its element
    open(std::string(78, 'w') + "\r\nx\r\n");
    EXPECT_EQ(edit->aux->extraRows, 2);
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0);
    EXPECT_EQ(read("notes.txt"), std::string(78, 'w') + "\r\nx\r\n");
}

TEST_F(Wrfile, KeepsTheModeOfTheFileItReplaces) {
    open("a\n");
    chmod("notes.txt", 0750);
    EXPECT_EQ(WRFILE(3, "notes.txt"), 0);
    struct stat st;
    ASSERT_EQ(stat("notes.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
}

TEST_F(Wrfile, NeverShortensAFileItDidNotHoldWhole) {
    std::string many;
    for (int i = 0; i < 130; i++)
        many += "l" + std::to_string(i) + "\n";
    for (const std::string &file : {std::string(100, 'y') + "\n", many,
                                    std::string("nul\0inside\n", 11)}) {
        rz_world(0);
        rz_library({{"T.UIA", ":FILEEDIT 3 notes.txt\n"}});
        open(file);
        EXPECT_EQ(WRFILE(3, "NOTES.TXT"), -1);
        EXPECT_EQ(read("notes.txt"), file);
        EXPECT_EQ(files(), 2);
        // another name is refused just the same: the area is not whole
        EXPECT_EQ(WRFILE(3, "OTHER.TXT"), -1);
    }
}

TEST_F(Wrfile, Failures) {
    open("a\n");
    EXPECT_EQ(WRFILE(9, "NOTES.TXT"), -1);            // no such area
    EXPECT_EQ(WRFILE(3, "NODIR/X.TXT"), -1);          // cannot be created
    EXPECT_EQ(WRFILE(3, ""), -1);
    EXPECT_EQ(read("notes.txt"), "a\n");
    EXPECT_EQ(files(), 2);

    // a text editor area is saved like a file editor area
    rz_world(0);
    rz_library({{"T.UIA", ":TEXTEDIT 3\nwritten\n:ENDTEXT\n"}});
    win = rz_window(20, 60, 2, 5, "Test");
    ASSERT_EQ(MKPANEL("T"), 0);
    MKARRAY(number(3)->text, 3, 1, 78, 79, 1, 1, 0, 0, nullptr, 0, 3, nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(WRFILE(3, "NEW.TXT"), 0);
    EXPECT_EQ(read("NEW.TXT"), "written\n");
}

} // namespace
