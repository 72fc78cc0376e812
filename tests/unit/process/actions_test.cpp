// PROCESS with its actions, driven by scripted keys: the detached rules of
// a panel that goes are released, panel actions act on the window of the
// rule, refused windows and saves are told, and the selection entry is
// blanked within its own text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "service/testing.h"
#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

// Scripted keys drive PROCESS through small panels, and the tests then look at what is left on the
// screen. The key script and the panels must be in place before a window is made and MKPANEL and
// SIZEXIT put a panel into it. A pass of mainLoop then takes keys from the script and carries out
// the matching rule. Results are read from the window chain, from the first field of a window's
// panel and, where blocks must be given back, from TOTALLOC.
const char *const FIRST = ":TEXT First\n:PROCESS\n:IFKEY F2 :PANEL SECOND\n:IFKEY F3 :QUIT\n:ENDPANEL\n";

// A main window showing FIRST, with the SECOND panel of the test.
WINDOW *world(u16 mode, const char *script, const char *second) {
    rz_world(mode, script);
    rz_library({{"FIRST.UIA", FIRST}, {"SECOND.UIA", second}, {"POP.UIA", ":TEXT Pop\n"}});
    WINDOW *w = rz_window(16, 50, 4, 15, "MAIN");
    mainWindow = w;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // WINDOW * does not allow.
    EXPECT_EQ(MKPANEL("FIRST"), 0);
    SIZEXIT();
    return w;
}

// One pass of the main loop.
void mainLoop(void) {
    // The top window is asked for anew on each pass, because the pass before may have opened a
    // message or removed the window that was active.
    activeWindow = currentWindow = svc.TOPWIN(254, 255);
    redrawWindow = 1;
    PROCESS();
}

// Gives the text of the panel's first field, or an empty string when the window has no panel or no
// fields. The text of a :TEXT line starts with a blank, so ":TEXT First" is compared as " First".
std::string panelText(WINDOW *w) {
    return w->dmfStack != nullptr && w->dmfStack->fields != nullptr
               ? std::string(w->dmfStack->fields->text)
               : std::string();
}

// :QUIT removes SECOND while :INFOMSG of the same rule is still to come. The F4 and F5 rules are
// never triggered; they are there so that rules other than the running one have to be released
// too.
TEST(Actions, QuitThenMessageReleasesTheRulesItCutOff) {
    WINDOW *w = world(MF_GUARD, "key F2\nkey F3\nkey Enter\n",
                      ":TEXT Second\n:PROCESS\n:IFKEY F3 :QUIT :INFOMSG 'Second panel closed'\n"
                      ":IFKEY F4 :RETURN\n:IFKEY F5 :TRACE 'never'\n:ENDPANEL\n");
    // Taken with FIRST already shown, so the final comparison covers just SECOND, its rules and
    // the message.
    s32 start = TOTALLOC;
    mainLoop();  // F2: SECOND
    ASSERT_EQ(panelText(w), " Second");
    mainLoop();  // F3: SECOND goes, the message opens
    WINDOW *msg = svc.TOPWIN(254, 255);
    ASSERT_TRUE(msg->winFlags & WF_MSGPOPUP);
    EXPECT_EQ(firstLine(msg), "SECOND PANEL CLOSED");
    EXPECT_EQ(panelText(w), " First");
    mainLoop();  // Enter: the message goes
    EXPECT_EQ(svc.TOPWIN(254, 255), w);
    EXPECT_EQ(TOTALLOC, start);
}

// The reverse order: the message is already the top window when :QUIT runs. :QUIT must still take
// SECOND off the window below, which shows as " First" in w with the message left standing.
TEST(Actions, APanelActionAfterAMessageActsOnTheRulesWindow) {
    WINDOW *w = world(MF_GUARD, "key F2\nkey F3\nkey Enter\n",
                      ":TEXT Second\n:PROCESS\n:IFKEY F3 :INFOMSG 'Leaving second' :QUIT\n:ENDPANEL\n");
    s32 start = TOTALLOC;
    mainLoop();
    mainLoop();
    WINDOW *msg = svc.TOPWIN(254, 255);
    ASSERT_TRUE(msg->winFlags & WF_MSGPOPUP);
    EXPECT_EQ(firstLine(msg), "LEAVING SECOND");
    EXPECT_EQ(msg->below, w);
    EXPECT_EQ(panelText(w), " First");
    mainLoop();
    EXPECT_EQ(svc.TOPWIN(254, 255), w);
    EXPECT_EQ(TOTALLOC, start);
}

TEST(Actions, AMessageShownBeforeItsWindowGoesStaysOnItsOwn) {
    rz_world(MF_GUARD, "key F3\nkey Enter\n");
    rz_library({{"ONLY.UIA", ":TEXT Only\n:PROCESS\n:IFKEY F3 :INFOMSG 'Goodbye' :QUIT\n:ENDPANEL\n"}});
    // Taken before the window is made: at the end the window, its panel and the message must all
    // have been given back.
    s32 start = TOTALLOC;
    WINDOW *w = rz_window(16, 50, 4, 15, "MAIN");
    mainWindow = w;
    ASSERT_EQ(MKPANEL("ONLY"), 0);
    SIZEXIT();
    mainLoop();
    WINDOW *msg = svc.TOPWIN(254, 255);
    ASSERT_NE(msg, nullptr);
    EXPECT_TRUE(msg->winFlags & WF_MSGPOPUP);
    // ONLY was the window's single panel, so :QUIT takes the window as well. The message outlives
    // it and must keep no pointer to it, neither as the window below nor as its owner.
    EXPECT_EQ(msg->below, nullptr);
    EXPECT_EQ(msg->owner, nullptr);
    EXPECT_EQ(mainWindow, nullptr);
    mainLoop();
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr);
    EXPECT_EQ(TOTALLOC, start);
}

TEST(Actions, WindowsThatCannotBeMadeAreRefusedWithAWarning) {
    // POP is in the library, so the refusal concerns the window asked for and not a missing panel.
    for (const char *rule : {":POPUP '0 0 0 0 POP'", ":WINDOW '2 2 0 30 POP Nothing'"}) {
        SCOPED_TRACE(rule);
        std::string second = std::string(":TEXT Second\n:PROCESS\n:IFKEY F4 ") + rule +
                             "\n:IFKEY F3 :QUIT\n:ENDPANEL\n";
        WINDOW *w = world(0, "key F2\nkey F4\n", second.c_str());
        mainLoop();
        mainLoop();
        WINDOW *msg = svc.TOPWIN(254, 255);
        ASSERT_TRUE(msg->winFlags & WF_MSGPOPUP);
        EXPECT_EQ(msg->kind, 5);
        EXPECT_EQ(firstLine(msg), "No window could be opened for POP");
        EXPECT_EQ(msg->below, w);
        EXPECT_EQ(panelText(w), " Second");
    }
}

TEST(Actions, AFailedSaveIsToldAndTheRestOfTheListIsNotCarriedOut) {
    WINDOW *w = world(0, "key F2\nkey F3\n",
                      ":TEXT Second\n:PROCESS\n:IFKEY F3 :FILESAVE 1 'OUT.TXT' :QUIT\n:ENDPANEL\n");
    mainLoop();
    mainLoop();
    WINDOW *msg = svc.TOPWIN(254, 255);
    ASSERT_TRUE(msg->winFlags & WF_MSGPOPUP);
    EXPECT_EQ(msg->kind, 5);
    EXPECT_EQ(firstLine(msg), "File OUT.TXT was not saved");
    // Had the :QUIT behind the failed :FILESAVE been carried out, " First" would show here.
    EXPECT_EQ(panelText(w), " Second");
}

TEST(Actions, EndWindowRemovesOneMoreOnlyWhenAWindowIsLeft) {
    rz_world(MF_GUARD, "key F5\n");
    rz_library({{"POP.UIA", ":TEXT Pop\n:PROCESS\n:IFKEY F5 :ENDWINDOW\n:ENDPANEL\n"}});
    s32 start = TOTALLOC;
    // The sole window: once :ENDWINDOW has removed it, there is none below for a further removal.
    rz_window(8, 30, 4, 15, nullptr, 0x30);
    ASSERT_EQ(MKPANEL("POP"), 0);
    SIZEXIT();
    mainLoop();
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr);
    EXPECT_EQ(activeWindow, nullptr);
    EXPECT_EQ(TOTALLOC, start);
}

TEST(Actions, EndProgramRemovesEveryWindow) {
    // The :TRACE leaves an action in the list after :ENDPROGRAM has already removed the rule's own
    // window.
    WINDOW *w = world(MF_GUARD, "key F2\nkey F5\n",
                      ":TEXT Second\n:PROCESS\n:IFKEY F5 :ENDPROGRAM :TRACE 'after'\n:ENDPANEL\n");
    POPUPMSG(MT_INFO, "A message under it all");
    rz_window(10, 30, 2, 2, "OTHER");
    ASSERT_EQ(MKPANEL("POP"), 0);
    SIZEXIT();
    // Set by hand, since mainLoop would pick the window on top, whose POP panel has no rule for F2
    // or F5. It is repeated before the second PROCESS so that F5 also goes to w.
    activeWindow = currentWindow = topWindow = w;
    PROCESS();  // F2 in the main window
    activeWindow = currentWindow = topWindow = w;
    PROCESS();  // F5 in the main window: every window goes
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr);
    EXPECT_EQ(mainWindow, nullptr);
}

// In the MFI presentation a panel action blanks the selection entry, but
// never past the end of its own one-blank text.
TEST(Actions, BlankingTheSelectionEntryKeepsItsText) {
    rz_world(MF_MFI | MF_GUARD, "key F2\n");
    rz_library({{"MENU.UIA", ":SCHOICE 1 One\n:SCHOICE 2 Two\n:PROCESS\n:IFKEY F2 :PANEL POP\n"
                             ":IFKEY F3 :QUIT\n:ENDPANEL\n"},
                {"POP.UIA", ":TEXT Pop\n"}});
    WINDOW *w = rz_window(27, 82, -2, -1, "MENU");
    mainWindow = w;
    ASSERT_EQ(MKPANEL("MENU"), 0);
    SIZEXIT();
    FLD *entry = nullptr;
    for (FLD *f = w->dmfStack->fields; f != nullptr; f = f->next)
        if (f->fieldNo == FN_SELENTRY)
            entry = f;
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(std::strlen(entry->text), 1u);
    // Fills the one character the entry has; blanking may overwrite this character but not the
    // terminator behind it.
    entry->text[0] = '2';
    mainLoop();
    // MENU must still be stacked beneath POP, otherwise entry would point to a released field in
    // the next check.
    ASSERT_NE(w->dmfStack->prevFlow, nullptr);
    EXPECT_STREQ(entry->text, " ");
}

// The keys a message pop-up understands; the others beep and keep it.
TEST(Actions, MessagePopupKeys) {
    // One pass runs a whole script, because a refused key beeps and leaves the pop-up waiting. In
    // the last row F5 and Alt+X give two beeps before Enter closes it; in the NOHELP2 row F1 beeps
    // once and Esc closes.
    struct {
        const char *message, *script;
        bool closed, help;
        unsigned beeps;
    } rows[] = {
        {"HELLO", "key Enter\n", true, false, 0},
        {"HELLO", "key Esc\n", true, false, 0},
        {"HELLO", "key F12\n", true, false, 0},
        {"HELLO", "key F1\n", false, true, 0},
        {"NOHELP2", "key F1\nkey Esc\n", true, false, 1},
        {"HELLO", "key F5\nkey Alt+X\nkey Enter\n", true, false, 2},
    };
    for (auto r : rows) {
        SCOPED_TRACE(testing::Message() << r.message << " " << r.script);
        rz_world(MF_GUARD, r.script);
        rz_library({{"HELLO.MSG", "Hello\n"}, {"NOHELP2.MSG", "No help\n"},
                    {"DEFHELP.UIA", ":TEXT Help\n"}});
        s32 start = TOTALLOC;
        WINDOW *w = rz_window(16, 50, 4, 15, "MAIN");
        POPUPMSG(MT_INFO, r.message);
        WINDOW *msg = activeWindow;
        // The counter runs on from row to row, so only the difference counts.
        unsigned before = SVCBEEPCOUNT();
        mainLoop();
        EXPECT_EQ(SVCBEEPCOUNT() - before, r.beeps);
        WINDOW *top = svc.TOPWIN(254, 255);
        EXPECT_EQ(popupButton, 0);
        if (r.closed) {
            EXPECT_EQ(top, w);
            // start was taken before MAIN was made, so MAIN has to go before the totals can agree.
            RMWINDOW(w);
            EXPECT_EQ(TOTALLOC, start);
        } else {
            // Help opens on top of the message, and the message stays open beneath it.
            ASSERT_NE(top, msg);
            EXPECT_STREQ(top->title, "HELP");
            EXPECT_EQ(top->below, msg);
        }
    }
}

} // namespace
