// The constructors of the control blocks (panel/fldblock.cpp,
// panel/viewport.cpp), and their guarded forms (panel/place.cpp), which the
// layouts of the window and of the spreadsheet use.
//
// Each returns the block it made, zero-filled but for what it sets, with
// its eye-catcher, appended (or pushed) to the list named; they change
// nothing else. The plain constructors end the program when there is no
// window, panel or viewport to put the block in.
#pragma once

#include "core/records.h"

// New DMF pushed on the active window, with a copy of a name of up to 8
// characters; it remembers the field under the cursor and its offset, and
// takes over the window's viewports as its saved ones (the window has none
// then).
DMF *MKDMFLOW(const char *name);
// New logical field appended to the current window's top DMF, with a copy
// of text and its length as width.
FLD *MKDMFLD(s16 type, const char *text);
// First logical field of the current window's top DMF with that number, or
// null. Changes nothing.
FLD *FINDDMFD(s16 number);
// New display field in the viewport of the current window that holds
// (row, col); text, link and help are stored as given.
FLD *MKFIELD(char *text, s16 row, s16 col, s16 height, s16 width, s16 type,
             s16 *link, u16 flags, s16 fieldNo, s16 rightNo, s16 leftNo,
             s16 upNo, s16 downNo, char *help);
FLD *MKTEXTFD(s16 row, s16 col, s16 width, s16 type, char *text);
FLD *MKLOCFLD(s16 row, s16 col, s16 width, s16 type, ARR *aux);
FLD *MKVSBAR(s16 row, s16 col, s16 width, s16 height, ARR *aux);
FLD *MKHSBAR(s16 row, s16 col, s16 cellWidth, s16 width, ARR *aux);
// New viewport appended to the active window's list.
VPB *MKVIEWPT(s16 row, s16 col, s16 height, s16 width, u16 vpFlags,
              s16 word6, s16 word7);
// New array pushed on the viewport that holds (row, col), with one display
// field per visible cell appended to it; in the MFI presentation a list's
// first array also gets its selection entry field (a logical field).
ARR *MKARRAY(char *data, s16 row, s16 col, s16 cellWidth, s16 stride,
             s16 rows, s16 cols, s16 extraRows, s16 extraCols, s16 *link,
             u16 flags, s16 firstNo, char *help, s16 colGroup, s16 rowGroup,
             s16 selection, s16 leftWrap, s16 rightWrap);

// ---- guarded constructors (panel/place.cpp) ---------------------------------
// The plain constructors end the program when no viewport holds a field's
// cell, which is right for internal faults but must never follow from what
// a panel holds: a layout makes its fields through these.

// Flags copied from a logical field never carry the text-ownership mark:
// flags without it.
u16 pn_flags(u16 flags);

// True when (row, col) lies in vp and a constructor would put a field
// there into vp (no viewport before it in the current window's list holds
// the cell). Changes nothing.
bool pn_inside(VPB *vp, s16 row, s16 col);

// The constructors, guarded: nothing is made (null) when the cell is not
// in vp or the width is not positive.
FLD *pn_field(VPB *vp, char *text, s16 row, s16 col, s16 height, s16 width,
              s16 type, s16 *link, u16 flags, s16 fieldNo, s16 rightNo,
              s16 leftNo, s16 upNo, s16 downNo, char *help);
FLD *pn_text(VPB *vp, s16 row, s16 col, s16 width, s16 type, const char *text);
FLD *pn_loc(VPB *vp, s16 row, s16 col, s16 width, s16 type, ARR *aux);
FLD *pn_vsbar(VPB *vp, s16 row, s16 col, s16 width, s16 height, ARR *aux);
FLD *pn_hsbar(VPB *vp, s16 row, s16 col, s16 cellWidth, s16 width, ARR *aux);
// MKARRAY, made only when every visible row of its first and last column
// lies in vp; null otherwise.
ARR *pn_array(VPB *vp, char *data, s16 row, s16 col, s16 cellWidth, s16 stride,
              s16 rows, s16 cols, s16 extraRows, s16 extraCols, s16 *link,
              u16 flags, s16 firstNo, char *help, s16 colGroup, s16 rowGroup,
              s16 selection);
