// WINRDRAW: repaints the whole window stack from the bottom up: each
// window's frame and inside, its decorations, then its fields.
#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"

s16 WINRDRAW(void) {
    core_trace(1, RN_WINRDRAW, nullptr);
    WINDOW *keep = currentWindow;
    svc.HIDEPTR();
    svc.CLRSCRN();
    WINDOW *w = activeWindow != nullptr ? activeWindow : currentWindow;
    while (w != nullptr && w->below != nullptr)
        w = w->below;
    repaintingNow = 1;
    for (; w != nullptr; w = w->above) {
        currentWindow = w;
        svc.PAINTWIN(w);
        if (w->width <= 80 &&
            (!(modeFlags & MF_MFI) || (w->winFlags & (WF_NOTITLE | WF_HELPPOP))))
            svc.WINDECOR(w, 0);
        DRAWFLDS();
    }
    repaintingNow = 0;
    currentWindow = keep; // the walk only borrows it
    svc.SHOWPTR();
    core_trace(2, RN_WINRDRAW, nullptr);
    return 0;
}
