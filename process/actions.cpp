// The action list of a rule that holds: each action in turn, up to the next
// condition. Before an action removes the panel that owns the rules, the
// rest of the list is detached from the panel, so that the walk can go on
// after the panel is gone; the detached rules are released at the end.
#include <cstdio>
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/dos.h"
#include "service/keycodes.h"
#include "actions.h"
#include "answers.h"
#include "prlocal.h"

// Cuts the panel's rule list before rule a (once per action list).
static void detach(ACTLIST *l, DMP *a) {
    if (l->tail != nullptr || procPanel == nullptr)
        return;
    DMF *d = procPanel;
    if (d->rules == a) {
        d->rules = nullptr;
    } else {
        DMP *r = d->rules;
        while (r != nullptr && r->next != a)
            r = r->next;
        if (r == nullptr)
            return;
        r->next = nullptr;
    }
    l->tail = a;
}

// Detaches when removing the top panel of window x would remove the panel
// that owns the rules.
static void detachForPanel(ACTLIST *l, DMP *a, WINDOW *x) {
    if (x != nullptr && x == procWindow && x->dmfStack == procPanel)
        detach(l, a);
}

// Detaches when removing window x would remove that panel. (A window that
// x owns outlives it, so only x itself counts.)
static void detachForWindow(ACTLIST *l, DMP *a, WINDOW *x) {
    if (procPanel != nullptr && x != nullptr && x == procWindow)
        detach(l, a);
}

// The window a panel action works on: W, made the active and current
// window again when an earlier action opened another one. A pull-down open
// over W stays active for RMDMFLOW, which removes it first; :PANEL closes
// it itself, since it builds into the active window.
static WINDOW *panelTarget(bool closePulldown) {
    WINDOW *a = activeWindow;
    WINDOW *w = procWindow;
    if (w == nullptr) {
        // W is gone: the rules act on the active window, unless that is a
        // message, which holds no panel.
        w = a != nullptr && (a->winFlags & WF_PULLDOWN) ? a->below : a;
        if (w == nullptr || (w->winFlags & WF_MSGPOPUP))
            return nullptr;
    }
    if (a != nullptr && a != w && (a->winFlags & WF_PULLDOWN) && a->below == w) {
        if (!closePulldown) {
            currentWindow = w;
            return w;
        }
        RMWINDOW(a);
    }
    activeWindow = currentWindow = w;
    return w;
}

// A failed MKPANEL has reported itself and laid out what it changed.
void pr_buildpanel(const char *name) {
    if (MKPANEL(name) == 0)
        SIZEXIT();
}

static u16 actPanel(DMP *a) {
    core_trace(0x10, (s16)keyCode, "PANEL");
    if (panelTarget(true) == nullptr)
        return 1;
    pr_blanksel();
    if (procPanel != nullptr) {
        procPanel->barSel[0] = 0;
        procPanel->singleSel = 0;
    }
    pr_buildpanel(a->text);
    return 1;
}

static u16 actReplace(ACTLIST *l, DMP *a) {
    core_trace(0x10, (s16)keyCode, "PANEL");
    WINDOW *w = panelTarget(false);
    if (w == nullptr || w->dmfStack == nullptr)
        return 1;
    detachForPanel(l, a, w);
    RMDMFLOW(0);
    currentWindow = activeWindow;
    pr_buildpanel(a->text);
    return 1;
}

static u16 actQuit(ACTLIST *l, DMP *a, u16 key) {
    core_trace(0x10, (s16)keyCode, "QUIT");
    WINDOW *w = panelTarget(false);
    if (w == nullptr || w->dmfStack == nullptr)
        return key;
    detachForPanel(l, a, w);
    RMDMFLOW(1);
    return KEY_ESC;
}

static u16 actReturn(ACTLIST *l, DMP *a) {
    core_trace(0x10, (s16)keyCode, "RETURN");
    WINDOW *w = panelTarget(false);
    if (w == nullptr)
        return 1;
    while (w->dmfStack != nullptr && w->dmfStack->prevFlow != nullptr) {
        detachForPanel(l, a, w);
        RMDMFLOW(1);
        // The window keeps a panel, so it stays the active one.
        activeWindow = currentWindow = w;
    }
    return 1;
}

static u16 actEndWindow(ACTLIST *l, DMP *a) {
    core_trace(0x10, (s16)keyCode, "END WINDOW");
    WINDOW *x = activeWindow;
    if ((modeFlags & MF_MFI) && x != nullptr && x->kind == WK_HELP) {
        while ((x = activeWindow) != nullptr && x->kind == WK_HELP) {
            detachForWindow(l, a, x);
            RMWINDOW(x);
        }
        return 1;
    }
    while ((x = activeWindow) != nullptr && (x->winFlags & WF_NOTITLE)) {
        detachForWindow(l, a, x);
        RMWINDOW(x);
    }
    if ((x = activeWindow) != nullptr) {
        detachForWindow(l, a, x);
        RMWINDOW(x);
    }
    return 1;
}

static u16 actEndProgram(ACTLIST *l, DMP *a) {
    core_trace(0x10, (s16)keyCode, "END");
    while (WINDOW *x = activeWindow) {
        detachForWindow(l, a, x);
        RMWINDOW(x);
    }
    return 1;
}

static u16 actSystem(DMP *a, u16 key, char **answers) {
    svc.HIDEPTR();
    WINRDRAW();
    commandRan = 1;
    if (DOSSYSTEM(a->text != nullptr ? a->text : "", answers) != 0) {
        POPUPMSG(MT_SYSTEM, "SYSERR");
        key = KEY_WINOP;
    }
    pr_blanksel();
    WINRDRAW();
    svc.SHOWPTR();
    return key;
}

// A file that was not written is named in a warning, and the rest of the
// list (usually the :QUIT that would close the editor) is not carried out,
// so that nothing typed is lost.
static u16 actFileSave(ACTLIST *l, DMP *a, u16 key) {
    const char *name = a->text != nullptr ? a->text : "";
    if (WRFILE(a->value, name) == 0)
        return key;
    core_trace(0x10, (s16)keyCode, "FILESAVE error");
    char text[80];
    std::snprintf(text, sizeof text, "File %.50s was not saved", name);
    POPUPMSG(MT_WARN, text);
    l->stop = true;
    return 1;
}

// Whether the action list from a on runs a command.
static bool runsCommand(const DMP *a) {
    for (; a != nullptr && !(a->flags & RF_COND); a = a->next)
        if (a->code == RA_SYSTEM)
            return true;
    return false;
}

u16 pr_runactions(DMP *first, u16 key) {
    ACTLIST l = {};
    // Taken before the first action, which may change or remove the panel.
    char **answers = runsCommand(first) ? pr_answers(procPanel, key) : nullptr;
    for (DMP *a = first; a != nullptr && !(a->flags & RF_COND) && !l.stop;) {
        switch (a->code) {
        case RA_PANEL:
            key = (a->flags & RF_PANEL) ? actPanel(a) : actReplace(&l, a);
            break;
        case RA_POPUP:
            key = pr_actpopup(a);
            break;
        case RA_WINDOW:
            key = pr_actwindow(a);
            break;
        case RA_INFOMSG:
            core_trace(0x10, (s16)keyCode, "INFOMSG");
            POPUPMSG(MT_INFO, a->text);
            key = KEY_WINOP;
            break;
        case RA_WARNMSG:
            core_trace(0x10, (s16)keyCode, "WARNMSG");
            POPUPMSG(MT_WARN, a->text);
            key = KEY_WINOP;
            break;
        case RA_ACTMSG:
            core_trace(0x10, (s16)keyCode, "ACTMSG");
            POPUPMSG(MT_ACTION, a->text);
            key = KEY_WINOP;
            break;
        case RA_QUIT:
            key = actQuit(&l, a, key);
            break;
        case RA_RETURN:
            key = actReturn(&l, a);
            break;
        case RA_TRACE:
            core_trace(0x10, (s16)keyCode, a->text);
            break;
        case RA_ENDWINDOW:
            key = actEndWindow(&l, a);
            break;
        case RA_ENDPROGRAM:
            key = actEndProgram(&l, a);
            break;
        case RA_FILESAVE:
            key = actFileSave(&l, a, key);
            break;
        case RA_SYSTEM:
            key = actSystem(a, key, answers);
            break;
        default:
            POPUPMSG(MT_WARN, "Unknown Whattodo Tag");
            break;
        }
        // Rules that are neither detached nor in a live panel are gone.
        if (l.tail == nullptr && procPanel == nullptr)
            break;
        a = a->next;
    }

    pr_dropanswers(answers);
    DMP *r = l.tail;
    while (r != nullptr) {
        DMP *next = r->next;
        if (r->text != nullptr)
            SYSFREE(r->text, RN_PROCESS, 3);
        SYSFREE(r, RN_PROCESS, 4);
        r = next;
    }
    return key;
}
