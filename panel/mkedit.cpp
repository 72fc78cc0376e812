// MKEDIT: the ":TEXTEDIT" section, up to 100 editable lines written in the
// panel text.
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

char *MKEDIT(char *pos, s16 number) {
    core_trace(1, RN_MKEDIT, nullptr);
    FLD *f = MKDMFLD(FK_CELL, "");
    f->fieldNo = number;
    pos = GETOPTS(pos, f);
    pos = pn_steplf(pos);

    char *block = (char *)SYSALLOC(EDITLINES * LINESZ + 1);
    int lines;
    pos = pn_rdlines(pos, block, EDITLINES, FK_LINE, &lines, 0, 0);
    pn_linefld(f, block, lines);
    core_trace(2, RN_MKEDIT, nullptr);
    return pos;
}
