// Where the dialog leaves the focus when it waits for the user: the active
// window's cursor cell, which the terminal keeps its cursor on even while
// the cursor is hidden, stands on the element that has the focus: a
// choice, an action-bar choice, a pull-down item, a push button, a field,
// and in a message pop-up its text.
#include "tests/unit/dialog/fixture.h"

#include "core/fldtext.h"
#include "service/cursor.h"
#include "service/keycodes.h"

namespace {

const char *const PANEL = ":ACTIONBAR\n"
                          ":ACTION 10 File/M=1\n"
                          ":SCHOICE 11 Open/M=1\n"
                          ":SCHOICE 12 Close/M=1\n"
                          ":ENDACTIONBAR\n"
                          ":PANELTITLE Focus\n"
                          ":SCHOICE 1 First choice\n"
                          ":SCHOICE 2 Second choice\n"
                          ":ENTRY 3 Name[        ]\n"
                          ":COMMON\n"
                          ":ACTION 32000 F1=Help\n"
                          ":ACTION 32003 F3=Exit\n"
                          ":ENDCOMMON\n"
                          ":PROCESS\n"
                          ":IFKEY F3 :QUIT\n"
                          ":ENDPANEL\n";

WINDOW *openMain(u16 mode, const std::string &script) {
    rz_world(mode, script.c_str());
    rz_library({{"START.UIA", PANEL}, {"TWO.MSG", "Two lines\nof text\n"}});
    WINDOW *w = rz_window(16, 50, 4, 15, "Focus");
    mainWindow = w;
    EXPECT_EQ(MKPANEL("START"), 0);
    SIZEXIT();
    return w;
}

// The screen cell the terminal keeps its cursor on, as the service took
// it when the dialog last waited for input: the active window's cursor
// cell, shown or not.
bool focusCell(int *row, int *col) {
    return svc_cursor_focus(row, col);
}

// The display field of the active window whose text starts with these
// characters, after the blanks in front of it; "" is the entry field.
FLD *shown(const char *text) {
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next) {
            const char *t = f->text;
            if (f->aux != nullptr || t == nullptr || (text[0] == 0) != (f->type == FK_ENTRY))
                continue;
            while (*t == ' ')
                t++;
            if (std::strncmp(t, text, std::strlen(text)) == 0)
                return f;
        }
    return nullptr;
}

} // namespace

TEST(Focus, TheCursorCellStandsOnTheFocusedElement) {
    const struct {
        const char *what;
        u16 mode;
        const char *keys; // ended by F2, which ends the dialog and changes nothing
        const char *on;   // the element the focus is on
        bool pulldown;
    } cases[] = {
        {"the first choice", 0, "", "1. First choice", false},
        {"Down to the second choice", 0, "key Down\n", "2. Second choice", false},
        {"Tab to the entry field", 0, "key Tab\n", "", false},
        {"F10 to the action bar", 0, "key F10\n", "File", false},
        {"F10 and back with Esc", 0, "key F10\nkey Esc\n", "1. First choice", false},
        {"a pull-down item", 0, "key F10\nkey Down\n", "1. Open", true},
        {"the next pull-down item", 0, "key F10\nkey Down\nkey Down\n", "2. Close", true},
        {"a push button of the key area", 0, "key F6\n", "F1=Help", false},
        {"the next push button", 0, "key F6\nkey Right\n", "F3=Exit", false},
        {"the choice, marks in the cells", MF_CHARMARKS, "key Down\n", "2. Second choice",
         false},
        {"the action bar, the CUA presentation", MF_CUA, "key F10\n", "File", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A pull-down closes on F2; F1 on an item without help ends the
        // dialog and leaves it open.
        std::string script = std::string(c.keys) + (c.pulldown ? "key F1\n" : "key F2\n");
        openMain(c.mode, script);
        DIALMGR(EXITKEYS);
        ASSERT_TRUE(activeWindow != nullptr);
        EXPECT_EQ((activeWindow->winFlags & WF_PULLDOWN) != 0, c.pulldown);
        FLD *f = shown(c.on);
        ASSERT_TRUE(f != nullptr) << c.on;
        s16 r = f->row, col = f->col;
        ABSCOORD(activeWindow, &r, &col);
        int fr = -1, fc = -1;
        ASSERT_TRUE(focusCell(&fr, &fc));
        EXPECT_EQ(fr, r) << c.on;
        EXPECT_GE(fc, col) << c.on;
        EXPECT_LT(fc, col + f->width) << c.on;
    }
}

// In a scrolling list, a radio group and a check box, wherever the keys
// take the cursor, the focus cell is on the element the dialog holds,
// whose text the screen shows on that row.
TEST(Focus, ListsAndGroupsHaveTheFocusOnTheElementMovedTo) {
    const char *const LISTS = ":PANELTITLE Lists\n"
                              ":SCRLSELFLD 1\n"
                              ":SCHOICE Alpha\n:SCHOICE Beta\n:SCHOICE Gamma\n"
                              ":SCHOICE Delta\n:SCHOICE Epsilon\n:SCHOICE Zeta\n"
                              ":ENDSELFLD\n"
                              ":MCHOICE1 10 Plain\n:MCHOICE1 11 Recycled\n"
                              ":MCHOICE2 12 Receipt\n"
                              ":PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n";
    const char *const keys[] = {
        "",
        "key Down\n",
        "key Tab\n",
        "key Tab\nkey Down\n",
        "key Tab\nkey Tab\n",
        "key Tab\nkey Tab\nkey Tab\nkey Down\nkey Down\n",
        "key Tab\nkey Tab\nkey Tab\nkey End\n",
    };
    for (const char *k : keys) {
        SCOPED_TRACE(k);
        rz_world(0, (std::string(k) + "key F2\n").c_str());
        rz_library({{"START.UIA", LISTS}});
        WINDOW *w = rz_window(16, 50, 4, 15, "Lists");
        mainWindow = w;
        ASSERT_EQ(MKPANEL("START"), 0);
        SIZEXIT();
        DIALMGR(EXITKEYS);
        WINRDRAW();
        ASSERT_TRUE(currentField != nullptr);
        std::string want = core_fldshown(currentField);
        want = want.substr(0, want.find_last_not_of(" \0") + 1);
        want = want.substr(want.find_first_not_of(' '));
        int fr = -1, fc = -1;
        ASSERT_TRUE(focusCell(&fr, &fc));
        s16 r = currentField->row, col = currentField->col;
        ABSCOORD(w, &r, &col);
        EXPECT_EQ(fr, r);
        EXPECT_GE(fc, col);
        EXPECT_LT(fc, col + currentField->width);
        std::string shownThere;
        for (int x = col; x < 80; x++)
            shownThere += (char)rz_char(fr, x);
        size_t at = shownThere.find_first_not_of(' ');
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(shownThere.compare(at, want.size(), want), 0)
            << "'" << shownThere << "' '" << want << "'";
    }
}

// A message pop-up has the focus on its first line, in every form of the
// function-key area, so that what reads the focus reads the message.
TEST(Focus, AMessagePopUpHasItsFocusOnItsText) {
    for (s16 area : {2, 1, 0}) {
        SCOPED_TRACE(area);
        openMain(0, "key F2\n");
        keyAreaMode = area;
        SIZEXIT();
        POPUPMSG(MT_INFO, "TWO");
        ASSERT_TRUE(activeWindow->winFlags & WF_MSGPOPUP);
        EXPECT_EQ(DIALMGR(EXITKEYS), KEY_F2);
        FLD *f = shown("Two lines");
        ASSERT_TRUE(f != nullptr);
        s16 r = f->row, col = f->col;
        ABSCOORD(activeWindow, &r, &col);
        int fr = -1, fc = -1;
        ASSERT_TRUE(focusCell(&fr, &fc));
        EXPECT_EQ(fr, r);
        EXPECT_EQ(fc, col);
    }
}
