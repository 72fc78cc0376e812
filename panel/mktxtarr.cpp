// MKTXTARR: the ":CONSTANTTEXT" section, read-only lines written in the
// panel text; 100 lines (800 with the larger text areas), the rest skipped.
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

char *MKTXTARR(char *pos) {
    core_trace(1, RN_MKTXTARR, nullptr);
    FLD *f = MKDMFLD(FK_CELL, "");
    pos = GETOPTS(pos, f);
    pos = pn_steplf(pos);

    const int limit = (modeFlags & MF_BIGTEXT) ? 800 : EDITLINES;
    // one byte more than the lines, so that a full last line still ends
    char *block = (char *)SYSALLOC((u16)(limit * LINESZ + 1));
    int lines;
    pos = pn_rdlines(pos, block, limit, FK_TEXT, &lines, 1, 1);
    if (pos == nullptr) {
        SYSFREE(block, RN_MKTXTARR, 1);
        return nullptr;
    }
    if (!(modeFlags & MF_GUARD) && lines < limit) {
        char *fit = (char *)SYSALLOC((u16)(lines * LINESZ + 1));
        std::memcpy(fit, block, (size_t)lines * LINESZ);
        SYSFREE(block, RN_MKTXTARR, 2);
        block = fit;
    }
    pn_linefld(f, block, lines);
    core_trace(2, RN_MKTXTARR, nullptr);
    return pos;
}

