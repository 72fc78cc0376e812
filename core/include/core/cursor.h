// The program's text cursor through the BIOS: position, and a shape that
// shows the insert state.
#pragma once

#include "service/types.h"

void SETCURS(s16 row, s16 col);
void HIDECURS(void);
