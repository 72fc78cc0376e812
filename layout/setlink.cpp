// SETLINK: joins the last placed field of a layout and the first one into a
// cursor ring when the rows have run out.
#include "core/fatal.h"
#include "core/queries.h"
#include "layout/layout.h"

s16 SETLINK(WINDOW *window, s16 fieldNo, s16 firstNo, s16 rowsLeft) {
    s16 first = firstNo != 0 ? firstNo : fieldNo;
    FLD *field = FINDFLD(window, fieldNo);
    FLD *head = FINDFLD(window, first);
    if (field == nullptr || head == nullptr)
        core_fatal(RN_SIZEXIT, ER_NULL, (u16)fieldNo, (u16)firstNo, "SETLINK");
    if (rowsLeft == 0) {
        field->rightNo = field->downNo = first;
        head->leftNo = head->upNo = fieldNo;
    }
    return first;
}
