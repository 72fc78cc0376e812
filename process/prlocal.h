// What the files of action processing share among themselves: the release
// of one panel's blocks, the window and panel PROCESS acts for (so that an
// action can tell whether an earlier one removed them), and small helpers.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// The window and the top panel PROCESS acts for. RMWINDOW and the panel
// release clear them when they remove that window or panel, so that the
// actions of one rule never touch a freed window or panel (a freed record's
// address may come back for a new one within the same action list).
extern WINDOW *procWindow;
extern DMF *procPanel;

// SYSFREE site codes of a caller of pr_rmpanel.
struct RMCODES {
    s16 name, text, array, help, field, ruleText, rule, viewport, dmf;
};

// Releases a panel and the viewports that show it: each viewport's display
// fields and layout arrays first, then the panel's name, logical fields
// (text, section array, own help name), rules and the DMF block, then the
// viewport blocks. dmf may be null (pull-downs, message pop-ups).
void pr_rmpanel(DMF *dmf, VPB *viewports, s16 routine, const RMCODES *codes);

// The field under (row, col) of window w (QFIELD works on currentWindow).
FLD *pr_fieldat(WINDOW *w, s16 row, s16 col);

// The position of a field of window w counted from the corner of window
// owner (or from the screen when owner is null).
void pr_anchorpos(WINDOW *w, const FLD *f, WINDOW *owner, s16 *row, s16 *col);

// A window's geometry made to fit the 25 x 80 screen: no larger than it
// (pr_fitscreen), and for a window placed from the screen's corner, moved
// so that all of it lies on the screen (pr_onscreen). Sizes of 0 or less
// are left as they are: no window is opened for them.
void pr_fitscreen(s16 *height, s16 *width);
void pr_onscreen(s16 *row, s16 *col, s16 *height, s16 *width);

// Blanks the selection entry fields (32004) of the active window.
void pr_blanksel(void);

// Releases the text of message pop-up w (routine, code as for SYSFREE).
// Its first line starts the buffer; found by position, since VPNEXT may
// have moved another line to the head of the list.
void pr_freemsgtext(WINDOW *w, s16 routine, s16 code);

// The rule evaluation of PROCESS over panel d of window w: sets *matched
// when a rule holds and returns its first action (null when it has none).
DMP *pr_evalrules(DMF *d, u16 key, WINDOW *w, bool *matched);

// Carries out the actions from rule first on; returns the action key.
u16 pr_runactions(DMP *first, u16 key);
