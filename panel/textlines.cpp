// The lines of ":CONSTANTTEXT" and ":TEXTEDIT" sections, as written in the
// panel text up to ":ENDTEXT", cut into line elements of 78 characters,
// and the one-column array that describes such a block of lines.
#include <cstring>

#include "panel/panel.h"
#include "parse.h"

char *pn_rdlines(char *pos, char *block, int limit, u8 kind, int *lines,
                 int skipRest, int needEnd) {
    char word[TOKBUF];
    int n = 0;
    *lines = 0;
    for (;;) {
        // The first word of the line decides; the look-ahead passes over
        // empty lines, so those just before ":ENDTEXT" are not kept.
        u16 keepLine = lineCounter;
        char *after = GETTOKEN(pos, word, 0, 1);
        if (std::strcmp(word, ":ENDTEXT") == 0) {
            pos = pn_skipnext(after);
            break;
        }
        if (word[0] == '\0') {
            // only blank lines are left
            if (needEnd)
                return pn_fail(PE_BADTAG);
            pos = after;
            break;
        }
        lineCounter = keepLine;
        if (n >= limit) {
            if (!skipRest)
                break; // the rest is read as panel tags again
            while (*pos != '\0' && *pos != '\n')
                pos++;
            pos = pn_steplf(pos);
            continue;
        }
        do {
            char *e = block + (size_t)LINESZ * (size_t)n;
            e[0] = (char)kind;
            int c = 0;
            while (*pos != '\0' && *pos != '\n' && c < LINEW)
                e[1 + c++] = *pos++;
            n++;
        } while (*pos != '\0' && *pos != '\n' && n < limit);
        while (*pos != '\0' && *pos != '\n')
            pos++; // a line cut by the limit loses its end
        pos = pn_steplf(pos);
    }
    // An area always has a line to show and to type on.
    if (n == 0) {
        block[0] = (char)kind;
        n = 1;
    }
    *lines = n;
    return pos;
}

// The section's array: one column of lines, all but the first beyond the
// visible row until the layout says otherwise.
ARR *pn_linearr(char *block, int lines) {
    return pn_sectarr(block, (s16)(lines - 1), 0, LINESZ);
}

void pn_linefld(FLD *f, char *block, int lines) {
    pn_setdata(f, block);
    f->width = LINEW;
    f->aux = pn_linearr(block, lines);
}

