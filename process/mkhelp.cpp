// MKHELP: opens a help window, a small top-level window titled "HELP" next
// to the field it explains (or to the right of the active window, or over
// the whole screen under mode flag 0x0010), showing the field's help panel
// or the default one.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"

// Width from the name's 7th and 8th characters (PANEL245 is 45 wide).
static s16 helpWidth(const char *name) {
    if (std::strlen(name) < 8)
        return 35;
    char a = name[6], b = name[7];
    if (a >= '3' && a <= '8' && std::isdigit((unsigned char)b))
        return (s16)((a - '0') * 10 + (b - '0'));
    return 35;
}

static bool inStack(const WINDOW *w) {
    for (WINDOW *x = svc.TOPWIN(254, 255); x != nullptr; x = x->below)
        if (x == w)
            return true;
    return false;
}

u16 MKHELP(FLD *field) {
    core_trace(1, RN_MKHELP, nullptr);
    WINDOW *from = activeWindow;
    const char *name = field != nullptr && field->help != nullptr ? field->help
                       : (modeFlags & MF_MFI)                    ? MFIHELP
                                                                 : DEFHELP;
    core_trace(0x10, (s16)keyCode, name);

    s16 row, col, height, width;
    if (modeFlags & MF_FULLHELP) {
        row = -2, col = -1, height = 27, width = 82;
    } else {
        WINDOW *a = activeWindow;
        row = col = 0;
        if (a != nullptr)
            ABSCOORD(a, &row, &col);
        if (field != nullptr) {
            row = (s16)(row + field->row + 1);
            col = (s16)(col + field->col);
        } else if (a != nullptr) {
            col = (s16)(col + a->width);
        }
        height = 10;
        width = helpWidth(name);
        if (width > 80)
            width = 80; // a name may ask for up to 89 columns

        if (row + 10 > 24)
            row = field != nullptr ? (s16)(row - 11) : (s16)14;
        if (row < 0)
            row = 0;
        if (col + width > 80)
            col = (s16)(80 - width);
        if (col < 0)
            col = 0;
    }

    u16 style = (modeFlags & MF_MFI) ? WS_POPUP : 0;
    WINDOW *w = svc.MKWINDOW(height, width, "HELP", SIZEXIT, style);
    if (w == nullptr) {
        core_trace(4, RN_MKHELP, "NULL MKWINDOW");
        POPUPMSG(MT_WARN, "The help window could not be opened");
        core_trace(2, RN_MKHELP, nullptr);
        return 1;
    }
    if (!(modeFlags & MF_MFI))
        w->winFlags = WF_HELPPOP;
    activeWindow = topWindow = currentWindow = w;
    w->row = row;
    w->col = col;
    w->kind = WK_HELP;

    if (MKPANEL(name) == 0) {
        SIZEXIT();
    } else {
        // The report has removed the faulty help panel together with its
        // window (its only panel) and left the error's message, or the
        // error editor, on top: that is what the user must read, so it
        // stays, and this message, which names the file, comes over it.
        // It opens at the field help was asked for, as the error's did.
        // Cut so that the message stays within its 74 columns; no line end,
        // which would show in the pop-up's title.
        if (from != nullptr && inStack(from))
            activeWindow = currentWindow = from;
        char text[80];
        std::snprintf(text, sizeof text, "Help panel file %.54s.UIA", name);
        POPUPMSG(MT_INFO, text);
    }
    core_trace(2, RN_MKHELP, nullptr);
    return 1;
}
