// GETINPUT: waits for the next event of interest. Presses and releases on
// the top window's frame and title line become window operations of the
// service, reported to the dialog as the pseudo key KEY_WINOP. The key goes
// back as the result; the event record keeps the service's.
//
// A message pop-up's frame does not resize it. Its areas are made once, to
// the size of its message, and its layout (SIZEPOP) only places it: a
// smaller frame would leave its lines and buttons outside the window. It
// becomes the top window when the window it was shown over goes (a
// panel's failure, its :QUIT); a press on its frame then reaches the
// dialog as a plain press, which finds no field there.
#include "core/dmstate.h"
#include "core/event.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "service/keycodes.h"

// Whether the last press inside the top window was on its title line: a
// release on the title icons acts only after such a press.
static u8 titlePress;

static void asWindowOp(u16 *key) {
    eventFlags = EV_KEY;
    *key = KEY_WINOP;
}

static void onPress(WINDOW *top, u16 *key) {
    s16 r = topWinRow, c = topWinCol, h = top->height, w = top->width;
    if (r < 0 || r >= h || c < 0 || c >= w)
        return;
    if (r == 1) {
        titlePress = 1;
        if (c >= 1 && c <= 3) {
            // The system-menu symbol: a key, and the press still counts.
            eventFlags |= EV_KEY;
            *key = KEY_SHIFT_ESC;
        } else if (c == 0 || (c >= 4 && c <= w - 8)) {
            svc.TBDRAG();
            asWindowOp(key);
        }
        return;
    }
    titlePress = 0;
    u16 edges = 0;
    if (r == 0)
        edges = 1;
    else if (r == h - 1)
        edges = 4;
    if (c == 0)
        edges |= 8;
    else if (c == w - 1)
        edges |= 2;
    if (edges && !(top->winFlags & WF_MSGPOPUP)) {
        svc.BORDRAG(edges);
        core_forget();
        asWindowOp(key);
    }
}

static void onRelease(WINDOW *top, u16 *key) {
    s16 c = topWinCol, w = top->width;
    if (!titlePress || topWinRow != 1 || c < 4 || c >= w - 1)
        return;
    if (c > w - 5) {
        svc.TBICONR();
        core_forget();
        asWindowOp(key);
    } else if (c >= w - 7) {
        svc.TBICONL();
        asWindowOp(key);
    }
}

void (*dm_waithook)(void);

u16 GETINPUT(void) {
    u16 key;
    modeFlags |= MF_WAITING;
    do {
        s16 lastRow = pointerRow, lastCol = pointerCol;
        if (dm_waithook)
            dm_waithook();
        svc.GETEVENT(&inputEvent, modeFlags);
        modeFlags &= (u16) ~(MF_WAITING | MF_INHIBIT);
        key = keyCode;

        WINDOW *top = topWindow;
        if (top && !(modeFlags & MF_CUA)) {
            if (eventFlags & EV_PRESS)
                onPress(top, &key);
            else if (eventFlags & EV_RELEASE)
                onRelease(top, &key);
        }
        if ((eventFlags & EV_MOVED) && pointerRow == lastRow &&
            pointerCol == lastCol)
            eventFlags &= (u16)~EV_MOVED;
    } while (eventFlags == 0);
    return key;
}
