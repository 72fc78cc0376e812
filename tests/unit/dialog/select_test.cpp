// Selection state: single choices, runs and lone multiple choices through
// their group's word, list cells through their marks and the list's
// selection count, fields without a word, the redraw of the choice that
// loses the selection, and the keys that toggle multiple choices.
#include "core/fatal.h"
#include "dialog/dmcycle.h"
#include "tests/unit/dialog/fixture.h"

using Select = DialogWorld;

TEST_F(Select, NoFieldSelectsNothing) {
    EXPECT_EQ(FLDSEL(nullptr), 0);
    EXPECT_EQ(FLDDESEL(nullptr), 0);
    EXPECT_EQ(QFLDSEL(nullptr), 0);
}

// Kinds with one selected member per group share a word; selecting one
// member moves the word, deselecting clears it only for its holder.
TEST_F(Select, OneMemberPerGroup) {
    for (s16 kind : {4, 10, 11}) {
        s16 word = 0;
        FLD *a = field(3, 2, 8, kind, " A ", &word, 21);
        FLD *b = field(4, 2, 8, kind, " B ", &word, 22);
        EXPECT_EQ(FLDSEL(a), 1);
        EXPECT_EQ(word, 21) << "kind " << kind;
        EXPECT_TRUE(QFLDSEL(a));
        FLDSEL(b);
        EXPECT_EQ(word, 22);
        EXPECT_FALSE(QFLDSEL(a));
        EXPECT_TRUE(QFLDSEL(b));
        FLDDESEL(a);  // not the holder: no change
        EXPECT_EQ(word, 22);
        FLDDESEL(b);
        EXPECT_EQ(word, 0);
        EXPECT_FALSE(QFLDSEL(b));
    }
}

// An inactive choice of any choice kind is never selected: its group's
// word keeps the member it held, and nothing is to be redrawn.
TEST_F(Select, InactiveChoicesAreNeverSelected) {
    for (s16 kind : {4, 7, 10, 11}) {
        SCOPED_TRACE(kind);
        s16 word = 0;
        FLD *a = field(3, 2, 8, kind, " A ", &word, 21);
        FLD *off = field(4, 2, 8, kind, " Off ", &word, 22);
        off->flags |= FF_INACTIVE;
        redrawField = 0;
        EXPECT_EQ(FLDSEL(off), 0);
        EXPECT_EQ(word, 0);
        EXPECT_EQ(redrawField, 0);
        FLDSEL(a);
        EXPECT_EQ(FLDSEL(off), 0);
        EXPECT_EQ(word, 21);
        EXPECT_TRUE(QFLDSEL(a));
        EXPECT_FALSE(QFLDSEL(off));
    }
}

TEST_F(Select, LoneMultipleChoiceUsesItsGroupWord) {
    s16 group = 0;
    FLD *m = field(3, 2, 8, 7, " M ", &group, 5);
    redrawField = 0;
    FLDSEL(m);
    EXPECT_EQ(group, 5);
    EXPECT_EQ(redrawField, 1);
    EXPECT_TRUE(QFLDSEL(m));
    FLDDESEL(m);
    EXPECT_EQ(group, 0);
    EXPECT_FALSE(QFLDSEL(m));
}

// The cancel item of a one-group pull-down has no word: selecting or
// deselecting it must not write through a null link.
TEST_F(Select, FieldWithoutWordKeepsEverything) {
    FLD *cancel = field(5, 1, 12, 4, " Esc=Cancel ", nullptr, FN_CANCEL);
    EXPECT_EQ(FLDSEL(cancel), 1);
    EXPECT_EQ(FLDDESEL(cancel), 1);
    EXPECT_FALSE(QFLDSEL(cancel));
}

// A word of 0 means that nothing is selected; an unnumbered choice, whose
// number is 0 too, must not count as the selected one.
TEST_F(Select, UnnumberedChoiceIsNeverSelected) {
    s16 word = 0;
    FLD *plain = field(3, 2, 8, 4, " A ", &word, 0);
    FLD *numbered = field(4, 2, 8, 4, " B ", &word, 7);
    EXPECT_FALSE(QFLDSEL(plain));
    FLDSEL(plain);
    EXPECT_EQ(word, 0);
    EXPECT_FALSE(QFLDSEL(plain));
    FLDSEL(numbered);
    EXPECT_FALSE(QFLDSEL(plain));
    EXPECT_TRUE(QFLDSEL(numbered));
}

TEST_F(Select, OtherKindsAreNotSelectable) {
    s16 word = 0;
    FLD *entry = field(3, 2, 8, 3, "        ", &word, 9);
    FLDSEL(entry);
    EXPECT_EQ(word, 0);
    EXPECT_FALSE(QFLDSEL(entry));
}

// A list with push buttons acts as a single-choice list until one of its
// cells is selected as a multiple choice, and falls back when the last of
// them is released, keeping that cell selected.
TEST_F(Select, ListCellsSwitchBetweenSingleAndMultiple) {
    std::vector<char> data =
        rz_elements({{5, " One "}, {5, " Two "}, {5, " Three "}}, 9);
    s16 single = 0;
    ARR *a = MKARRAY(data.data(), 4, 2, 8, 9, 3, 1, 0, 0, &single, 0, 30,
                     nullptr, 0, 0, 1, 0, 0);
    FLD *one = cell(a, 0), *two = cell(a, 1);
    ASSERT_TRUE(one && two && one->ext == &a->selWord);
    EXPECT_EQ(QFLDTYPE(one), 4);

    FLDSEL(one);                     // single-choice behaviour
    EXPECT_EQ(single, 30);
    EXPECT_EQ(a->selWord, 0);

    a->selWord += 1;                 // "/" on a cell: as a multiple choice
    FLDSEL(two);
    single = 0;
    a->selWord -= 1;
    EXPECT_EQ(a->selWord, 1);
    EXPECT_EQ(data[9], 6);           // the mark lives in the kind byte
    EXPECT_EQ(QFLDTYPE(one), 7);     // every cell now acts as multiple
    EXPECT_TRUE(QFLDSEL(two));
    EXPECT_FALSE(QFLDSEL(one));

    FLDSEL(two);                     // selecting it again counts nothing
    EXPECT_EQ(a->selWord, 1);
    FLDDESEL(one);                   // not marked: the count stays
    EXPECT_EQ(a->selWord, 1);

    FLDSEL(one);
    EXPECT_EQ(a->selWord, 2);
    FLDDESEL(one);
    EXPECT_EQ(a->selWord, 1);
    EXPECT_EQ(data[0], 5);
    FLDDESEL(two);                   // the last one: back to single choice
    EXPECT_EQ(a->selWord, 0);
    EXPECT_EQ(data[9], 5);
    EXPECT_EQ(single, 31);
    EXPECT_EQ(QFLDTYPE(one), 4);
    EXPECT_TRUE(QFLDSEL(two));
}

// A scrolled list cell answers with the element it shows.
TEST_F(Select, ScrolledCellsAnswerWithTheirElement) {
    std::vector<char> data = rz_elements(
        {{4, " A "}, {4, " B "}, {4, " C "}, {4, " D "}, {4, " E "}}, 5);
    s16 single = 0;
    ARR *a = MKARRAY(data.data(), 4, 2, 4, 5, 2, 1, 3, 0, &single, 0, 40,
                     nullptr, 0, 0, 0, 0, 0);
    a->topRow = 2;
    a->topOffset = 2 * 5 + 1;
    FLD *top = cell(a, 0);
    FLDSEL(top);
    EXPECT_EQ(single, 42);
    a->topRow = 0;
    a->topOffset = 1;
    EXPECT_FALSE(QFLDSEL(top));      // now it shows element 40
}

// A spreadsheet cell is selected like a single choice: its word names the
// cell the contents field shows.
TEST_F(Select, SpreadsheetCellBecomesTheCurrentCell) {
    std::vector<char> cells(3 * 4 * 24, 0);
    for (size_t i = 0; i < cells.size(); i += 24)
        cells[i] = 68;
    ARR sheet{};
    sheet.selWord = 11;              // A1 of a sheet numbered 10
    ARR *grid = MKARRAY(cells.data(), 4, 5, 10, 24, 2, 2, 1, 2, &sheet.selWord,
                        16, 11, nullptr, 1, 2, 0, 0, 0);
    FLD *b2 = cell(grid, 3);
    ASSERT_EQ(QFLDTYPE(b2), 68);
    FLDSEL(b2);
    EXPECT_EQ(sheet.selWord, 11 + 4 + 1);
    EXPECT_TRUE(QFLDSEL(b2));
    grid->leftCol = 1;               // the same display field, one cell on
    EXPECT_FALSE(QFLDSEL(b2));
}

// Outside the MFI presentation the choice that loses the selection is
// drawn again at once, without its mark; in MFI the dialog redraws later.
TEST_F(Select, PreviousSingleChoiceRedrawnAtOnce) {
    for (u16 mode : {(u16)0, (u16)MF_MFI}) {
        SCOPED_TRACE(mode ? "MFI" : "character presentation");
        open(mode);
        s16 word = 0;
        FLD *a = field(3, 4, 6, 4, " Alpha", &word, 1);
        FLD *b = field(4, 4, 6, 4, " Beta ", &word, 2);
        FLDSEL(a);
        s16 r = a->row, c = a->col;
        ABSCOORD(win, &r, &c);
        svc.FILLCELL(win, a->row, a->col, a->width, 0x77, '#');
        FLDSEL(b);
        EXPECT_EQ(word, 2);
        if (mode == 0) {
            EXPECT_EQ(rz_char(r, c + 1), (unsigned)'A');
            EXPECT_FALSE(rz_code(r, c + 1) & 0x40);
        } else {
            EXPECT_EQ(rz_char(r, c + 1), (unsigned)'#');
            EXPECT_EQ(rz_code(r, c + 1), 0x77u);
        }
    }
}

// "/" selects a multiple choice, space toggles it, and with flags 0x0020
// the toggle acts as Enter; either key is used up otherwise. The MFI
// presentation types these keys instead.
TEST_F(Select, SlashSelectsSpaceToggles) {
    const struct {
        const char *what;
        u16 mode, flags, key;
        bool before, after;
        u16 keyAfter;
    } cases[] = {
        {"/ selects", 0, 0, '/', false, true, 0},
        {"/ never deselects", 0, 0, '/', true, true, 0},
        {"space selects", 0, 0, ' ', false, true, 0},
        {"space deselects", 0, 0, ' ', true, false, 0},
        {"space acts as Enter with 0x0020", 0, FF_ENTERSEL, ' ', false, true, 0x000D},
        {"/ acts as Enter with 0x0020", 0, FF_ENTERSEL, '/', true, true, 0x000D},
        {"MFI leaves both keys alone", MF_MFI, 0, '/', false, false, '/'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(c.mode);
        s16 word = 0;
        FLD *m = field(3, 4, 8, 7, " Bold   ", &word, 5);
        m->flags = c.flags;
        if (c.before)
            FLDSEL(m);
        currentField = m;
        DMCYCLE cycle{};
        cycle.exitKeys = EXITKEYS;
        cycle.key = c.key;
        dm_choice(&cycle);
        EXPECT_EQ(QFLDSEL(m) != 0, c.after);
        EXPECT_EQ(cycle.key, c.keyAfter);
    }
}

// Trace notes go to an installed hook; with none the note is not made.
TEST_F(Select, TraceNotesReachAnInstalledHook) {
    static std::vector<std::string> notes;
    notes.clear();
    s16 word = 0;
    FLD *a = field(3, 2, 8, FK_SCHOICE, " Apple ", &word, 21);
    core_tracehook = [](s16 kind, s16 value, const char *text) {
        if (kind == 4 && value == RN_FLDSEL && text)
            notes.push_back(text);
    };
    FLDSEL(a);
    core_tracehook = nullptr;
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(":" + std::string(" Apple ") + ":"), std::string::npos) << notes[0];
    EXPECT_FALSE(core_tracing());
    FLDSEL(a);
    EXPECT_EQ(notes.size(), 1u);
}
