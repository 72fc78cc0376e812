// DIALMGR, key preparation and dispatch: Enter on a function-key choice
// becomes the key its text names, F7 and F8 page, Enter finds the panel's
// default choice, and every key the dialog does not keep goes to DMKEYS.
#include <cstring>

#include "core/dmstate.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "service/keycodes.h"
#include "dmcycle.h"

// " F1=Help" names F1: the text from its second character, cut at '='.
static void keyOfChoice(DMCYCLE *c, FLD *f) {
    if (!f->text || !f->text[0])
        return;
    char name[80];
    std::strncpy(name, f->text + 1, sizeof name - 1);
    name[sizeof name - 1] = 0;
    if (char *eq = std::strchr(name, '='))
        *eq = 0;
    int found = 0;
    u16 code = pn_keylook(name, &found);
    if (found) {
        c->key = code;
        keyFromButton = 1;
    }
}

// The first choice of the action bar's viewports flagged as default, and
// the bar choice whose pull-down holds it.
static void findDefault(DMCYCLE *c) {
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next) {
        if (vp->kind != VK_BAR)
            continue;
        for (FLD *f = vp->fields; f; f = f->next) {
            if (f->type == FK_BARCHOICE)
                c->lastBarNo = f->fieldNo;
            if (f->flags & FF_DEFAULT) {
                c->defaultNo = f->fieldNo;
                return;
            }
        }
    }
}

void dm_prep(DMCYCLE *c) {
    c->type = QFLDTYPE(currentField);
    if (c->type == FK_KEYCHOICE && c->key == KEY_ENTER)
        keyOfChoice(c, currentField);
    if (c->key == KEY_F7)
        c->key = KEY_PGUP;
    else if (c->key == KEY_F8)
        c->key = KEY_PGDN;
    if (c->key == KEY_ENTER && c->type != FK_BARCHOICE &&
        !(activeWindow->winFlags & WF_PULLDOWN))
        findDefault(c);
}

// Enter in a pull-down on its cancel item, or (MFI) outside its choices,
// cancels it.
static bool cancelsPulldown(void) {
    WINDOW *w = activeWindow;
    if (w->curField == FN_CANCEL)
        return true;
    if (!(modeFlags & MF_MFI))
        return false;
    if (currentField && currentField->fieldNo == FN_CANCEL)
        return true;
    return w->cursorRow > 0 &&
           (w->cursorCol < 0 || w->cursorRow >= w->height - 1 ||
            w->cursorCol >= w->width);
}

// F13 steps the function-key area through its long, short and hidden form.
static void stepKeyArea(DMCYCLE *c) {
    WINDOW *w = activeWindow;
    if (w->winFlags & (WF_MSGPOPUP | WF_PULLDOWN)) {
        svc.BEEP();
        c->key = KEY_NONE;
        return;
    }
    if (--keyAreaMode < 0)
        keyAreaMode = 2;
    if (keyAreaMode == 0 && QFLDTYPE(currentField) == FK_KEYCHOICE)
        c->key = DMKEYS(KEY_F6);  // the cursor leaves the area that goes
    else
        c->key = KEY_NONE;
    // The new layout releases every display field: keep the target by its
    // number and find it again.
    s16 target = targetField ? targetField->fieldNo : 0;
    SIZEXIT();
    dm_curwin();
    core_forget();
    targetField = FINDFLD(activeWindow, target);
}

void dm_disp(DMCYCLE *c) {
    if (c->key == KEY_ENTER && (activeWindow->winFlags & WF_PULLDOWN)) {
        if (cancelsPulldown())
            c->key = KEY_ESC;
    } else if (c->key == KEY_F13) {
        stepKeyArea(c);
    } else if (c->key != 0 && !dm_isexit(c, c->key)) {
        c->key = DMKEYS(c->key);
        dm_curwin();
    }
}
