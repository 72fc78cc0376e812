// The program's text cursor through the BIOS: position, and a shape that
// shows the insert state.
#pragma once

#include "service/types.h"

// Puts the cursor at screen (row, col), shaped by the insert state and the
// mode flags. Changes only the BIOS cursor.
void SETCURS(s16 row, s16 col);
// Hides the cursor (its shape). Changes only the BIOS cursor.
void HIDECURS(void);
