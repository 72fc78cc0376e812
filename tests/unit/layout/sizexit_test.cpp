// SIZEXIT on panel windows: the set-up rows, the title line, prompts and
// entry fields, the cursor ring, the cursor kept across layouts, the
// pointers the dialog state must drop, and fields kept inside their
// viewports whatever the window's size.
#include "tests/unit/layout/layfix.h"

namespace {

TEST(Sizexit, ThreeRowWindowHasNoBody) {
    WINDOW *w = rz_lay(":PANELTITLE Title\n:SCHOICE 1 One\n:SCHOICE 2 Two\n", 3, 40);
    VPB *body = w->viewports;
    EXPECT_EQ(body->kind, VK_BODY);
    EXPECT_EQ(body->height, 0);
    EXPECT_EQ(body->defHeight, 0);
    EXPECT_EQ(body->fields, nullptr);
    EXPECT_EQ(redrawWindow, 1);
    WINRDRAW(); // nothing to draw, nothing to fail
}

struct TitleCase {
    const char *what;
    s16 width;
    int len;
    s16 col, shown;  // placed title
    int idLen;       // panel identifier, 0 = none
    s16 idWidth;     // its width, 0 = not placed
};

const TitleCase titles[] = {
    {"centred at x + 2", 50, 15, 19, 15, 3, 3},
    {"W - 3 characters still at x + 2", 50, 45, 4, 45, 0, 0},
    {"W - 2 characters cut, at x", 50, 46, 1, 46, 0, 0},
    {"longer than the window: x at least 1", 50, 60, 1, 46, 0, 0},
    {"identifier cut to x - 2", 50, 42, 5, 42, 5, 1},
    {"identifier dropped when x <= 2", 50, 44, 4, 44, 5, 0},
};

TEST(Sizexit, TitleLine) {
    for (const TitleCase &t : titles) {
        SCOPED_TRACE(t.what);
        std::string text = ":PANELTITLE " + std::string((size_t)t.len, 'T') + "\n";
        if (t.idLen)
            text += ":PANELID " + std::string((size_t)t.idLen, 'I') + "\n";
        WINDOW *w = rz_lay(text + NOKEYS, 16, t.width);
        FLD *title = rz_one(w, 19);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->row, 3); // one blank row above it
        EXPECT_EQ(title->col, t.col);
        EXPECT_EQ(title->width, t.shown);
        FLD *id = rz_one(w, 12);
        if (t.idWidth == 0) {
            EXPECT_EQ(id, nullptr);
        } else {
            ASSERT_NE(id, nullptr);
            EXPECT_EQ(id->row, 3);
            EXPECT_EQ(id->col, 2);
            EXPECT_EQ(id->width, t.idWidth);
        }
    }
}

TEST(Sizexit, PromptsLeadersAndNarrowedEntry) {
    // Prompt column 12 + 3; the leaders fill up to it.
    WINDOW *w = rz_lay(":ENTRY 1 Name [        ]\n:ENTRY 2 Address line [        ]\n", 16,
                       50);
    std::vector<FLD *> prompts = rz_kind(w, 26), leaders = rz_kind(w, 65);
    std::vector<FLD *> entries = rz_kind(w, 3);
    ASSERT_EQ(prompts.size(), 2u);
    ASSERT_EQ(leaders.size(), 2u);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(prompts[0]->col, 2);
    EXPECT_EQ(prompts[0]->width, 4);
    EXPECT_EQ(leaders[0]->col, 6);
    EXPECT_EQ(leaders[0]->width, 11);
    EXPECT_EQ(leaders[1]->col, 14);
    EXPECT_EQ(leaders[1]->width, 3);
    EXPECT_EQ(entries[0]->col, 18);
    EXPECT_EQ(entries[0]->row, prompts[0]->row);
    EXPECT_EQ(entries[1]->row, prompts[1]->row);
    EXPECT_EQ(entries[1]->row, entries[0]->row + 1);
    EXPECT_EQ(entries[0]->width, 8);
    EXPECT_EQ(entries[0]->hiddenChars, 0);

    // A prompt wider than the prompt column (cut to W - 10): cut to the
    // column - 3 and followed by a 3-column leader; the entry is narrowed.
    w = rz_lay(":ENTRY 1 ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 [          ]\n", 12, 40);
    FLD *p = rz_one(w, 26), *lead = rz_one(w, 65), *e = rz_one(w, 3);
    ASSERT_TRUE(p && lead && e);
    EXPECT_EQ(p->col, 2);
    EXPECT_EQ(p->width, 25);
    EXPECT_EQ(lead->col, 27);
    EXPECT_EQ(lead->width, 3);
    EXPECT_EQ(e->col, 31);
    EXPECT_EQ(e->width, 5);
    EXPECT_EQ(e->hiddenChars, 5);
    EXPECT_EQ(e->width + e->hiddenChars, 10);
}

TEST(Sizexit, RingClosesOnlyWhenRowsRunOut) {
    std::string five;
    for (int i = 1; i <= 5; i++)
        five += ":SCHOICE " + std::to_string(i) + " Choice " + std::to_string(i) + "\n";
    // 9 rows: 6 free, no keys: five choices fit, one row is left over.
    WINDOW *w = rz_lay(five + NOKEYS, 9, 40);
    std::vector<FLD *> c = rz_kind(w, 4);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[4]->rightNo, 1); // the panel's own ring
    EXPECT_EQ(c[0]->leftNo, 5);
    EXPECT_EQ(c[2]->rightNo, 4);

    // 6 rows: 3 free, no skip row: three choices, ring closed on the third.
    w = rz_lay(five + NOKEYS, 6, 40);
    c = rz_kind(w, 4);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[2]->rightNo, 1);
    EXPECT_EQ(c[2]->downNo, 1);
    EXPECT_EQ(c[0]->leftNo, 3);
    EXPECT_EQ(c[0]->upNo, 3);
    EXPECT_EQ(c[1]->rightNo, 3);
}

TEST(Sizexit, UnnumberedChoicesArePlaced) {
    WINDOW *w = rz_lay(":SCHOICE 0 Zero\n:SCHOICE 1 One\n:SCHOICE 0 Nought\n" +
                           std::string(NOKEYS),
                       5, 40); // two rows: the ring closes on a numbered field
    std::vector<FLD *> c = rz_kind(w, 4);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->fieldNo, 0);
    EXPECT_EQ(c[1]->fieldNo, 1);
    EXPECT_EQ(c[1]->rightNo, 1);
}

TEST(Sizexit, CursorKeptInOwnWordsNotInThePanel) {
    WINDOW *w = rz_lay(":SCHOICE 1 First\n:ENTRY 2 Name [          ]\n", 16, 50);
    FLD *e = rz_one(w, 3);
    ASSERT_NE(e, nullptr);
    w->cursorRow = e->row;
    w->cursorCol = (s16)(e->col + 4);
    DMF *d = w->dmfStack;
    d->savedField = 77;
    d->savedRow = 7;
    d->savedCol = 8;
    w->height = 20; // a new layout at another size
    SIZEXIT();
    e = rz_one(w, 3);
    EXPECT_EQ(w->cursorRow, e->row);
    EXPECT_EQ(w->cursorCol, e->col + 4);
    EXPECT_EQ(d->savedField, 77);
    EXPECT_EQ(d->savedRow, 7);
    EXPECT_EQ(d->savedCol, 8);

    // Without a field under the cursor it goes to the first usable field.
    w->cursorRow = w->cursorCol = 0;
    SIZEXIT();
    FLD *first = rz_one(w, 4);
    EXPECT_EQ(w->cursorRow, first->row);
    EXPECT_EQ(w->cursorCol, first->col);
}

TEST(Sizexit, CursorBackAfterTheUpperPanelGoes) {
    rz_world(0);
    rz_library({{"A.UIA", ":SCHOICE 1 First\n:ENTRY 2 Name [          ]\n"},
                {"B.UIA", ":TEXT Another panel\n:SCHOICE 7 Seven\n"}});
    WINDOW *w = rz_window(16, 50, 1, 1, "T");
    ASSERT_EQ(MKPANEL("A"), 0);
    SIZEXIT();
    FLD *e = FINDFLD(w, 2);
    w->cursorRow = e->row;
    w->cursorCol = (s16)(e->col + 3);
    ASSERT_EQ(MKPANEL("B"), 0);
    SIZEXIT();
    EXPECT_EQ(w->cursorRow, FINDFLD(w, 7)->row);
    RMDMFLOW(0);
    e = FINDFLD(w, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w->cursorRow, e->row);
    EXPECT_EQ(w->cursorCol, e->col + 3);
}

TEST(Sizexit, DialogStateDropsReleasedFields) {
    WINDOW *w = rz_lay(":SCHOICE 1 First\n:SCHOICE 2 Second\n", 16, 50);
    currentField = rz_one(w, 4);
    targetField = rz_one(w, 4, 1);
    hotChoice = rz_one(w, 9);
    pointerField = rz_one(w, 4);
    currentViewport = w->viewports->next;
    SIZEXIT();
    EXPECT_EQ(currentField, nullptr);
    EXPECT_EQ(targetField, nullptr);
    EXPECT_EQ(hotChoice, nullptr);
    EXPECT_EQ(pointerField, nullptr);
    EXPECT_EQ(currentViewport, QVIEWPRT(w, w->cursorRow, w->cursorCol));
    EXPECT_EQ(currentWindow, w);
}

TEST(Sizexit, MfiFieldsWithoutTextsStayOffTheFrame) {
    WINDOW *w = rz_lay(":SCHOICE 1 One\n:SCHOICE 2 Two\n:SCHOICE 3 Three\n", 27, 82,
                       MF_MFI, -2, -1);
    std::vector<FLD *> c = rz_kind(w, 4);
    ASSERT_EQ(c.size(), 3u);
    for (FLD *f : c)
        EXPECT_EQ(f->col, 1);
    rz_expectInside(w);
    // The generated selection entry sits on the group's first choice.
    FLD *entry = rz_one(w, 3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fieldNo, FN_SELENTRY);
    EXPECT_EQ(entry->row, c[0]->row);
    EXPECT_EQ(entry->col, c[0]->col);
}

// The MFI presentation's bottom lines are the function-key area and its
// separator: no panel makes a selection-entry viewport, so no "Selection
// ===> " line shows; numbers go into the entry beside each group.
TEST(Sizexit, MfiHasNoSelectionLine) {
    WINDOW *w = rz_lay(":ACTIONBAR\n:ACTION 10 File\n:SCHOICE 11 Open\n:ENDACTIONBAR\n"
                       ":SCHOICE 1 One\n:SCHOICE 2 Two\n:COMMON\n:ACTION 32000 F1=Help\n"
                       ":ENDCOMMON\n:PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n",
                       27, 82, MF_MFI, -2, -1);
    for (VPB *vp = w->viewports; vp; vp = vp->next) {
        EXPECT_NE(vp->kind, VK_SELENTRY);
        for (FLD *f = vp->fields; f; f = f->next) {
            if (f->text != nullptr) {
                EXPECT_EQ(std::string(f->text).find("Selection"), std::string::npos);
            }
        }
    }
    WINRDRAW();
    for (int r = 0; r < 25; r++)
        EXPECT_EQ(rz_row(r).find("==="), std::string::npos) << r;
    EXPECT_EQ(rz_kind(w, FK_ENTRY).size(), 1u); // the group's entry
}

TEST(Sizexit, RefitOnlySetsWidths) {
    WINDOW *w = rz_lay(":SCHOICE 1 One\n", 16, 50);
    w->winFlags |= WF_REFIT;
    w->width = 60;
    SIZEXIT();
    for (VPB *vp = w->viewports; vp; vp = vp->next) {
        EXPECT_EQ(vp->fields, nullptr);
        EXPECT_EQ(vp->width, 58);
        EXPECT_EQ(vp->defWidth, 58);
    }
}

// A panel with a bit of everything, laid out at every size from the
// smallest: no field may leave its viewport, nothing may end the program,
// and laying out again at the same size holds exactly the same blocks.
const char *const RICH =
    ":ACTIONBAR\n:ACTION 100 File/M=1\n:SCHOICE 101 Open/K=F5\n:SCHOICE 102 Exit\n"
    ":ACTION 200 Options\n:MCHOICE1 201 Wide\n:MCHOICE1 202 Narrow\n:ENDACTIONBAR\n"
    ":PANELTITLE A title that is rather long for small windows\n:PANELID RICH01\n"
    ":INSTRUCT Choose what you like and then press Enter to go on.\n"
    ":HEADING Name                     Size\n:ROWSLI Rows\n:COLSLI Cols\n"
    ":SCRLSELFLD 10\n:SCHOICE Alpha\n:SCHOICE Beta\n:BCHOICE Push\n:SCHOICE Gamma\n"
    ":SCHOICE Delta\n:SCHOICE Epsilon\n:SCHOICE Zeta\n:ENDSELFLD\n"
    ":ENTRY 30 A prompt wider than most windows allow here [                    ]\n"
    ":SCHOICE 31 One\n:MCHOICE2 32 Two\n:MCHOICE2 33 Three\n:SCHOICE 0 Loose\n"
    ":TEXT Some text that runs on and on past the edge of the window\n"
    ":DLCOMMON\n:ACTION 32000 F1=Help\n:ACTION 31001 F3=Exit\n:LONGACTION 31002 F10=Bar\n"
    ":ENDCOMMON\n";

TEST(Sizexit, EverySizeKeepsFieldsInside) {
    const u16 modes[] = {MF_GUARD, MF_GUARD | MF_MFI, MF_GUARD | MF_CHARMARKS, MF_GUARD | MF_ROW8};
    for (u16 mode : modes) {
        WINDOW *w = rz_lay(RICH, 16, 50, mode);
        for (s16 h = 3; h <= 27; h += 2) {
            for (s16 wd = 4; wd <= 82; wd += 3) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " size " + std::to_string(h) +
                             "x" + std::to_string(wd));
                w->height = h;
                w->width = wd;
                w->cursorRow = w->cursorCol = 0;
                SIZEXIT();
                rz_expectInside(w);
                s32 held = TOTALLOC;
                SIZEXIT();
                EXPECT_EQ(TOTALLOC, held);
                WINRDRAW();
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
