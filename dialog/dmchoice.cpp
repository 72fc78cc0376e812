// DIALMGR, choices: "/" and space toggle multiple choices, a number typed
// into a selection entry field selects the choice that carries it, and
// Enter, a mnemonic or a choice's digit confirm the current field.
#include <cstdlib>

#include "core/dmstate.h"
#include "core/fldtext.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "dialog/keys.h"
#include "layout/layout.h"
#include "service/keycodes.h"
#include "dmcycle.h"

static void toggle(DMCYCLE *c) {
    FLD *f = currentField;
    s16 t = QFLDTYPE(f);
    u16 k = c->key;
    if (t == FK_SCHOICE && f->ext) {
        // A list acting as single-choice list: the cell becomes its first
        // multiple choice.
        *f->ext += 1;
        FLDSEL(f);
        if (f->link)
            *f->link = 0;
        *f->ext -= 1;
        redrawFields = 1;
    } else if (t == FK_MCHOICE || t == FK_TOGGLE) {
        if (QFLDSEL(f) && k != '/')
            FLDDESEL(f);
        else
            FLDSEL(f);
        if (f->flags & FF_ENTERSEL)
            c->key = KEY_ENTER;
        redrawFields = 1;
    } else if (t == FK_MCHOICERUN) {
        FLDSEL(f);
        redrawFields = 1;
    }
}

static bool startsWith(FLD *f, long n) {
    return std::atol(core_fldshown(f)) == n;
}

// A number typed into a list's entry field that names a row scrolled out
// of sight: the list is searched from its top and scrolled to the row.
static bool searchList(FLD *first, long n) {
    ARR *a = first->aux;
    if ((u16)(a->rows + a->extraRows) < (u16)n)
        return false;
    dm_scroll('u', first, a->extraRows);
    FLD *found = nullptr;
    const char *at = nullptr;
    for (FLD *f = first; f; f = GETNXTF('d', f)) {
        if (startsWith(f, n)) {
            found = f;
            at = core_fldshown(f);
            FLDSEL(f);
            break;
        }
    }
    if (found) {
        for (s16 i = 0; i < a->rows - 1 && core_fldshown(first) < at; i++)
            if (!DOSCROLL('d', first))
                break;
    }
    return found != nullptr;
}

static void selectionEntry(DMCYCLE *c) {
    FLD *e = currentField;
    long n = e->text ? std::atol(e->text) : 0;
    FLD *last = e->prev;
    while (last && !QFLDSTOP(last))
        last = last->prev;
    if (n == 0) {
        for (FLD *f = last; f && QFLDSTOP(f); f = f->prev)
            FLDDESEL(f);
        entryPending = (e->text && e->text[0] == ' ') ? 1 : 0;
        return;
    }
    entryPending = 0;
    bool found = false;
    FLD *before = last;
    for (; before && QFLDSTOP(before); before = before->prev) {
        FLDDESEL(before);
        if (startsWith(before, n)) {
            found = FLDSEL(before) != 0; // an inactive choice is no match
            break;
        }
    }
    if (!found && last && c->key == KEY_ENTER && before) {
        FLD *first = before->next;
        if (first && first->aux) {
            found = searchList(first, n);
            redrawFields = 0;
            activeWindow->curField = 0;
        }
    }
    if (!found)
        entryPending = 1;
}

static bool confirms(FLD *f, u16 k) {
    if (k == KEY_ENTER)
        return true;
    if (modeFlags & MF_MFI)
        return false;
    return dm_mnem(k, f) || (f->numberChar != 0 && k == f->numberChar);
}

// An inactive choice takes the cursor but no selection: a key that would
// select or confirm it beeps and is spent.
static bool refused(DMCYCLE *c) {
    FLD *f = currentField;
    if (!f || !(f->flags & FF_INACTIVE) || !core_ischoice(QFLDTYPE(f)) || c->key == 0)
        return false;
    bool toggles = !(modeFlags & MF_MFI) && (c->key == '/' || c->key == ' ');
    if (!toggles && (entryPending || c->accel || !confirms(f, c->key)))
        return false;
    svc.BEEP();
    c->key = KEY_NONE;
    return true;
}

void dm_choice(DMCYCLE *c) {
    if (refused(c))
        return;
    if (!(modeFlags & MF_MFI) && (c->key == '/' || c->key == ' ')) {
        if (currentField)
            toggle(c);
        if (c->key == '/' || c->key == ' ')
            c->key = KEY_NONE;
    }
    if (currentField && currentField->fieldNo == FN_SELENTRY)
        selectionEntry(c);
    FLD *f = currentField;
    if (f && !entryPending && !c->accel && c->key != 0 && confirms(f, c->key)) {
        s16 t = QFLDTYPE(f);
        if ((t == FK_SCHOICE && (modeFlags & MF_MFI)) || c->key != KEY_ENTER || t == FK_KEYCHOICE)
            FLDSEL(f);
        if (t != FK_MCHOICERUN)
            c->key = KEY_ENTER;
    }
}
