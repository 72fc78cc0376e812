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
// The first call makes the main window (ending the program with code 76
// when the service has no room) and builds START into it; later calls
// bring it to the top. Either way it becomes the active, current and top
// window and is laid out.
void PROGMGR(void);

// ---- into the process (process/) --------------------------------------------
// Message types of POPUPMSG; in the MFI presentation a message's lines are
// fields of the kind its type names.
enum : s16 {
    MT_SYSTEM = FK_TEXT, MT_INFO = FK_INFOLINE, MT_WARN = FK_WARNLINE, MT_ACTION = FK_ACTLINE,
};
// MKPANERR: a panel error is told in a message pop-up.
// Opens a pop-up of message type type with text (or the library message
// it names) next to the field under the active window's cursor; the
// pop-up becomes the active and current window. Only beeps when the
// service has no room for it.
void POPUPMSG(s16 type, const char *text);
// MKPANERR: the faulty panel is removed from its window.
// Removes the active window's top panel (a pull-down open over it first)
// and brings back the panel below, laid out, with the cursor where it was;
// with no panel left, removes the window too when removeWindow is set.
// Returns 0. The order and the invariants are in process/rmdmflow.cpp.
s16 RMDMFLOW(s16 removeWindow);
// SIZEXIT and dm_unpull: a pull-down is a window of its own, and closing or
// rebuilding it removes that window.
// Removes window with everything hung on it and returns the window now on
// top (also activeWindow), or null. The order and the invariants are in
// process/rmwindow.cpp.
WINDOW *RMWINDOW(WINDOW *window);
// SIZEXIT: a message pop-up met in the window stack is laid out by the
// pop-up's own sizing.
// Places currentWindow, a pop-up: against its anchor or where it was put,
// moved back onto the screen. Changes its row, column and service flag.
void SIZEPOP(void);
// DIALMGR: F1 on a field with a help panel opens the help window.
// Opens a help window for field (or the default help), made the active,
// current and top window, with its panel laid out; a missing help panel is
// told in a message pop-up instead. Returns 0x0001: the dialog ends and
// the main loop turns to the window now on top.
u16 MKHELP(FLD *field);
// DMKEYS: in the MFI presentation every key goes to the MFI keys.
// Carries out key in the MFI presentation's terms and returns it
// unchanged. Changes the cursor, currentField, targetField, the redraw
// flags, the current field's text and selection, array positions, and
// the input-inhibited signal.
u16 MFIKEYS(u16 key);

// ---- into the dialog (dialog/) ------------------------------------------------
// CHARSRCH and VPNEXT: the search and the step to the next viewport move
// the cursor by the dialog's own navigation.
// The next field from field in direction ('u', 'd', 'l', 'r'; upper case
// takes field itself when it holds the cursor) that can hold the cursor:
// returned and made targetField. Null when there is none (targetField
// then falls back to currentField if both were set); field itself when an
// array scrolled under it. Arrays may scroll on the way.
FLD *GOTOFLD(char direction, FLD *field);
// CHARSRCH, MKPULLDN and SETANYFD: a found choice, the choice that opens a
// pull-down and a group with no selection are selected as the user's
// selection would be, with its redraw.
// Selects field: its group's word takes its element number, or a list
// cell gets its mark; the choice it replaces is redrawn. Sets redrawField;
// returns 1, or 0 for a null field.
s16 FLDSEL(FLD *field);

// ---- into the layout (layout/) ------------------------------------------------
// MKPANERR: the error editor is laid out once it is made, and the screen
// is repainted under the message of an error that ends the program.
// Lays out the window stack from the root of the active window's owner
// chain upward: releases and makes again every display field and layout
// array, rebuilds an open pull-down, places pop-ups, puts the cursor back
// on its field (or SETANYFD); sets redrawWindow. See layout/sizexit.cpp.
void SIZEXIT(void);
// Repaints the whole window stack from the bottom up. Returns 0; changes
// only the screen.
s16 WINRDRAW(void);
