// MKPANEL: the panel-level tags and their fields, the ring of numbered
// fields, every error it reports with the line it stopped on, the default
// common area, and the generated "Error 13" and "ERREDIT" panels.
#include <cstring>
#include <string>

#include "tests/unit/panel/panelfix.h"

namespace {

// Builds small panels from tag text and inspects the fields, viewports and rules that result. Most
// tests call build and then look at the newest panel through helpers such as fields(), number()
// and oftype(); others fill the library and open a window themselves before calling MKPANEL. The
// outcome is also read from globals: panelErrCode gives the reason for a failure and lineCounter
// the line reached. Those globals describe the latest build, so they have to be checked before the
// next one.
typedef PanelTest Mkpanel;

TEST_F(Mkpanel, TextFieldsEntriesAndTheirOptions) {
    ASSERT_EQ(build(":paneltitle   My Panel  \n"
                    ":PANELID  ID01\n"
                    ":INSTRUCT Press a/b keys /M=1\n"
                    ":INSTRUCT\n"
                    ":HEADING Column/H=HHELP\n"
                    ":TEXT   indented text   \n"
                    ":TEXT\n"
                    ":PROMPT Alone\n"
                    ":ENTRY 5 Name  [        ]/T=U\n"
                    ":FORMSENTRY 6 Code[ab] \n"
                    ":ROWSLI Rows\n"
                    ":COLSLI Cols\n"
                    ":ENDPANEL\n"),
              0);
    // One tag can make two fields: an entry yields its prompt (type 26) and then the input field,
    // whose width is the space between the brackets. Titles lose blanks at both ends, while :TEXT
    // keeps its leading ones. An empty :INSTRUCT or :TEXT becomes a single blank of width 1.
    // :INSTRUCT takes no options, so "/M=1" stays in its text. The last row comes from no tag but
    // is the default common area added at :ENDPANEL.
    struct {
        s16 type;
        const char *text;
        s16 width;
        s16 fieldNo;
    } want[] = {
        {19, "My Panel", 8, 0},
        {12, "ID01", 4, 0},
        {21, "Press a/b keys /M=1", 19, 0},
        {21, " ", 1, 0},
        {25, "Column", 6, 0},
        {23, "   indented text", 16, 0},
        {23, " ", 1, 0},
        {26, "Alone", 5, 0},
        {26, "Name ", 5, 0},
        {3, "        ", 8, 5},
        {26, "Code", 4, 0},
        {2, "ab", 2, 6},
        {42, "Rows", 4, 0},
        {43, "Cols", 4, 0},
        {9, " F12=Cancel ", 12, FN_CANCEL},
    };
    std::vector<FLD *> f = fields();
    ASSERT_EQ(f.size(), std::size(want));
    for (size_t i = 0; i < f.size(); i++) {
        EXPECT_EQ(f[i]->type, want[i].type) << i;
        EXPECT_STREQ(f[i]->text, want[i].text) << i;
        EXPECT_EQ(f[i]->width, want[i].width) << i;
        EXPECT_EQ(f[i]->fieldNo, want[i].fieldNo) << i;
        EXPECT_EQ(f[i]->height, 1) << i;
    }
    EXPECT_STREQ(f[4]->help, "HHELP");
    EXPECT_EQ(f[9]->flags, FF_UPPER);
    // the two entry fields form the ring of numbered fields
    EXPECT_EQ(f[9]->rightNo, 6);
    EXPECT_EQ(f[9]->leftNo, 6);
    EXPECT_EQ(f[11]->rightNo, 5);
    EXPECT_EQ(f[11]->upNo, 5);
    // The counter rests on the last line read, the 13th, and not one past it.
    EXPECT_EQ(lineCounter, 13);

    std::vector<VPB *> v = viewports();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->kind, VK_BODY);
    EXPECT_EQ(v[0]->row, 3);
    EXPECT_EQ(v[0]->col, 1);
    EXPECT_EQ(v[0]->height, 16);
    EXPECT_EQ(v[0]->width, 58);
    EXPECT_EQ(v[1]->kind, VK_KEYS);
    EXPECT_EQ(dmf()->name, std::string("T"));
}

TEST_F(Mkpanel, LongTextsAreCutAndKeepTheirOptions) {
    // The limit of 132 applies to the text, but the options behind the cut part are still found.
    // The finished choice holds " 1. " (4), 125 letters and the closing blank, which makes 130.
    std::string longText(200, 'x');
    ASSERT_EQ(build(":TEXT " + longText + "/H=HLP\n:SCHOICE 1 " + longText + "/M=1\n"), 0);
    FLD *text = oftype(23)[0];
    EXPECT_EQ(std::strlen(text->text), 132u);
    EXPECT_STREQ(text->help, "HLP");
    FLD *choice = oftype(4)[0];
    EXPECT_EQ(std::strlen(choice->text), 130u); // 132 before the number cut 2
    EXPECT_EQ(choice->text[129], ' ');
    EXPECT_EQ(choice->mnemChar, 'x');
}

TEST_F(Mkpanel, NumberedFieldsFormOneRingInTextOrder) {
    ASSERT_EQ(build(":SCHOICE 1 One\n:TEXT between\n:SCHOICE 0 Unnumbered\n"
                    ":MCHOICE1 7 Seven\n:ENTRY 3 E[x]\n"),
              0);
    // The links follow the order of the tags, not of the numbers: 1, 7, 3 and back to 1. Down
    // equals right and up equals left. The choice numbered 0 lies between them in the text but is
    // left out of the ring.
    struct {
        s16 n, right, left;
    } ring[] = {{1, 7, 3}, {7, 3, 1}, {3, 1, 7}};
    for (const auto &r : ring) {
        FLD *f = number(r.n);
        ASSERT_NE(f, nullptr) << r.n;
        EXPECT_EQ(f->rightNo, r.right) << r.n;
        EXPECT_EQ(f->downNo, r.right) << r.n;
        EXPECT_EQ(f->leftNo, r.left) << r.n;
        EXPECT_EQ(f->upNo, r.left) << r.n;
    }
    FLD *un = oftype(4)[1];
    EXPECT_EQ(un->fieldNo, 0);
    EXPECT_EQ(un->rightNo, 0);

    ASSERT_EQ(build(":BCHOICE 4 Alone\n"), 0);
    // A ring of one points at itself, so moving from the field leads back to it and never to field
    // 0.
    FLD *alone = number(4);
    EXPECT_EQ(alone->rightNo, 4);
    EXPECT_EQ(alone->leftNo, 4);
    EXPECT_EQ(alone->link, &dmf()->singleSel);
}

TEST_F(Mkpanel, ChoicesPointAtTheirSelectionWords) {
    ASSERT_EQ(build(":SCHOICE 1 A\n:INACSCHOICE 2 B\n:MCHOICE4 3 C\n:INACMCHOICE 4 D\n"
                    ":BCHOICE 5 E\n"),
              0);
    EXPECT_EQ(number(1)->link, &dmf()->singleSel);
    EXPECT_EQ(number(2)->link, &dmf()->singleSel);
    EXPECT_EQ(number(2)->flags, FF_INACTIVE);
    // The digit in the tag picks the word, counted from zero: :MCHOICE4 uses groupSel[3], and a
    // multiple choice tag without a digit uses groupSel[0].
    EXPECT_EQ(number(3)->link, &dmf()->groupSel[3]);
    EXPECT_EQ(number(4)->link, &dmf()->groupSel[0]);
    EXPECT_EQ(number(4)->flags, FF_INACTIVE);
    EXPECT_EQ(number(5)->link, &dmf()->singleSel);
    EXPECT_STREQ(number(5)->text, " E ");

    // a choice takes its number from its own line only
    ASSERT_EQ(build(":SCHOICE\n:TEXT next\n"), 0);
    std::vector<FLD *> f = fields();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->fieldNo, 0);
    // The shown number counts the choices in their group and is separate from the field number, so
    // even a choice with field number 0 and no text reads 1.
    EXPECT_STREQ(f[0]->text, " 1. ");
    EXPECT_STREQ(f[1]->text, " next");
}

TEST_F(Mkpanel, ErrorsReportTheirCodeAndStayOnTheFaultyLine) {
    // A field number of 0 is treated like a missing one. Tags must match whole, so :ENDPANELS is
    // not taken for :ENDPANEL. Brackets have to be on the entry's own line: a "[" or "]" on the
    // following line doesn't help, and the reported line remains that of the entry. A heading made
    // of options alone counts as having no data.
    struct {
        const char *text;
        s16 code;
        u16 line;
    } cases[] = {
        {":PANELTITLE x\n:BOGUS\n", PE_BADTAG, 2},
        {":TEXT a\n:TEXT b\n:ENDPANELS\n", PE_BADTAG, 3},
        {":ENTRY 0 Name [ ]\n", PE_NOFLDNUM, 1},
        {":ENTRY 5 [ ]\n", PE_NOPROMPT, 1},
        {":ENTRY 5 Name  \n:TEXT [x]\n", PE_NOLBRACK, 1},
        {":TEXT a\n:ENTRY 5 Name [abc\n]\n", PE_NORBRACK, 2},
        {":PANELTITLE   \n", PE_NOFLDDAT, 1},
        {":HEADING /M=1\n", PE_NOFLDDAT, 1},
        {":BCHOICE 3\n", PE_NOFLDDAT, 1},
        {":PROMPT\n", PE_NOFLDDAT, 1},
        {":SCRLSELFLD\n:ENDSELFLD\n", PE_NOFLDNUM, 1},
        {":TEXTEDIT 0\n", PE_NOFLDNUM, 1},
        {":FILEEDIT x.txt\n", PE_NOFLDNUM, 1},
        {":SPREADSHEET\n", PE_NOFLDNUM, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(build(c.text), -1) << c.text;
        EXPECT_EQ(panelErrCode, c.code) << c.text;
        EXPECT_EQ(lineCounter, c.line) << c.text;
    }
}

TEST_F(Mkpanel, TheErrorEditorKeepsTheLineOfTheFault) {
    // NAME.UIA on disk gives the editor something to open
    rz_world(MF_ERREDIT);
    rz_library({{"NAME.UIA", ":TEXT a\n:TEXT b\n:NOSUCH\n"}});
    writefile("NAME.UIA", ":TEXT a\n:TEXT b\n:NOSUCH\n");
    win = rz_window(20, 60, 2, 5, "Test");
    EXPECT_EQ(MKPANEL("NAME"), -1);
    EXPECT_EQ(panelErrCode, PE_BADTAG);
    EXPECT_EQ(lineCounter, 3);
    EXPECT_EQ(savedLine, 3);
    EXPECT_STREQ(errEditName, "NAME.UIA");
}

TEST_F(Mkpanel, DefaultCommonAreaOnlyAtTheEndOfAPlainPanel) {
    // The Cancel key appears only when :ENDPANEL is reached and the panel has no process section,
    // action bar or common area of its own. Text that simply runs out gets none.
    struct {
        const char *text;
        bool cancel;
    } cases[] = {
        {":TEXT a\n:ENDPANEL\n", true},
        {":TEXT a\n", false},
        {":TEXT a\n:PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n", false},
        {":ACTIONBAR\n:ACTION 1 File\n:ENDACTIONBAR\n:ENDPANEL\n", false},
        {":COMMON\n:ACTION 2 F3=Exit\n:ENDCOMMON\n:ENDPANEL\n", false},
        {":ENDPANEL\n:TEXT never read\n", true},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(build(c.text), 0) << c.text;
        EXPECT_EQ(number(FN_CANCEL) != nullptr, c.cancel) << c.text;
    }
    // This looks at the panel left by the last row of the table, so that row must stay last. It
    // shows that nothing after a plain panel's :ENDPANEL is read.
    EXPECT_EQ(oftype(23).size(), 0u);

    // a panel goes on after the process section's :ENDPANEL
    ASSERT_EQ(build(":PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n:TEXT after\n"), 0);
    ASSERT_EQ(oftype(23).size(), 1u);
    EXPECT_STREQ(oftype(23)[0]->text, " after");
}

TEST_F(Mkpanel, AMissingPanelShowsError13) {
    ASSERT_EQ(build(":TEXT other\n"), 0);
    ASSERT_EQ(MKPANEL("NOPE"), 0);
    // The generated panel is stacked on the one built before it, which remains reachable through
    // prevFlow.
    EXPECT_EQ(dmf()->prevFlow != nullptr, true);
    std::vector<FLD *> f = fields();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->type, 9);
    EXPECT_STREQ(f[0]->text, " F12=Cancel ");
    EXPECT_EQ(f[1]->type, 23);
    EXPECT_STREQ(f[1]->text, " Error 13: NOPE.UIA");
    std::vector<DMP *> r = rules();
    // The rules come in pairs, a key condition followed by its action: Esc (0x001B) quits and F3
    // (0x3D00) quits.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]->flags, RF_COND);
    EXPECT_EQ(r[0]->value, 0x001B);
    EXPECT_EQ(r[1]->code, RA_QUIT);
    EXPECT_EQ(r[2]->value, 0x3D00);
    EXPECT_EQ(r[3]->code, RA_QUIT);
}

TEST_F(Mkpanel, TheErrorEditorPanelIsGenerated) {
    rz_world(0);
    // A library panel of the same name is present to show that it is passed over: ERREDIT is
    // generated, not looked up.
    rz_library({{"ERREDIT.UIA", ":TEXT not this one\n"}});
    writefile("ABC.UIA", ":TEXT one\n:TEXT two\n");
    std::strcpy(errEditName, "ABC.UIA");
    win = rz_window(16, 60, 1, 1, "PDF Error Editor");
    ASSERT_EQ(MKPANEL("ERREDIT"), 0);

    // The three pulldown choices form a ring of their own, with 911 going up to 913 and 913 down
    // to 911, while the bar item 901 links to itself. In " 1. Exit Error Editor " the second
    // visible letter is at index 3 + 2 = 5.
    struct {
        s16 n;
        s16 type;
        const char *text;
        s16 mnemPos;
        char mnem;
        s16 up, down;
    } bar[] = {
        {901, 8, " Exit ", 2, 'x', 901, 901},
        {911, 57, " 1. Exit Error Editor ", 5, 'x', 913, 912},
        {912, 57, " 2. Save and Resume ", 4, 's', 911, 913},
        {913, 57, " 3. Quit without Saving ", 4, 'q', 912, 911},
    };
    for (const auto &b : bar) {
        FLD *f = number(b.n);
        ASSERT_NE(f, nullptr) << b.n;
        EXPECT_EQ(f->type, b.type) << b.n;
        EXPECT_STREQ(f->text, b.text) << b.n;
        EXPECT_EQ(f->mnemPos, b.mnemPos) << b.n;
        EXPECT_EQ(f->mnemChar, b.mnem) << b.n;
        EXPECT_EQ(f->upNo, b.up) << b.n;
        EXPECT_EQ(f->downNo, b.down) << b.n;
        EXPECT_TRUE(f->flags & FF_BAR) << b.n;
    }
    EXPECT_EQ(number(911)->numberChar, '1');

    FLD *edit = number(1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->type, 0);
    EXPECT_STREQ(edit->help, "PDFHELP");
    ASSERT_NE(edit->aux, nullptr);
    EXPECT_EQ(edit->aux->extraRows, 2);
    // The first line starts at index 1 of the buffer. The comparison also needs a null right after
    // "one", so the file's second line is not part of this string.
    EXPECT_STREQ(edit->text + 1, ":TEXT one");

    // Each condition governs the actions up to the next one. F3 and choice 911 save and then quit,
    // 912 saves without quitting, and 913 quits without saving.
    const RULE want[] = {
        {RF_COND, RC_KEY, 0x3D00, nullptr}, {0, RA_FILESAVE, 1, "ABC.UIA"},
        {0, RA_QUIT, 0, nullptr},           {RF_COND, RC_SELECT, 911, nullptr},
        {0, RA_FILESAVE, 1, "ABC.UIA"},     {0, RA_QUIT, 0, nullptr},
        {RF_COND, RC_SELECT, 912, nullptr}, {0, RA_FILESAVE, 1, "ABC.UIA"},
        {RF_COND, RC_SELECT, 913, nullptr}, {0, RA_QUIT, 0, nullptr},
    };
    expectRules(want);
    // whatever the name buffer holds, the text reads no further than it
    std::memset(errEditName, 'Z', sizeof errEditName);
    ASSERT_EQ(MKPANEL("ERREDIT"), -1); // no such file: OPENERR
    EXPECT_EQ(panelErrCode, PE_OPENERR);
}

} // namespace
