// The calls that run up the floors. Each is a step the behaviour itself
// asks of a lower floor: the routine lives where its work belongs, and the
// caller below needs it in the middle of its own. These declarations are
// the only ones a floor may use of a floor above it; the folders that
// define them include this header instead of declaring them again.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// ---- into the roof (startup/progmgr.cpp) ----------------------------------
// PROCESS: after a :SYSTEM command the main window is selected again, as
// start-up selected it.
void PROGMGR(void);

// ---- into the process (process/) --------------------------------------------
// Message types of POPUPMSG.
enum : s16 { MT_SYSTEM = 23, MT_INFO = 27, MT_WARN = 28, MT_ACTION = 29 };
// MKPANERR: a panel error is told in a message pop-up.
void POPUPMSG(s16 type, const char *text);
// MKPANERR: the faulty panel is removed from its window.
s16 RMDMFLOW(s16 removeWindow);
// SIZEXIT and DMUNPULL: a pull-down is a window of its own, and closing or
// rebuilding it removes that window.
WINDOW *RMWINDOW(WINDOW *window);
// SIZEXIT: a message pop-up met in the window stack is laid out by the
// pop-up's own sizing.
void SIZEPOP(void);
// DIALMGR: F1 on a field with a help panel opens the help window and
// returns the key that closed it.
u16 MKHELP(FLD *field);
// DMKEYS: in the MFI presentation every key goes to the MFI keys.
u16 MFIKEYS(u16 key);

// ---- into the dialog (dialog/) ------------------------------------------------
// CHARSRCH and VPNEXT: the search and the step to the next viewport move
// the cursor by the dialog's own navigation.
FLD *GOTOFLD(char direction, FLD *field);
// CHARSRCH, MKPULLDN and SETANYFD: a found choice, the choice that opens a
// pull-down and a group with no selection are selected as the user's
// selection would be, with its redraw.
s16 FLDSEL(FLD *field);

// ---- into the layout (layout/) ------------------------------------------------
// MKPANERR: the error editor is laid out once it is made, and the screen
// is repainted under the message of an error that ends the program.
void SIZEXIT(void);
s16 WINRDRAW(void);
