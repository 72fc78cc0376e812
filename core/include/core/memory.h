// Memory blocks: every block of the program comes from SYSALLOC and goes
// back through SYSFREE.
#pragma once

#include "service/types.h"

extern s32 TOTALLOC;               // bytes held in guarded blocks
// A zero-filled block of size bytes; never null (out of memory ends the
// program). Guarded (mode flag 0x0400) it is counted in TOTALLOC.
void *SYSALLOC(u16 size);
// Releases a block; routine and code only appear in reports. Returns null.
// Ends the program for a null block and, guarded, for a foreign or
// overwritten block, or one that a pointer of the dialog state still
// points into.
void *SYSFREE(void *block, s16 routine, s16 code);
