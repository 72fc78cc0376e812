// The program's own windows: the main window, the window the queries and
// constructors work on, and the main window's geometry.
#pragma once

#include "service/types.h"
#include "service/winrec.h"

extern WINDOW *mainWindow;
extern WINDOW *currentWindow;
extern s16 mainRow, mainCol, mainHeight, mainWidth;
extern u8 commandRan;      // a :SYSTEM command ran; PROCESS re-selects main
