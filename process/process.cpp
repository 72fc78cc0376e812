// PROCESS: runs the dialog of the top window and decides what the user's
// last action means: the few keys of a message pop-up, or the first rule
// of the window's panel whose conditions hold, whose actions are then
// carried out.
#include <cstdio>
#include <cstring>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/fldtext.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/upcalls.h"
#include "core/windows.h"
#include "dialog/dialog.h"
#include "process/process.h"
#include "service/keycodes.h"
#include "prlocal.h"

// The first field of w, viewport by viewport, that answers to number n.
static FLD *numbered(WINDOW *w, s16 n) {
    if (w == nullptr)
        return nullptr;
    for (VPB *v = w->viewports; v != nullptr; v = v->next)
        for (FLD *f = v->fields; f != nullptr; f = f->next)
            if (QFLDNUM(f) == n)
                return f;
    return nullptr;
}

// Whether condition r holds for the action key; sets *helpOnChoice for F1
// on an unselected choice under the cursor in the MFI presentation.
static bool holds(const DMP *r, u16 key, WINDOW *w, bool *helpOnChoice) {
    bool neg = (r->flags & RF_NOT) != 0;
    char note[32];
    switch (r->code) {
    case RC_KEY: {
        u16 v = (u16)r->value;
        bool eq = key == v;
        if (!neg && !eq)
            eq = (key == KEY_ESC || key == KEY_F12) && (v == KEY_ESC || v == KEY_F12);
        bool ok = neg ? !eq : eq;
        if (ok && core_tracing()) {
            std::snprintf(note, sizeof note, neg ? "IFNOTKEY" : "IFKEY %x", v);
            core_trace(0x10, (s16)key, note);
        }
        return ok;
    }
    case RC_SELECT: {
        FLD *f = numbered(activeWindow, r->value);
        if (f == nullptr && activeWindow != nullptr &&
            (activeWindow->winFlags & WF_PULLDOWN))
            f = numbered(activeWindow->below, r->value);
        bool sel = f != nullptr && QFLDSEL(f);
        if (!neg && f != nullptr && !sel && (modeFlags & MF_MFI) && key == KEY_F1 &&
            pr_fieldat(w, w->cursorRow, w->cursorCol) == f)
            *helpOnChoice = true;
        bool ok = neg ? !sel : sel;
        if (ok && core_tracing()) {
            std::snprintf(note, sizeof note, neg ? "IFNOTSELECT" : "IFSELECT %d",
                          r->value);
            core_trace(0x10, (s16)key, note);
        }
        return ok;
    }
    case RC_DATA: {
        FLD *f = numbered(activeWindow, r->value);
        const char *want = r->text != nullptr ? r->text : "";
        bool begins = f != nullptr &&
                      std::strncmp(core_fldshown(f), want, std::strlen(want)) == 0;
        bool ok = neg ? !begins : begins;
        if (ok)
            core_trace(0x10, (s16)key, neg ? "IFNOTDATA" : "IFDATA");
        return ok;
    }
    case RC_ELSE:
        core_trace(0x10, (s16)key, "ELSE");
        return true;
    case RC_CURSOR: {
        FLD *f = (modeFlags & MF_MFI) && activeWindow != nullptr
                     ? pr_fieldat(activeWindow, activeWindow->cursorRow,
                                  activeWindow->cursorCol)
                     : currentField;
        bool on = QFLDNUM(f) == r->value;
        bool ok = neg ? !on : on;
        if (ok && core_tracing()) {
            std::snprintf(note, sizeof note, neg ? "IFNOTCURSOR" : "IFCURSOR %x",
                          r->value);
            core_trace(0x10, (s16)key, note);
        }
        return ok;
    }
    default:
        return false;
    }
}

DMP *pr_evalrules(DMF *d, u16 key, WINDOW *w, bool *matchedOut) {
    DMP *r = d->rules;
    bool matched = false, helpOnChoice = false;
    while (r != nullptr && !matched) {
        if (r->flags & RF_COND)
            matched = holds(r, key, w, &helpOnChoice);
        if (r->flags & RF_AND) {
            if (matched || helpOnChoice) {
                core_trace(0x10, (s16)key, "AND");
                matched = false;
            } else {
                core_trace(0x10, (s16)key, "Skipping AND conditions");
                while ((r->flags & RF_AND) && r->next != nullptr)
                    r = r->next;
            }
        }
        r = r->next;
    }
    *matchedOut = matched;
    return matched ? r : nullptr;
}

// Removes a message pop-up with its text.
static void closeMessage(WINDOW *w, s16 code) {
    pr_freemsgtext(w, RN_PROCESS, code);
    RMWINDOW(w);
}

static u16 messageKey(WINDOW *w, u16 key) {
    if (popupButton == 2 || key == KEY_F1) {
        core_trace(0x10, (s16)key, "Popup Mouse  Help");
        if (FINDFLD(w, 2) != nullptr) {
            MKHELP(nullptr);
            key = KEY_WINOP;
        } else {
            svc.BEEP();
        }
    } else if (popupButton == 1 || key == KEY_ENTER) {
        core_trace(0x10, (s16)key, "Popup Mouse  Enter");
        closeMessage(w, 1);
        key = KEY_ESC;
    } else if (key == KEY_ESC || key == KEY_F12) {
        core_trace(0x10, (s16)key, "Popup Key    Quit");
        closeMessage(w, 2);
    } else {
        core_trace(0x10, (s16)key, "Popup Invalid");
        svc.BEEP();
    }
    popupButton = 0;
    return key;
}

void PROCESS(void) {
    core_trace(1, RN_PROCESS, nullptr);
    entryPending = 0;
    if (commandRan && activeWindow == mainWindow) {
        commandRan = 0;
        PROGMGR();
    }

    WINDOW *w = activeWindow;
    if (w != nullptr && (w->winFlags & WF_PULLDOWN))
        w = w->below;
    if (w == nullptr)
        core_fatal(RN_PROCESS, ER_NOMEM, 0, 0, "NULL wptr");
    DMF *d = w->dmfStack;
    if ((modeFlags & MF_MFI) && d != nullptr && d->singleSel != 0)
        d->singleSel = 0;
    procWindow = w;
    procPanel = d;

    for (;;) {
        u16 key = DIALMGR(EXITKEYS);
        // Nothing left to act for: the main loop looks for the new top.
        if (activeWindow == nullptr || procWindow == nullptr)
            break;
        if (key != KEY_WINOP) {
            if (w->winFlags & WF_MSGPOPUP) {
                key = messageKey(w, key);
            } else {
                if (d == nullptr)
                    core_fatal(RN_PROCESS, ER_NOMEM, 0, 0, "NULL dmfptr");
                bool matched;
                DMP *first = pr_evalrules(d, key, w, &matched);
                // A pull-down choice is an action, not a setting: once its
                // cycle is evaluated it must not answer the next key too.
                d->barSel[0] = 0;
                if (matched) {
                    key = pr_runactions(first, key);
                } else if (key == KEY_F1) {
                    core_trace(0x10, (s16)key, "No Action Found");
                    key = MKHELP(nullptr);
                } else {
                    core_trace(0x10, (s16)key, "No Action Found");
                    svc.BEEP();
                    key = KEY_WINOP;
                }
                // An action took the panel or its window away: its rules
                // cannot be evaluated again.
                if (procWindow == nullptr || procPanel == nullptr)
                    break;
            }
        }
        if (key == KEY_ESC || key == KEY_F12 || key == KEY_WINOP)
            break;
    }
    procWindow = nullptr;
    procPanel = nullptr;
    core_trace(2, RN_PROCESS, nullptr);
}
