// What the terminal shows beyond the model's cells: the shadow each window
// casts, and which windows lack the focus. Only a look: the cells keep
// their characters and codes.
#pragma once

#include "service/model.h"

enum : u8 { LK_SHADOW = 1, LK_IDLE = 2 };

// Fills look with the LK_* bits of every cell for the windows as they
// stand; changes nothing else.
void svc_looks_compute(u8 look[SCR_ROWS][SCR_COLS]);
// The code the terminal shows a cell of this code and look in.
u8 svc_look_code(u8 code, u8 look);
