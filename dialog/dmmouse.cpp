// DMMOUSE: pointer events become dialog actions. The field under the
// pointer becomes the target, clicks become the cycle's key, presses on
// scroll-bar parts go to MSCRBAR, and a press on another window activates
// it.
#include <cstring>

#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "service/flags.h"
#include "service/keycodes.h"
#include "dmcycle.h"

static void setHot(FLD *f) {
    FLD *old = hotChoice;
    hotChoice = f;
    if (old)
        DRWFIELD(activeWindow, old);
    if (f)
        DRWFIELD(activeWindow, f);
}

static void withKey(u16 *key, u16 code) {
    *key = code;
    eventFlags |= EV_KEY;
}

// The key a function-key choice names: its text from the second character
// up to the first NUL, '=' or blank.
static bool namedKey(FLD *f, u16 *key) {
    if (!f->text || !f->text[0])
        return false;
    char name[80];
    int n = 0;
    for (const char *p = f->text + 1; *p && *p != '=' && *p != ' ' && n < 79; p++)
        name[n++] = *p;
    name[n] = 0;
    int found = 0;
    *key = pn_keylook(name, &found);
    return found != 0;
}

// What lies under the pointer inside the active window.
static void inside(bool press) {
    WINDOW *w = activeWindow;
    mouseHit = 0;
    pointerViewport = QVIEWPRT(w, pointerRow, pointerCol);
    if (pointerViewport) {
        dm_curwin();
        pointerField = QFIELD(pointerRow, pointerCol);
        if (pointerField && pointerField->type == FK_LEADER)
            pointerField = nullptr;
        if (!pointerField) {
            // The two columns left of a multiple choice hold its mark.
            FLD *f = QFIELD(pointerRow, pointerCol + 2);
            if (f && (f->type == FK_MCHOICE || f->type == FK_MCHOICERUN))
                pointerField = f;
        }
    }
    FLD *f = pointerField;
    if (f && (QFLDSTOP(f) || f->fieldNo >= FN_SYSTEM)) {
        mouseHit = MH_FIELD;
        if ((buttonState & BUTTON_HELD) && (press || pointerViewport == pressedViewport)) {
            if (QFLDTYPE(f) == FK_KEYCHOICE) {
                if (f != hotChoice)
                    setHot(f);
            } else {
                targetField = f;
            }
        }
    } else if (f && core_isscrollpart(f->type)) {
        mouseHit = MH_SCROLL;
    }
    // The pressed look lasts only while the pointer stays on the choice.
    if (hotChoice && f != hotChoice)
        setHot(nullptr);
}

static void outside(void) {
    WINDOW *w = activeWindow;
    if (hotChoice)
        setHot(nullptr);
    mouseHit = MH_OUTSIDE;
    if ((w->winFlags & WF_PULLDOWN) && w->below) {
        currentWindow = w->below;
        pointerField = QFIELD(w->row + pointerRow, w->col + pointerCol);
        if (QFLDTYPE(pointerField) == FK_BARCHOICE)
            mouseHit |= MH_BARCHOICE;
        else
            pointerField = nullptr;
        dm_curwin();
    }
}

static void onPress(u16 *key, s16 t, s16 n) {
    pressedViewport = pointerViewport;
    if ((mouseHit & MH_BARCHOICE) && n < FN_SYSTEM) {
        targetField = pointerField;
        *key = KEY_ENTER;
    } else if (mouseHit & MH_FIELD) {
        if (t == FK_KEYCHOICE) {
            if (pointerField != hotChoice)
                setHot(pointerField);
        } else {
            targetField = pointerField;
            if (t == FK_BARCHOICE)
                *key = KEY_ENTER;
        }
    } else if (mouseHit & MH_SCROLL) {
        MSCRBAR();
        // The drag waited for events of its own: the last one's key is
        // the cycle's.
        *key = keyCode;
    } else if (!(modeFlags & MF_CUA) && pointerWindow && (mouseHit & MH_OUTSIDE)) {
        WINDOW *to = pointerWindow;
        // A pull-down left open under another window would never close.
        if ((activeWindow->winFlags & WF_PULLDOWN) && to != activeWindow) {
            dm_unchoose();
            dm_unpull();
        }
        activeWindow = svc.SELWIN(to);
        // The window brought to the top is now the newest top-level one:
        // what opens from it next (pull-downs, messages) belongs to it.
        if (activeWindow != nullptr)
            topWindow = activeWindow->owner != nullptr ? activeWindow->owner
                                                       : activeWindow;
        dm_curwin();
        core_forget();
        *key = KEY_WINOP;
    }
}

static void onRelease(u16 *key, s16 t, s16 n) {
    WINDOW *w = activeWindow;
    FLD *f = pointerField;
    if (w->winFlags & WF_PULLDOWN) {
        if (pointerWindow == topWindow && pointerWindow != w)
            withKey(key, KEY_F10);
        else if (n == FN_HELP)
            withKey(key, KEY_F1);
        else if (n == FN_ENTER)
            withKey(key, KEY_ENTER);
        else if (n == FN_CANCEL)
            withKey(key, KEY_ESC);
        else if (n == FN_F3)
            withKey(key, KEY_F3);
        else if (t == FK_KEYCHOICE) {
            currentField = f;
            withKey(key, KEY_ENTER);
        } else if (f && f == currentField && core_ismulti(t))
            *key = ' ';
        else if (f && f == currentField && t == FK_SCHOICE)
            withKey(key, KEY_ENTER);
        return;
    }
    if (t == FK_KEYCHOICE) {
        FLD *hot = hotChoice;
        if (hot)
            DRWFIELD(w, hot);  // drawn once more as released
        u16 named;
        if (namedKey(f, &named))
            withKey(key, named);
        hotChoice = nullptr;
        if (hot)
            DRWFIELD(w, hot);
    } else if (f && f == currentField && core_ismulti(t)) {
        *key = ' ';
    } else if (f && f == currentField && t == FK_SCHOICE) {
        withKey(key, KEY_ENTER);
    }
}

// Whether w shows field f now. A panel pushed on the window keeps the
// fields of the one below, out of sight.
static bool shows(const WINDOW *w, const FLD *f) {
    for (const VPB *vp = w->viewports; vp; vp = vp->next)
        for (const FLD *g = vp->fields; g; g = g->next)
            if (g == f)
                return true;
    return false;
}

// A "More:" indicator shows the pointer over it, and the button held
// there: when the pointer comes to another cell or the button goes down
// or up, each is drawn again, in every window of the stack.
static void hover(void) {
    for (WINDOW *w = svc.TOPWIN(254, 255); w; w = w->below)
        for (VPB *vp = w->viewports; vp; vp = vp->next)
            for (FLD *f = vp->fields; f; f = f->next)
                if (f->aux && core_ismore(f->type))
                    DRWFIELD(w, f);
}

u16 DMMOUSE(u16 *key) {
    WINDOW *w = activeWindow;
    if (!w)
        return 0;
    core_trace(1, RN_DMMOUSE, nullptr);
    // A choice pressed before a new panel came is no longer on the screen:
    // drawing it as released would paint it over the new panel.
    if (hotChoice && !shows(w, hotChoice))
        hotChoice = nullptr;
    if (eventFlags & (EV_MOVED | EV_PRESS | EV_RELEASE))
        hover();
    pointerField = nullptr;
    pointerViewport = nullptr;
    bool press = (eventFlags & EV_PRESS) != 0;
    if (pointerWindow == w)
        inside(press);
    else
        outside();

    s16 t = QFLDTYPE(pointerField);
    s16 n = pointerField ? pointerField->fieldNo : 0;
    if (press)
        onPress(key, t, n);
    w = activeWindow;

    if ((buttonState & BUTTON_HELD) && (mouseHit & MH_BARCHOICE) && n < FN_SYSTEM && w->owner &&
        n != w->owner->curField) {
        targetField = pointerField;
        *key = KEY_ENTER;
    }
    if (eventFlags & EV_RELEASE) {
        if (pressedViewport == pointerViewport)
            onRelease(key, t, n);
        else if ((mouseHit & MH_OUTSIDE) && (w->winFlags & WF_PULLDOWN) && w->owner &&
                 n != w->owner->curField)
            *key = KEY_ESC;
    }
    if ((eventFlags & EV_DOUBLE) && (mouseHit & MH_FIELD) &&
        pressedViewport == pointerViewport)
        withKey(key, KEY_ENTER);
    // A release ends the pressed look wherever it happens.
    if (hotChoice && !(buttonState & BUTTON_HELD))
        setHot(nullptr);
    core_trace(2, RN_DMMOUSE, nullptr);
    return mouseHit;
}
