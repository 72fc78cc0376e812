// Where an input field's characters live, and how many of them there are.
// Every text position the dialog computes from the cursor goes through
// these, so that no key can read or write outside a field's text. None of
// them changes anything.
#pragma once

#include "core/records.h"

// The first character of the field's text (row 0, scroll offset 0) and, in
// *room, the number of characters it holds, visible and hidden. Null (room
// 0) when the field has no text or its cell lies outside its array.
char *core_fldtext(FLD *field, s16 *room);

// The character under the window position (row, col) of the field, taking
// the field's scroll offset into account; null when that lies outside the
// field's text. *index receives its index in the text.
char *core_fldchar(FLD *field, s16 row, s16 col, s16 *index);

// The text a field shows, as the choice search and :IFDATA compare it:
// array cells from their array's top offset, past the kind byte.
inline const char *core_fldshown(const FLD *f) {
    if (f->text == nullptr)
        return "";
    return f->aux != nullptr ? f->text + f->aux->topOffset : f->text;
}
