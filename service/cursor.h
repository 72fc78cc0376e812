// Where the service shows the text cursor.
#pragma once

// The screen cell of the visible text cursor (in the active window when
// it asks for it with winFlags 0x0001, else where the BIOS put it) and
// whether it is a block; false when the cursor is off or off the screen.
bool svc_cursor_at(int *row, int *col, bool *block);
// The cell that has the focus: the active window's cursor cell, shown or
// not, where screen readers and Braille displays look; false when there
// is no active window or the cell lies off the screen.
bool svc_cursor_focus(int *row, int *col);
