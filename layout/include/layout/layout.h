// Window layout and drawing: SIZEXIT and the routines it calls, field
// drawing, the action bar and pull-downs, scrolling and viewports, and the
// character search. SIZEXIT and WINRDRAW are called from the panel parser
// too, so core/upcalls.h declares them.
//
// Drawing routines change only the screen (through the service table),
// never a record, unless they say so.
#pragma once

#include "core/upcalls.h"

// ---- layout (layout/sizexit.cpp) --------------------------------------------
// SIZEXIT is the layout callback of panel windows: it lays out the window
// stack from the root of the active window's owner chain upward.
//
// When rowsLeft is 0, joins field fieldNo of window and the field firstNo
// (fieldNo itself when firstNo is 0) into a cursor ring: the one's right
// and down neighbour is the other, the other's left and up the one.
// Returns the ring's first number. Ends the program when either field is
// missing.
s16 SETLINK(WINDOW *window, s16 fieldNo, s16 firstNo, s16 rowsLeft);

// ---- drawing (layout/drwfield.cpp, layout/drawflds.cpp, layout/winrdraw.cpp)
extern u16 repaintingNow;  // set while WINRDRAW repaints
// Set while a walk scrolls an array a step at a time: DOSCROLL then leaves
// the drawing to the end of the cycle (redrawFields), as in the MFI
// presentation, and the rows in between are never drawn.
extern u16 ly_scrollheld;
// Draws one display field of window (pull-down definitions, kinds 57, 58
// and 61, are never drawn). Returns 0.
s16 DRWFIELD(WINDOW *window, FLD *field);
// Draws the fields of window that pick(field, ctx) names so that they
// come out as a redraw of all fields would leave them: in the order
// DRAWFLDS draws them, each field that lies over one drawn before it drawn
// again after it, and with the spreadsheet's contents line the cell it
// names. ly_drawfield draws one field so.
void ly_drawsome(WINDOW *window, bool (*pick)(const FLD *field, const void *ctx),
                 const void *ctx);
void ly_drawfield(WINDOW *window, FLD *field);
// Draws every display field of currentWindow, viewport by viewport.
void DRAWFLDS(void);
// Makes fieldNo the active window's curField and redraws the fields that
// carry it or the number it replaces, as ly_drawsome draws them. Returns
// 0; changes curField.
s16 DRAWT1FS(s16 fieldNo);

// ---- action bar and pull-downs (layout/sizeaab.cpp, layout/sizecab.cpp,
//      layout/mkpulldn.cpp) ----------------------------------------------------
extern char selEntryBuf[3];  // the two-character "Selection ===> " entry
// Lays out the action bar of dmf in window's bar viewport, in at most rows
// rows (the choices wrap), with the undrawn pull-down definitions after
// each choice. Returns the rows used, 0 without a bar viewport. Changes
// the bar viewport's area and fields.
s16 SIZEAAB(WINDOW *window, DMF *dmf, s16 rows);
// Lays out the bottom lines of window: the function-key area's items and,
// in the MFI presentation with a selection-entry viewport (which no panel
// makes), the "Selection ===> " line (its entry blanked).
// Returns the rows used. Changes those viewports' areas and fields and
// selEntryBuf.
s16 SIZECAB(WINDOW *window, DMF *dmf);
// Opens the pull-down of action-bar choice choice of the active window: a
// new window, made active and current, with the items that follow the
// choice and the Enter and Cancel items. Returns the item the cursor goes
// to (the first, the last with openAtLast, or the cancel item), or null
// when the service has no room for the window. Changes the window stack,
// the active and current window, pressedViewport while the button is
// held, the selection words of the item groups it opens on and, in the
// MFI presentation, the first character of the number entry's text.
FLD *MKPULLDN(FLD *choice);

// ---- scrolling and viewports (layout/doscroll.cpp, layout/vpswitch.cpp,
//      layout/setanyfd.cpp, layout/rmfields.cpp) -------------------------------
// Moves field's array one step in direction 'u', 'd', 'l' or 'r' ('n'
// moves nothing and only redraws) and redraws the array's fields (cells,
// scroll bar, indicators, position lines) in currentWindow; in the MFI
// presentation or with ly_scrollheld it sets redrawFields instead.
// Returns 1 when it moved, else 0 (also for a field without array).
// Changes the array's top row, left column and top offset.
s16 DOSCROLL(char direction, FLD *field);
// F10: moves the active window's cursor from the body into the action bar
// and back. Changes the cursor, targetField and currentViewport.
void VPSWITCH(void);
// F6: moves the cursor to the next area of the active window with a
// usable field (currentViewport and targetField); the area it leaves has
// the field it left moved to the head of its list.
void VPNEXT(void);
// Puts window's cursor on a suitable field (the first usable one of the
// panel, else a bar or function-key item, else a text line): returns 1,
// or 0 with the cursor at 0, 0 when there is none. Changes the cursor and
// curField, and selects a spreadsheet group's cell when none is selected.
s16 SETANYFD(WINDOW *window);
// Releases the display fields of viewport (and the texts they own) after
// the dialog state has let go of them. Returns 0. The order and the
// invariants are in layout/rmfields.cpp.
s16 RMFIELDS(VPB *viewport);
// Releases the viewport's layout arrays: every array of its list that is
// not the aux of a logical list, text or spreadsheet field of dmf (those
// stay in the list). Returns 0. See layout/rmarrays.cpp.
s16 ly_rmarrays(VPB *viewport, DMF *dmf);

// ---- character search (layout/charsrch.cpp) ---------------------------------
// Where character key typed on field takes the cursor: sets targetField to
// the field it finds (a group member by number, a field of the area by
// mnemonic, number or accelerator, an accelerator anywhere, or the next
// choice by first letter; a group member is selected too, and the search
// may scroll a list on its way). Returns Enter when the found field is to
// be chosen at once, else key.
u16 CHARSRCH(u16 key, FLD *field);
