// Scrolling and viewports: DOSCROLL's moves and offsets, F10 into the
// action bar and back, F6 to the next area, the field SETANYFD picks, and
// the release of display fields and layout arrays.
#include "tests/unit/layout/layfix.h"

namespace {

const char *const BAR =
    ":ACTIONBAR\n:ACTION 100 File\n:SCHOICE 101 Open\n:ACTION 200 Help\n:SCHOICE 201 About\n"
    ":ENDACTIONBAR\n";

FLD *gridCell(WINDOW *w) {
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        if (vp->kind == VK_SHEET)
            for (FLD *f = vp->fields; f; f = f->next)
                if (f->type == 0 && f->aux && f->aux->stride == 24)
                    return f;
    return nullptr;
}

TEST(Doscroll, MovesAndOffsets) {
    WINDOW *w = rz_lay(":SPREADSHEET 1\n:ENDPANEL\n", 16, 60);
    FLD *cell = gridCell(w);
    ASSERT_NE(cell, nullptr);
    ARR *ar = cell->aux;
    EXPECT_EQ(DOSCROLL('r', cell), 1);
    EXPECT_EQ(ar->leftCol, 1);
    EXPECT_EQ(ar->topOffset, 24 + 1); // one stride
    EXPECT_EQ(DOSCROLL('d', cell), 1);
    EXPECT_EQ(ar->topOffset, 24 + 26 * 24 + 1); // one data row of 26 cells
    EXPECT_EQ(DOSCROLL('l', cell), 1);
    EXPECT_EQ(DOSCROLL('l', cell), 0); // at the left edge
    EXPECT_EQ(DOSCROLL('u', cell), 1);
    EXPECT_EQ(DOSCROLL('u', cell), 0);
    EXPECT_EQ(ar->topOffset, 1);

    ar->topRow = ar->extraRows;
    EXPECT_EQ(DOSCROLL('d', cell), 0); // at the bottom: no move
    EXPECT_EQ(DOSCROLL('n', cell), 1); // a refresh counts
    // Far down the block the offset no longer fits a signed word; cells
    // still show the rows they should.
    EXPECT_GT(ar->topOffset, 32767);
    EXPECT_EQ(cell->text + ar->topOffset - 1,
              ar->data + 24 * 26 * ar->topRow);
    WINRDRAW();

    FLD loose = {};
    EXPECT_EQ(DOSCROLL('d', &loose), 0); // no array
    EXPECT_EQ(DOSCROLL('d', nullptr), 0);
}

TEST(Doscroll, DrawsAtOnceOrLeavesItToTheDialog) {
    std::string panel = ":PANELTITLE T\n:SCRLSELFLD 5\n";
    for (int i = 0; i < 30; i++)
        panel += ":SCHOICE Item " + std::to_string(i) + "\n";
    panel += ":ENDSELFLD\n:ENDPANEL\n";
    WINDOW *w = rz_lay(panel, 16, 40);
    WINRDRAW();
    FLD *first = nullptr;
    for (FLD *f = w->viewports->fields; f && !first; f = f->next)
        if (f->type == 0 && f->aux)
            first = f;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rz_cells(w, first->row, first->col, 8), " Item 0 ");
    DOSCROLL('d', first);
    EXPECT_EQ(rz_cells(w, first->row, first->col, 8), " Item 1 ");

    w = rz_lay(panel, 16, 40, MF_MFI);
    redrawFields = 0;
    for (FLD *f = w->viewports->fields; f; f = f->next)
        if (f->type == 0 && f->aux) {
            DOSCROLL('d', f);
            break;
        }
    EXPECT_EQ(redrawFields, 1);
}

TEST(Viewports, F10IntoTheBarAndBack) {
    WINDOW *w = rz_lay(std::string(BAR) + ":SCHOICE 1 One\n:SCHOICE 2 Two\n", 16, 50);
    FLD *two = FINDFLD(w, 2);
    w->cursorRow = two->row;
    w->cursorCol = two->col;
    w->lastField = 2;
    VPSWITCH();
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(targetField->fieldNo, 100);
    EXPECT_EQ(redrawField, 1);
    EXPECT_EQ(currentViewport->kind, VK_BODY);
    w->cursorRow = targetField->row;
    w->cursorCol = targetField->col;
    targetField = nullptr;
    VPSWITCH();
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(targetField, two);
    // Without a last field: the first usable field of the next area.
    w->lastField = 0;
    targetField = nullptr;
    VPSWITCH();
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(targetField->fieldNo, 1);
    // Outside every viewport nothing happens.
    w->cursorRow = 0;
    targetField = nullptr;
    VPSWITCH();
    EXPECT_EQ(targetField, nullptr);
}

TEST(Viewports, F6ToTheNextArea) {
    WINDOW *w = rz_lay(":SCHOICE 1 One\n:SCHOICE 2 Two\n:COMMON\n:ACTION 32000 F1=Help\n"
                       ":ACTION 32003 F3=Exit\n:ENDCOMMON\n",
                       16, 50);
    VPB *body = w->viewports;
    FLD *two = FINDFLD(w, 2);
    currentViewport = body;
    currentField = two;
    VPNEXT();
    EXPECT_EQ(body->fields, two); // the area starts here next time
    EXPECT_EQ(two->prev, nullptr);
    EXPECT_EQ(two->next->fieldNo, 1);
    EXPECT_EQ(two->next->prev, two);
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(targetField->fieldNo, 32000);

    // From the key area back into the panel.
    w = rz_lay(":TEXT Only a text\n:COMMON\n:ACTION 32000 F1=Help\n:ENDCOMMON\n", 16, 50);
    FLD *key = rz_one(w, 9);
    currentViewport = rz_vp(w, VK_KEYS);
    currentField = key;
    w->curField = 32000;
    VPNEXT();
    EXPECT_EQ(currentField, nullptr);
    EXPECT_EQ(targetField, rz_one(w, 23)); // the text line
}

TEST(Viewports, SetanyfdPrefersThePanel) {
    WINDOW *w = rz_lay(std::string(BAR) + ":TEXT Text\n:SCHOICE 1 One\n", 16, 50);
    w->cursorRow = w->cursorCol = 0;
    EXPECT_EQ(SETANYFD(w), 1);
    EXPECT_EQ(w->curField, 1);
    EXPECT_EQ(w->cursorRow, FINDFLD(w, 1)->row);

    // Only function-key items and a text line: the text line.
    w = rz_lay(":TEXT Read me\n:COMMON\n:ACTION 32000 F1=Help\n:ENDCOMMON\n", 16, 50);
    FLD *text = rz_one(w, 23);
    EXPECT_EQ(SETANYFD(w), 1);
    EXPECT_EQ(w->cursorRow, text->row);
    EXPECT_EQ(w->cursorCol, text->col);
    w = rz_lay(":TEXT Read me\n:COMMON\n:ACTION 32000 F1=Help\n:ENDCOMMON\n", 27, 82, MF_MFI,
               -2, -1);
    EXPECT_EQ(SETANYFD(w), 1);
    EXPECT_EQ(w->cursorRow, 2);
    EXPECT_EQ(w->cursorCol, 1);

    // Nothing usable at all.
    w = rz_lay(":TEXT Read me\n:PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n", 16, 50);
    w->cursorRow = 5;
    EXPECT_EQ(SETANYFD(w), 0);
    EXPECT_EQ(w->cursorRow, 0);
    EXPECT_EQ(w->cursorCol, 0);
    EXPECT_EQ(w->curField, 0);
}

TEST(Viewports, SetanyfdFindsTheSelectedCell) {
    WINDOW *w = rz_lay(":SPREADSHEET 1\n:ENDPANEL\n", 16, 60);
    FLD *cell = gridCell(w);
    ASSERT_NE(cell, nullptr);
    s16 *word = cell->link;
    ASSERT_NE(word, nullptr);
    *word = (s16)(cell->fieldNo + 27); // B2 of the first visible cells
    EXPECT_EQ(SETANYFD(w), 1);
    EXPECT_EQ(w->curField, cell->fieldNo + 27);
    FLD *b2 = FINDFLD(w, (s16)(cell->fieldNo + 27));
    EXPECT_EQ(w->cursorRow, b2->row);
    EXPECT_EQ(w->cursorCol, b2->col);
}

TEST(Viewports, ReleasesFieldsAndLayoutArrays) {
    rz_world(MF_GUARD);
    rz_library({{"T.UIA", ":SPREADSHEET 1\n:SCRLSELFLD 5\n:SCHOICE A\n:SCHOICE B\n"
                          ":ENDSELFLD\n:ENDPANEL\n"}});
    s32 held = 0;
    for (int round = 0; round < 2; round++) {
        WINDOW *w = rz_window(16, 60, 1, 1, "T");
        ASSERT_EQ(MKPANEL("T"), 0);
        SIZEXIT();
        VPB *sheet = rz_vp(w, VK_SHEET);
        ARR *section = nullptr;
        for (FLD *f = w->dmfStack->fields; f; f = f->next)
            if (f->type == 68)
                section = f->aux;
        ASSERT_NE(section, nullptr);
        s32 laidOut = TOTALLOC;
        for (int i = 0; i < 3; i++)
            SIZEXIT();
        EXPECT_EQ(TOTALLOC, laidOut);
        // The section array stays in the sheet's list, behind the layout's.
        ARR *a = sheet->arrays;
        while (a && a->next)
            a = a->next;
        EXPECT_EQ(a, section);
        for (VPB *vp = w->viewports; vp; vp = vp->next) {
            RMFIELDS(vp);
            ly_rmarrays(vp, w->dmfStack);
            EXPECT_EQ(vp->fields, nullptr);
        }
        EXPECT_EQ(sheet->arrays, section);
        RMWINDOW(w);
        // The second round holds no more than the first: only the labels
        // the spreadsheet section shares stay.
        if (round == 0)
            held = TOTALLOC;
        else
            EXPECT_EQ(TOTALLOC, held);
    }
}

} // namespace
