// Drawing state: the scrolling and repaint flags, and the entry buffer of
// the "Selection ===> " line.
#include "layout/layout.h"

u16 scrollingNow;
u16 repaintingNow;
char selEntryBuf[3] = "  ";
