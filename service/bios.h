// The stand-in for the two BIOS services the program uses directly: the
// text cursor of video page 0 (INT 10h AH=1, AH=2) and the keyboard's
// insert state (INT 16h AH=2). The window service shows the cursor where
// these put it.
#pragma once

#include "service/types.h"

// Cursor position on the screen (INT 10h AH=2).
void BIOSSETPOS(s16 row, s16 col);
// Cursor shape: start and end scan line (CH and CL of INT 10h AH=1); bit
// 0x20 of start hides the cursor, as the shape word 0x2000 does.
void BIOSSHAPE(u16 start, u16 end);
// Keyboard shift flags (INT 16h AH=2); bit 0x80 is the insert state.
u16 BIOSSHIFT(void);
