// The spreadsheet engine: layout of a spreadsheet viewport and the formula
// evaluator.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// Lays out the spreadsheet viewport from window row row in at most rows
// rows: the contents line, the column letters and row numbers, the grid
// and its scroll bars, made with the guarded constructors, at the scroll
// position the panel's section array keeps. Returns the rows it took (the
// rows offered, or 0 without a spreadsheet); with no room for a grid row
// nothing is shown. Changes the viewport's area, fields and arrays. Ends
// the program when the window has no viewport that could give the rows.
s16 SIZESSHT(WINDOW *window, VPB *viewport, s16 row, s16 rows);

// Evaluator state shared by the recursive calls.
extern char ssWork[SS_TEXT];  // copy of the formula
extern s16 ssPos;             // read position, 0..18
extern char *ssCells;         // the cell block

// Computes the value of the cell grid field field shows (a label's is 0)
// and stores it in the cell; does nothing for a field that shows no cell
// of a spreadsheet block. Changes the cell's value and the evaluator
// state.
void SSCALC(FLD *field);
// The value of the formula in ssWork from ssPos on, left to right, up to
// its end or a ")" (which it leaves for the caller); cells outside the
// sheet count 0, a division by 0 gives 0. Changes ssPos only.
s32 SSPARSE(void);

// The display of a cell (text at cell byte 1): a label's text after its
// apostrophe, or a blank and the value in hundredths. Writes at most size
// bytes with the NUL into out; returns the length.
int ss_show(const char *cellText, char *out, int size);
