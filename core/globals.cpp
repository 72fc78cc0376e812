// The process-wide globals of start-up and the main loop, the service
// table and the input event record.
#include "core/event.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"

u16 modeFlags;
u16 secondWord;
s16 rowHeight = 14;
const char *helpLabel = " F1=Help";
const char *cancelLabel = " Esc=Cancel";
const char *moreLabel = "More:";
const char *enterLabel = " Enter";
u8 commandRan;
s16 mainRow = 4, mainCol = 15, mainHeight = 16, mainWidth = 50;

WINDOW *mainWindow;
WINDOW *currentWindow;

SVCTAB svc;
INEVENT inputEvent;
