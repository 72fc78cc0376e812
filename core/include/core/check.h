// Record checkers: the invariants the panel machinery keeps between its
// steps, read over the records as they stand. They run around MKPANEL,
// SIZEXIT and the removals (RMWINDOW, RMDMFLOW, RMFIELDS, ly_rmarrays) in
// builds with RZ_CHECKS (the test builds) and, at run time, under mode flag
// 0x0400; a fault ends the program through the fatal report. RMFIELDS and
// ly_rmarrays check only their viewport: a panel removal calls them on
// viewports it has already taken off their window.
//
// Each checker changes nothing and returns null when its records hold,
// else a short text naming the first fault it found (valid until the next
// checker runs).
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// A list of fields, display or logical: every block says "FLD", the head
// has no prev, each field's next has it as prev, and the list ends.
const char *core_checkring(const FLD *head);

// An array: its eye-catcher, its geometry (sizes not negative, a cell of
// at least one byte, the first visible row and column within the data),
// and the offset of its first visible cell, which with every visible cell
// after it lies inside its data of (rows + extraRows) x (cols + extraCols)
// cells; with the display fields of vp that show its cells (aux), each
// read inside that data too.
const char *core_checkarray(const ARR *a, const VPB *vp);

// A viewport: its eye-catcher, a size not negative, its field list, each
// display field's top left cell inside the viewport's area, and its
// arrays. With w, the area lies inside the window (a pull-down's may reach
// one row beyond it, the bar line its cursor starts on); saved viewports
// (of a panel further down the stack) are checked without it, since the
// window may have been resized since they were laid out.
const char *core_checkviewport(const VPB *vp, const WINDOW *w);

// A window: its viewport list (links as for fields), each viewport, and
// every panel of its stack with its logical fields and saved viewports.
const char *core_checkwindow(const WINDOW *w);

// The pointers of the dialog state (core/dmstate.h) point at live blocks:
// fields of a viewport or a panel of a window of the stack, viewports of a
// window or saved by one of its panels (an anchorField may be
// &core_anchorgone).
const char *core_checkpointers(void);

// Whether the checkers run: always with RZ_CHECKS, else under 0x0400.
bool core_checking(void);

// Where a check runs; the report's first value.
enum : u16 {
    CK_ENTRY = 1,
    CK_EXIT = 2,
    // The exit of a layout, the one point where the viewports are held
    // against their windows: before it a panel's viewports stand where its
    // text defined them (MKPANEL, and MKPANERR removing a panel it could
    // not finish), and the service may have resized a window.
    CK_LAIDOUT = 3,
};

// Runs every checker over every window of the stack when core_checking();
// a fault is reported as error 16 (corrupted control block) under routine,
// with where and the fault's text. Returns only when every record holds.
void core_check(u16 routine, u16 where);
// The same for one viewport alone (core_checkviewport without its window).
void core_checkvp(u16 routine, u16 where, const VPB *vp);
