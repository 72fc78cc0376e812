// DMKEYS: one key the dialog manager did not keep for itself. It moves the
// cursor in and between fields, edits input fields, pages arrays and hands
// characters typed on choices to the first-character search.
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/fldtext.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/upcalls.h"
#include "dialog/dialog.h"
#include "dialog/keys.h"
#include "layout/layout.h"
#include "service/keycodes.h"
#include "dmcycle.h"
#include "dmkeys.h"

static void prepare(DMKEY *k, FLD *f) {
    WINDOW *w = activeWindow;
    k->field = f;
    k->type = QFLDTYPE(f);
    k->choice = core_ischoicestop(k->type);
    k->firstRow = f->row;
    k->firstCol = f->col;
    k->lastRow = f->row + f->height - 1;
    if (k->lastRow > w->height - 1)
        k->lastRow = w->height - 1;
    k->lastCol = f->col + f->width - 1;
    if (k->lastCol > w->width - 2)
        k->lastCol = w->width - 2;
    if (f->aux && f->aux->extraRows != 0 && !(modeFlags & MF_CHARMARKS) &&
        k->lastCol > w->width - 5)
        k->lastCol = w->width - 5;
    if (k->lastRow < k->firstRow)
        k->lastRow = k->firstRow;
    if (k->lastCol < k->firstCol)
        k->lastCol = k->firstCol;
}

// Left and Right that reach the action bar from elsewhere open its choice.
static u16 barFromSide(DMKEY *k, u16 key) {
    if (QFLDTYPE(targetField) == FK_BARCHOICE && k->type != FK_BARCHOICE)
        return KEY_ENTER;
    return key;
}

static void up(DMKEY *k) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (f->height > 1 && !k->choice && w->cursorRow > k->firstRow) {
        w->cursorRow--;
        return;
    }
    if (!GOTOFLD('u', f) && f->aux && f->aux->extraRows != 0 &&
        f->aux->topRow != 0) {
        dm_scroll('u', f, 1);
        targetField = f;
    }
}

static void down(DMKEY *k) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (f->height > 1 && !k->choice && w->cursorRow < k->lastRow) {
        w->cursorRow++;
        return;
    }
    if (!GOTOFLD('d', f) && f->aux && f->aux->topRow < f->aux->extraRows) {
        dm_scroll('d', f, 1);
        targetField = f;
    }
}

static void left(DMKEY *k) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (!k->choice && w->cursorCol > k->firstCol) {
        w->cursorCol--;
    } else if (w->cursorCol <= k->firstCol && f->scrollOffset > 0) {
        f->scrollOffset--;
        redrawField = 1;
    } else {
        GOTOFLD('l', f);
    }
}

static void right(DMKEY *k) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (!k->choice && w->cursorCol < k->lastCol) {
        // With hiddenChars 5, five presses at the last column raise scrollOffset from 0 to 5; the
        // sixth leaves the field.
        w->cursorCol++;
    } else if (w->cursorCol >= k->lastCol && f->scrollOffset < f->hiddenChars) {
        f->scrollOffset++;
        redrawField = 1;
    } else {
        GOTOFLD('r', f);
    }
}

// Home and End on the action bar or the function keys: the outermost
// choice of the same kind on the row.
static void outermost(DMKEY *k, bool rightwards) {
    dm_curwin();
    FLD *f = k->field;
    for (int guard = 0; f && guard < 200; guard++) {
        f = QFIELD(f->row, rightwards ? f->col + f->width + 2 : f->col - 2);
        if (f && f->type == k->type)
            targetField = f;
    }
}

static void home(DMKEY *k) {
    if (core_isbarorkey(k->type)) {
        outermost(k, false);
        return;
    }
    WINDOW *w = activeWindow;
    w->cursorRow = k->firstRow;
    w->cursorCol = k->firstCol;
    if (k->field->scrollOffset > 0) {
        k->field->scrollOffset = 0;
        redrawField = 1;
    }
}

// Null counts as blank, so the walk in endOfText also passes cells that have no character.
static bool blankAt(char *p) {
    return !p || *p == 0 || *p == ' ' || *p == '\t' || *p == '\n' ||
           *p == '\r' || *p == '\v' || *p == '\f';
}

// Ctrl+Right: the cursor goes behind the last character of the text.
static void endOfText(DMKEY *k) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (f->hiddenChars > 0) {
        f->scrollOffset = f->hiddenChars;
        redrawField = 1;
    }
    if (!QFLDINP(f))
        return;
    if (w->cursorCol < k->lastCol)
        w->cursorCol = k->lastCol;
    while (w->cursorCol > k->firstCol &&
           blankAt(core_fldchar(f, w->cursorRow, w->cursorCol, nullptr))) {
        if (f->scrollOffset > 0) {
            f->scrollOffset--;
            redrawField = 1;
        } else {
            w->cursorCol--;
        }
    }
    if (!blankAt(core_fldchar(f, w->cursorRow, w->cursorCol, nullptr))) {
        w->cursorCol++;
        if (w->cursorCol > k->lastCol)
            w->cursorCol--;
    }
}

static void end(DMKEY *k) {
    if (core_isbarorkey(k->type)) {
        outermost(k, true);
        return;
    }
    if (QFLDINP(k->field)) {
        endOfText(k);
        return;
    }
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (w->cursorCol < k->lastCol)
        w->cursorCol = k->lastCol;
    if (f->hiddenChars > 0) {
        f->scrollOffset = f->hiddenChars;
        w->cursorCol = k->lastCol;
        redrawField = 1;
    }
}

static void ctrlLeft(DMKEY *k) {
    activeWindow->cursorCol = k->firstCol;
    if (k->field->scrollOffset > 0) {
        k->field->scrollOffset = 0;
        redrawField = 1;
    }
}

static u16 backspace(DMKEY *k, u16 key) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (k->choice) {
        GOTOFLD('l', f);
        return key;
    }
    if (dm_rightbs(k))
        return key;
    if (w->cursorCol <= k->firstCol + 1 && f->scrollOffset > 0) {
        s16 m = f->width / 3;
        if (m < 1)
            m = 1;
        if (m > f->scrollOffset)
            m = f->scrollOffset;
        f->scrollOffset -= m;
        w->cursorCol += m - 1;
        redrawField = 1;
        return dm_edit(k, key, true);
    }
    if (w->cursorCol > k->firstCol) {
        w->cursorCol--;
        return dm_edit(k, key, true);
    }
    return key;
}

static u16 otherKey(DMKEY *k, u16 key) {
    if (key == KEY_NONE || key == KEY_WINOP)
        return key;
    if (QFLDINP(k->field))
        return dm_edit(k, key, false);
    if (k->choice && key > KEY_SPACE && key != '/' && k->type != FK_SHEETCELL) {
        key = CHARSRCH(key, k->field);
        dm_curwin();
        if (!targetField)
            svc.BEEP();
    }
    return key;
}

static void viewKeys(DMKEY *k, u16 key) {
    WINDOW *w = activeWindow;
    if (key == KEY_F10) {
        if (w->winFlags & WF_PULLDOWN) {
            if (w->owner)
                targetField = FINDFLD(w->owner, w->owner->lastField);
        } else {
            VPSWITCH();
        }
    } else if (!(w->winFlags & WF_PULLDOWN) && k->type != FK_BARCHOICE) {
        VPNEXT();
    }
}

u16 DMKEYS(u16 key) {
    if (modeFlags & MF_MFI)
        return MFIKEYS(key);
    if (!activeWindow)
        return key;
    core_trace(1, RN_DMKEYS, nullptr);
    dm_curwin();
    u16 plain = dm_plain(key);
    FLD *f = currentField;
    if (!f) {
        if (plain == KEY_F6 || plain == KEY_F10 || plain == KEY_F18) {
            DMKEY none{};
            none.type = -1;
            svc.HIDEPTR();
            viewKeys(&none, plain);
            svc.SHOWPTR();
        } else {
            key = dm_nofld(key);
        }
        core_trace(2, RN_DMKEYS, nullptr);
        return key;
    }

    DMKEY k;
    prepare(&k, f);
    svc.HIDEPTR();
    switch (plain) {
    case KEY_UP: up(&k); break;
    case KEY_DOWN: down(&k); break;
    case KEY_LEFT: left(&k); key = barFromSide(&k, key); break;
    case KEY_RIGHT: right(&k); key = barFromSide(&k, key); break;
    case KEY_HOME: home(&k); break;
    case KEY_END: end(&k); break;
    case KEY_CTRL_LEFT: ctrlLeft(&k); break;
    case KEY_CTRL_RIGHT: endOfText(&k); break;
    case KEY_TAB:
        if (!core_isbarorkey(k.type))
            dm_tab(&k, true);
        break;
    case KEY_SHIFT_TAB:
        if (!core_isbarorkey(k.type))
            dm_tab(&k, false);
        break;
    case KEY_PGUP: dm_page(&k, false); break;
    case KEY_PGDN: dm_page(&k, true); break;
    case KEY_CTRL_HOME: dm_edge(&k, false); break;
    case KEY_CTRL_END: dm_edge(&k, true); break;
    case KEY_F6: case KEY_F18: case KEY_F10: viewKeys(&k, plain); break;
    case KEY_BACKSPACE: key = backspace(&k, key); break;
    case KEY_INS: break;
    default: key = otherKey(&k, key); break;
    }
    svc.SHOWPTR();
    core_trace(2, RN_DMKEYS, nullptr);
    return key;
}
