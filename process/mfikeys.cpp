// MFIKEYS: the keys of the MFI presentation. The screen acts as a terminal
// of 24 rows by 80 columns: the cursor moves freely and wraps at the edges,
// Tab and Backtab go to the input fields in reading order, characters are
// typed where the cursor is, and typing in a protected place raises the
// input-inhibited signal.
#include <cstring>

#include "core/attrs.h"
#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/fldtext.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "dialog/dialog.h"
#include "dialog/keys.h"
#include "layout/layout.h"
#include "process/process.h"
#include "service/flags.h"
#include "service/keycodes.h"

// Reading positions run over 27 rows of 80 columns.
const s16 LIMIT = 27 * 80;

static bool isEntry(FLD *f) {
    return f && (f->fieldNo == FN_SELENTRY || f->fieldNo == FN_PULLENTRY);
}

// The cursor on a choice that a selection entry field covers belongs to
// the entry field; on the entry field's last column it belongs to the
// choice again.
static FLD *entryAdjust(FLD *f, WINDOW *w) {
    if (!f)
        return f;
    if (f->flags & FF_GROUPHEAD) {
        for (FLD *g = f->next; g; g = g->next)
            if (isEntry(g) && w->cursorRow >= g->row &&
                w->cursorRow < g->row + g->height && w->cursorCol >= g->col &&
                w->cursorCol <= g->col + g->width - 2)
                return g;
    } else if (isEntry(f) && w->cursorCol == f->col + f->width - 1) {
        for (FLD *g = f->prev; g; g = g->prev)
            if (g->flags & FF_GROUPHEAD)
                return g;
    }
    return f;
}

static void screenPos(WINDOW *w, s16 *r, s16 *c) {
    *r = w->cursorRow;
    *c = w->cursorCol;
    ABSCOORD(w, r, c);
}

static void up(WINDOW *w) {
    w->cursorRow--;
    s16 r, c;
    screenPos(w, &r, &c);
    if (r < 0)
        w->cursorRow += 24;
}

static void down(WINDOW *w) {
    w->cursorRow++;
    s16 r, c;
    screenPos(w, &r, &c);
    if (r > 23)
        w->cursorRow -= 24;
}

static void left(WINDOW *w) {
    s16 r, c;
    screenPos(w, &r, &c);
    w->cursorCol--;
    if (c - 1 < 0) {
        w->cursorCol += 80;
        w->cursorRow--;
        if (r == 0)
            w->cursorRow += 24;
    }
}

static void right(WINDOW *w) {
    s16 r, c;
    screenPos(w, &r, &c);
    w->cursorCol++;
    if (c + 1 > 79) {
        w->cursorCol -= 80;
        w->cursorRow++;
        if (r >= 23)
            w->cursorRow -= 24;
    }
}

// Tab stops: numbered input fields and choices other than single choices;
// a list cell tells its kind by its own kind byte.
static bool tabStop(FLD *f) {
    if (f->fieldNo <= 0 || f->type < FK_CELL || f->type > FK_BARCHOICE || f->type == FK_SCHOICE ||
        !f->text)
        return false;
    char kind = f->aux ? f->text[f->aux->topOffset - 1] : f->text[0];
    return kind != FK_SCHOICE;
}

// The table holds the other action-bar choices only while a pull-down is
// open; the choice's screen position places the cursor, since a new layout
// of the window beneath replaces the field the entry was made from.
static bool barTableUsable(WINDOW *w) {
    return (w->winFlags & WF_PULLDOWN) != 0;
}

// The window's origin on the screen, for keys that place the cursor at a
// screen position.
static void toScreen(WINDOW *w, s16 row, s16 col) {
    s16 r = 0, c = 0;
    ABSCOORD(w, &r, &c);
    w->cursorRow = row - r;
    w->cursorCol = col - c;
}

static void toBarChoice(WINDOW *w, const BARCHOICE &e) {
    toScreen(w, e.row, e.col);
    targetField = nullptr;
}

static s16 screenOf(WINDOW *w, s16 row, s16 col) {
    ABSCOORD(w, &row, &col);
    return row * 80 + col;
}

static void forward(WINDOW *w) {
    targetField = nullptr;
    s16 p = w->cursorRow * 80 + w->cursorCol;
    FLD *first = nullptr;
    s16 best = LIMIT, firstAt = LIMIT;
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next) {
            if (!tabStop(f))
                continue;
            s16 at = f->row * 80 + f->col;
            if (at > p && at < best) {
                best = at;
                targetField = f;
            }
            if (at < firstAt) {
                firstAt = at;
                first = f;
            }
        }
    s16 s = screenOf(w, w->cursorRow, w->cursorCol);
    if (targetField) {
        s16 a = first ? screenOf(w, first->row, first->col) : LIMIT;
        if (s < a && barTableUsable(w)) {
            s16 least = a;
            for (BARCHOICE &e : barChoiceTable) {
                if (e.row == 0 && e.col == 0)
                    break;
                s16 at = e.row * 80 + e.col;
                if (at > s && at < least) {
                    least = at;
                    toBarChoice(w, e);
                }
            }
        }
        return;
    }
    targetField = first;
    if (!barTableUsable(w))
        return;
    s16 least = LIMIT;
    for (BARCHOICE &e : barChoiceTable) {
        if (e.row == 0 && e.col == 0)
            break;
        s16 at = e.row * 80 + e.col;
        if (at < least) {
            least = at;
            toBarChoice(w, e);
        }
    }
}

static void backward(WINDOW *w) {
    targetField = nullptr;
    s16 p = w->cursorRow * 80 + w->cursorCol;
    FLD *last = nullptr;
    s16 best = 0, lastAt = -1;
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next) {
            if (!tabStop(f))
                continue;
            s16 at = f->row * 80 + f->col;
            if (at < p && at > best) {
                best = at;
                targetField = f;
            }
            if (at > lastAt) {
                lastAt = at;
                last = f;
            }
        }
    if (targetField)
        return;
    targetField = last;
    if (!barTableUsable(w))
        return;
    s16 s = screenOf(w, w->cursorRow, w->cursorCol);
    s16 most = 0;
    for (BARCHOICE &e : barChoiceTable) {
        if (e.row == 0 && e.col == 0)
            break;
        s16 at = e.row * 80 + e.col;
        if (at < s && at > most) {
            most = at;
            toBarChoice(w, e);
        }
    }
}

static void page(WINDOW *w, bool dn) {
    RESPTIME();
    s16 saved = w->curField;
    w->curField = 0;
    FLD *f = currentField && currentField->aux ? currentField
                                               : dm_arrfld(currentWindow);
    if (f) {
        ARR *a = f->aux;
        bool can = dn ? a->topRow < a->extraRows
                      : a->extraRows != 0 && a->topRow > 0;
        if (can)
            dm_scroll(dn ? 'd' : 'u', f, a->rows - 1);
    }
    w->curField = saved;
    redrawFields = 1;
}

static void functionKeys(WINDOW *w, s16 t) {
    RESPTIME();
    if ((w->winFlags & WF_PULLDOWN) || t == FK_BARCHOICE)
        return;
    VPB *vp = QVIEWPRT(w, w->cursorRow, w->cursorCol);
    if (vp && vp->kind == VK_KEYS) {
        SETANYFD(w);
        return;
    }
    FLD *best = nullptr;
    s16 br = 100, bc = 100;
    for (VPB *v = w->viewports; v; v = v->next)
        for (FLD *f = v->fields; f; f = f->next)
            if (f->type == FK_KEYCHOICE && f->row <= br && f->col <= bc) {
                best = f;
                br = f->row;
                bc = f->col;
            }
    if (best) {
        w->cursorRow = best->row;
        w->cursorCol = best->col;
    }
}

static void f10(WINDOW *w) {
    RESPTIME();
    if (w->winFlags & WF_PULLDOWN) {
        currentWindow = topWindow;
        targetField = topWindow ? FINDFLD(topWindow, topWindow->lastField)
                                : nullptr;
        currentWindow = w;
    } else {
        VPSWITCH();
    }
}

static void inhibit(void) { modeFlags |= MF_INHIBIT; }

// Typing where the cursor is: into an input field, as the mark of a
// multiple choice, or nowhere.
static void type(WINDOW *w, u16 key, s16 t, s16 L, s16 R) {
    FLD *f = currentField;
    if (QFLDINP(f)) {
        char *p = dm_editat(f, L, R);
        if (!p) {
            inhibit();
            return;
        }
        s16 room;
        char *end = core_fldtext(f, &room) + room - 1;  // the field's last character
        // A right-aligned field fills from its right end (as outside MFI).
        if (key < 0x100 && dm_rightin(f, p, (char)key)) {
            redrawField = 1;
            return;
        }
        s16 n = dm_room(f, R);  // the cursor is on the text: never -1
        if (key == KEY_DEL) {
            std::memmove(p, p + 1, n);
            p[n] = ' ';
        } else if (key == KEY_CTRL_DEL) {
            std::memset(p, 0, n);
            p[n] = ' ';
        } else if (key < 0x100) {
            if (svc.GETSHIFT() & SHIFT_INSERT) {
                if (*end != 0 && *end != ' ') {
                    inhibit();
                    return;
                }
                std::memmove(p + 1, p, end - p);
            }
            *p = (char)key;
            w->cursorCol++;
        }
        // Other extended keys store nothing and open no gap.
        redrawField = 1;
        return;
    }
    if (t == FK_MCHOICE && w->cursorRow == f->row && w->cursorCol == f->col) {
        if (key < 0x100 && (f->flags & FF_INACTIVE)) {
            svc.BEEP(); // an inactive choice is not selected
            return;
        }
        if (key < 0x100) {
            svc.FILLCELL(w, f->row, f->col, 1, AT_ENTRY, (u8)key);
            w->cursorCol++;
            if (key == ' ')
                FLDDESEL(f);
            else
                FLDSEL(f);
            redrawField = 1;
        }
        return;
    }
    inhibit();
}

u16 MFIKEYS(u16 key) {
    WINDOW *w = activeWindow;
    if (!w)
        return key;
    core_trace(1, RN_MFIKEYS, nullptr);
    currentWindow = w;
    currentField = entryAdjust(QFIELD(w->cursorRow, w->cursorCol), w);
    s16 t = 0, L = 0, R = 0;
    if (currentField) {
        t = QFLDTYPE(currentField);
        L = currentField->col;
        R = currentField->col + currentField->width - 1;
        if (isEntry(currentField))
            R--;
        if (R > w->width - 2)
            R = w->width - 2;
    }
    svc.HIDEPTR();
    u16 plain = dm_plain(key);
    switch (plain) {
    case KEY_UP: up(w); break;
    case KEY_DOWN: down(w); break;
    case KEY_LEFT: case KEY_BACKSPACE: left(w); break;
    case KEY_RIGHT: right(w); break;
    case KEY_TAB: forward(w); break;
    case KEY_LINEFEED: {
        s16 r, c;
        screenPos(w, &r, &c);
        toScreen(w, r + 1, -1);
        forward(w);
        break;
    }
    case KEY_HOME: toScreen(w, 0, 1); forward(w); break;
    case KEY_SHIFT_TAB: backward(w); break;
    case KEY_PGUP: page(w, false); break;
    case KEY_PGDN: page(w, true); break;
    case KEY_F6: case KEY_F18: functionKeys(w, t); break;
    case KEY_F10: f10(w); break;
    case KEY_INS: case KEY_CTRL_LEFT: case KEY_CTRL_RIGHT: case KEY_CTRL_END:
    case KEY_CTRL_HOME: break;
    default: type(w, plain, t, L, R); break;
    }
    svc.SHOWPTR();
    core_trace(2, RN_MFIKEYS, nullptr);
    return key;
}
