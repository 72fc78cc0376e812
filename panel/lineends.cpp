// The line ends of a ":FILEEDIT" block's tail, two bits a line.
#include "parse.h"

u8 pn_lineend(const FILETAIL *tail, int line) {
    if (line < 0 || line >= EDITLINES)
        return LE_ADDED;
    return (u8)((tail->ends[line / 4] >> (2 * (line % 4))) & 3);
}

void pn_setend(FILETAIL *tail, int line, u8 end) {
    if (line < 0 || line >= EDITLINES)
        return;
    u8 &b = tail->ends[line / 4];
    const int shift = 2 * (line % 4);
    b = (u8)((b & ~(3 << shift)) | ((end & 3) << shift));
}
