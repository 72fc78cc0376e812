// The choice numbering pass: groups, shown numbers and cut prefixes in
// both presentations, widths, mnemonic positions, and the selection entry
// fields of the MFI presentation.
#include <cstring>
#include <string>

#include "tests/unit/panel/panelfix.h"

namespace {

typedef PanelTest Numbering;

std::string choices(const char *tag, int n, int first = 1) {
    std::string s;
    for (int i = 0; i < n; i++)
        s += std::string(tag) + " " + std::to_string(first + i) + " C" + std::to_string(i + 1) + "\n";
    return s;
}

TEST_F(Numbering, ThreeSingleChoicesShowTheirNumbers) {
    ASSERT_EQ(build(":SCHOICE 1 Apple/M=2\n:SCHOICE 2 Banana\n:SCHOICE 3 Fig\n"), 0);
    const char *texts[] = {" 1. Apple ", " 2. Banana ", " 3. Fig "};
    std::vector<FLD *> c = oftype(4);
    ASSERT_EQ(c.size(), 3u);
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(c[i]->text, texts[i]);
        EXPECT_EQ(c[i]->width, 11); // the widest, " 2. Banana "
        EXPECT_EQ(c[i]->numberChar, '1' + i);
    }
    EXPECT_EQ(c[0]->mnemPos, 5);
    EXPECT_EQ(c[0]->text[c[0]->mnemPos], 'p');
    EXPECT_EQ(c[0]->mnemChar, 'p');
    EXPECT_EQ(number(FN_SELENTRY), nullptr);
}

// Every member of group 1 gets the widest width less what the members lose:
// a lone multiple choice first (it loses 5) must not cut the single choices
// after it (they lose 2). Each text still fits its width, in both forms.
TEST_F(Numbering, ALoneMultipleChoiceFirstCutsNoText) {
    for (u16 mode : {(u16)0, (u16)MF_MFI}) {
        ASSERT_EQ(build(":MCHOICE1 1 Bold\n:SCHOICE 2 Alphabet\n:SCHOICE 3 Beta\n", mode), 0);
        std::vector<FLD *> all = oftype(4), mc = oftype(7);
        all.insert(all.begin(), mc.begin(), mc.end());
        ASSERT_EQ(all.size(), 3u);
        // Only the blank appended after a text may fall outside the width.
        for (FLD *f : all)
            EXPECT_GE(f->width, (s16)std::strlen(f->text) - 1) << f->text << " mode " << mode;
        EXPECT_STREQ(all[1]->text, mode ? "  2. Alphabet " : " 2. Alphabet ");
        EXPECT_EQ(all[1]->width, (s16)std::strlen(all[1]->text) - 1);
    }
}

TEST_F(Numbering, TenSingleChoicesAreNotNumbered) {
    ASSERT_EQ(build(choices(":SCHOICE", 9) + ":SCHOICE 10 Tenth/M=1\n"), 0);
    std::vector<FLD *> c = oftype(4);
    ASSERT_EQ(c.size(), 10u);
    EXPECT_STREQ(c[0]->text, " C1 ");
    EXPECT_STREQ(c[9]->text, " Tenth ");
    EXPECT_EQ(c[9]->width, 7);
    EXPECT_EQ(c[9]->numberChar, 0);
    EXPECT_EQ(c[9]->mnemPos, 1);
    EXPECT_EQ(c[9]->text[1], 'T');
}

TEST_F(Numbering, MfiNumbersAndSelectionEntries) {
    struct {
        int count;
        const char *first;
        const char *last;
        const char *entry;
        s16 entryWidth;
    } cases[] = {
        {3, "  1. C1 ", "  3. C3 ", " ", 2},
        {10, "   1. C1 ", "  10. C10 ", "  ", 3},
        {12, "   1. C1 ", "  12. C12 ", "  ", 3},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(build(choices(":SCHOICE", c.count) + ":TEXT after\n", MF_MFI), 0);
        std::vector<FLD *> ch = oftype(4);
        ASSERT_EQ((int)ch.size(), c.count);
        EXPECT_STREQ(ch.front()->text, c.first) << c.count;
        EXPECT_STREQ(ch.back()->text, c.last) << c.count;
        EXPECT_TRUE(ch.front()->flags & FF_GROUPHEAD) << c.count;
        EXPECT_FALSE(ch.back()->flags & FF_GROUPHEAD) << c.count;
        FLD *e = ch.back()->next;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->fieldNo, FN_SELENTRY) << c.count;
        EXPECT_EQ(e->type, 3);
        EXPECT_STREQ(e->text, c.entry) << c.count;
        EXPECT_EQ(e->width, c.entryWidth) << c.count;
        EXPECT_EQ(e->prev, ch.back());
        ASSERT_NE(e->next, nullptr);
        EXPECT_EQ(e->next->type, 23);
        EXPECT_EQ(e->next->prev, e);
    }
    // the mnemonic follows the one character cut
    ASSERT_EQ(build(":SCHOICE 1 Apple/M=1\n", MF_MFI), 0);
    FLD *a = oftype(4)[0];
    EXPECT_EQ(a->text[a->mnemPos], 'A');
    EXPECT_EQ(a->numberChar, 0);
}

TEST_F(Numbering, RunsOfMultipleChoicesAreGroupsOfTheirOwn) {
    ASSERT_EQ(build(":MCHOICE2 1 A\n:MCHOICE2 2 Bb\n:MCHOICE3 3 Lone\n:SCHOICE 4 S1\n"
                    ":TEXT note\n:SCHOICE 5 S2\n"),
              0);
    std::vector<FLD *> f = fields();
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0]->type, 11);
    EXPECT_EQ(f[1]->type, 11);
    EXPECT_STREQ(f[0]->text, " 1.  A "); // multiple choices keep their leading blank
    EXPECT_STREQ(f[1]->text, " 2.  Bb ");
    EXPECT_EQ(f[2]->type, 7);
    EXPECT_STREQ(f[2]->text, "  Lone ");
    EXPECT_EQ(f[2]->numberChar, 0);
    // group 1 is the lone multiple choice and the two single choices;
    // ":TEXT" takes no number
    EXPECT_STREQ(f[3]->text, " 2. S1 ");
    EXPECT_STREQ(f[4]->text, " note");
    EXPECT_STREQ(f[5]->text, " 3. S2 ");
    // the widest choice, "  xx.  Lone ", loses what the lone first member of
    // group 1 lost (5): every member is 7 wide
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(f[i]->width, 7) << i;
    EXPECT_EQ(f[4]->width, 5);
}

TEST_F(Numbering, MfiRunsGetAnEntryReadingOne) {
    ASSERT_EQ(build(":MCHOICE1 1 A\n:MCHOICE1 2 B\n:MCHOICE2 3 C\n", MF_MFI), 0);
    std::vector<FLD *> f = fields();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_STREQ(f[0]->text, "  1.  A ");
    EXPECT_TRUE(f[0]->flags & FF_GROUPHEAD);
    EXPECT_TRUE(f[1]->flags & FF_GROUPHEAD);
    EXPECT_EQ(f[2]->fieldNo, FN_SELENTRY);
    EXPECT_STREQ(f[2]->text, "1");
    EXPECT_EQ(f[2]->width, 2);
    // the lone multiple choice heads group 1, whose last member is no
    // single choice: no entry field after it
    EXPECT_STREQ(f[3]->text, "  C ");
    EXPECT_TRUE(f[3]->flags & FF_GROUPHEAD);
}

TEST_F(Numbering, NoMoreGroupsThanTheTableHolds) {
    // nine runs, kept apart by texts
    std::string text;
    for (int g = 1; g <= 9; g++) {
        text += ":MCHOICE1 " + std::to_string(10 * g) + " A\n";
        text += ":MCHOICE1 " + std::to_string(10 * g + 1) + " B\n";
        text += ":TEXT -\n";
    }
    ASSERT_EQ(build(text), 0);
    EXPECT_EQ(oftype(11).size(), 16u); // eight runs: groups 2 to 9
    std::vector<FLD *> lone = oftype(7);
    ASSERT_EQ(lone.size(), 2u);
    EXPECT_EQ(lone[0]->fieldNo, 90);
    EXPECT_STREQ(lone[0]->text, "  A ");
}

TEST_F(Numbering, PushButtonsTakeTheWidestWidth) {
    ASSERT_EQ(build(":BCHOICE 1 Go\n:SCHOICE 2 Longer one\n"), 0);
    // the widest before the cut: "  xx. Longer one "
    EXPECT_EQ(number(1)->width, 17);
    EXPECT_EQ(number(2)->width, 15);
    EXPECT_STREQ(number(1)->text, " Go ");
}

} // namespace
