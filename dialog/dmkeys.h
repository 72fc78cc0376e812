// The parts of DMKEYS: the values every key works with, and the key groups
// kept in files of their own.
#pragma once

#include "core/records.h"

// The current field as the keys see it.
struct DMKEY {
    FLD *field;
    s16 type;        // QFLDTYPE
    bool choice;     // a choice-like field: the cursor never moves inside
    s16 firstRow, firstCol;
    s16 lastRow, lastCol;
};

// Text editing of an input field (dialog/dmedit.cpp); returns the key.
u16 dm_edit(DMKEY *k, u16 key, bool remove);
// Backspace on the last character of a right-aligned field: true when it
// was taken (dialog/dmedit.cpp).
bool dm_rightbs(DMKEY *k);
// Tab and Backtab (dialog/dmtab.cpp).
void dm_tab(DMKEY *k, bool forward);
// PgUp, PgDn, Ctrl+Home, Ctrl+End, and scrolling without a current field
// (dialog/dmpage.cpp).
void dm_page(DMKEY *k, bool down);
void dm_edge(DMKEY *k, bool down);
u16 dm_nofld(u16 key);

