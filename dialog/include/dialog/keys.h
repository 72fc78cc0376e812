// What the keys of the MFI presentation (process/mfikeys.cpp) share with
// the dialog's own key handling: the edit primitives of an input field,
// paging an array, and the keypad twin of a cursor-block key.
#pragma once

#include "core/records.h"
#include "service/winrec.h"

// ---- editing (dialog/dmedit.cpp) --------------------------------------------
// Readies an edit at the cursor: packed and right-aligned fields move it
// onto their text (the active window's cursor changes), NULs left of it
// in the text become blanks. The character under the cursor then, or null
// when the cursor is not on the field's text.
char *dm_editat(FLD *field, s16 firstCol, s16 lastCol);
// The characters after the cursor that an edit moves: up to the field's
// last column (lastCol) and its hidden part, never past its text; -1 when
// the cursor is not on the text. Changes nothing.
s16 dm_room(FLD *field, s16 lastCol);
// A character typed on the last character of a right-aligned field: true
// when it joined the text at its right end, shifting the text left (p is
// the character under the cursor); false, and nothing changed, otherwise.
// The caller draws.
bool dm_rightin(FLD *field, char *p, char c);

// ---- paging (dialog/dmscroll.cpp, dialog/dmpage.cpp) ------------------------
// Scrolls the field's array up to `times` steps in direction 'u', 'd',
// 'l' or 'r' (its scroll groups follow) and draws it once; returns the
// steps it moved. Changes the arrays' positions and the screen.
s16 dm_scroll(char direction, FLD *field, s32 times);
// The field of the window's first viewport that shows that viewport's
// newest array, or null: what paging scrolls when the cursor is on no
// array. Changes nothing.
FLD *dm_arrfld(WINDOW *w);

// A key of the separate cursor block acts as its keypad twin: that twin's
// code, any other key unchanged.
inline u16 dm_plain(u16 key) {
    return ((key & 0xFF) == 0xE0 && key > 0xFF) ? (u16)(key & 0xFF00) : key;
}
