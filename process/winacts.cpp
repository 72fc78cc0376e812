// The actions that open windows: :POPUP, a pop-up owned by the root window
// and placed at the cursor's field or at a given position, and :WINDOW, a
// new top-level window (full screen in the MFI and CUA presentations,
// unless it is a help window).
#include <cstdio>
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "actions.h"
#include "prlocal.h"

void pr_nowindow(const char *panel) {
    char text[80];
    std::snprintf(text, sizeof text, "No window could be opened for %.40s", panel);
    POPUPMSG(MT_WARN, text);
}

// Row, column, height, width and panel name at the start of an action text.
static char *readPlace(char *p, s16 *row, s16 *col, s16 *height, s16 *width,
                       char *panel) {
    char buf[TOKBUF];
    p = GETNUM(p, buf, row);
    p = GETNUM(p, buf, col);
    p = GETNUM(p, buf, height);
    p = GETNUM(p, buf, width);
    return GETTOKEN(p, panel, 0, 1);
}

u16 pr_actpopup(DMP *a) {
    core_trace(0x10, (s16)keyCode, "POPUP");
    if (procPanel != nullptr)
        procPanel->barSel[0] = 0;
    if (a->text == nullptr)
        return 1;
    s16 row, col, height, width;
    char panel[TOKBUF];
    readPlace(a->text, &row, &col, &height, &width, panel);

    WINDOW *from = procWindow != nullptr ? procWindow : activeWindow;
    FLD *anchor = row == 0 && col == 0 && from != nullptr
                      ? pr_fieldat(from, from->cursorRow, from->cursorCol)
                      : nullptr;
    // Its place counts from its owner; the pop-up layout keeps it on the
    // screen once it is no larger than the screen.
    pr_fitscreen(&height, &width);
    WINDOW *n = svc.MKWINDOW(height, width, nullptr, SIZEXIT, WS_POPUP);
    if (n == nullptr) {
        core_trace(4, RN_PROCESS, "NULL MKWINDOW");
        pr_nowindow(panel);
        return 1;
    }
    currentWindow = activeWindow = n;
    n->row = row;
    n->col = col;
    if (topWindow != nullptr && topWindow->owner != nullptr)
        topWindow = topWindow->owner;
    n->owner = topWindow;
    // Only the anchor's position is kept: the next layout of its window
    // releases the field itself.
    n->anchorField = anchor;
    if (anchor != nullptr)
        pr_anchorpos(from, anchor, n->owner, &n->anchorRow, &n->anchorCol);
    pr_buildpanel(panel);
    return 1;
}

u16 pr_actwindow(DMP *a) {
    core_trace(0x10, (s16)keyCode, "WINDOW");
    if (procPanel != nullptr) {
        procPanel->barSel[0] = 0;
        procPanel->singleSel = 0;
    }
    if (a->text == nullptr)
        return 1;
    s16 row, col, height, width;
    char panel[TOKBUF], text[TOKBUF], title[TOKBUF + 2];
    char *p = readPlace(a->text, &row, &col, &height, &width, panel);
    GETTEXT(p, text, 0, 0);
    std::snprintf(title, sizeof title, " %s ", text);
    bool help = std::strncmp(title + 1, "HELP", 4) == 0 ||
                std::strncmp(title + 1, "Help", 4) == 0;

    bool mfi = (modeFlags & MF_MFI) != 0, cua = (modeFlags & MF_CUA) != 0;
    pr_onscreen(&row, &col, &height, &width);
    WINDOW *n;
    if ((mfi || cua) && help) {
        n = svc.MKWINDOW(height, width, title, SIZEXIT, 0);
        if (n != nullptr) {
            n->row = row;
            n->col = col;
            n->winFlags |= mfi ? (u16)WS_POPUP : (u16)WF_HELPPOP;
            n->kind = WK_HELP;
        }
    } else if (mfi || cua) {
        if (mfi)
            pr_blanksel();
        n = svc.MKWINDOW(mfi ? 27 : 28, 82, title, SIZEXIT, 0);
        if (n != nullptr) {
            n->row = -2;
            n->col = -1;
        }
    } else {
        n = svc.MKWINDOW(height, width, title, SIZEXIT, 0);
        if (n != nullptr) {
            n->row = row;
            n->col = col;
            if (help) {
                n->winFlags |= WF_HELPPOP;
                n->kind = WK_HELP;
            }
        }
    }
    if (n == nullptr) {
        core_trace(4, RN_PROCESS, "NULL MKWINDOW");
        pr_nowindow(panel);
        return 1;
    }
    topWindow = currentWindow = activeWindow = n;
    pr_buildpanel(panel);
    return 1;
}
