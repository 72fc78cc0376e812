// MKMENU: the selection field section (":SCRLSELFLD" number, its choices,
// ":ENDSELFLD"): one logical field over a block of equal list elements,
// each the choice kind byte and its text, described by an ARR block that
// the layout shows and scrolls.
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

enum { MAXCHOICES = 49 };

char *MKMENU(char *pos, s16 number) {
    core_trace(1, RN_MKMENU, nullptr);
    DMF *dmf = currentWindow->dmfStack;
    FLD *f = MKDMFLD(FK_CELL, "");
    f->fieldNo = number;
    f->link = &dmf->singleSel;
    pos = GETOPTS(pos, f);
    pos = pn_steplf(pos);

    char texts[MAXCHOICES][TOKBUF];
    u8 kinds[MAXCHOICES];
    int count = 0;
    size_t longest = 0;
    bool button = false;
    bool closed = false;
    char word[TOKBUF];
    while (*pos != '\0') {
        pos = GETTOKEN(pos, word, 0, 1);
        if (word[0] == '\0')
            continue;
        u8 kind;
        if (std::strcmp(word, ":SCHOICE") == 0)
            kind = FK_SCHOICE;
        else if (std::strcmp(word, ":INACCHOICE") == 0)
            kind = FK_HIDDEN; // shown blank, never a stop
        else if (std::strcmp(word, ":BCHOICE") == 0)
            kind = FK_BCHOICE;
        else {
            // the end word, or any other word, closes the list
            pos = pn_skipnext(pos);
            closed = true;
            break;
        }
        if (count == MAXCHOICES)
            return pn_fail(PE_NOFLDDAT); // a list of fifty choices never ended
        pos = GETTEXT(pos, texts[count], '/', 0);
        if (texts[count][0] == '\0')
            return pn_fail(PE_NOFLDDAT);
        size_t len = std::strlen(texts[count]);
        if (len > longest)
            longest = len;
        kinds[count] = kind;
        if (kind == FK_BCHOICE)
            button = true;
        count++;
        pos = pn_steplf(pos);
    }
    // A list that runs into the end of the text, or has no choice, has no
    // data to show.
    if (!closed || count == 0)
        return pn_fail(PE_NOFLDDAT);

    const bool mfi = (modeFlags & MF_MFI) != 0;
    const bool wide = mfi && count > 9;
    // " text ", with the MFI number prefix "nn. " and one more blank in
    // long MFI lists, plus the kind byte and a NUL
    size_t stride = longest + 2 + 2 + (mfi ? 4 : 0) + (wide ? 1 : 0);
    char *block = (char *)SYSALLOC((u16)(stride * (size_t)count));
    for (int i = 0; i < count; i++) {
        char *e = block + stride * (size_t)i;
        size_t at = 0;
        e[at++] = (char)kinds[i];
        if (wide)
            e[at++] = ' ';
        e[at++] = ' ';
        if (mfi) {
            int k = i + 1;
            e[at++] = k >= 10 ? (char)('0' + (k / 10) % 10) : ' ';
            e[at++] = (char)('0' + k % 10);
            e[at++] = '.';
            e[at++] = ' ';
        }
        size_t len = std::strlen(texts[i]);
        std::memcpy(e + at, texts[i], len);
        at += len;
        e[at] = ' ';
    }

    ARR *a = pn_sectarr(block, (s16)(count - 1), 0, (s16)stride);
    a->firstNo = number;
    pn_setdata(f, block);
    f->width = (s16)(stride - 1);
    f->aux = a;
    if (button)
        f->ext = &a->selWord;
    core_trace(2, RN_MKMENU, nullptr);
    return pos;
}
