// The program's own windows: the main window, the window the queries and
// constructors work on, and the main window's geometry.
#pragma once

#include "service/types.h"
#include "service/winrec.h"

// Window kinds: the colour class MAPCOLOR draws a window's codes in.
enum : s16 { WK_PLAIN = 0, WK_HELP = 3, WK_INFO = 4, WK_WARN = 5, WK_ACTION = 6 };

extern WINDOW *mainWindow;
extern WINDOW *currentWindow;
extern s16 mainRow, mainCol, mainHeight, mainWidth;
extern u8 commandRan;      // a :SYSTEM command ran; PROCESS re-selects main
