// Drawing state: the repaint flag, the held scroll drawing, and the entry
// buffer of the "Selection ===> " line.
#include "layout/layout.h"

u16 ly_scrollheld;
u16 repaintingNow;
char selEntryBuf[3] = "  ";
