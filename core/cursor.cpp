// The program's own text cursor on video page 0: position, and a shape
// that shows the insert state (block while inserting, underline otherwise).
#include "core/cursor.h"
#include "core/modes.h"
#include "service/bios.h"
#include "service/flags.h"

void SETCURS(s16 row, s16 col) {
    BIOSSETPOS(row, col);
    if ((modeFlags & MF_MFI) || !(BIOSSHIFT() & SHIFT_INSERT)) {
        if (modeFlags & MF_LOWCURSOR)
            BIOSSHAPE(12, 13);
        else
            BIOSSHAPE(6, 7);
    } else {
        BIOSSHAPE(0, (modeFlags & MF_ROW8) ? 7 : 13);
    }
}

void HIDECURS(void) {
    BIOSSHAPE(SHAPE_HIDDEN & 0x00FF, 0); // the start line's hiding bit, as CH
}
