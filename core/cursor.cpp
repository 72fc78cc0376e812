// The program's own text cursor on video page 0: position, and a shape
// that shows the insert state (block while inserting, underline otherwise).
#include "core/cursor.h"
#include "core/modes.h"
#include "service/bios.h"

void SETCURS(s16 row, s16 col) {
    BIOSSETPOS(row, col);
    if ((modeFlags & MF_MFI) || !(BIOSSHIFT() & 0x80)) {
        if (modeFlags & MF_LOWCURSOR)
            BIOSSHAPE(12, 13);
        else
            BIOSSHAPE(6, 7);
    } else {
        BIOSSHAPE(0, (modeFlags & MF_ROW8) ? 7 : 13);
    }
}

void HIDECURS(void) {
    BIOSSHAPE(0x20, 0x00);
}
