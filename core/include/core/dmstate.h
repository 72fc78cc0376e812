// The dialog state: where the cursor is and where it goes, what the end of
// the cycle must redraw, and the pointer's state. The dialog writes it; the
// layout, the drawing and the removals read it or let go of its pointers.
#pragma once

#include "core/records.h"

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

// The pointer (dialog/dmmouse.cpp).
extern FLD *pointerField;
extern VPB *pointerViewport;
extern VPB *pressedViewport;
extern u16 mouseHit;
extern FLD *hotChoice;

// A new layout releases the display fields: the dialog state lets go of
// every field and viewport it points at.
void DMFORGET(void);
