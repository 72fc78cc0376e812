// The dialog manager and input: DIALMGR, GETINPUT and the response-time
// indicator, key and mouse handling, field navigation and selection. The
// dialog state and the field queries they share with the floors below live
// in core/dmstate.h and core/queries.h; GOTOFLD and FLDSEL, which the
// layout calls, in core/upcalls.h.
#pragma once

#include "core/upcalls.h"

// Runs the active window's dialog until an exit key of the list.
u16 DIALMGR(const u16 *exitKeys);

// ---- input (dialog/getinput.cpp, dialog/resptime.cpp) -----------------------
u16 GETINPUT(void);
void RESPTIME(void);

// ---- keys (dialog/dmkeys.cpp and the dm*.cpp it calls) ---------------------
u16 DMKEYS(u16 key);

// ---- mouse (dialog/dmmouse.cpp, dialog/mscrbar.cpp, dialog/clampptr.cpp) ----
u16 DMMOUSE(u16 *key);
void MSCRBAR(void);
void CLAMPPTR(s16 top, s16 left, s16 bottom, s16 right);

// ---- navigation and selection (dialog/gotofld.cpp, dialog/getnxtf.cpp,
//      dialog/fldsel.cpp) ------------------------------------------------------
FLD *GETNXTF(char direction, FLD *field);
s16 FLDDESEL(FLD *field);
