// The words the program and the service pass each other, bit by bit: the
// mode flags word, the shift state, the button state, the edges BORDRAG
// drags, and the cursor shape that hides the cursor. The window-record and
// event-record bits are in service/winrec.h.
#pragma once

#include "service/types.h"

// Mode flags word: handed to the program at binding; the program passes it
// (with the two wait bits) to each GETEVENT.
constexpr u16 MODE_ROW8 = 0x0001;      // character rows of 8 pixels instead of 14
constexpr u16 MODE_MFI = 0x0002;       // the MFI presentation
constexpr u16 MODE_LOWCURSOR = 0x0004; // the underline cursor at 12..13; no pixel lines on fields
constexpr u16 MODE_CHARMARKS = 0x0008; // marks drawn as characters instead of pixel lines
constexpr u16 MODE_FULLHELP = 0x0010;  // every help window covers the screen
constexpr u16 MODE_INHIBIT = 0x0100;   // input inhibited for this event wait
constexpr u16 MODE_CUA = 0x0200;       // full-screen main window; no frame operations
constexpr u16 MODE_GUARD = 0x0400;     // guarded memory blocks
constexpr u16 MODE_ERREDIT = 0x0800;   // panel errors open the panel error editor
constexpr u16 MODE_BIGTEXT = 0x1000;   // larger constant-text areas
constexpr u16 MODE_WAITING = 0x8000;   // the program waits for an event

// GETSHIFT and the BIOS keyboard flags.
constexpr u16 SHIFT_INSERT = 0x0080;   // insert state on

// buttonState of the input event record.
constexpr u16 BUTTON_HELD = 0x0001;

// Edges of BORDRAG.
constexpr u16 EDGE_TOP = 0x0001, EDGE_RIGHT = 0x0002, EDGE_BOTTOM = 0x0004,
              EDGE_LEFT = 0x0008, EDGE_ALL = 0x000F;

// Cursor shape: this bit of the start line hides the cursor, in either byte
// of the shape word (CH = 0x20 as BIOSSHAPE takes it, CX = 0x2000 as the
// program writes it).
constexpr u16 SHAPE_HIDDEN = 0x2020;
