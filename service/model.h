// The screen model: 25 rows by 80 columns of cells, each with its byte, the
// attribute code the program passed, the kind of the window it belongs to
// and the marks the pixel operations left on it. Both backends show it and
// the dumps print it; the unit tests read it through service/testing.h.
#pragma once

#include "service/types.h"

enum { SCR_ROWS = 25, SCR_COLS = 80 };

// Attribute codes of the service's own drawing. The program's codes stay
// below 0x80.
enum : u8 {
    SC_INSIDE = 0x00,   // window inside, cleared screen
    SC_FRAME = 0x80,    // window frame
    SC_TITLE = 0x81,    // title line and title text
    SC_ICON = 0x82,     // system-menu symbol and the two title-line icons
    SC_BRAND = 0x83,    // the program's name on the opening screen
    SC_BUTTON = 0x84,   // push buttons of the opening screen
    SC_INHIBIT = 0x85,  // the input-inhibited indicator
    // How the terminal shows the frame, the title line and its icons of a
    // window that does not have the focus; never stored in the model.
    SC_IDLEFRAME = 0x86,
    SC_IDLETITLE = 0x87,
    SC_IDLEICON = 0x88,
};

// Window kind of cells that belong to no window (cleared screen, status
// texts written over the windows).
enum { KIND_DESK = -1 };

// Cell decorations left by the pixel operations.
enum : u16 {
    CM_UNDERLINE = 0x0001, // HLINE on a cell's bottom pixel row (mnemonics, entry lines)
    CM_OVERLINE = 0x0002,  // HLINE on a cell's top pixel row (box tops)
    CM_LEFTBAR = 0x0004,   // VLINE on a cell's left edge
    CM_RIGHTBAR = 0x0008,  // VLINE on a cell's right edge
    CM_MIDLINE = 0x0010,   // HLINE through the middle of a cell (separators)
    CM_SLIDER = 0x0020,    // slider lines inside a cell
    CM_CURSOR = 0x0040,    // FILLRECT: the cursor rectangle
    CM_OUTLINE = 0x0080,   // XORBOX outline (toggled)
};

struct SVCCELL {
    u8 ch;       // character byte
    u8 code;     // attribute code the program passed
    s16 kind;    // kind of the window the cell belongs to
    u16 marks;   // CM_* decorations
};

struct SVCMODEL {
    SVCCELL cell[SCR_ROWS][SCR_COLS];
    u32 dirty;           // a bit for each row its writers changed since the last present
    u16 sliderRows[SCR_ROWS][SCR_COLS]; // pixel rows of a cell filled by slider lines
    u8 opening;          // the opening screen is up; the first repaint clears it
    WINDOW *lastDrawn;   // the window drawn into last: pixel operations clip to it
    // The input-inhibited indicator: the cells it covers while it is up.
    u8 inhibitUp;
    SVCCELL inhibitSaved[SCR_COLS];
};

// Stores a character in a cell on the screen: code and kind as given,
// marks cleared. Changes only that cell.
void svc_put(int row, int col, u8 ch, u8 code, s16 kind);
// True when the screen cell lies inside w's frame and no window above w
// covers it.
bool svc_visible(const WINDOW *w, int row, int col);
// Blanks every cell (desk, no marks) and forgets the inhibit indicator.
void svc_clear(void);
// Clears the opening screen before the program's first repaint; does
// nothing once it is gone.
void svc_open_clear(void);
