// The spreadsheet engine: layout of a spreadsheet viewport and the formula
// evaluator.
#pragma once

#include "panel/records.h"
#include "service/winrec.h"

// Cell geometry of the spreadsheet cell block.
enum {
    SS_ROWS = 99,
    SS_COLS = 26,
    SS_CELL = 24,             // bytes per cell
    SS_TEXT = 18,             // text bytes at cell byte 1
    SS_VALUE = 19,            // 32-bit value at cell byte 19
    SS_BLOCK = SS_ROWS * SS_COLS * SS_CELL,
};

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
