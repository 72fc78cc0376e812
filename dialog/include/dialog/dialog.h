// The dialog manager and input: DIALMGR and its dialog state, GETINPUT and
// the response-time indicator, key and mouse handling, field queries and
// hit tests, field navigation and selection.
#pragma once

#include "panel/records.h"
#include "service/winrec.h"

// ---- dialog state (dialog/state.cpp; the loop in dialog/dialmgr.cpp) --------
extern FLD *currentField;      // display field holding the cursor
extern FLD *targetField;       // where the cursor goes at the end of the cycle
extern VPB *currentViewport;   // viewport under the cursor
extern u16 redrawWindow;       // repaint the window stack
extern u16 redrawFields;       // redraw all fields of the active window
extern u16 redrawField;        // redraw the current field
extern u16 openAtLast;         // the opening pull-down starts on its last choice
extern u16 keyFromButton;      // Enter on a function-key choice became its key
extern u16 entryPending;       // a selection entry matched no choice
extern s16 keyAreaMode;        // 2 long, 1 short, 0 no function-key area

struct BARCHOICE {
    s16 row;                   // screen position; row 0, col 0 ends the table
    s16 col;
    FLD *field;
};
extern BARCHOICE barChoiceTable[10];

// Runs the active window's dialog until an exit key of the list.
u16 DIALMGR(const u16 *exitKeys);

// ---- input (dialog/getinput.cpp, dialog/resptime.cpp) -----------------------
void GETINPUT(void);
void RESPTIME(void);

// ---- keys (dialog/dmkeys.cpp and the dm*.cpp it calls) ---------------------
u16 DMKEYS(u16 key);

// ---- mouse (dialog/dmmouse.cpp, dialog/mscrbar.cpp, dialog/clampptr.cpp) ----
extern FLD *pointerField;
extern VPB *pointerViewport;
extern VPB *pressedViewport;
extern u16 mouseHit;
extern FLD *hotChoice;
u16 DMMOUSE(void);
void MSCRBAR(void);
void CLAMPPTR(s16 top, s16 left, s16 bottom, s16 right);

// ---- queries (dialog/queries.cpp) -------------------------------------------
VPB *QVIEWPRT(WINDOW *window, s16 row, s16 col);
FLD *QFIELD(s16 row, s16 col);          // in currentWindow
s16 QFLDTYPE(FLD *field);
s16 QFLDSTOP(FLD *field);
s16 QFLDINP(FLD *field);
s16 QFLDNUM(FLD *field);
s16 QKEYLIST(u16 key, const u16 *list);
// Adds the window's screen origin to a (row, col) pair in place.
void ABSCOORD(WINDOW *window, s16 *row, s16 *col);

// ---- navigation and selection (dialog/gotofld.cpp, dialog/getnxtf.cpp,
//      dialog/findfld.cpp, dialog/fldsel.cpp) --------------------------------
FLD *GOTOFLD(char direction, FLD *field);
FLD *GETNXTF(char direction, FLD *field);
FLD *FINDFLD(WINDOW *window, s16 number);
s16 FLDSEL(FLD *field);
s16 FLDDESEL(FLD *field);
s16 QFLDSEL(FLD *field);
