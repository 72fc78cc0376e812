// DOSCROLL: moves the visible part of an array by one row or column. The
// display fields stay where they are; the array's first visible cell
// moves, and every cell field then shows the data that far on. What is
// drawn again is the array's own fields: its cells, its scroll bar, its
// "More:" indicators and position lines; nothing else shows its place.
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"

static bool showsArray(const FLD *f, const void *ar) {
    return f->aux == ar;
}

s16 DOSCROLL(char direction, FLD *field) {
    core_trace(1, RN_DOSCROLL, nullptr);
    if (field == nullptr || field->aux == nullptr) {
        core_trace(2, RN_DOSCROLL, nullptr);
        return 0;
    }
    ARR *ar = field->aux;
    bool moved = false;
    switch (direction) {
    case 'r':
        if (ar->leftCol < ar->extraCols) {
            ar->leftCol++;
            moved = true;
        }
        break;
    case 'l':
        if (ar->leftCol > 0) {
            ar->leftCol--;
            moved = true;
        }
        break;
    case 'u':
        if (ar->topRow > 0) {
            ar->topRow--;
            moved = true;
        }
        break;
    case 'd':
        if (ar->topRow < ar->extraRows) {
            ar->topRow++;
            moved = true;
        }
        break;
    default:
        moved = true; // a refresh
        break;
    }
    if (moved) {
        svc.HIDEPTR();
        core_settop(ar);
        if ((modeFlags & MF_MFI) || ly_scrollheld) {
            redrawFields = 1;
        } else {
            ly_drawsome(currentWindow, showsArray, ar);
        }
        svc.SHOWPTR();
    }
    core_trace(2, RN_DOSCROLL, nullptr);
    return moved ? 1 : 0;
}
