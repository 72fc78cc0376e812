// Scrolling an array by several rows or columns at once. The same as
// DOSCROLL repeated until it stops, but the array is drawn once: the rows
// in between would only be drawn to be drawn over. Arrays of its scroll
// groups come along.
#include "dialog/keys.h"
#include "layout/layout.h"
#include "dmcycle.h"

s16 dm_scroll(char direction, FLD *field, s32 times) {
    ARR *a = field ? field->aux : nullptr;
    if (!a || times <= 0)
        return 0;
    bool across = direction == 'l' || direction == 'r';
    s32 at = across ? a->leftCol : a->topRow;
    s32 last = across ? a->extraCols : a->extraRows;
    s32 to = (direction == 'u' || direction == 'l') ? at - times : at + times;
    if (to < 0)
        to = 0;
    if (to > last)
        to = last;
    if (to == at)
        return 0;
    if (across)
        a->leftCol = (s16)to;
    else
        a->topRow = (s16)to;
    DOSCROLL('n', field);
    // The headings of a table follow its body, as they do a step at a time.
    if (a->colGroup != 0 || a->rowGroup != 0)
        dm_groups(a);
    return (s16)(to > at ? to - at : at - to);
}
