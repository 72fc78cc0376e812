// The entry routine: start-up, the main window, and the main loop that
// hands the top window to PROCESS until no window is left.
#include "core/dmstate.h"
#include "core/event.h"
#include "core/svc.h"
#include "core/windows.h"
#include "process/process.h"
#include "service/cmdline.h"
#include "service/dos.h"
#include "startup/startup.h"

int main(int argc, char **argv) {
    // The platform reads the command line; the program reads none.
    svc_cmdline(argc, argv);
    s16 rc = st_startup();
    if (rc != 0)
        DOSEXIT(rc);
    PROGMGR();
    for (;;) {
        activeWindow = svc.TOPWIN(254, 255);
        if (!activeWindow)
            DOSEXIT(0);
        currentWindow = activeWindow;
        // The top window may have changed by the pointer (a window sent to
        // the back); owned windows take the newest top-level one as owner.
        topWindow = activeWindow->owner ? activeWindow->owner : activeWindow;
        activeWindow->winFlags &= (u16)~WF_SERVICE;
        redrawWindow = 1;
        PROCESS();
    }
}
