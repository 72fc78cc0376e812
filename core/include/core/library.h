// The panel library directory: the file stays open and the readers seek
// into it for each member.
#pragma once

#include <cstdio>

#include "service/types.h"

enum { LIBENTRIES = 283 };
extern FILE *libFile;              // null when opening failed
extern s16 libCount;               // the count word as read
extern u32 libOffset[LIBENTRIES];  // file offset of each member
extern u16 libLength[LIBENTRIES];  // low 16 bits of each member's size
extern char *libName[LIBENTRIES];  // "NAME.EXT", SYSALLOC blocks
// Opens RERIZUD.PAN and loads its directory into the arrays above (the
// names as new blocks): 0, or 12 when the file is missing or its entry
// count is not LIBENTRIES.
s16 core_libload(void);
// The same for a library file of another name (the library tool).
s16 core_libopen(const char *path);
// Closes the library and frees its names; the arrays read as no library.
void core_libclose(void);
// Index of the first member named exactly name, or -1. Changes nothing.
int core_libfind(const char *name);
