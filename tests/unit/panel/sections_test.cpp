// The action bar, common and process sections: fields and rings, the
// number entry lines of the MFI presentation, the key area and its
// default choice, the rules with their default F3 pair, and every error
// these sections report.
#include <string>

#include "tests/unit/panel/panelfix.h"

namespace {

// Each test feeds a short panel text to build, then reads the result back from the window: fields
// with their neighbour numbers, process rules and viewports. Bar tests compare against tables
// through checkbar, and rule tests go through expectRules or count the rules. Error tests expect
// -1 from build and then the reason in panelErrCode. Because build sets up a new world and
// replaces win, fields, rules and viewports have to be fetched again after it, not kept from an
// earlier panel.
typedef PanelTest Sections;

// Two tests build this same bar, once per presentation, so their tables can be compared row by
// row. Its pull-downs hold a mix of single and multiple choices, a single choice alone and a
// multiple choice alone. The blanks after Multi are dropped from the field's text, which comes out
// as " Multi ".
const char *BAR = ":ACTIONBAR\n"
                  ":ACTION 1 File/M=1/D\n"
                  ":SCHOICE 11 Open/M=1/K=Ctrl+O\n"
                  ":BLANKLINE\n"
                  ":BCHOICE 12 Button\n"
                  ":MCHOICE2 13 Multi  /M=1\n"
                  ":ACTION 2 Help/M=1\n"
                  ":SCHOICE 21 About\n"
                  ":ACTION 3 Opts\n"
                  ":MCHOICE1 31 Only multiple\n"
                  ":ENDACTIONBAR\n";

// One expected field, in text order. The four directions hold field numbers, not positions in the
// list, and digit 0 means that the field has no number key.
struct BarField {
    s16 n;
    s16 type;
    const char *text;
    s16 up, down, left, right;
    char digit;
};

// A wrong count ends this helper but not the test that called it, as ASSERT_EQ returns from the
// current function alone. The caller's later checks still run.
void checkbar(const std::vector<FLD *> &f, const BarField *want, size_t count) {
    ASSERT_EQ(f.size(), count);
    for (size_t i = 0; i < count; i++) {
        const BarField &w = want[i];
        EXPECT_EQ(f[i]->fieldNo, w.n) << i;
        EXPECT_EQ(f[i]->type, w.type) << i;
        EXPECT_STREQ(f[i]->text, w.text) << i;
        EXPECT_EQ(f[i]->upNo, w.up) << i;
        EXPECT_EQ(f[i]->downNo, w.down) << i;
        EXPECT_EQ(f[i]->leftNo, w.left) << i;
        EXPECT_EQ(f[i]->rightNo, w.right) << i;
        EXPECT_EQ(f[i]->numberChar, (u16)(unsigned char)w.digit) << i;
        // Type 61, the number entry line of the MFI pull-downs, is left out of the flag check, so
        // nothing is claimed about its FF_BAR.
        if (f[i]->type != 61) {
            EXPECT_TRUE(f[i]->flags & FF_BAR) << i;
        }
    }
}

TEST_F(Sections, ActionBarChoicesPullDownsAndRings) {
    ASSERT_EQ(build(BAR), 0);
    // Bar choices ring left and right (1, 2, 3, back to 1) and point to themselves up and down;
    // pull-down choices do the opposite. The blank line has number 0 and is stepped over, so 11
    // leads down to 12, 12 to 13 and 13 back to 11. Digits start again at 1 in the next pull-down,
    // and multiple choices get none.
    const BarField want[] = {
        {1, 8, " File ", 1, 1, 3, 2, 0},
        {11, 57, " 1. Open ", 13, 12, 11, 11, '1'},
        {0, 58, " ", 0, 0, 0, 0, 0},
        {12, 57, " 2. Button ", 11, 13, 12, 12, '2'},
        {13, 58, " Multi ", 12, 11, 13, 13, 0},
        {2, 8, " Help ", 2, 2, 1, 3, 0},
        {21, 57, " 1. About ", 21, 21, 21, 21, '1'},
        {3, 8, " Opts ", 3, 3, 2, 1, 0},
        {31, 58, " Only multiple ", 31, 31, 31, 31, 0},
    };
    checkbar(fields(), want, std::size(want));
    EXPECT_TRUE(number(1)->flags & FF_DEFAULT);
    EXPECT_EQ(number(1)->mnemChar, 'f');
    // The position counts from 0 in the finished text with its number prefix: in " 1. Open " the O
    // stands at 4.
    EXPECT_EQ(number(11)->mnemPos, 4);
    EXPECT_EQ(number(11)->mnemChar, 'o');
    EXPECT_EQ(number(11)->accelKey, 0x010F);
    EXPECT_EQ(number(13)->mnemChar, 'm');
    // The single choices 11 and 12 share one selection slot, while the multiple choice 13 has a
    // slot of its own.
    EXPECT_EQ(number(11)->link, &dmf()->barSel[0]);
    EXPECT_EQ(number(12)->link, &dmf()->barSel[0]);
    EXPECT_EQ(number(13)->link, &dmf()->barSel[2]);
    EXPECT_EQ(fields()[2]->link, nullptr);
    EXPECT_FALSE(number(11)->flags & FF_GROUPHEAD);

    std::vector<VPB *> v = viewports();
    ASSERT_EQ(v.size(), 2u); // the body and the bar; no key area
    EXPECT_EQ(v[1]->kind, VK_BAR);
    EXPECT_EQ(v[1]->row, 2);
    EXPECT_EQ(v[1]->height, 1);
    EXPECT_EQ(v[1]->width, 58);
}

TEST_F(Sections, MfiPullDownsWithSingleChoicesEndInANumberEntry) {
    ASSERT_EQ(build(BAR, MF_MFI), 0);
    // Against the other presentation, numbered choices gain one leading blank, and a pull-down
    // with a single choice ends in an entry field. That field's neighbours are all 0: it stays out
    // of the ring, and 13 still leads down to 11. Opts has multiple choices alone and gets no
    // entry.
    const BarField want[] = {
        {1, 8, " File ", 1, 1, 3, 2, 0},
        {11, 57, "  1. Open ", 13, 12, 11, 11, '1'},
        {0, 58, " ", 0, 0, 0, 0, 0},
        {12, 57, "  2. Button ", 11, 13, 12, 12, '2'},
        {13, 58, " Multi ", 12, 11, 13, 13, 0},
        {FN_PULLENTRY, 61, " ", 0, 0, 0, 0, 0},
        {2, 8, " Help ", 2, 2, 1, 3, 0},
        {21, 57, "  1. About ", 21, 21, 21, 21, '1'},
        {FN_PULLENTRY, 61, " ", 0, 0, 0, 0, 0},
        {3, 8, " Opts ", 3, 3, 2, 1, 0},
        {31, 58, " Only multiple ", 31, 31, 31, 31, 0},
    };
    checkbar(fields(), want, std::size(want));
    EXPECT_EQ(number(11)->mnemPos, 5);
    EXPECT_EQ(number(11)->mnemChar, 'o');
    // The group head is the first single choice of its pull-down, here 11 and 21. Without MF_MFI
    // the same choice 11 does not carry the flag.
    EXPECT_TRUE(number(11)->flags & FF_GROUPHEAD);
    EXPECT_FALSE(number(12)->flags & FF_GROUPHEAD);
    EXPECT_TRUE(number(21)->flags & FF_GROUPHEAD);
    // Index 5 is the entry line after Multi. It is two columns wide although its text is one
    // blank.
    EXPECT_EQ(fields()[5]->width, 2);
}

TEST_F(Sections, ActionBarEdges) {
    // The choices are numbered 11 to 20, so field 19 is the ninth and field 20 the tenth. The lone
    // bar choice becomes its own neighbour on both sides.
    std::string many = ":ACTIONBAR\n:ACTION 1 Only\n";
    for (int i = 1; i <= 10; i++)
        many += ":SCHOICE " + std::to_string(10 + i) + " C\n";
    ASSERT_EQ(build(many + ":ENDACTIONBAR\n"), 0);
    EXPECT_EQ(number(1)->rightNo, 1);
    EXPECT_EQ(number(1)->leftNo, 1);
    EXPECT_STREQ(number(19)->text, " 9. C ");
    EXPECT_STREQ(number(20)->text, "  . C "); // no key for a tenth
    EXPECT_EQ(number(20)->numberChar, 0);

    // two bar choices point to each other both ways
    ASSERT_EQ(build(":ACTIONBAR\n:ACTION 1 A\n:ACTION 2 B\n:ENDACTIONBAR\n"), 0);
    EXPECT_EQ(number(1)->rightNo, 2);
    EXPECT_EQ(number(1)->leftNo, 2);
    EXPECT_EQ(number(2)->rightNo, 1);
    EXPECT_EQ(number(2)->leftNo, 1);

    // a bar that runs to the end of the text is kept
    ASSERT_EQ(build(":ACTIONBAR\n:ACTION 1 File\n"), 0);
    EXPECT_NE(number(1), nullptr);
}

TEST_F(Sections, ActionBarErrors) {
    // An option on a line of its own is read as a bad tag, and field number 0 gives the same error
    // as a missing number. A choice before the first :ACTION reports PE_NOFLDDAT even though it
    // has both number and text.
    struct {
        const char *text;
        s16 code;
    } cases[] = {
        {":ACTIONBAR\n:FOO\n", PE_BADTAG},
        {":ACTIONBAR\n:ACTION 1 File\n/M=1\n", PE_BADTAG},
        {":ACTIONBAR\n:ACTION File\n", PE_NOFLDNUM},
        {":ACTIONBAR\n:ACTION 1 File\n:SCHOICE 0 x\n", PE_NOFLDNUM},
        {":ACTIONBAR\n:ACTION 1 /M=1\n", PE_NOFLDDAT},
        {":ACTIONBAR\n:SCHOICE 5 Early\n", PE_NOFLDDAT},
        {":ACTIONBAR\n:MCHOICE3 5 Early\n", PE_NOFLDDAT},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(build(c.text), -1) << c.text;
        EXPECT_EQ(panelErrCode, c.code) << c.text;
    }
}

TEST_F(Sections, CommonAreaRingAndDefaultChoice) {
    // The ring follows the order of the text, not the numbers: 32000, 10, 32003 and back. Tags
    // match in either case, and :LONGACTION keeps its two trailing blanks before the closing one
    // is added.
    ASSERT_EQ(build(":COMMON\n:ACTION 32000 F1=Help\n:LONGACTION 10 F10=Actions  \n"
                    ":action 32003 F3=Exit\n:ENDCOMMON\n"),
              0);
    std::vector<FLD *> f = fields();
    ASSERT_EQ(f.size(), 3u);
    struct {
        s16 type;
        const char *text;
        s16 n, right, left;
    } want[] = {
        {9, " F1=Help ", 32000, 10, 32003},
        {74, " F10=Actions   ", 10, 32003, 32000},
        {9, " F3=Exit ", 32003, 32000, 10},
    };
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(f[i]->type, want[i].type) << i;
        EXPECT_STREQ(f[i]->text, want[i].text) << i;
        EXPECT_EQ(f[i]->fieldNo, want[i].n) << i;
        EXPECT_EQ(f[i]->rightNo, want[i].right) << i;
        // Down repeats right and up repeats left, so the table needs just two neighbours per
        // field.
        EXPECT_EQ(f[i]->downNo, want[i].right) << i;
        EXPECT_EQ(f[i]->leftNo, want[i].left) << i;
        EXPECT_EQ(f[i]->upNo, want[i].left) << i;
        EXPECT_EQ(f[i]->link, &dmf()->barSel[0]) << i;
    }
    VPB *keys = viewports()[1];
    EXPECT_EQ(keys->kind, VK_KEYS);
    EXPECT_EQ(keys->row, 19);
    EXPECT_EQ(keys->height, 1);
    EXPECT_EQ(keys->width, 58);
    EXPECT_EQ(keys->vpFlags, 0);

    // An area without a choice of its own gets F12=Cancel, a ring of one; the three choices above
    // brought no such addition. The two-line area starts one row higher, at 18, and so ends on the
    // same row 19 as the one-line area.
    ASSERT_EQ(build(":DLCOMMON\n:ENDCOMMON\n"), 0);
    keys = viewports()[1];
    EXPECT_EQ(keys->row, 18);
    EXPECT_EQ(keys->height, 2);
    EXPECT_EQ(keys->vpFlags, VF_TWOLINES);
    ASSERT_EQ(fields().size(), 1u);
    FLD *cancel = fields()[0];
    EXPECT_STREQ(cancel->text, " F12=Cancel ");
    EXPECT_EQ(cancel->fieldNo, FN_CANCEL);
    EXPECT_EQ(cancel->rightNo, FN_CANCEL);
    EXPECT_EQ(cancel->leftNo, FN_CANCEL);

    ASSERT_EQ(build(":COMMON\n:ACTION 5 F5=Go\n"), 0); // ends with the text
    EXPECT_EQ(number(5)->rightNo, 5);
    EXPECT_EQ(number(FN_CANCEL), nullptr);
}

TEST_F(Sections, CommonAreaErrors) {
    // An option such as /M=1, which bar choices accept, is a bad tag in this section.
    struct {
        const char *text;
        s16 code;
    } cases[] = {
        {":COMMON\n:ACTION 0 X\n", PE_NOFLDNUM},
        {":COMMON\n:ACTION 5\n:ENDCOMMON\n", PE_NOFLDDAT},
        {":COMMON\n:BOGUS\n", PE_BADTAG},
        {":COMMON\n:ACTION 5 F5=Run/M=1\n:ENDCOMMON\n", PE_BADTAG},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(build(c.text), -1) << c.text;
        EXPECT_EQ(panelErrCode, c.code) << c.text;
    }
}

TEST_F(Sections, ProcessRules) {
    ASSERT_EQ(build(":PROCESS\n"
                    ":IFKEY Enter :PANEL next\n"
                    ":IFNOTKEY F5 :AND :IFSELECT 3 :POPUP \"2 3 10 40 Pop\"\n"
                    ":IFNOTSELECT 4 :WINDOW '1 1 10 40 w Title'\n"
                    ":IFDATA 2 yes :INFOMSG msg1\n"
                    ":IFNOTDATA 2 \"no way\" :WARNMSG m2 :ACTMSG m3\n"
                    ":IFCURSOR 6 :REPLACEPANEL rp\n"
                    ":ifnotcursor 7 :TRACE here\n"
                    ":ELSE :AND :IFKEY \x18 :SYSTEM \"ls -l /tmp\"\n"
                    ":SYSTEM echo\n"
                    ":FILESAVE 1 out.txt\n"
                    ":ENDPANEL\n"),
              0);
    // Conditions and actions lie in one flat list in text order. :AND marks the condition before
    // it, so RF_AND sits on the F5 rule and not on the :IFSELECT that follows. :PANEL and
    // :REPLACEPANEL share the code RA_PANEL and differ in the RF_PANEL flag. Operands are
    // upper-cased except those of :SYSTEM, whose case is kept.
    const RULE want[] = {
        {RF_COND, RC_KEY, 0x000D, nullptr},
        {RF_PANEL, RA_PANEL, 0, "NEXT"},
        {RF_COND | RF_NOT | RF_AND, RC_KEY, 0x3F00, nullptr},
        {RF_COND, RC_SELECT, 3, nullptr},
        {0, RA_POPUP, 0, "2 3 10 40 POP"},
        {RF_COND | RF_NOT, RC_SELECT, 4, nullptr},
        {RF_PANEL, RA_WINDOW, 0, "1 1 10 40 W TITLE"},
        {RF_COND, RC_DATA, 2, "YES"},
        {0, RA_INFOMSG, 0, "MSG1"},
        {RF_COND | RF_NOT, RC_DATA, 2, "NO WAY"},
        {0, RA_WARNMSG, 0, "M2"},
        {0, RA_ACTMSG, 0, "M3"},
        {RF_COND, RC_CURSOR, 6, nullptr},
        {0, RA_PANEL, 0, "RP"},
        {RF_COND | RF_NOT, RC_CURSOR, 7, nullptr},
        {0, RA_TRACE, 0, "HERE"},
        {RF_COND | RF_AND, RC_ELSE, 0, nullptr},
        {RF_COND, RC_KEY, 0x4800, nullptr},
        {0, RA_SYSTEM, 0, "ls -l /tmp"},
        {0, RA_SYSTEM, 0, "echo"},
        {0, RA_FILESAVE, 1, "OUT.TXT"},
        {RF_COND, RC_KEY, 0x3D00, nullptr}, // no way out: F3 quits
        {0, RA_QUIT, 0, nullptr},
    };
    expectRules(want);
}

TEST_F(Sections, WaysOutDecideTheDefaultF3Rule) {
    // A leaving action or a condition on Esc or Quit holds back the default pair, even when the
    // condition is negated. A rule for F3 or F12 that merely opens a panel does not.
    struct {
        const char *rules;
        bool added;
    } cases[] = {
        {":IFKEY F3 :PANEL x", true},
        {":IFKEY Enter :QUIT", false},
        {":IFKEY Enter :CANCEL", false},
        {":IFKEY Enter :RETURN", false},
        {":IFKEY Enter :ENDPROGRAM", false},
        {":IFKEY Enter :ENDWINDOW", false},
        {":IFKEY Esc :PANEL x", false},
        {":IFNOTKEY Quit :PANEL x", false},
        {":IFKEY F12 :PANEL x", true},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(build(std::string(":PROCESS\n") + c.rules + "\n:ENDPANEL\n"), 0) << c.rules;
        DMP *last = rules().back();
        // The last action alone would not tell, since ":IFKEY Enter :QUIT" also ends in RA_QUIT.
        // There the rule before it holds 0x000D, not 0x3D00, so it does not count as added.
        EXPECT_EQ(last->code == RA_QUIT && rules()[rules().size() - 2]->value == 0x3D00,
                  c.added)
            << c.rules;
        EXPECT_EQ(rules().size(), c.added ? 4u : 2u) << c.rules;
    }
    // :CANCEL and :QUIT make the same rule
    ASSERT_EQ(build(":PROCESS :CANCEL :QUIT :ENDPANEL"), 0);
    std::vector<DMP *> r = rules();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->code, r[1]->code);
    EXPECT_EQ(r[0]->flags, r[1]->flags);
    // a section that ends with the text gets no default
    ASSERT_EQ(build(":PROCESS\n:IFKEY Enter :PANEL X\n"), 0);
    EXPECT_EQ(rules().size(), 2u);
}

TEST_F(Sections, ProcessErrors) {
    // :AND is refused at the start and after an action. Key names, unlike tags, must match in
    // case, so f3 is unknown; a tag right after :IFKEY is taken as a key name and fails too.
    // Blanks left after the last rule are a bad tag, while text that ends right after a rule's
    // line feed builds.
    struct {
        const char *text;
        s16 code;
    } cases[] = {
        {":PROCESS\n:AND :IFKEY F3 :QUIT\n:ENDPANEL\n", PE_BADTAG},
        {":PROCESS\n:IFKEY F3 :QUIT :AND\n:ENDPANEL\n", PE_BADTAG},
        {":PROCESS\n:IFKEY f3 :QUIT\n:ENDPANEL\n", PE_BADKEYNM},
        {":PROCESS\n:IFKEY :QUIT\n:ENDPANEL\n", PE_BADKEYNM},
        {":PROCESS\n:IFSELECT 0 :QUIT\n:ENDPANEL\n", PE_NOFLDNUM},
        {":PROCESS\n:IFDATA :QUIT\n:ENDPANEL\n", PE_NOFLDNUM},
        {":PROCESS\n:PANEL \"\"\n:ENDPANEL\n", PE_NOFLDDAT},
        {":PROCESS\n:BOGUS\n:ENDPANEL\n", PE_BADTAG},
        {":PROCESS\n:IFKEY F3 :QUIT\n  \n", PE_BADTAG},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(build(c.text), -1) << c.text;
        EXPECT_EQ(panelErrCode, c.code) << c.text;
    }
}

} // namespace
