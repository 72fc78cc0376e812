// The action bar, the function-key area and pull-downs: a wrapped bar, the
// key area forms, pull-downs below and above the bar and shifted left, their
// groups and bottom items, the accelerator texts they own, the rebuild of
// the active pull-down, and the "Selection ===> " line.
#include <cstring>

#include "tests/unit/layout/layfix.h"

namespace {

const char *const BAR =
    ":ACTIONBAR\n:ACTION 100 File/M=1\n:SCHOICE 101 Open/K=F5\n:SCHOICE 102 Exit/K=Alt+X\n"
    ":ACTION 200 Help/M=1\n:SCHOICE 201 About\n:SCHOICE 202 Keys\n:SCHOICE 203 Index\n"
    ":ENDACTIONBAR\n:SCHOICE 1 One\n:SCHOICE 2 Two\n"
    ":COMMON\n:ACTION 32000 F1=Help\n:ACTION 32003 F3=Exit\n:ENDCOMMON\n";

FLD *barChoice(WINDOW *w, s16 number) {
    for (FLD *f : rz_kind(w, 8))
        if (f->fieldNo == number)
            return f;
    return nullptr;
}

TEST(ActionBar, WrapsAndTheBodyFollows) {
    WINDOW *w = rz_lay(":ACTIONBAR\n:ACTION 1 File\n:ACTION 2 Edit\n:ACTION 3 View\n"
                       ":ACTION 4 Options\n:ENDACTIONBAR\n:SCHOICE 9 Nine\n",
                       16, 20);
    VPB *bar = rz_vp(w, VK_BAR);
    std::vector<FLD *> c = rz_kind(w, 8);
    ASSERT_EQ(c.size(), 4u);
    const s16 rows[] = {2, 2, 3, 4}, cols[] = {4, 10, 4, 4};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(c[i]->row, rows[i]);
        EXPECT_EQ(c[i]->col, cols[i]);
    }
    EXPECT_EQ(bar->row, 2);
    EXPECT_EQ(bar->height, 3);
    EXPECT_EQ(w->viewports->row, 5); // the body starts below the bar
}

TEST(ActionBar, KeyAreaForms) {
    WINDOW *w = rz_lay(BAR, 16, 50);
    VPB *keys = rz_vp(w, VK_KEYS);
    EXPECT_EQ(keys->row, 14);
    EXPECT_EQ(keys->height, 1);
    std::vector<FLD *> items = rz_kind(w, 9);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->col, 1);
    EXPECT_EQ(items[1]->col, 1 + items[0]->width);
    EXPECT_EQ(items[0]->rightNo, 32003);
    EXPECT_EQ(items[1]->rightNo, 32000);
    EXPECT_EQ(items[0]->leftNo, 32003);
    EXPECT_EQ(items[1]->leftNo, 32000);

    keyAreaMode = 0;
    SIZEXIT();
    keys = rz_vp(w, VK_KEYS);
    EXPECT_EQ(keys->height, 0);
    EXPECT_TRUE(rz_kind(w, 9).empty());
    EXPECT_EQ(w->viewports->row + w->viewports->height, 15); // the body reaches the frame
}

TEST(ActionBar, TwoLineAreaPairsItsLines) {
    WINDOW *w = rz_lay(":DLCOMMON\n:ACTION 1 F1=Help\n:ACTION 2 F3=Exit\n:ACTION 31001 F5=Go\n"
                       ":ENDCOMMON\n:SCHOICE 9 Nine\n",
                       16, 50);
    VPB *keys = rz_vp(w, VK_KEYS);
    EXPECT_EQ(keys->row, 13);
    EXPECT_EQ(keys->height, 2);
    std::vector<FLD *> items = rz_kind(w, 9);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->row, 14);
    EXPECT_EQ(items[2]->col, 1);
    EXPECT_EQ(items[0]->downNo, 31001);
    EXPECT_EQ(items[2]->upNo, 1);
    EXPECT_EQ(items[1]->downNo, 31001); // a surplus upper item
    EXPECT_EQ(items[2]->rightNo, 1);    // the ring runs through both lines
}

struct Open {
    const char *what;
    s16 winRow, winCol;
    s16 number;         // the bar choice
    bool above;
    s16 pullRow, pullCol;
};

// The pull-down of File has 2 items (1 line), of Help 3 (1 line).
const Open opens[] = {
    {"below the bar", 2, 1, 100, false, 3, 1},
    {"above the bar near the bottom", 17, 1, 100, true, -4, 1},
    {"Help: three items", 2, 1, 200, false, 3, 7},
    {"shifted left to end at column 80", 2, 60, 200, false, 3, 2},
};

TEST(Pulldown, BelowAboveAndShifted) {
    for (const Open &o : opens) {
        SCOPED_TRACE(o.what);
        WINDOW *w = rz_lay(BAR, 8, 20, 0, o.winRow, o.winCol);
        FLD *choice = barChoice(w, o.number);
        ASSERT_NE(choice, nullptr);
        FLD *first = MKPULLDN(choice);
        WINDOW *pull = activeWindow;
        ASSERT_NE(pull, w);
        EXPECT_EQ(currentWindow, pull);
        EXPECT_EQ(pull->owner, w);
        EXPECT_EQ(pull->winFlags & 0x3c, 0x3c);
        EXPECT_EQ(w->curField, o.number);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->fieldNo, o.number + 1);
        EXPECT_EQ(pull->row, o.pullRow);
        EXPECT_EQ(pull->col, o.pullCol);
        // The cursor starts on the choice's row, outside the items.
        EXPECT_EQ(pull->cursorRow, o.above ? pull->height : -1);
        EXPECT_EQ(pull->row + pull->cursorRow, choice->row);
        EXPECT_EQ(pull->cursorCol, choice->col - pull->col);
        EXPECT_LE(pull->col - choice->col, -3);
        EXPECT_LE(w->col + pull->col + pull->width, 80);
        rz_expectInside(pull);
    }
}

TEST(Pulldown, GroupsAccelsAndBottomItems) {
    WINDOW *w = rz_lay(BAR, 16, 50, MF_GUARD);
    s32 before = TOTALLOC;
    FLD *first = MKPULLDN(barChoice(w, 100));
    WINDOW *pull = activeWindow;
    // " 1. Open " is 9 wide: t = 11; "Alt+X" gives a = 8.
    EXPECT_EQ(pull->width, 23);
    EXPECT_EQ(pull->height, 2 + 1 + 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 17);
    EXPECT_EQ(std::string(first->text), " 1. Open   F5     ");
    EXPECT_TRUE(first->flags & FF_OWNTEXT);
    FLD *logical = w->dmfStack->fields;
    while (logical && logical->fieldNo != 101)
        logical = logical->next;
    EXPECT_EQ(std::string(logical->text), " 1. Open "); // untouched
    // One group of two: a separator, and the cancel item laid out like the
    // last choice.
    FLD *cancel = FINDFLD(pull, FN_CANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->row, 4);
    EXPECT_EQ(cancel->col, 3);
    EXPECT_EQ(cancel->width, 17);
    EXPECT_EQ(cancel->type, 4);
    EXPECT_EQ(rz_one(pull, 20)->row, 3);
    EXPECT_EQ(first->upNo, FN_CANCEL);
    EXPECT_EQ(FINDFLD(pull, 102)->downNo, FN_CANCEL);
    RMWINDOW(pull);
    EXPECT_EQ(TOTALLOC, before); // the rebuilt texts went with it
}

TEST(Pulldown, SeveralGroupsGetBlankRowsAndEnter) {
    WINDOW *w = rz_lay(":ACTIONBAR\n:ACTION 1 View\n:SCHOICE 11 Large\n:SCHOICE 12 Small\n"
                       ":BLANKLINE\n:MCHOICE1 13 Bold\n:MCHOICE1 14 Italic\n"
                       ":ENDACTIONBAR\n:SCHOICE 9 Nine\n",
                       16, 50);
    FLD *first = MKPULLDN(barChoice(w, 1));
    WINDOW *pull = activeWindow;
    ASSERT_NE(first, nullptr);
    // 5 items, 1 + 1 group change lines, 3 bottom lines.
    EXPECT_EQ(pull->height, 5 + 2 + 3);
    EXPECT_EQ(FINDFLD(pull, 11)->row, 1);
    EXPECT_EQ(FINDFLD(pull, 12)->row, 2);
    EXPECT_EQ(FINDFLD(pull, 13)->row, 5); // a blank row and the blank line
    EXPECT_EQ(FINDFLD(pull, 14)->row, 6);
    EXPECT_EQ(w->dmfStack->barSel[1], 13); // the new group's default
    FLD *enter = FINDFLD(pull, FN_ENTER), *cancel = FINDFLD(pull, FN_CANCEL);
    ASSERT_TRUE(enter && cancel);
    EXPECT_EQ(enter->row, 8);
    EXPECT_EQ(cancel->col, 8);
    EXPECT_EQ(FINDFLD(pull, 14)->downNo, FN_ENTER);
    rz_expectInside(pull);
}

// Choices that never share a group with a second member: one line below
// them, no separator rows, and the cancel item as a push button.
TEST(Pulldown, NoSecondMemberNoSeparator) {
    WINDOW *w = rz_lay(":ACTIONBAR\n:ACTION 1 View\n:SCHOICE 11 Zoom\n:ENDACTIONBAR\n"
                       ":SCHOICE 9 Nine\n",
                       16, 50);
    FLD *first = MKPULLDN(barChoice(w, 1));
    WINDOW *pull = activeWindow;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->row, 1);
    EXPECT_EQ(pull->height, 1 + 1 + 3);
    EXPECT_TRUE(rz_kind(pull, 20).empty());
    FLD *cancel = FINDFLD(pull, FN_CANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->row, 3);  // the row after the choices stays empty
    EXPECT_EQ(cancel->col, 1);
    EXPECT_EQ(cancel->type, 9);
    EXPECT_EQ(FINDFLD(pull, FN_ENTER), nullptr);
    rz_expectInside(pull);
}

TEST(Pulldown, NoKeyAreaMeansTwoBottomLines) {
    WINDOW *w = rz_lay(BAR, 16, 50);
    keyAreaMode = 0;
    SIZEXIT();
    MKPULLDN(barChoice(w, 200));
    WINDOW *pull = activeWindow;
    EXPECT_EQ(pull->height, 3 + 1 + 2);
    EXPECT_EQ(FINDFLD(pull, FN_CANCEL), nullptr);
}

TEST(Pulldown, ActiveOneRebuiltFromItsChoice) {
    WINDOW *w = rz_lay(BAR, 16, 50);
    MKPULLDN(barChoice(w, 200));
    SIZEXIT();
    WINDOW *pull = activeWindow;
    ASSERT_NE(pull, nullptr);
    EXPECT_TRUE(pull->winFlags & WF_PULLDOWN);
    EXPECT_EQ(svc.TOPWIN(254, 255), pull);
    EXPECT_EQ(pull->below, w); // the old one is gone
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(targetField->fieldNo, 201); // Help's items, not File's
    EXPECT_NE(FINDFLD(pull, 203), nullptr);

    // A pull-down that is not the active window is left alone.
    activeWindow = w;
    FLD *item = FINDFLD(pull, 201);
    SIZEXIT();
    EXPECT_EQ(svc.TOPWIN(254, 255), pull);
    EXPECT_EQ(FINDFLD(pull, 201), item);
}

TEST(Pulldown, SelectionLineKeepsItsBuffer) {
    // No panel text makes a selection-entry viewport; the layout still
    // handles one.
    rz_world(MF_MFI);
    rz_library({{"T.UIA", ":SCHOICE 1 One\n:ENDPANEL\n"}});
    WINDOW *w = rz_window(27, 82, -2, -1, "T");
    ASSERT_EQ(MKPANEL("T"), 0);
    VPB *sel = MKVIEWPT(0, 0, 0, 0, 0, 0, 0);
    sel->kind = VK_SELENTRY;
    std::memcpy(selEntryBuf, "12", 3);
    SIZEXIT();
    EXPECT_STREQ(selEntryBuf, "  ");
    EXPECT_EQ(selEntryBuf[2], '\0');
    FLD *entry = nullptr;
    for (FLD *f = sel->fields; f; f = f->next)
        if (f->fieldNo == FN_SELENTRY)
            entry = f;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text, selEntryBuf);
    EXPECT_EQ(entry->col, 17);
    EXPECT_EQ(entry->width, 2);
    EXPECT_EQ(sel->row, entry->row - 1);
    rz_expectInside(w);
}

// Short choices: the pull-down is made wide enough for its cancel item,
// whichever way the bottom items are laid out.
struct Bottom {
    const char *what;
    const char *items;
    u16 mode;
};

const Bottom bottoms[] = {
    {"one group of two: cancel laid out like a choice",
     ":SCHOICE 11 A\n:SCHOICE 12 B\n", 0},
    {"a single choice: cancel from column 1", ":SCHOICE 11 A\n", 0},
    {"two groups: Enter and cancel", ":MCHOICE1 11 A\n:MCHOICE2 12 B\n", 0},
    {"the MFI form", ":SCHOICE 11 A\n:SCHOICE 12 B\n", MF_MFI},
};

TEST(Pulldown, TheCancelItemShowsItsWholeLabel) {
    for (const Bottom &b : bottoms) {
        SCOPED_TRACE(b.what);
        WINDOW *w = rz_lay(std::string(":ACTIONBAR\n:ACTION 10 F\n") + b.items +
                               ":ENDACTIONBAR\n:SCHOICE 1 One\n",
                           16, 50, b.mode);
        MKPULLDN(barChoice(w, 10));
        WINDOW *pull = activeWindow;
        FLD *cancel = FINDFLD(pull, FN_CANCEL);
        ASSERT_NE(cancel, nullptr);
        rz_expectInside(pull);
        WINRDRAW();
        const std::string label = cancelLabel;
        EXPECT_LE(cancel->col + (s16)label.size(), pull->width - 1);
        // (A push button's first cell holds its corner mark.)
        EXPECT_EQ(rz_cells(pull, cancel->row, (s16)(cancel->col + 1), (int)label.size() - 1),
                  label.substr(1));
    }
}

} // namespace
