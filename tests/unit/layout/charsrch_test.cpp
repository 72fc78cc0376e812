// CHARSRCH: grouped choices by number, mnemonics and numbers in the
// cursor's area, action-bar mnemonics only from the bar, accelerators
// anywhere, and the first-letter search with its wrap.
#include "tests/unit/layout/layfix.h"

namespace {

TEST(Charsrch, GroupedChoiceByNumber) {
    WINDOW *w = rz_lay(":MCHOICE2 1 Red\n:MCHOICE2 2 Green\n:MCHOICE2 3 Blue\n" +
                           std::string(NOKEYS),
                       16, 50);
    FLD *first = FINDFLD(w, 1);
    ASSERT_EQ(QFLDTYPE(first), 11);
    targetField = nullptr;
    EXPECT_EQ(CHARSRCH('3', first), (u16)'3'); // the digit, not Enter
    EXPECT_EQ(targetField, FINDFLD(w, 3));
    EXPECT_EQ(w->dmfStack->groupSel[1], 3);
    // From the last member too: the walk goes back to the first.
    EXPECT_EQ(CHARSRCH('1', FINDFLD(w, 3)), (u16)'1');
    EXPECT_EQ(targetField, first);
}

TEST(Charsrch, MnemonicsNumbersAndTheBar) {
    WINDOW *w = rz_lay(":ACTIONBAR\n:ACTION 100 File/M=1\n:SCHOICE 101 Open\n"
                       ":ACTION 200 Tools/M=1\n:SCHOICE 201 Run\n:ENDACTIONBAR\n"
                       ":SCHOICE 1 Alpha/M=1\n:SCHOICE 2 Beta/M=2\n:SCHOICE 3 Gamma\n"
                       ":COMMON\n:ACTION 32000 F1=Help\n:ENDCOMMON\n",
                       16, 50);
    FLD *alpha = FINDFLD(w, 1);
    targetField = nullptr;
    EXPECT_EQ(CHARSRCH('E', alpha), 13); // Beta's mnemonic, any case
    EXPECT_EQ(targetField, FINDFLD(w, 2));
    EXPECT_EQ(CHARSRCH('3', alpha), 13); // a choice's number
    EXPECT_EQ(targetField, FINDFLD(w, 3));

    // A bar mnemonic does not count from the body...
    targetField = nullptr;
    EXPECT_EQ(CHARSRCH('t', alpha), (u16)'t');
    EXPECT_EQ(targetField, nullptr); // letters never search: mnemonics exist
    // ... but from the bar it does, and gives the key back.
    EXPECT_EQ(CHARSRCH('t', FINDFLD(w, 100)), (u16)'t');
    EXPECT_EQ(targetField, FINDFLD(w, 200));
    // An accelerator anywhere in the window acts at once.
    rz_one(w, 9)->accelKey = 0x3F00;
    targetField = nullptr;
    EXPECT_EQ(CHARSRCH(0x3F00, alpha), 13);
    EXPECT_EQ(targetField, rz_one(w, 9));
}

// Ten choices or more carry no numbers, so their texts begin with their
// words: one mnemonic among them still keeps letters from searching.
TEST(Charsrch, AMnemonicInTheAreaStopsTheFirstLetterSearch) {
    const char *const names[] = {"Apple", "Banana", "Cherry", "Damson", "Elder",
                                 "Fig", "Grape", "Hazel", "Ilama", "Jujube"};
    for (bool mnemonic : {false, true}) {
        SCOPED_TRACE(mnemonic ? "with a mnemonic" : "without mnemonics");
        std::string text;
        for (int i = 0; i < 10; i++)
            text += ":SCHOICE " + std::to_string(i + 1) + " " + names[i] +
                    (mnemonic && i == 9 ? "/M=2" : "") + "\n";
        WINDOW *w = rz_lay(text + NOKEYS, 20, 50);
        FLD *apple = FINDFLD(w, 1);
        ASSERT_NE(apple, nullptr);
        ASSERT_EQ(apple->text[1], 'A');
        targetField = nullptr;
        EXPECT_EQ(CHARSRCH('g', apple), (u16)'g');
        if (mnemonic) {
            EXPECT_EQ(targetField, nullptr);
        } else {
            ASSERT_NE(targetField, nullptr);
            EXPECT_EQ(targetField->fieldNo, 7);
        }
    }
}

std::string listOf(const std::vector<const char *> &items) {
    std::string s = ":SCRLSELFLD 10\n";
    for (const char *i : items)
        s += std::string(":SCHOICE ") + i + "\n";
    return s + ":ENDSELFLD\n" + NOKEYS;
}

TEST(Charsrch, FirstLetterSearchWraps) {
    WINDOW *w = rz_lay(listOf({"Apple", "banana", "Cherry", "Avocado", "Blueberry"}), 16,
                       50);
    const struct {
        s16 from;
        u16 key;
        s16 to;
    } cases[] = {
        {10, 'a', 13},  // after the cursor's field
        {13, 'a', 10},  // wraps to the top
        {10, 'B', 11},  // case does not matter; leading blanks are skipped
        {12, 'b', 14},
        {14, 'c', 12},
        {12, 'z', 12},  // no match: where it started
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(1, (char)c.key) + " from " + std::to_string(c.from));
        targetField = nullptr;
        EXPECT_EQ(CHARSRCH(c.key, FINDFLD(w, c.from)), c.key);
        ASSERT_NE(targetField, nullptr);
        EXPECT_EQ(targetField->fieldNo, c.to);
    }
    // Numbered choices of the body begin with their number: no letter
    // matches them.
    w = rz_lay(":SCHOICE 1 Apple\n:SCHOICE 2 Avocado\n" + std::string(NOKEYS), 16, 50);
    targetField = nullptr;
    CHARSRCH('a', FINDFLD(w, 1));
    EXPECT_EQ(targetField, FINDFLD(w, 1));
}

TEST(Charsrch, FirstLetterInAScrollingList) {
    std::string panel = ":PANELTITLE T\n:SCRLSELFLD 10\n";
    const char *const names[] = {"Ant", "Bee", "Cat", "Dog", "Eel", "Fox", "Gnu", "Hen",
                                 "Ibis", "Jay", "Kiwi", "Lark", "Mole", "Newt"};
    for (const char *n : names)
        panel += std::string(":SCHOICE ") + n + "\n";
    panel += ":ENDSELFLD\n" + std::string(NOKEYS);
    WINDOW *w = rz_lay(panel, 12, 40);
    FLD *first = FINDFLD(w, 10);
    ASSERT_NE(first, nullptr);
    ARR *ar = first->aux;
    ASSERT_GT(ar->extraRows, 0);
    targetField = nullptr;
    CHARSRCH('m', first);
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(QFLDNUM(targetField), 10 + 12); // Mole, scrolled into view
    EXPECT_GT(ar->topRow, 0);
}

} // namespace
