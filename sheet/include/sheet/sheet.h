// The spreadsheet engine: layout of a spreadsheet viewport and the formula
// evaluator.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// Lays out the spreadsheet viewport: rows used, or 0 without spreadsheet.
s16 SIZESSHT(WINDOW *window, VPB *viewport, s16 row, s16 rows);

// Evaluator state shared by the recursive calls.
extern char ssWork[SS_TEXT];  // copy of the formula
extern s16 ssPos;             // read position, 0..18
extern char *ssCells;         // the cell block

void SSCALC(FLD *field);
s32 SSPARSE(void);

// The display of a cell (text at cell byte 1): a label's text after its
// apostrophe, or a blank and the value in hundredths. Writes at most size
// bytes with the NUL into out; returns the length.
int ss_show(const char *cellText, char *out, int size);
