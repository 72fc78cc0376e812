// Memory blocks: every block of the program comes from SYSALLOC and goes
// back through SYSFREE.
#pragma once

#include "service/types.h"

extern s32 TOTALLOC;               // bytes held in guarded blocks
// A zero-filled block of size bytes; never null.
void *SYSALLOC(u16 size);
// Releases a block; routine and code only appear in reports. Returns null.
void *SYSFREE(void *block, s16 routine, s16 code);
