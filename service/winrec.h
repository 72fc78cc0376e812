// The window record and the input event record.
//
// Both records are shared between the window service and the program. The
// service creates window records (MKWINDOW), keeps their stacking links and
// destroys them (DELWIN); the program reads and writes the public members
// directly and hangs its own data on them. The service treats dmfStack,
// viewports and anchorField as opaque pointers: it knows nothing of panels.
#pragma once

#include "service/types.h"

// winFlags bits
enum : u16 {
    WF_TEXTCURSOR = 0x0001, // the text cursor is shown in this window
    WF_MSGPOPUP = 0x0002,   // message pop-up
    WF_PULLDOWN = 0x0004,   // pull-down
    WF_CLOSEONEXIT = 0x0008, // closes on an exit key
    WF_POPLAYOUT = 0x0010,  // layout runs the pop-up placement afterwards
    WF_NOTITLE = 0x0020,    // pop-up: no title line, one more usable row
    WF_SERVICE = 0x0100,    // set by the service, cleared by the program
    WF_REFIT = 0x0400,      // the next layout only re-fits viewport widths
    WF_HELPPOP = 0x4000,    // pop-up panel or help window
};

// The MKWINDOW styles the program uses besides 0: the first winFlags.
enum : u16 {
    WS_POPUP = WF_POPLAYOUT | WF_NOTITLE,               // 0x30: pop-up panel
    WS_MSGPOPUP = WS_POPUP | WF_MSGPOPUP,               // 0x32: message pop-up
    WS_PULLDOWN = WS_POPUP | WF_PULLDOWN | WF_CLOSEONEXIT, // 0x3c: pull-down
};

struct WINDOW {
    WINDOW *below;       // older window in the stacking order (service)
    WINDOW *above;       // newer window (service)
    WINDOW *owner;       // top-level window this one belongs to, or null
    s16 row;             // frame corner; relative to owner when owned
    s16 col;
    s16 height;          // rows, frame and title line included
    s16 width;           // columns, frame included
    u16 winFlags;        // starts as the MKWINDOW style
    DMF *dmfStack;       // top of the panel stack
    s16 kind;            // colour class for MAPCOLOR
    s16 cursorRow;       // cursor inside the window (frame row = 0)
    s16 cursorCol;
    char title[32];      // NUL-terminated, at most 31 characters
    VPB *viewports;      // head of the viewport list
    s16 curField;        // number of the field holding the cursor
    s16 lastField;       // last ordinary field the cursor rested on
    FLD *anchorField;    // pop-up anchor; only ever compared with null
    // The anchor's position, kept when the pop-up is made: a new layout of
    // the window below releases the anchor field itself.
    s16 anchorRow;
    s16 anchorCol;
};

// eventFlags bits
enum : u16 {
    EV_MOVED = 0x0001,
    EV_PRESS = 0x0002,
    EV_RELEASE = 0x0004,
    EV_KEY = 0x0080,
    EV_DOUBLE = 0x0200,
    // One notch of the pointer's wheel, away from or towards the user.
    EV_WHEELUP = 0x0400,
    EV_WHEELDOWN = 0x0800,
};

// The input event record. Its members keep the order the service fills
// them in; pointers are native pointers.
struct INEVENT {
    u16 eventFlags;
    u16 keyCode;
    s16 pointerRow;          // cells, relative to activeWindow's frame corner
    s16 pointerCol;
    u16 buttonState;         // bit 0: button held
    s16 pointerY;            // pixels
    s16 pointerX;
    WINDOW *activeWindow;    // written by the program
    WINDOW *pointerWindow;   // topmost window under the pointer, or null
    s16 topWinRow;           // cells, relative to topWindow's frame corner
    s16 topWinCol;
    WINDOW *topWindow;       // written by the program
};
