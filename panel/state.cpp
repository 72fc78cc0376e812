// The panel parser's globals: the line counter, the error editor's file
// name and guard, the last panel error, the shared spreadsheet labels and
// the watcher.
#include "panel/panel.h"

u16 lineCounter;
char errEditName[14] = "xxxxxxxx.xxx ";
u16 savedLine;
u8 editorGuard;
s16 panelErrCode;
char *rowLabels;
char *colLabels;
const PANWATCH *panWatch;
