// Test access to the window service: re-binding the headless backend from
// a script held in memory, and reading the screen model. Used only by the
// unit tests and the tools; the program never calls these.
#pragma once

#include <string>

#include "service/svctab.h"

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

// Drops every window and all state, then binds the headless backend with
// the given script text and mode flags word, and fills the table as
// SVCINT10 does. Returns 0 (or non-zero when the script cannot be used).
int SVCTESTBIND(SVCTAB *table, const char *script, u16 mode);

// The screen model.
const SVCCELL *SVCCELLAT(int row, int col);
// Row of the screen as a dump shows it: 80 cells as UTF-8.
std::string SVCROWTEXT(int row);
// The whole current screen as a dump writes it, header line included.
std::string SVCDUMPTEXT(void);
// BEEP calls since binding.
unsigned SVCBEEPCOUNT(void);
