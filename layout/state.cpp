// Drawing state: the repaint flag, the held scroll drawing, the extent of
// the field drawn last, and the entry buffer of the "Selection ===> " line.
#include "layout/layout.h"
#include "lylocal.h"

u16 ly_scrollheld;
LYEXTENT ly_drawn;
u16 repaintingNow;
char selEntryBuf[3] = "  ";
