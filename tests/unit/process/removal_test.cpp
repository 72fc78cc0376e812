// RMWINDOW and RMDMFLOW: what a window and a panel own and give back, the
// windows and globals left afterwards, the cursor brought back onto the
// field that held it, and the fatal reports for nothing to remove.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

// A logical section field as the section builders make it: its text is
// the data block and its aux the section's array.
FLD *sectionField(s16 type, u16 bytes) {
    FLD *f = MKDMFLD(type, "");
    SYSFREE(f->text, 0, 0);
    f->text = (char *)SYSALLOC(bytes);
    f->aux = (ARR *)SYSALLOC(sizeof(ARR));
    std::memcpy(f->aux->eye, "ARR", 4);
    f->aux->data = f->text;
    f->aux->topOffset = 1;
    f->aux->rows = 1;
    f->aux->cols = 1;
    f->aux->stride = 79;
    return f;
}

// One panel made by hand with every kind of block a panel can own, shown
// by a viewport with display fields and two layouts' arrays.
void handPanel(const char *name, char *sharedHelp) {
    MKDMFLOW(name);
    VPB *v = MKVIEWPT(3, 1, 10, 40, 0, 0, 0);
    FLD *text = MKDMFLD(23, "Some text");
    text->help = sharedHelp;
    FLD *entry = MKDMFLD(3, "     ");
    entry->help = ownText("ENTRYHLP");
    FLD *list = sectionField(0, 79 * 4);
    FLD *sheet = sectionField(68, 24 * 4);
    // A spreadsheet's section array also sits on its viewport's list.
    sheet->aux->next = v->arrays;
    v->arrays = sheet->aux;
    // The selection entry field only marks its list with aux.
    FLD *sel = MKDMFLD(3, " ");
    sel->fieldNo = FN_SELENTRY;
    sel->aux = list->aux;

    MKTEXTFD(3, 2, 9, 23, text->text);
    MKFIELD(entry->text, 4, 2, 1, 5, 3, nullptr, 0, 1, 1, 1, 1, 1, entry->help);
    for (int layout = 0; layout < 2; layout++)
        MKARRAY(list->text, 6, 2, 78, 79, 3, 1, 1, 0, nullptr, 0, 2, nullptr, 0, 0,
                0, 0, 0);
    MKRULE(RF_COND, RC_KEY, 0x3D00, nullptr);
    MKRULE(0, RA_PANEL, 0, "NEXT");
}

TEST(Rmwindow, ReleasesEveryPanelOfItsStackWithTheirViewports) {
    rz_world(MF_GUARD);
    s32 start = TOTALLOC;
    WINDOW *w = rz_window(20, 60, 2, 5, "OWNER");
    handPanel("LOWER", DEFHELP);
    handPanel("UPPERNAMEISLONG", MFIHELP);
    ASSERT_NE(w->dmfStack->prevFlow, nullptr);
    ASSERT_GT(TOTALLOC, start);

    EXPECT_EQ(RMWINDOW(w), nullptr);
    EXPECT_EQ(TOTALLOC, start);
    EXPECT_EQ(activeWindow, nullptr);
    EXPECT_EQ(topWindow, nullptr);
    EXPECT_EQ(currentWindow, nullptr);
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr);
}

TEST(Rmwindow, TheNewTopBecomesActiveAndItsOwnerTheTopWindow) {
    rz_world(0);
    WINDOW *main = rz_window(20, 60, 2, 5, "MAIN");
    mainWindow = main;
    POPUPMSG(MT_INFO, "A message of its own");
    WINDOW *msg = activeWindow;
    ASSERT_EQ(msg->owner, main);
    WINDOW *other = rz_window(10, 30, 5, 40, "OTHER");

    EXPECT_EQ(RMWINDOW(other), msg);
    EXPECT_EQ(activeWindow, msg);
    EXPECT_EQ(currentWindow, msg);
    EXPECT_EQ(topWindow, main);
    EXPECT_EQ(mainWindow, main);

    // The message belongs to its own window no more: it stays where it
    // was on the screen.
    s16 row = (s16)(msg->row + main->row), col = (s16)(msg->col + main->col);
    EXPECT_EQ(RMWINDOW(main), msg);
    EXPECT_EQ(mainWindow, nullptr);
    EXPECT_EQ(msg->owner, nullptr);
    EXPECT_EQ(msg->row, row);
    EXPECT_EQ(msg->col, col);
    EXPECT_EQ(topWindow, msg);
}

TEST(Rmwindow, AMessageGivesBackItsTextAndAPulldownGoesWithItsWindow) {
    rz_world(MF_GUARD);
    s32 start = TOTALLOC;
    WINDOW *w = rz_window(20, 60, 2, 5, "W");
    POPUPMSG(MT_WARN, "Line one\nLine two");
    WINDOW *pd = svc.MKWINDOW(4, 20, nullptr, nullptr, 0x3c);
    pd->owner = w;
    activeWindow = currentWindow = pd;
    MKVIEWPT(1, 1, 2, 18, 0, 0, 0);
    static char item[] = " Item";
    MKTEXTFD(1, 1, 5, 57, item);

    RMWINDOW(w);
    WINDOW *left = svc.TOPWIN(254, 255);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->winFlags & WF_MSGPOPUP);
    EXPECT_EQ(left->below, nullptr);
    EXPECT_EQ(RMWINDOW(left), nullptr);
    EXPECT_EQ(TOTALLOC, start);
}

TEST(RmwindowDeath, ANullWindowIsAFatalError) {
    rz_world(0);
    RZ_EXPECT_FATAL(RMWINDOW(nullptr), "Error 16 1 0 0 \\(null\\)");
}

TEST(RmdmflowDeath, AWindowWithoutPanelIsAFatalError) {
    rz_world(0);
    rz_window(10, 30, 2, 2, "EMPTY");
    RZ_EXPECT_FATAL(RMDMFLOW(1), "Error 11 1 0 0 \\(null\\)");
}

// ---- with panels built by the parser and laid out ------------------------

const char *const P1 =
    ":PANELTITLE First\n"
    ":ENTRY 1 Name [          ]\n"
    ":ENTRY 2 Street [                    ]\n"
    ":ENTRY 3 Town [          ]\n"
    ":ENDPANEL\n";
const char *const P2 =
    ":PANELTITLE Second\n"
    ":SCHOICE 1 Alpha\n"
    ":SCHOICE 2 Beta\n"
    ":ENDPANEL\n";
const char *const BIG =
    ":PANELTITLE Everything\n"
    ":INSTRUCT Pick one/M=1\n"
    ":ENTRY 4 Key [     ]/H=KEYHELP\n"
    ":SCHOICE 5 One/H=ONEHELP\n"
    ":MCHOICE2 6 Two\n"
    ":MCHOICE2 7 Three\n"
    ":CONSTANTTEXT\n"
    "Line a\n"
    "Line b\n"
    ":ENDTEXT\n"
    ":TEXTEDIT 8\n"
    "Edit me\n"
    ":ENDTEXT\n"
    ":PROCESS\n"
    ":IFKEY F3 :QUIT\n"
    ":IFSELECT 5 :INFOMSG 'Chosen one'\n"
    ":ENDPANEL\n";

WINDOW *panelWindow(u16 mode, const char *first) {
    rz_world(mode);
    rz_library({{"P1.UIA", P1}, {"P2.UIA", P2}, {"BIG.UIA", BIG}});
    WINDOW *w = rz_window(20, 60, 2, 5, "PANELS");
    EXPECT_EQ(MKPANEL(first), 0);
    SIZEXIT();
    return w;
}

TEST(Rmdmflow, BringsTheCursorBackOntoTheFieldThatHeldIt) {
    WINDOW *w = panelWindow(0, "P1");
    FLD *street = FINDFLD(w, 2);
    ASSERT_NE(street, nullptr);
    w->cursorRow = street->row;
    w->cursorCol = (s16)(street->col + 3);
    s16 row = street->row, col = street->col;

    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    ASSERT_NE(FINDFLD(w, 1), nullptr);
    // The second panel's own layout moved the cursor onto its fields.
    ASSERT_FALSE(w->cursorRow == row && w->cursorCol == col + 3);

    EXPECT_EQ(RMDMFLOW(1), 0);
    EXPECT_EQ(activeWindow, w);
    EXPECT_EQ(w->curField, 2);
    EXPECT_EQ(w->cursorRow, row);
    EXPECT_EQ(w->cursorCol, col + 3);
}

TEST(Rmdmflow, AFieldThatIsGoneLeavesTheCursorToSetanyfd) {
    WINDOW *w = panelWindow(0, "P1");
    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    w->dmfStack->savedField = 99;
    RMDMFLOW(1);
    FLD *name = FINDFLD(w, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(w->cursorRow, name->row);
    EXPECT_EQ(w->cursorCol, name->col);
    EXPECT_EQ(w->curField, 1);
}

TEST(Rmdmflow, OnTheLastPanelRemovesTheWindowOnlyWhenAsked) {
    WINDOW *w = panelWindow(0, "P1");
    EXPECT_EQ(RMDMFLOW(0), 0);
    EXPECT_EQ(activeWindow, w);
    EXPECT_EQ(w->dmfStack, nullptr);
    EXPECT_EQ(w->viewports, nullptr);
    EXPECT_EQ(svc.TOPWIN(254, 255), w);

    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    RMDMFLOW(1);
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr);
    EXPECT_EQ(activeWindow, nullptr);
    EXPECT_EQ(topWindow, nullptr);
    EXPECT_EQ(currentWindow, nullptr);
}

// The last panel of a window goes with its window; the new top window
// becomes active, and when it is owned (a pop-up), its owner becomes the
// top window.
TEST(Rmdmflow, TheNewTopIsActiveAndItsOwnerTheTopWindow) {
    WINDOW *main = panelWindow(0, "P1");
    WINDOW *pop = svc.MKWINDOW(6, 30, nullptr, SIZEXIT, 0x0030);
    ASSERT_NE(pop, nullptr);
    pop->owner = main;
    pop->row = 3;
    pop->col = 5;
    activeWindow = currentWindow = pop;
    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    WINDOW *top = rz_window(10, 40, 8, 30, "TOP");
    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    ASSERT_EQ(topWindow, top);

    EXPECT_EQ(RMDMFLOW(1), 0);
    EXPECT_EQ(svc.TOPWIN(254, 255), pop);
    EXPECT_EQ(activeWindow, pop);
    EXPECT_EQ(currentWindow, pop);
    EXPECT_EQ(topWindow, main);
    ASSERT_NE(pop->dmfStack, nullptr);
}

TEST(Rmdmflow, RemovesAnOpenPulldownFirst) {
    WINDOW *w = panelWindow(0, "P1");
    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    WINDOW *pd = svc.MKWINDOW(4, 20, nullptr, nullptr, 0x3c);
    pd->owner = w;
    activeWindow = currentWindow = pd;
    MKVIEWPT(1, 1, 2, 18, 0, 0, 0);

    RMDMFLOW(1);
    EXPECT_EQ(svc.TOPWIN(254, 255), w);
    EXPECT_EQ(activeWindow, w);
    ASSERT_NE(w->dmfStack, nullptr);
    EXPECT_EQ(w->dmfStack->prevFlow, nullptr);
    EXPECT_NE(FINDFLD(w, 3), nullptr);  // the first panel shows again
}

TEST(Rmdmflow, GuardedBlocksComeBackToTheStartValue) {
    rz_world(MF_GUARD);
    rz_library({{"P1.UIA", P1}, {"P2.UIA", P2}, {"BIG.UIA", BIG}});
    s32 start = TOTALLOC;
    WINDOW *w = rz_window(20, 60, 2, 5, "PANELS");
    ASSERT_EQ(MKPANEL("BIG"), 0);
    SIZEXIT();
    SIZEXIT();  // every layout makes its arrays anew
    ASSERT_EQ(MKPANEL("P1"), 0);
    SIZEXIT();
    ASSERT_EQ(MKPANEL("BIG"), 0);
    SIZEXIT();
    RMDMFLOW(1);
    RMDMFLOW(1);
    ASSERT_EQ(w->dmfStack->prevFlow, nullptr);
    RMDMFLOW(1);
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr);
    EXPECT_EQ(TOTALLOC, start);

    // The same panels taken down with their window at once.
    w = rz_window(20, 60, 2, 5, "AGAIN");
    ASSERT_EQ(MKPANEL("BIG"), 0);
    SIZEXIT();
    ASSERT_EQ(MKPANEL("P2"), 0);
    SIZEXIT();
    RMWINDOW(w);
    EXPECT_EQ(TOTALLOC, start);
}

} // namespace
