// The array sections: selection lists, constant text and text editor
// areas, file editor areas and spreadsheets, with their element blocks,
// limits and errors.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/unit/panel/panelfix.h"

namespace {

// Builds small panels from tag text and checks the element blocks that the array sections leave
// behind. A test runs build, or MKPANEL where a file on disk is involved, then finds the field by
// number or by type and reads its block through aux. Element k starts stride * k bytes into the
// block with one leading byte before its text, and extraRows is one less than the number of
// elements. A build that must fail is judged by its -1 together with panelErrCode. Fields are
// looked up again after each build, because a pointer from an earlier panel says nothing about the
// new one.
typedef PanelTest Arrays;

// Skips the leading byte and stops at the first NUL or at the end of the slot. The bound matters
// for text that fills its slot: 78 characters in a stride of 79 leave no room for a terminator,
// and an unbounded read would run into the next element.
std::string element(const FLD *f, int k) {
    const char *e = f->text + f->aux->stride * k;
    return std::string(e + 1, strnlen(e + 1, f->aux->stride - 1));
}

std::string lines(int n, const char *prefix = "line ") {
    std::string s;
    for (int i = 1; i <= n; i++)
        s += prefix + std::to_string(i) + "\n";
    return s;
}

TEST_F(Arrays, SelectionListElements) {
    ASSERT_EQ(build(":SCRLSELFLD 10/H=LHELP\n:SCHOICE Apple\n:INACCHOICE Mangos!!\n"
                    ":BCHOICE Fig\n:ENDSELFLD\n:TEXT after\n"),
              0);
    FLD *list = number(10);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->aux, nullptr);
    ARR *a = list->aux;
    // The longest choice sets the stride for the whole list: " Mangos!! " is 10 characters, plus
    // the leading byte and a closing NUL makes 12.
    EXPECT_EQ(a->stride, 12);
    EXPECT_EQ(list->width, 11);
    EXPECT_EQ(list->type, 0);
    EXPECT_EQ(list->text, a->data);
    EXPECT_EQ(list->link, &dmf()->singleSel);
    EXPECT_EQ(list->ext, &a->selWord);
    EXPECT_STREQ(list->help, "LHELP");
    EXPECT_EQ(a->extraRows, 2);
    EXPECT_EQ(a->rows, 1);
    EXPECT_EQ(a->cols, 1);
    EXPECT_EQ(a->firstNo, 10);
    EXPECT_EQ(a->topOffset, 1);
    EXPECT_EQ(std::string(a->data, 12), std::string("\x04 Apple \0\0\0\0", 12));
    // Read as unsigned, since 0x80 would compare as a negative number where char is signed.
    EXPECT_EQ((unsigned char)a->data[12], 0x80);
    EXPECT_EQ(element(list, 1), " Mangos!! ");
    EXPECT_EQ(a->data[24], 5);
    EXPECT_EQ(element(list, 2), " Fig ");
    EXPECT_EQ(oftype(23).size(), 1u);

    ASSERT_EQ(build(":SCRLSELFLD 4\n:SCHOICE One\n:endselfld\n"), 0);
    // A list with nothing but a plain choice gets no ext pointer, unlike the mixed list above. The
    // lower-case end tag closes it just as well.
    EXPECT_EQ(number(4)->ext, nullptr);
}

TEST_F(Arrays, MfiListsAreNumbered) {
    std::string text = ":SCRLSELFLD 1\n";
    for (int i = 1; i <= 12; i++)
        text += ":SCHOICE C" + std::to_string(i) + "\n";
    ASSERT_EQ(build(text + ":ENDSELFLD\n", MF_MFI), 0);
    FLD *list = number(1);
    // The widest element is "  12. C12 " with 10 characters; the leading byte and the NUL bring it
    // to 12.
    EXPECT_EQ(list->aux->stride, 3 + 2 + 4 + 2 + 1);
    EXPECT_EQ(element(list, 0), "   1. C1 "); // aligned with the two digits
    EXPECT_EQ(element(list, 11), "  12. C12 ");

    ASSERT_EQ(build(":SCRLSELFLD 1\n:SCHOICE A\n:BCHOICE B\n:ENDSELFLD\n", MF_MFI), 0);
    EXPECT_EQ(element(number(1), 0), "  1. A ");
    EXPECT_EQ(element(number(1), 1), "  2. B ");
}

TEST_F(Arrays, ListEnds) {
    // any other word ends the list and is consumed, so is an option word
    ASSERT_EQ(build(":SCRLSELFLD 2\n:SCHOICE A\n:ENDSELFLX\n:TEXT t\n"), 0);
    EXPECT_EQ(number(2)->aux->extraRows, 0);
    // The unread option after A ends the list, but the :TEXT line behind it must still become a
    // field.
    ASSERT_EQ(build(":SCRLSELFLD 2\n:SCHOICE A/M=1\n:TEXT t\n"), 0);
    EXPECT_EQ(oftype(23).size(), 1u);

    // 49 choices are the most a list takes: this text builds, and the first case below adds a
    // fiftieth to make it fail.
    std::string full = ":SCRLSELFLD 3\n";
    for (int i = 0; i < 49; i++)
        full += ":SCHOICE c\n";
    ASSERT_EQ(build(full + ":ENDSELFLD\n"), 0);
    EXPECT_EQ(number(3)->aux->extraRows, 48);

    struct {
        std::string text;
        s16 code;
    } cases[] = {
        {full + ":SCHOICE fifty\n:ENDSELFLD\n", PE_NOFLDDAT},
        {":SCRLSELFLD 3\n:SCHOICE a\n:SCHOICE b\n", PE_NOFLDDAT},
        {":SCRLSELFLD 3\n:ENDSELFLD\n", PE_NOFLDDAT},
        {":SCRLSELFLD 3\n:SCHOICE\n:ENDSELFLD\n", PE_NOFLDDAT},
        {":SCRLSELFLD 3\n:SCHOICE /M=1\n:ENDSELFLD\n", PE_NOFLDDAT},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(build(c.text), -1) << c.text;
        EXPECT_EQ(panelErrCode, c.code) << c.text;
    }
}

TEST_F(Arrays, ConstantTextLines) {
    // 100 characters do not fit a 78-character element, so the line continues in the next one as
    // 78 + 22.
    std::string longLine(100, 'x');
    ASSERT_EQ(build(":CONSTANTTEXT /H=TH\nLine one\n\n  indented\n" + longLine +
                    "\n\n\n   :endtext\n:TEXT after\n"),
              0);
    FLD *area = oftype(0)[0];
    ARR *a = area->aux;
    ASSERT_NE(a, nullptr);
    // Five elements: three short lines and the two halves of the long one. The blank line in the
    // middle counts, while the two blank lines before the end tag are dropped.
    EXPECT_EQ(a->extraRows, 4);
    EXPECT_EQ(a->stride, 79);
    EXPECT_EQ(area->width, 78);
    EXPECT_EQ(area->fieldNo, 0);
    EXPECT_STREQ(area->help, "TH");
    const char *want[] = {"Line one", "", "  indented", "", ""};
    // These stand in for the last two entries of want, which are only placeholders.
    std::string cut[] = {std::string(78, 'x'), std::string(22, 'x')};
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(area->text[79 * k], 23) << k;
        std::string w = k == 3 ? cut[0] : k == 4 ? cut[1] : want[k];
        EXPECT_EQ(element(area, k), w) << k;
    }
    EXPECT_EQ(oftype(23).size(), 1u);

    ASSERT_EQ(build(":CONSTANTTEXT\n:ENDTEXT\n"), 0);
    EXPECT_EQ(oftype(0)[0]->aux->extraRows, 0); // one empty line
    EXPECT_EQ(oftype(0)[0]->text[0], 23);

    EXPECT_EQ(build(":CONSTANTTEXT\nno end\n\n"), -1);
    EXPECT_EQ(panelErrCode, PE_BADTAG);
}

TEST_F(Arrays, ConstantTextLimits) {
    std::string text = ":CONSTANTTEXT\n" + lines(150) + ":ENDTEXT\n:TEXT after\n";
    ASSERT_EQ(build(text), 0);
    FLD *area = oftype(0)[0];
    EXPECT_EQ(area->aux->extraRows, 99);
    EXPECT_EQ(element(area, 99), "line 100");
    EXPECT_EQ(oftype(23).size(), 1u);
    // The text has 153 lines and the counter ends one past them, so the 50 lines beyond the limit
    // are skipped but still counted.
    EXPECT_EQ(lineCounter, 154);

    ASSERT_EQ(build(text, MF_BIGTEXT), 0);
    EXPECT_EQ(oftype(0)[0]->aux->extraRows, 149);

    // in guarded mode the block keeps the size of the limit
    ASSERT_EQ(build(":TEXT x\n", MF_GUARD), 0);
    // Calling MKTXTARR directly isolates its own allocation. Even a text without lines must take
    // 100 elements of 79 bytes, 7900 in all.
    s32 before = TOTALLOC;
    char none[] = "\n:ENDTEXT\n";
    ASSERT_NE(MKTXTARR(none), nullptr);
    EXPECT_GE(TOTALLOC - before, 100 * 79);
}

TEST_F(Arrays, TextEditorStopsAtItsLimit) {
    // No end tag here: the hundredth line fills the area, and the next line is parsed as an
    // ordinary tag again.
    ASSERT_EQ(build(":TEXTEDIT 7\n" + lines(100) + ":TEXT tail\n"), 0);
    FLD *edit = number(7);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->aux->extraRows, 99);
    EXPECT_EQ(edit->text[0], 1);
    ASSERT_EQ(oftype(23).size(), 1u);
    EXPECT_STREQ(oftype(23)[0]->text, " tail");

    // it ends at the end of the text, and takes part in the ring
    ASSERT_EQ(build(":TEXTEDIT 7\nabc\n:ENDTEXT\n:ENTRY 8 P[x]\n:TEXTEDIT 9\nend"), 0);
    EXPECT_EQ(number(8)->leftNo, 7);
    EXPECT_EQ(number(8)->rightNo, 7);
    EXPECT_EQ(number(7)->rightNo, 8);
    EXPECT_EQ(element(number(9), 0), "end");
}

TEST_F(Arrays, FileEditorReadsItsFile) {
    rz_world(0);
    rz_library({{"T.UIA", ":FILEEDIT 3 notes.txt/H=EH\n:TEXT after\n"}});
    writefile("notes.txt", "one\ntwo\nthree\n");
    win = rz_window(20, 60, 2, 5, "Test");
    ASSERT_EQ(MKPANEL("T"), 0);
    FLD *edit = number(3);
    ASSERT_NE(edit, nullptr);
    // The line end after "three" opens a fourth, empty element.
    EXPECT_EQ(edit->aux->extraRows, 3);
    EXPECT_EQ(element(edit, 0), "one");
    EXPECT_EQ(element(edit, 2), "three");
    EXPECT_EQ(element(edit, 3), "");
    EXPECT_EQ(edit->text[79 * 3], 1);
    EXPECT_STREQ(edit->help, "EH");
    EXPECT_EQ(edit->aux->selWord, SW_TAIL); // whole, with its line ends kept
    EXPECT_EQ(oftype(23).size(), 1u);

    // A file counts as whole only if its elements hold it unchanged. A 78-character line fits, but
    // one of 100 is split and loses that status. A hundred full lines are still whole although the
    // final line end gets no element of its own; one more character is too much. The explicit
    // length 4 keeps the embedded NUL in the string.
    struct {
        std::string file;
        int elements;
        bool whole;
    } cases[] = {
        {"", 1, true},
        {"a\nb", 2, true},
        {std::string(100, 'y') + "\n", 3, false},
        {std::string(78, 'y') + "\n", 2, true},
        {lines(100), 100, true},
        {lines(100) + "x", 100, false},
        {lines(120), 100, false},
        {std::string("a\0b\n", 4), 2, false},
    };
    for (const auto &c : cases) {
        writefile("notes.txt", c.file);
        ASSERT_EQ(MKPANEL("T"), 0);
        FLD *e = number(3);
        EXPECT_EQ(e->aux->extraRows + 1, c.elements) << c.file.size();
        EXPECT_EQ(e->aux->selWord, (s16)(SW_TAIL | (c.whole ? 0 : SW_PARTIAL))) << c.file.size();
    }
    // Still the file of the last case: the text before its NUL is kept.
    EXPECT_EQ(element(number(3), 0), "a");

    std::remove("notes.txt");
    EXPECT_EQ(MKPANEL("T"), -1);
    EXPECT_EQ(panelErrCode, PE_OPENERR);
    // a folder of that name is no file to edit either
    ASSERT_EQ(mkdir("NOTES.TXT", 0755), 0);
    // Cleared so that the code left by the missing file cannot satisfy the next check.
    panelErrCode = 0;
    EXPECT_EQ(MKPANEL("T"), -1);
    EXPECT_EQ(panelErrCode, PE_OPENERR);
    rmdir("NOTES.TXT");

    // Only a regular file, or a link to one, is a file to edit; the others
    // are OPENERR at once (a FIFO with no writer would wait for ever: the
    // alarm ends a test that hangs).
    writefile("real.txt", "linked\n");
    // Each make returns 0 on success; the FIFO link joins two results with | so that a failure of
    // either shows. The panel still asks for notes.txt, and the last kind proves that the
    // upper-case name on disk is found for it.
    struct {
        const char *what;
        int (*make)(void);
        bool opens;
    } kinds[] = {
        {"FIFO", [] { return mkfifo("NOTES.TXT", 0600); }, false},
        {"link to a device", [] { return symlink("/dev/null", "NOTES.TXT"); }, false},
        {"link to a FIFO", [] { return mkfifo("pipe", 0600) | symlink("pipe", "NOTES.TXT"); },
         false},
        {"link to a folder", [] { return symlink("/", "NOTES.TXT"); }, false},
        {"link to a file", [] { return symlink("real.txt", "NOTES.TXT"); }, true},
    };
    for (const auto &k : kinds) {
        ASSERT_EQ(k.make(), 0) << k.what;
        // a failed panel takes its window with it: each kind in a fresh one
        win = rz_window(20, 60, 2, 5, "Test");
        panelErrCode = 0;
        alarm(10);
        EXPECT_EQ(MKPANEL("T"), k.opens ? 0 : -1) << k.what;
        alarm(0);
        EXPECT_EQ(panelErrCode, k.opens ? 0 : PE_OPENERR) << k.what;
        if (k.opens) {
            EXPECT_EQ(element(number(3), 0), "linked");
        }
        // Removes the link and not its target, so real.txt survives. Without this the next make
        // would fail on an existing name.
        std::remove("NOTES.TXT");
        std::remove("pipe");
    }
}

TEST_F(Arrays, SpreadsheetCellsAndSharedLabels) {
    ASSERT_EQ(build(":SPREADSHEET 40/H=SH\n:SPREADSHEET 50\n:ENTRY 6 P[x]\n"), 0);
    FLD *a = number(40), *b = number(50);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->type, 68);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(a->flags, FF_SPREAD);
    EXPECT_STREQ(a->help, "SH");
    EXPECT_NE(a->text, b->text);
    ARR *arr = a->aux;
    EXPECT_EQ(a->link, &arr->selWord);
    // The selection starts on the first cell, numbered one above the sheet: 40 + 1.
    EXPECT_EQ(arr->selWord, 41);
    EXPECT_EQ(arr->extraRows, 98);
    EXPECT_EQ(arr->extraCols, 25);
    EXPECT_EQ(arr->stride, 24);
    EXPECT_EQ(arr->data, a->text);
    // First, second and last cell of 99 rows by 26 columns; the last has index 2573. Checking the
    // far end shows that the fill covers the whole block.
    for (int k : {0, 1, 99 * 26 - 1}) {
        const char *cell = a->text + 24 * k;
        EXPECT_EQ(cell[0], 'D');
        EXPECT_EQ(cell[23], 'W');
        for (int i = 1; i < 23; i++)
            EXPECT_EQ(cell[i], 0);
    }
    std::vector<VPB *> v = viewports();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1]->kind, VK_SHEET);
    EXPECT_EQ(v[1]->row, 4);
    // Each sheet has a viewport of its own, with that sheet's array at the head of the list.
    EXPECT_EQ(v[1]->arrays, arr);
    EXPECT_EQ(v[2]->arrays, b->aux);

    ASSERT_NE(rowLabels, nullptr);
    // Labels are fixed slots of 4 bytes, so index 8 holds row 9. The explicit length brings the
    // closing NUL into the comparison.
    EXPECT_EQ(std::string(rowLabels + 4 * 8, 4), std::string("\x17 9\0", 4));
    // The literal is split because a hex escape would otherwise swallow the digits 10 that follow
    // it.
    EXPECT_EQ(std::string(rowLabels + 4 * 9, 4), std::string("\x17" "10\0", 4));
    EXPECT_EQ(std::string(rowLabels + 4 * 98, 4), std::string("\x17" "99\0", 4));
    EXPECT_EQ(std::string(colLabels + 11 * 2, 11), std::string("\x17    C     "));

    // sheets do not join the ring of numbered fields
    EXPECT_EQ(number(6)->rightNo, 6);
}

} // namespace
