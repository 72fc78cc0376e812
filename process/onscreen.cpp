// Where a window with its own geometry may lie: nowhere but on the 25 x 80
// screen. A window the user cannot see would still take every key, so one
// larger than the screen is made as large as the screen, and one off it is
// moved back until its frame and title line are on it.
#include "prlocal.h"

enum { SCREENROWS = 25, SCREENCOLS = 80 };

static s16 within(s16 v, s16 size, s16 room) {
    if (v + size > room)
        v = (s16)(room - size);
    return v < 0 ? (s16)0 : v;
}

void pr_fitscreen(s16 *height, s16 *width) {
    if (*height > SCREENROWS)
        *height = SCREENROWS;
    if (*width > SCREENCOLS)
        *width = SCREENCOLS;
}

void pr_onscreen(s16 *row, s16 *col, s16 *height, s16 *width) {
    pr_fitscreen(height, width);
    *row = within(*row, *height, SCREENROWS);
    *col = within(*col, *width, SCREENCOLS);
}
