// The parts of DMKEYS: the values every key works with, and the key groups
// kept in files of their own.
#pragma once

#include "dialog/dmcycle.h"

// The current field as the keys see it.
struct DMKEY {
    FLD *field;
    s16 type;        // QFLDTYPE
    bool choice;     // a choice-like field: the cursor never moves inside
    s16 firstRow, firstCol;
    s16 lastRow, lastCol;
};

// Text editing of an input field (dialog/dmedit.cpp); returns the key.
u16 DMEDIT(DMKEY *k, u16 key, bool remove);
// Readies an edit at the cursor: packed and right-aligned fields move it
// onto their text, NULs left of it become blanks. The character under the
// cursor then, or null when the cursor is not on the field's text.
char *DMEDITAT(FLD *field, s16 firstCol, s16 lastCol);
// The characters after the cursor that an edit moves: up to the field's
// last column (lastCol) and its hidden part, never past its text; -1 when
// the cursor is not on the text.
s16 DMROOM(FLD *field, s16 lastCol);
// Backspace on the last character of a right-aligned field: true when it
// was taken (dialog/dmedit.cpp).
bool DMRIGHTBS(DMKEY *k);
// A character typed there instead: true when it joined the text at its
// right end (p is the character under the cursor); the caller draws.
bool DMRIGHTIN(FLD *field, char *p, char c);
// Tab and Backtab (dialog/dmtab.cpp).
void DMTAB(DMKEY *k, bool forward);
// PgUp, PgDn, Ctrl+Home, Ctrl+End, and scrolling without a current field
// (dialog/dmpage.cpp).
void DMPAGE(DMKEY *k, bool down);
void DMEDGE(DMKEY *k, bool down);
u16 DMNOFLD(u16 key);
// The field of the window's first viewport that shows that viewport's
// newest array: what paging scrolls when the cursor is on no array.
FLD *DMARRFLD(WINDOW *w);

// A key of the separate cursor block acts as its keypad twin.
inline u16 DMPLAIN(u16 key) {
    return ((key & 0xFF) == 0xE0 && key > 0xFF) ? (u16)(key & 0xFF00) : key;
}
