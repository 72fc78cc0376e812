// CLAMPPTR: keeps the pointer inside a pixel box while a scroll-bar part
// is held.
#include "core/event.h"
#include "core/svc.h"
#include "dialog/dialog.h"

void CLAMPPTR(s16 top, s16 left, s16 bottom, s16 right) {
    bool out = false;
    if (pointerY < top) {
        pointerY = top;
        out = true;
    } else if (pointerY > bottom) {
        pointerY = bottom;
        out = true;
    }
    if (pointerX < left) {
        pointerX = left;
        out = true;
    } else if (pointerX > right) {
        pointerX = right;
        out = true;
    }
    if (out)
        svc.SETPTR(0, pointerY, pointerX);
}
