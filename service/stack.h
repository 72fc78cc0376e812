// The window stack: the window records the service made, linked from the
// oldest (bottom) to the newest (top), and what only the service keeps
// about each.
#pragma once

#include "service/svctab.h"

// A window record with the service's own part.
struct SVCWIN {
    WINDOW w;          // first, so that a WINDOW * is an SVCWIN *
    LAYOUTFN layout;   // the program's layout callback, or null
    u8 maximised;      // TBICONR made it full screen; saved* hold the old place
    s16 savedRow, savedCol, savedHeight, savedWidth;
};

struct SVCSTACK {
    WINDOW *bottom, *top;
};

// True when w is a window of the stack (null is not).
bool svc_win_alive(const WINDOW *w);
// The absolute screen cell of w's frame corner (owner position added).
void svc_win_abs(const WINDOW *w, int *row, int *col);
// The topmost window whose frame holds the screen cell, or null.
WINDOW *svc_win_at(int row, int col);
// Moves w with the windows it owns, in their own order, to the top
// (toTop) or to the bottom of the stack. w must be alive.
void svc_win_restack(WINDOW *w, bool toTop);
// Frees every window and forgets the pointers to them.
void svc_win_drop_all(void);
