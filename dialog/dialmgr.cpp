// DIALMGR: the dialog of the active window, one input event per cycle,
// until an exit key of the caller's list or until no window is left.
//
// The order of a call:
//   entry   the cursor's viewport and field become current (a single choice
//           under it is selected), the target is cleared, the window stack
//           is repainted when redrawWindow asks, else its fields drawn;
//   a cycle 1. the cycle's marks cleared (default choice, accelerator,
//              openAtLast);
//           2. the current field taken at the cursor (always in the MFI
//              presentation), lastField noted, the cursor shaped, a single
//              choice under it selected when it is not; whatever the cycle
//              has asked to be drawn is drawn before the wait;
//           3. GETINPUT gives the event and the cycle's key; DMMOUSE and
//              dm_wheel act on pointer events, and a click may become the key;
//           4. a key: dm_prep (function-key choices, F7/F8, the default
//              choice), dm_disp (Enter in pull-downs, F13, DMKEYS); then Esc
//              or F12 leaving the action bar, or an exit key (RESPTIME,
//              dm_exit), or Up/Down on a bar choice;
//           5. dm_target (the default choice, pull-downs closed and opened on
//              the way to the target, the cursor moved onto it), dm_choice
//              (toggles, the selection entry, confirming the field), dm_close
//              (a pull-down closed by an exit key);
//           6. the redraw the cycle asked for; F1 on a field with help
//              (MKHELP); Enter over an unmatched selection entry beeps;
//           7. the call ends when no window is left or the key is an exit
//              key;
//   return  the key is written to the event record's keyCode, and returned.
//
// Invariants:
// - The key of a cycle lives in its DMCYCLE; no step writes keyCode.
// - Every step reads activeWindow afresh and works on the window active
//   then: removing a pull-down, opening one, help and a click on another
//   window change it within a cycle. dm_curwin makes it the window the
//   queries read before each step that queries.
// - The dialog state's pointers point at live fields and viewports or are
//   null: a step that removes a window or lays one out lets go of them
//   through the removals (core/dmstate.h). A step that holds a field in a
//   local takes it again after anything that may release fields
//   (dm_unpull, SIZEXIT), by pointer from the dialog state or by number.
// - With a window left, a cycle ends with no target and with the redraw
//   flags cleared, but for those help's layout sets for the next call.
#include "core/cursor.h"
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/upcalls.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "service/keycodes.h"
#include "dmcycle.h"

bool dm_mnem(u16 key, FLD *field) {
    if (!field || key == 0 || field->mnemChar == 0)
        return false;
    if (key >= 'A' && key <= 'Z')
        key += 0x20;
    return key == (u16)field->mnemChar;
}

// A single choice under the cursor is the selected one; so is the
// spreadsheet cell under it, which the contents field then shows. One
// already selected is left alone: selecting it again changes nothing but
// would have it drawn again.
static void selectUnderCursor(FLD *f) {
    s16 t = QFLDTYPE(f);
    if (t != FK_SHEETCELL && (t != FK_SCHOICE || (modeFlags & MF_MFI)))
        return;
    if (f->link && *f->link != QFLDNUM(f))
        FLDSEL(f);
}

static void enter(void) {
    WINDOW *w = activeWindow;
    dm_curwin();
    currentViewport = QVIEWPRT(w, w->cursorRow, w->cursorCol);
    if (currentViewport) {
        currentField = QFIELD(w->cursorRow, w->cursorCol);
        if (currentField) {
            w->curField = currentField->fieldNo;
            selectUnderCursor(currentField);
        }
    } else {
        currentField = nullptr;
        w->curField = 0;
    }
    targetField = nullptr;
    if (redrawWindow) {
        WINRDRAW();
        dm_curwin();
        redrawWindow = 0;
        redrawField = 0;
    } else {
        DRAWFLDS();
    }
}

// The text cursor follows the field class: shown on input fields.
static void placeCursor(void) {
    WINDOW *w = activeWindow;
    bool input = QFLDINP(currentField) != 0;
    if (modeFlags & MF_MFI) {
        s16 r = w->cursorRow, c = w->cursorCol;
        ABSCOORD(w, &r, &c);
        SETCURS(r, c);
    } else if (modeFlags & (MF_LOWCURSOR | MF_CHARMARKS)) {
        if (input) {
            s16 r = w->cursorRow, c = w->cursorCol;
            ABSCOORD(w, &r, &c);
            SETCURS(r, c);
            w->winFlags |= WF_TEXTCURSOR;
        } else {
            HIDECURS();
            w->winFlags &= (u16)~WF_TEXTCURSOR;
        }
    } else if (!(w->winFlags & WF_TEXTCURSOR) && input) {
        svc.HIDEPTR();
        w->winFlags |= WF_TEXTCURSOR;
        svc.SHOWPTR();
    } else if ((w->winFlags & WF_TEXTCURSOR) && !input) {
        svc.HIDEPTR();
        w->winFlags &= (u16)~WF_TEXTCURSOR;
        svc.SHOWPTR();
    }
}

// Up or Down on an action-bar choice: a second bar line, or its pull-down.
static void barUpDown(DMCYCLE *c) {
    u16 k = c->key;
    bool up = k == KEY_UP || k == KEY_UP_BLOCK;
    if (!up && k != KEY_DOWN && k != KEY_DOWN_BLOCK)
        return;
    WINDOW *w = activeWindow;
    dm_curwin();
    FLD *f = QFIELD(w->cursorRow + (up ? -1 : 1), w->cursorCol);
    if (f && f->type == FK_BARCHOICE) {
        targetField = f;
    } else {
        targetField = currentField;
        c->key = KEY_ENTER;
        if (up)
            openAtLast = 1;
    }
}

static void redraw(void) {
    dm_curwin();
    if (redrawWindow) {
        if (currentField)
            activeWindow->curField = currentField->fieldNo;
        WINRDRAW();
        dm_curwin();
    } else if (redrawFields) {
        DRAWFLDS();
    } else if (redrawField && currentField) {
        DRAWT1FS(currentField->fieldNo);
    }
    redrawWindow = redrawFields = redrawField = 0;
}

// The cycles of one call, until an exit key or no window; the key that
// ended them.
static u16 cycles(const u16 *exitKeys) {
    core_trace(1, RN_DIALMGR, nullptr);
    enter();

    DMCYCLE cycle;
    cycle.exitKeys = exitKeys;
    // Key 0 is never an exit key (QKEYLIST): the answer to start from.
    cycle.askedKey = 0;
    cycle.askedExit = false;
    for (;;) {
        cycle.type = -1;
        cycle.defaultNo = 0;
        cycle.lastBarNo = 0;
        cycle.accel = 0;
        openAtLast = 0;

        WINDOW *w = activeWindow;
        dm_curwin();
        if (!currentField || (modeFlags & MF_MFI))
            currentField = QFIELD(w->cursorRow, w->cursorCol);
        if (QFLDSTOP(currentField) && QFLDTYPE(currentField) != FK_BARCHOICE &&
            !(w->winFlags & WF_PULLDOWN))
            w->lastField = currentField->fieldNo;
        placeCursor();
        if (currentField)
            selectUnderCursor(currentField);
        // What the selection asked to be drawn is drawn before the user
        // sees the screen, not after the next key.
        if (redrawWindow || redrawFields || redrawField)
            redraw();

        cycle.key = GETINPUT();
        dm_curwin();
        if (eventFlags & (EV_MOVED | EV_PRESS | EV_RELEASE | EV_DOUBLE))
            DMMOUSE(&cycle.key);
        dm_curwin();
        if (eventFlags & (EV_WHEELUP | EV_WHEELDOWN))
            dm_wheel();

        if (activeWindow && (eventFlags & EV_KEY)) {
            dm_prep(&cycle);
            dm_disp(&cycle);
            if (cycle.type == FK_BARCHOICE && (cycle.key == KEY_ESC || cycle.key == KEY_F12)) {
                targetField = FINDFLD(activeWindow, activeWindow->lastField);
                cycle.key = KEY_NONE;
            } else if (dm_isexit(&cycle, cycle.key)) {
                RESPTIME();
                dm_exit(&cycle);
            } else if (!(modeFlags & MF_MFI) && cycle.type == FK_BARCHOICE) {
                barUpDown(&cycle);
            }
        }

        if (activeWindow) {
            dm_target(&cycle);
            dm_choice(&cycle);
            dm_close(&cycle);
        }
        if (activeWindow) {
            redraw();
            if (cycle.key == KEY_F1 && currentField && currentField->help) {
                cycle.key = MKHELP(currentField);
                dm_curwin();
            }
        }
        if (activeWindow && cycle.key == KEY_ENTER && entryPending) {
            svc.BEEP();
            entryPending = 0;
            cycle.key = KEY_NONE;
            if (currentField) {
                activeWindow->cursorRow = currentField->row;
                activeWindow->cursorCol = currentField->col;
            }
        }
        if (!activeWindow || dm_isexit(&cycle, cycle.key))
            break;
    }
    core_trace(2, RN_DIALMGR, nullptr);
    return cycle.key;
}

u16 DIALMGR(const u16 *exitKeys) {
    u16 key = activeWindow ? cycles(exitKeys) : KEY_WINOP;
    // The one place the program writes the event record's key: what the
    // dialog ended on, for the rules and the traces that read it.
    keyCode = key;
    return key;
}
