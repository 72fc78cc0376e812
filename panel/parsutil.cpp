// Small helpers of the panel parser and its section builders: the error
// report that keeps the faulty line, line stepping, and handing a section
// field its data block, and a section's own array.
#include <cstring>

#include "core/memory.h"
#include "core/names.h"
#include "panel/panel.h"
#include "parse.h"

char *pn_fail(s16 code) {
    // The error editor parses a panel of its own inside MKPANERR, which
    // starts the counter afresh; the caller's failure is on this line.
    u16 line = lineCounter;
    MKPANERR(code);
    lineCounter = line;
    return nullptr;
}

char *pn_steplf(char *pos) {
    if (*pos == '\n') {
        pos++;
        lineCounter++;
    }
    return pos;
}

char *pn_skipnext(char *pos) {
    if (*pos == '\0')
        return pos;
    if (*pos == '\n')
        lineCounter++;
    return pos + 1;
}

char *pn_skipblank(char *pos) {
    while (*pos == ' ' || *pos == '\t' || *pos == '\v' || *pos == '\f' || *pos == '\r')
        pos++;
    return pos;
}

void pn_setdata(FLD *field, char *block) {
    if (field->text != nullptr)
        SYSFREE(field->text, RN_MKPANEL, 9);
    field->text = block;
}

ARR *pn_sectarr(char *data, s16 extraRows, s16 extraCols, s16 stride) {
    ARR *a = (ARR *)SYSALLOC(sizeof(ARR));
    std::memcpy(a->eye, "ARR", 4);
    a->data = data;
    a->topOffset = 1;
    a->cols = 1;
    a->rows = 1;
    a->extraRows = extraRows;
    a->extraCols = extraCols;
    a->stride = stride;
    return a;
}
