// The start-up routine: binds the window service, takes over its mode
// flags, loads the panel library directory and holds the opening screen
// until the user accepts (Enter) or cancels it (Esc, F12).
#include "core/event.h"
#include "core/library.h"
#include "core/modes.h"
#include "core/svc.h"
#include "service/dos.h"
#include "service/keycodes.h"
#include "startup/startup.h"

// Pixel columns of the opening screen's Enter/Cancel hit area on row 23.
enum { HIT_LEFT = 180, HIT_SPLIT = 342, HIT_RIGHT = 483 };

s16 st_startup(void) {
    if (SVCBIND() != 0) {
        DOSPRINT("Error 11\n");
        return 11;
    }
    if (modeFlags & MF_MFI)
        cancelLabel = " F12=Cancel";
    if (modeFlags & MF_ROW8)
        rowHeight = 8;

    s16 error = core_libload();
    svc.SHOWPTR();
    svc.BEEP();
    if (error != 0) {
        DOSPRINT("Error %d\n", error);
        svc.BEEP();
    }

    for (;;) {
        if (modeFlags & MF_MFI)
            modeFlags |= MF_WAITING;
        svc.GETEVENT(&inputEvent, modeFlags);
        modeFlags &= (u16)~MF_WAITING;

        // The event record's key is the dialog's to write: the opening
        // screen reads it into a key of its own.
        u16 key = keyCode;
        if ((eventFlags & EV_PRESS) && pointerY >= 23 * rowHeight &&
            pointerY < 24 * rowHeight && pointerX > HIT_LEFT &&
            pointerX < HIT_RIGHT)
            key = pointerX <= HIT_SPLIT ? KEY_ENTER : KEY_ESC;

        if (key == KEY_ESC || key == KEY_F12)
            return 1;
        if (key == KEY_LINEFEED)
            key = KEY_ENTER;
        if (key == KEY_ENTER)
            return error;
    }
}
