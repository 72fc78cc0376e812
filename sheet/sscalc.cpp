// SSCALC: computes the value of the cell a grid field shows from its
// formula and stores it in the cell; a label's value is 0.
#include <cstring>

#include "core/fatal.h"
#include "sheet/sheet.h"

void SSCALC(FLD *field) {
    core_trace(1, RN_SSCALC, nullptr);
    if (field == nullptr || field->aux == nullptr || field->text == nullptr) {
        core_trace(2, RN_SSCALC, nullptr);
        return;
    }
    ARR *ar = field->aux;
    char *cell = field->text + ar->topOffset - 1; // the cell's kind byte
    long at = ar->data != nullptr ? (long)(cell - ar->data) : -1;
    if (ar->stride != SS_CELL || at < 0 || at % SS_CELL != 0 ||
        at + SS_CELL > SS_BLOCK) {
        core_trace(2, RN_SSCALC, nullptr);
        return; // not a cell of a spreadsheet
    }
    ssCells = ar->data;
    s32 value = 0;
    std::memcpy(cell + SS_VALUE, &value, sizeof value);
    if (cell[1] != '\'') {
        ssPos = 0;
        std::memcpy(ssWork, cell + 1, SS_TEXT);
        value = SSPARSE();
        std::memcpy(cell + SS_VALUE, &value, sizeof value);
    }
    core_trace(2, RN_SSCALC, nullptr);
}
