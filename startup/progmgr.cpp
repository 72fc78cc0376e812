// PROGMGR: creates the main window with the panel START on its first call,
// and re-selects the main window on later calls (after a command ran).
// st_mkmainwin gives the window its form; the library tool's check lays panels
// out in the same one.
#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "service/dos.h"
#include "startup/startup.h"

WINDOW *st_mkmainwin(void) {
    WINDOW *w;
    if (modeFlags & MF_MFI) {
        w = svc.MKWINDOW(27, 82, "Start a Program", SIZEXIT, 0);
    } else if (modeFlags & MF_CUA) {
        mainHeight = 28;
        mainWidth = 82;
        w = svc.MKWINDOW(mainHeight, mainWidth, "COMMON USER ACCESS", SIZEXIT, 0);
    } else {
        w = svc.MKWINDOW(mainHeight, mainWidth, "START A PROGRAM", SIZEXIT, 0);
    }
    if (w) {
        bool full = (modeFlags & (MF_MFI | MF_CUA)) != 0;
        w->row = full ? -2 : mainRow;
        w->col = full ? -1 : mainCol;
    }
    return w;
}

void PROGMGR(void) {
    core_trace(1, RN_PROGMGR, nullptr);
    if (!mainWindow) {
        WINDOW *w = st_mkmainwin();
        if (!w)
            DOSEXIT(76);
        mainWindow = topWindow = currentWindow = activeWindow = w;
        MKPANEL("START");
    } else {
        activeWindow = svc.SELWIN(mainWindow);
        topWindow = currentWindow = mainWindow;
    }
    SIZEXIT();
    core_trace(2, RN_PROGMGR, nullptr);
}
