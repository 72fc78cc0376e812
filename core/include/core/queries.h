// Field queries and hit tests: which viewport and which display field lie
// at a window position, what kind a field acts as, whether it takes the
// cursor or typed text, the number it answers to, whether it is selected,
// the exit-key test and the screen origin of a window position. None of
// them changes anything.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// The first viewport of window whose area holds (row, col), or null.
VPB *QVIEWPRT(WINDOW *window, s16 row, s16 col);
// The display field of currentWindow at (row, col), or null: the last one
// of the holding viewports' lists, a scroll-bar part or indicator at
// once, a selection entry with text over the choice it is anchored on;
// pull-down definitions are never hit.
FLD *QFIELD(s16 row, s16 col);
// The kind field acts as: an array cell's from its kind byte, 6 as 7, 5 as
// 7 in a list in multiple-choice mode and else as 4; -1 for null.
s16 QFLDTYPE(FLD *field);
// 1 when field can hold the cursor (an input field or a choice), else 0.
s16 QFLDSTOP(FLD *field);
// 1 when field takes typed text (kinds 0 to 3), else 0.
s16 QFLDINP(FLD *field);
// The number field answers to: an array cell's counts its array's scroll
// position; 0 for null.
s16 QFLDNUM(FLD *field);
// 1 when key is not 0 and in the zero-ended list, else 0.
s16 QKEYLIST(u16 key, const u16 *list);
// Adds the window's screen origin to a (row, col) pair in place; ends the
// program for a null window.
void ABSCOORD(WINDOW *window, s16 *row, s16 *col);
// The first display field of window, viewport by viewport, that carries
// field number number, or null (also for number 0).
FLD *FINDFLD(WINDOW *window, s16 number);
// 1 when the choice is selected: its group's selection word holds its
// element number, or its list cell carries the mark.
s16 QFLDSEL(FLD *field);
// Whether a field with ext (a list cell that acts as a multiple choice)
// carries the mark: its cell's kind byte, or its own type, is FK_MARKED.
bool core_marked(const FLD *f);
