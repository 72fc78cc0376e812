// Window layout and drawing: SIZEXIT and the routines it calls, field
// drawing, the action bar and pull-downs, scrolling and viewports, and the
// character search. SIZEXIT and WINRDRAW are called from the panel parser
// too, so core/upcalls.h declares them.
#pragma once

#include "core/upcalls.h"

// ---- layout (layout/sizexit.cpp) --------------------------------------------
// SIZEXIT is the layout callback of panel windows: it lays out the window
// stack from the root of the active window's owner chain upward.
s16 SETLINK(WINDOW *window, s16 fieldNo, s16 firstNo, s16 rowsLeft);

// ---- drawing (layout/drwfield.cpp, layout/drawflds.cpp, layout/winrdraw.cpp)
extern u16 scrollingNow;   // set while DOSCROLL redraws
extern u16 repaintingNow;  // set while WINRDRAW repaints
s16 DRWFIELD(WINDOW *window, FLD *field);
void DRAWFLDS(void);
s16 DRAWT1FS(s16 fieldNo);

// ---- action bar and pull-downs (layout/sizeaab.cpp, layout/sizecab.cpp,
//      layout/mkpulldn.cpp) ----------------------------------------------------
extern char selEntryBuf[3];  // the two-character "Selection ===> " entry
s16 SIZEAAB(WINDOW *window, DMF *dmf, s16 rows);
s16 SIZECAB(WINDOW *window, DMF *dmf);
FLD *MKPULLDN(FLD *choice);

// ---- scrolling and viewports (layout/doscroll.cpp, layout/vpswitch.cpp,
//      layout/setanyfd.cpp, layout/rmfields.cpp) -------------------------------
s16 DOSCROLL(char direction, FLD *field);
void VPSWITCH(void);
void VPNEXT(void);
s16 SETANYFD(WINDOW *window);
s16 RMFIELDS(VPB *viewport);
// Releases the viewport's layout arrays: every array of its list that is
// not the aux of a logical list, text or spreadsheet field of dmf.
s16 RMARRAYS(VPB *viewport, DMF *dmf);

// ---- character search (layout/charsrch.cpp) ---------------------------------
u16 CHARSRCH(u16 key, FLD *field);
