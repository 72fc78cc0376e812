// WRFILE: an editor area saved back to its file through a new file that
// replaces the old one only when all went well, an area not read whole
// saved anywhere but over its own file, each line with its own end,
// trailing blank lines, failures.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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
    // layout does: one display field per visible line, numbered from 3;
    // rows, when given, is more rows than the file has lines.
    void open(const std::string &file, s16 visible = 5, s16 rows = 0) {
        writefile("notes.txt", file);
        win = rz_window(20, 60, 2, 5, "Test");
        ASSERT_EQ(MKPANEL("T"), 0);
        edit = number(3);
        ARR *a = edit->aux;
        s16 total = (s16)(a->rows + a->extraRows);
        if (rows > total)
            total = rows;
        else
            rows = total < visible ? total : visible;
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
    std::string many, first100;
    for (int i = 0; i < 130; i++) {
        many += "l" + std::to_string(i) + "\n";
        if (i == 99)
            first100 = many;
    }
    struct {
        std::string file, copy; // the area's lines, as another file gets them
    } cases[] = {
        {std::string(100, 'y') + "\n", std::string(78, 'y') + "\n" + std::string(22, 'y') + "\n"},
        {std::string(100, 'y') + "\r\nz\r\n",
         std::string(78, 'y') + "\r\n" + std::string(22, 'y') + "\r\nz\r\n"},
        {many, first100},
        {std::string("nul\0inside\n", 11), "nul\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.size());
        rz_world(0);
        rz_library({{"T.UIA", ":FILEEDIT 3 notes.txt\n"}});
        open(c.file);
        symlink("notes.txt", "soft.txt");
        link("notes.txt", "hard.txt");
        // never over that file, by whatever name reaches it
        for (const char *name : {"NOTES.TXT", "notes.txt", "./Notes.TXT", "SOFT.TXT", "hard.txt"}) {
            EXPECT_EQ(WRFILE(3, name), -1) << name;
            EXPECT_EQ(read("notes.txt"), c.file) << name;
        }
        EXPECT_EQ(files(), 4); // the library, the file and its two links
        // any other file receives the area's lines
        EXPECT_EQ(WRFILE(3, "OUT.TXT"), 0);
        EXPECT_EQ(read("OUT.TXT"), c.copy);
        writefile("old.txt", "old");
        EXPECT_EQ(WRFILE(3, "OLD.TXT"), 0);
        EXPECT_EQ(read("old.txt"), c.copy);
        std::remove("soft.txt");
        std::remove("hard.txt");
        std::remove("OUT.TXT");
        std::remove("old.txt");
    }
}

// An unedited file is saved as it was read, each line with its own end;
// only blank lines at its end go.
TEST_F(Wrfile, EachLineKeepsItsOwnLineEnd) {
    const std::string w78(78, 'w');
    struct {
        std::string file, saved;
    } cases[] = {
        {"one\ntwo\r\nthree\r\n", "one\ntwo\r\nthree\r\n"},
        {"one\r\ntwo\nthree\n", "one\r\ntwo\nthree\n"},
        {"one\ntwo", "one\ntwo"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"only", "only"},
        {"", ""},
        {"a\r", "a\r"},           // a CR at the end is text
        {"x\r\r\ny\n", "x\r\r\ny\n"},
        {"a\n  \nb", "a\n  \nb"},
        {w78 + "\r\n" + w78, w78 + "\r\n" + w78},
        {"a\n\n\n", "a\n"},       // blank lines at the end go, as before
        {"a\r\n\r\n  \r\n", "a\r\n"},
        {"\n", ""},
    };
    for (const auto &c : cases) {
        open(c.file);
        EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0) << c.file;
        EXPECT_EQ(read("notes.txt"), c.saved) << c.file;
        EXPECT_EQ(files(), 2) << c.file;
    }
}

// A line typed where the file had none takes the end of the line above
// that has one; at the top, the file's first line end; LF in a file that
// had none. The file's last line keeps having no end only while it is the
// last line written.
TEST_F(Wrfile, TypedLinesTakeTheEndOfTheLineAbove) {
    struct {
        std::string file;
        int line;
        const char *typed;
        std::string saved;
    } cases[] = {
        {"one\ntwo\r\n", 2, "new", "one\ntwo\r\nnew\r\n"},
        {"one\r\ntwo\n", 2, "new", "one\r\ntwo\nnew\n"},
        {"one\ntwo\n", 1, "TWO", "one\nTWO\n"},
        {"one\ntwo", 1, "TWO", "one\nTWO"},   // still the last: still no end
        {"", 0, "new", "new\n"},
        {"\r\n", 1, "new", "\r\nnew\r\n"},
        {"one\r\ntwo", 4, "new", "one\r\ntwo\r\n\r\n\r\nnew\r\n"},
        {"one\ntwo\r\n", 4, "new", "one\ntwo\r\n\r\n\r\nnew\r\n"},
        {"\n\n", 4, "x", "\n\n\n\nx\n"},
    };
    for (const auto &c : cases) {
        // more rows than the file has lines, as a layout may give
        open(c.file, 5, (s16)(c.line + 1));
        std::strcpy(line(c.line), c.typed);
        EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0) << c.file;
        EXPECT_EQ(read("notes.txt"), c.saved) << c.file;
    }
}

// Area 3's second row is numbered 4 as well: :FILESAVE 4 saves area 4,
// shown or not, never area 3's rows into area 4's file.
TEST_F(Wrfile, EachAreaIsSavedByItsOwnNumber) {
    rz_world(0);
    rz_library({{"T.UIA", ":FILEEDIT 3 a.txt\n:FILEEDIT 4 b.txt\n"}});
    writefile("a.txt", "a1\na2\na3\n");
    writefile("b.txt", "b1\r\nb2");
    win = rz_window(20, 60, 2, 5, "Test");
    ASSERT_EQ(MKPANEL("T"), 0);
    FLD *a = number(3), *b = number(4);
    ASSERT_TRUE(a && b);
    // area 3 laid out alone first: area 4 has no room
    MKARRAY(a->text, 3, 1, 78, 79, 4, 1, 0, 0, nullptr, 0, 3, nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(WRFILE(4, "B.TXT"), 0);
    EXPECT_EQ(read("b.txt"), "b1\r\nb2");
    std::memcpy(b->text + 1, "B1", 2); // what the area holds goes, shown or not
    EXPECT_EQ(WRFILE(4, "B.TXT"), 0);
    EXPECT_EQ(read("b.txt"), "B1\r\nb2");
    // both shown, area 4 below area 3
    MKARRAY(b->text, 8, 1, 78, 79, 2, 1, 0, 0, nullptr, 0, 4, nullptr, 0, 0, 0, 0, 0);
    std::memcpy(b->text + 1, "bb", 2);
    EXPECT_EQ(WRFILE(4, "B.TXT"), 0);
    EXPECT_EQ(read("b.txt"), "bb\r\nb2");
    EXPECT_EQ(WRFILE(3, "A.TXT"), 0);
    EXPECT_EQ(read("a.txt"), "a1\na2\na3\n");
    EXPECT_EQ(WRFILE(5, "C.TXT"), -1); // a row of area 3, no area of its own
    EXPECT_EQ(files(), 3);
}

// A file with a second name is written in place, over its old text; that
// is done only once the old text has a whole copy elsewhere. Where no copy
// can be made (no new file beside it, none in TMPDIR), the file is not
// saved at all, rather than being open to a save cut short.
TEST_F(Wrfile, InPlaceOnlyWithABackup) {
    open("old text\n");
    ASSERT_EQ(link("notes.txt", "second.txt"), 0);
    std::memcpy(line(0), "new", 3);
    // every name a backup beside it could take is taken
    std::string taken[10];
    for (int i = 0; i < 10; i++) {
        taken[i] = "notes.txt." + std::to_string((int)getpid() * 10 + i) + "~";
        ASSERT_EQ(mkdir(taken[i].c_str(), 0700), 0);
    }
    const char *keep = std::getenv("TMPDIR");
    std::string kept = keep != nullptr ? keep : "";
    setenv("TMPDIR", "/nonexistent-rerizud-tmp", 1);
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), -1);
    EXPECT_EQ(read("notes.txt"), "old text\n");
    EXPECT_EQ(read("second.txt"), "old text\n");
    for (const auto &t : taken)
        rmdir(t.c_str());
    EXPECT_EQ(files(), 3); // the library and the file's two names
    // with room for the backup the same save goes through, links kept
    EXPECT_EQ(WRFILE(3, "NOTES.TXT"), 0);
    EXPECT_EQ(read("second.txt"), "new text\n");
    EXPECT_EQ(files(), 3);
    if (keep != nullptr)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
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

    // the cells of a spreadsheet are numbered like the lines of an area,
    // but are no lines: saving one writes nothing
    rz_world(0);
    rz_library({{"T.UIA", ":SPREADSHEET 3\n"}});
    win = rz_window(20, 60, 2, 5, "Test");
    ASSERT_EQ(MKPANEL("T"), 0);
    FLD *sheet = number(3);
    ASSERT_NE(sheet, nullptr);
    std::memcpy(sheet->text + 1, "123456789012345678", 18); // A1, no NUL
    s32 v = 0x41424344;
    std::memcpy(sheet->text + 19, &v, 4);
    MKARRAY(sheet->text, 3, 5, 10, 24, 5, 4, 93, 22, sheet->link, 16, 4, nullptr, 1, 2, 0, 0,
            0);
    EXPECT_EQ(WRFILE(4, "CELLS.TXT"), -1);
    EXPECT_EQ(WRFILE(3, "CELLS.TXT"), -1);
    EXPECT_EQ(files(), 1);
}

} // namespace
