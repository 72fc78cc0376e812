// The dialog state: where the cursor is and where it goes, what the end of
// the cycle must redraw, and the pointer's state. The dialog writes it; the
// layout, the drawing and the removals read it or let go of its pointers.
//
// Every pointer the program keeps into fields and viewports from one call
// to the next is named in core/dmstate.cpp, once: the cursor's and the
// pointer's below, the fields of barChoiceTable and each window's
// anchorField. Whatever releases a field or a viewport calls
// core_fieldgoing or core_viewportgoing first.
#pragma once

#include <cstddef>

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

// While a pull-down is open (MFI), the other action-bar choices by their
// screen position. The position is what places the cursor: an entry
// outlives its field, whose pointer goes null when the field goes.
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
extern u16 mouseHit;            // MH_* of the last pointer event
enum : u16 {
    MH_FIELD = 0x0080,          // a field the cursor may rest on, or a system choice
    MH_SCROLL = 0x0100,         // a scroll-bar part or indicator
    MH_OUTSIDE = 0x0400,        // outside the active window
    MH_BARCHOICE = 0x0800,      // the action-bar choice under a pull-down
};
extern FLD *hotChoice;

// What a pop-up's anchorField holds once its field has gone: the pop-up
// stays anchored, at the position kept in anchorRow and anchorCol. A
// block of its own that nothing releases, so the pointer never dangles.
extern FLD core_anchorgone;

// A new layout releases the display fields, or the cursor leaves for
// another window: the dialog lets go of the cursor's fields and viewport
// and of the pointer's fields (the pointer's viewports stay, a press and
// its release are matched by them).
void core_forget(void);

// Field f is about to be released: every pointer at it is cleared (an
// anchorField becomes &core_anchorgone). Changes nothing else.
void core_fieldgoing(const FLD *f);
// The display fields of viewport vp are about to be released: each goes
// as by core_fieldgoing, and the cursor's viewport, if it is vp, is left
// for the next layout to find again.
void core_fieldsgoing(const VPB *vp);
// Viewport vp is about to be released: every pointer at it is cleared.
void core_viewportgoing(const VPB *vp);

// The name of the first pointer of the list above that points into the
// size bytes at block ("currentField", "anchorField" ...), or null when
// none does. Reads only the pointers.
const char *core_pointsinto(const void *block, size_t size);

// Calls fn(pointer, name) for every pointer of the list that is not null;
// the checkers use it. anchorField reads &core_anchorgone as it stands.
void core_eachpointer(void (*fn)(const void *pointer, bool isField,
                                 const char *name, void *ctx),
                      void *ctx);
