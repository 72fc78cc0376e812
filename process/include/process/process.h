// Action processing: PROCESS with its rule evaluation and actions, message
// pop-ups, help, window and panel removal, and the keys of the MFI
// presentation. POPUPMSG, SIZEPOP, MKHELP, RMWINDOW, RMDMFLOW and MFIKEYS
// are called from the floors below too, so core/upcalls.h declares them.
#pragma once

#include "core/upcalls.h"

// ---- PROCESS (process/process.cpp, process/actions.cpp) ---------------------
extern const u16 EXITKEYS[105];  // the 104 exit keys and the ending 0
extern u16 popupButton;          // selection word of message pop-up buttons
// Runs DIALMGR on the active window (the window below when it is a
// pull-down) and acts on the key it returns: a message pop-up's few keys,
// or the first rule of the window's top panel that holds, whose actions
// run; with no rule F1 opens help and any other key beeps. Goes on until
// Esc, F12 or 0x0001, or until the window or its panel has gone. Clears
// entryPending first; may change everything an action changes: windows,
// panels, the dialog state, files, the screen.
void PROCESS(void);

// :POPUP and :WINDOW (process/winacts.cpp): each opens the window of its
// action's text and builds the panel in it; returns the action key (1).
// The new window becomes the active and current one (a :WINDOW window the
// top one too); the acted-for panel's bar selection is cleared (:WINDOW
// clears its single selection too); with no room for the window a
// message tells so. The library tool's check opens the windows of the
// rules this way.
u16 pr_actpopup(DMP *a);
u16 pr_actwindow(DMP *a);

// ---- message pop-ups (process/popupmsg.cpp, process/sizepop.cpp) ------------
// What a pop-up shows of message member i of the library: a block from
// SYSALLOC that the caller owns, ended by NUL, with its lines split at
// line feeds; a message shows at most MSGLINES lines of at most MSGWIDTH
// characters. Reads the library file; changes nothing else.
char *pr_msgmember(int i);
enum { MSGLINES = 20, MSGWIDTH = 74 };

// ---- help (process/mkhelp.cpp) ----------------------------------------------
extern char DEFHELP[];           // shared default help names, never released
extern char MFIHELP[];
