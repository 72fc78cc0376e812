// MSCRBAR: a press on a scroll-bar part or a "More:" indicator scrolls its
// array while the button is held; on the shaft the slider is dragged and
// dropped.
#include "core/dmstate.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "dialog/keys.h"
#include "service/flags.h"
#include "dmcycle.h"

// One step of a held part: false ends the hold.
static bool act(s16 type, FLD *part, ARR *a) {
    s16 times = 1;
    char dir;
    switch (type) {
    case FK_MOREUP: case FK_UPARROW: dir = 'u'; break;
    case FK_MOREDOWN: case FK_DOWNARROW: dir = 'd'; break;
    case FK_MORERIGHT: case FK_RIGHTARROW: dir = 'r'; break;
    case FK_MORELEFT: case FK_LEFTARROW: dir = 'l'; break;
    case FK_MOREPGRIGHT: dir = 'r'; times = a->cols; break;
    case FK_MOREPGLEFT: dir = 'l'; times = a->cols; break;
    // A page moves one row less than the array shows, so one row of the old page stays in view.
    case FK_PAGEUP: dir = 'u'; times = a->rows - 1; break;
    case FK_PAGEDOWN: dir = 'd'; times = a->rows - 1; break;
    case FK_VSHAFT: case FK_HSHAFT: return true;
    default: return false;
    }
    // A one-row array gives a page of 0 steps, which dm_scroll would answer with 0: equal to
    // times, so the hold would go on without moving.
    if (times < 1)
        times = 1;
    // The hold goes on only while every step moved.
    return dm_scroll(dir, part, times) == times;
}

struct SLIDER {
    s16 s, h, y0, y1;   // slider and shaft rows, pointer limits in pixels
    s16 y, x;           // where the outline is drawn
};

// Drawn by XOR, so a second call with the same position erases the first; y and x may change only
// between such a pair.
static void outline(const SLIDER &sl) {
    svc.XORBOX(sl.y, sl.x, (s16)(sl.s * rowHeight), 16);
}

void MSCRBAR(void) {
    FLD *part = pointerField;
    if (!(eventFlags & EV_PRESS) || !part || !part->aux)
        return;
    s16 type = part->type;
    ARR *a = part->aux;
    WINDOW *w = activeWindow;
    WINDOW *o = w->owner;
    svc.HIDEPTR();

    // Limits equal to the press position pin the pointer to the pressed part; only the vertical
    // shaft widens them.
    s16 top = pointerY, left = pointerX, bottom = pointerY, right = pointerX;
    SLIDER sl{};
    if (type == FK_VSHAFT) {
        pointerX = (s16)((part->col + w->col + (o ? o->col : 0)) * 8 + 8);
        sl.h = part->height;
        // The slider takes the visible share of the shaft: height 10 with 30 extra rows gives 100
        // / 40 = 2 rows. Without extra rows it fills the shaft.
        s32 s = (s32)sl.h * sl.h / ((s32)a->extraRows + sl.h);
        sl.s = (s16)(s < 1 ? 1 : s);
        // The pointer holds the slider by its middle, so its limits lie half a slider inside the
        // shaft's ends.
        sl.y0 = (s16)((part->row + w->row + (o ? o->row : 0)) * rowHeight +
                      sl.s * rowHeight / 2);
        sl.y1 = (s16)(sl.y0 + (sl.h - sl.s) * rowHeight);
        if (pointerY < sl.y0)
            pointerY = sl.y0;
        if (pointerY > sl.y1)
            pointerY = sl.y1;
        top = sl.y0;
        bottom = sl.y1;
        left = right = pointerX;
        sl.y = (s16)(pointerY - sl.s * rowHeight / 2);
        sl.x = (s16)(pointerX - 8);
        outline(sl);
    }
    CLAMPPTR(top, left, bottom, right);
    svc.SHOWPTR();

    s16 lastY = pointerY, lastX = pointerX;
    // The part acts before the first wait, so a press scrolls at once; a step cut short at the
    // array's end stops the hold.
    while ((buttonState & BUTTON_HELD) && act(type, part, a)) {
        if (type == FK_VSHAFT && (pointerX != lastX || pointerY != lastY)) {
            outline(sl);
            sl.y = (s16)(sl.y + pointerY - lastY);
            sl.x = (s16)(sl.x + pointerX - lastX);
            outline(sl);
        }
        lastY = pointerY;
        lastX = pointerX;
        svc.GETEVENT(&inputEvent, modeFlags);
        CLAMPPTR(top, left, bottom, right);
    }

    if (type == FK_VSHAFT) {
        outline(sl);
        // A full-length slider has no travel, and the division below would be by zero.
        if (QVIEWPRT(w, pointerRow, pointerCol) && sl.s < sl.h) {
            // With 128 pixels of travel and 30 extra rows, a drop 64 pixels below y0 gives row 15.
            s32 row = (s32)(pointerY - sl.y0) * a->extraRows /
                      ((s32)(sl.h - sl.s) * rowHeight);
            if (row < 0)
                row = 0;
            if (row > a->extraRows)
                row = a->extraRows;
            a->topRow = (s16)row;
            core_settop(a);
            if (a->colGroup != 0 || a->rowGroup != 0)
                dm_groups(a);
        }
    }
    dm_curwin();
    targetField = QFIELD(w->cursorRow, w->cursorCol);
    redrawFields = 1;
    // The pointer gets the whole screen back.
    CLAMPPTR(0, 0, (s16)(25 * rowHeight - 1), 639);
}
