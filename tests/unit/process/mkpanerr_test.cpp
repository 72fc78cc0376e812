// MKPANERR: which errors end the program, which only tell, and how the
// faulty panel goes; the error editor's place for the faulty line, also
// beyond the rows that can scroll into view.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

const char *const START = ":TEXT Main\n:PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n";

// A main window with START, and a second window holding the panel name
// as the faulty panel (pushed as MKPANEL pushes it before it parses).
WINDOW *faulty(u16 mode, const char *name) {
    rz_world(mode);
    rz_library({{"START.UIA", START}, {"BADTAG.MSG", "Unknown tag\n"}});
    rz_window(16, 50, 4, 15, "MAIN");
    EXPECT_EQ(MKPANEL("START"), 0);
    SIZEXIT();
    WINDOW *w = rz_window(10, 40, 2, 2, "FAULTY");
    MKDMFLOW(name);
    return w;
}

TEST(Mkpanerr, PanelErrorsRemoveThePanelAndWarn) {
    struct {
        s16 code;
        const char *shown;
    } rows[] = {{5, "Error 13: OPENERR.MSG"}, {6, "Unknown tag"},
                {12, "Error 13: NOFLDNUM.MSG"}, {15, "Error 13: BADKEYNM.MSG"}};
    for (auto r : rows) {
        SCOPED_TRACE(r.code);
        WINDOW *w = faulty(0, "BAD");
        EXPECT_EQ(MKPANERR(r.code), 0);
        EXPECT_EQ(panelErrCode, r.code);
        WINDOW *msg = activeWindow;
        ASSERT_TRUE(msg->winFlags & WF_MSGPOPUP);
        EXPECT_EQ(firstLine(msg), r.shown);
        // The faulty panel's window had no other panel: it is gone.
        EXPECT_NE(msg->below, w);
        EXPECT_STREQ(msg->below->title, "MAIN");
    }
}

TEST(Mkpanerr, LaterCodesOnlyInform) {
    WINDOW *w = faulty(MF_ERREDIT, "BAD");
    EXPECT_EQ(MKPANERR(17), 0);
    EXPECT_EQ(panelErrCode, 17);
    WINDOW *msg = activeWindow;
    EXPECT_EQ(msg->kind, 4);
    EXPECT_EQ(firstLine(msg), "Error 13: BADFLD.MSG");
    EXPECT_EQ(msg->below, w);
    EXPECT_NE(w->dmfStack, nullptr);
}

TEST(Mkpanerr, ANineCharacterPanelNameOpensNoEditor) {
    faulty(MF_ERREDIT, "NINECHARS");
    MKPANERR(6);
    WINDOW *msg = activeWindow;
    ASSERT_TRUE(msg->winFlags & WF_MSGPOPUP);
    EXPECT_EQ(svc.TOPWIN(254, 255), msg);
    EXPECT_EQ(editorGuard, 0);
}

TEST(MkpanerrDeath, EarlyCodesAndCode14EndTheProgramWithExitCode4) {
    for (s16 code : {0, 4, 14}) {
        SCOPED_TRACE(code);
        faulty(0, "BAD");
        EXPECT_EXIT(MKPANERR(code), ::testing::ExitedWithCode(4), "");
    }
}

TEST(MkpanerrDeath, ACodeOutsideTheTableIsAFatalError) {
    faulty(0, "BAD");
    RZ_EXPECT_FATAL(MKPANERR(22), "Error 77 2 22 0 MKPANERR");
}

// A faulty line beyond what can scroll into view: the area scrolls as far
// as it goes and the cursor still stands on that line's row.
TEST(Mkpanerr, TheEditorKeepsTheFaultyLineInViewWhereverItIs) {
    for (u16 line : {5, 20, 28, 40, 150}) {
        SCOPED_TRACE(line);
        faulty(MF_ERREDIT, "BAD");
        FILE *f = std::fopen((rz_folder() + "/BAD.UIA").c_str(), "w");
        for (int i = 0; i < 30; i++)
            std::fprintf(f, ":TEXT Line %d\n", i + 1);
        std::fclose(f);
        lineCounter = line;
        MKPANERR(6);

        WINDOW *ed = activeWindow;
        ASSERT_STREQ(ed->title, "PDF Error Editor");
        EXPECT_EQ(ed->row, 1);
        EXPECT_EQ(ed->col, 1);
        FLD *cell = nullptr;
        for (VPB *v = ed->viewports; v != nullptr && cell == nullptr; v = v->next)
            for (FLD *c = v->fields; c != nullptr && cell == nullptr; c = c->next)
                if (c->type == 0 && c->aux != nullptr)
                    cell = c;
        ASSERT_NE(cell, nullptr);
        ARR *a = cell->aux;
        s16 last = (s16)(a->rows + a->extraRows - 1);
        s16 wantTop = line < a->rows ? 0 : (s16)std::min<int>(line - 6, a->extraRows);
        EXPECT_EQ(a->topRow, wantTop);
        EXPECT_EQ(a->topOffset, wantTop * 79 + 1);
        s16 shownRow = (s16)std::min<int>(line, last);
        EXPECT_EQ(ed->cursorRow, cell->row + shownRow - wantTop);
        EXPECT_GE(ed->cursorRow, cell->row);
        EXPECT_LT(ed->cursorRow, cell->row + a->rows);
        if (line == 5) {
            EXPECT_EQ(ed->cursorRow, 8);
        }
        if (line == 20) {
            EXPECT_EQ(a->topRow, 14);
            EXPECT_EQ(ed->cursorRow, 9);
        }
        EXPECT_EQ(editorGuard, 0);
    }
}

} // namespace
