// Action processing: PROCESS with its rule evaluation and actions, message
// pop-ups, help, window and panel removal, and the keys of the MFI
// presentation.
#pragma once

#include "panel/records.h"
#include "service/winrec.h"

// ---- PROCESS (process/process.cpp, process/actions.cpp) ---------------------
extern const u16 EXITKEYS[105];  // the 104 exit keys and the ending 0
extern u16 popupButton;          // selection word of message pop-up buttons
void PROCESS(void);

// ---- message pop-ups (process/popupmsg.cpp, process/sizepop.cpp) ------------
enum : s16 { MT_SYSTEM = 23, MT_INFO = 27, MT_WARN = 28, MT_ACTION = 29 };
void POPUPMSG(s16 type, const char *text);
// What a pop-up shows of message member i of the library: a block from
// SYSALLOC, ended by NUL, with its lines split at line feeds; a message
// shows at most MSGLINES lines of at most MSGWIDTH characters.
char *msgMember(int i);
enum { MSGLINES = 20, MSGWIDTH = 74 };
void SIZEPOP(void);

// ---- help (process/mkhelp.cpp) ----------------------------------------------
extern char DEFHELP[];           // shared default help names, never released
extern char MFIHELP[];
u16 MKHELP(FLD *field);

// ---- removal (process/rmwindow.cpp, process/rmdmflow.cpp) -------------------
WINDOW *RMWINDOW(WINDOW *window);
s16 RMDMFLOW(s16 removeWindow);

// ---- MFI keys (process/mfikeys.cpp) -----------------------------------------
u16 MFIKEYS(u16 key);
