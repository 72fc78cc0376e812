// Field queries and hit tests: which viewport and which display field lie
// at a window position, what kind a field acts as, whether it takes the
// cursor or typed text, the number it answers to, whether it is selected,
// the exit-key test and the screen origin of a window position. None of
// them changes anything.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

VPB *QVIEWPRT(WINDOW *window, s16 row, s16 col);
FLD *QFIELD(s16 row, s16 col);          // in currentWindow
s16 QFLDTYPE(FLD *field);
s16 QFLDSTOP(FLD *field);
s16 QFLDINP(FLD *field);
s16 QFLDNUM(FLD *field);
s16 QKEYLIST(u16 key, const u16 *list);
// Adds the window's screen origin to a (row, col) pair in place.
void ABSCOORD(WINDOW *window, s16 *row, s16 *col);
// The display field of a window that carries a field number.
FLD *FINDFLD(WINDOW *window, s16 number);
// 1 when the choice is selected: its group's selection word holds its
// element number, or its list cell carries the mark.
s16 QFLDSEL(FLD *field);
// Whether a field with ext (a list cell that acts as a multiple choice)
// carries the mark: its cell's kind byte, or its own type, is 6.
bool core_marked(const FLD *f);
