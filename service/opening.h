// The opening screen the model shows from binding until the program's
// first repaint.
#pragma once

// Draws it into the model; the first drawing of the program clears it.
void svc_opening_show(void);
// The word of its Enter button, where the focus is while it shows.
enum { OPEN_ENTER_ROW = 23, OPEN_ENTER_COL = 30 };
