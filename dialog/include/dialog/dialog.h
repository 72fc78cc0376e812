// The dialog manager and input: DIALMGR, GETINPUT and the response-time
// indicator, key and mouse handling, field navigation and selection. The
// dialog state and the field queries they share with the floors below live
// in core/dmstate.h and core/queries.h; GOTOFLD and FLDSEL, which the
// layout calls, in core/upcalls.h.
//
// "The dialog state" below is core/dmstate.h; every routine works on the
// active window as it stands when the routine runs.
#pragma once

#include "core/upcalls.h"

// Runs the active window's dialog, one event a cycle, until a cycle ends
// on a key of exitKeys (zero-ended) or no window is left. Returns that key
// (0x0001 when there is no active window at the start) and leaves it in
// the event record's keyCode, the only place the program writes it. May
// change anything a key, a click or a pull-down changes: the dialog state,
// windows' cursors and current fields, selection words, field texts,
// array positions, the window stack (pull-downs, help) and the screen.
u16 DIALMGR(const u16 *exitKeys);

// ---- input (dialog/getinput.cpp, dialog/resptime.cpp) -----------------------
// Waits for an event of interest (never a move inside one cell) and
// returns its key: the service's, or 0x1C00 for the system-menu symbol,
// or 0x0001 when a press or release on the top window's frame or title
// became a window operation (then eventFlags is 0x0080). Changes the event
// record (the service fills it), the waiting bits of the mode flags, and
// after a resize the dialog state (core_forget) and the layout the service
// ran.
u16 GETINPUT(void);
// Called by GETINPUT just before each wait, when the screen stands as the
// user is to see it; null in the program. The redraw test repaints the
// stack from scratch here and holds it against what the cycles drew.
extern void (*dm_waithook)(void);
// MFI presentation only: shows "System-Inhibited" on row 24 for 18 ticks
// and clears it again; mode flag 0x0100 is set meanwhile. Nothing else.
void RESPTIME(void);

// ---- keys (dialog/dmkeys.cpp and the dm*.cpp it calls) ---------------------
// Carries out one key the dialog did not keep (in the MFI presentation
// through MFIKEYS) and returns the key the dialog goes on with: usually
// key, Enter when the key chose a field, 0 when it was used up. May change
// the cursor, targetField and the redraw flags, the current field's text,
// its arrays' positions, selections, and the screen.
u16 DMKEYS(u16 key);

// ---- mouse (dialog/dmmouse.cpp, dialog/mscrbar.cpp, dialog/clampptr.cpp) ----
// The pointer event in the event record, as the dialog acts on it: the
// field under the pointer becomes the target, a click that acts as a key
// replaces *key (and sets eventFlags 0x0080), a held scroll-bar part
// scrolls, a press on another window activates it (key 0x0001). Returns
// the hit bits (also in mouseHit). Changes the pointer's and the cursor's
// dialog state, the hot choice's look, the active and top window and the
// window stack (a pull-down left for another window goes).
u16 DMMOUSE(u16 *key);
// A press on a scroll-bar part or "More:" indicator of pointerField:
// scrolls its array while the button is held (waiting for events of its
// own), or drags the slider and drops it. Changes the array's position,
// the event record, targetField and redrawFields.
void MSCRBAR(void);
// Moves the pointer back into the pixel box when it left it (pointerY,
// pointerX and the service's pointer). Nothing else.
void CLAMPPTR(s16 top, s16 left, s16 bottom, s16 right);

// ---- navigation and selection (dialog/gotofld.cpp, dialog/getnxtf.cpp,
//      dialog/fldsel.cpp) ------------------------------------------------------
// The neighbour of field in direction 'u', 'd', 'l' or 'r' (by its
// neighbour number, in the active window or its owner), null when it has
// none. A field without number gives its list successor. At an array's
// edge the array scrolls instead and field itself comes back, null when it
// could not scroll; then the array's scroll groups follow and
// redrawFields is set. Ends the program for a null field or an unknown
// direction.
FLD *GETNXTF(char direction, FLD *field);
// Clears field's selection: its group's word when it holds the field's
// element number, or a list cell's mark and count (the list falls back to
// single choice when the count reaches 0). Sets redrawField; returns 1,
// or 0 for a null field.
s16 FLDDESEL(FLD *field);
