// SIZEPOP: the placement of message pop-ups and pop-up panel windows: on
// the row below their anchor field, or where they were put, and always
// moved back onto the 80 x 24 screen.
#include "core/fatal.h"
#include "core/modes.h"
#include "core/windows.h"
#include "process/process.h"

void SIZEPOP(void) {
    WINDOW *x = currentWindow;
    if (x == nullptr)
        core_fatal(RN_POPUPMSG, ER_NULL, 0, 0, "SIZEPOP");

    s16 baseRow = 0, baseCol = 0;
    if (x->owner != nullptr) {
        baseRow = x->owner->row;
        baseCol = x->owner->col;
    }

    bool anchored = x->anchorField != nullptr;
    s16 r, c;
    if (anchored) {
        r = (s16)(x->anchorRow + 1);
        c = x->anchorCol;
    } else if ((modeFlags & MF_MFI) && x->row == 0 && x->col == 0 &&
               x->below != nullptr) {
        r = x->below->cursorRow;
        c = x->below->cursorCol;
    } else {
        r = x->row;
        c = x->col;
    }

    // A place outside its owner is left alone, as long as the window can be
    // seen there; one off the screen is brought back like any other.
    bool onScreen = baseRow + r >= 0 && baseRow + r + x->height <= 24 &&
                    baseCol + c >= 0 && baseCol + c + x->width <= 80;
    if (!(modeFlags & MF_MFI) && x->owner != nullptr &&
        (x->owner->height < r || x->owner->width < c) && onScreen)
        return;

    x->winFlags &= (u16)~WF_SERVICE;

    if (baseRow + r + x->height > 24) {
        if (anchored)
            r = (s16)(r - (x->height + 1));
        else
            r = (s16)(24 - baseRow - x->height);
    }
    if (baseRow + r < 0)
        r = (s16)-baseRow;

    if (baseCol + c + x->width > 80) {
        if (anchored) {
            c = (s16)(x->anchorCol - x->width);
            if (baseCol + c < 0)
                c = (s16)(80 - baseCol - x->width);
        } else {
            c = (s16)(80 - baseCol - x->width);
        }
    }
    if (baseCol + c < 0)
        c = (s16)-baseCol;

    x->row = r;
    x->col = c;
}
