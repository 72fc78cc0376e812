// MKCOMMON: the common section (":COMMON" or ":DLCOMMON" to ":ENDCOMMON"),
// the function-key area at the bottom of the window: its viewport and one
// key choice per ":ACTION" or ":LONGACTION", joined into one ring. A
// section without key choices gets the single " F12=Cancel " choice.
#include <cstdio>
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

// Appends a key choice and closes the ring over first .. f.
static FLD *keychoice(s16 type, const char *text, s16 n, FLD *first, FLD *last) {
    FLD *f = MKDMFLD(type, text);
    f->fieldNo = n;
    f->link = &currentWindow->dmfStack->barSel[0];
    if (first == nullptr) {
        f->rightNo = f->downNo = f->leftNo = f->upNo = n;
        return f;
    }
    f->leftNo = f->upNo = last->fieldNo;
    f->rightNo = f->downNo = first->fieldNo;
    last->rightNo = last->downNo = n;
    first->leftNo = first->upNo = n;
    return f;
}

char *MKCOMMON(char *pos, s16 lines) {
    core_trace(1, RN_MKCOMMON, nullptr);
    WINDOW *w = activeWindow;
    VPB *vp = MKVIEWPT((s16)(w->height - lines), 1, lines, (s16)(w->width - 2), 0, 0, 0);
    vp->kind = VK_KEYS;
    if (lines == 2)
        vp->vpFlags |= VF_TWOLINES;

    FLD *first = nullptr, *last = nullptr;
    char word[TOKBUF];
    char buf[TOKBUF];
    char text[TOKBUF + 2];
    while (*pos != '\0') {
        pos = GETTOKEN(pos, word, 0, 1);
        if (word[0] == '\0')
            continue;
        if (std::strcmp(word, ":ENDCOMMON") == 0) {
            pos = pn_skipnext(pos);
            break;
        }
        s16 type;
        if (std::strcmp(word, ":ACTION") == 0)
            type = FK_KEYCHOICE;
        else if (std::strcmp(word, ":LONGACTION") == 0)
            type = FK_LONGKEY;
        else
            return pn_fail(PE_BADTAG);
        s16 n;
        pos = GETNUM(pos, buf, &n);
        if (n == 0)
            return pn_fail(PE_NOFLDNUM);
        pos = GETTEXT(pos, buf, '/', 0);
        if (buf[0] == '\0')
            return pn_fail(PE_NOFLDDAT);
        // written blanks are kept: they space the key area
        std::snprintf(text, sizeof text, " %s ", buf);
        last = keychoice(type, text, n, first, last);
        if (first == nullptr)
            first = last;
        pos = pn_steplf(pos);
    }
    if (first == nullptr)
        keychoice(9, " F12=Cancel ", FN_CANCEL, nullptr, nullptr);
    core_trace(2, RN_MKCOMMON, nullptr);
    return pos;
}
