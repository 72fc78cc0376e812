// MKFILEED: the ":FILEEDIT" section, an editor over a text file on disk.
// The file's lines become up to 100 line elements of 78 characters; a file
// that does not fit whole is shown as far as it fits and marked, so that
// WRFILE never writes the shortened copy over it. Each line's own end (LF,
// CR LF, or none at the end of the file) is kept in the block's tail, so
// that saving an unedited file gives back the same bytes.
#include <cstdio>
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "service/dos.h"
#include "parse.h"

char *MKFILEED(char *pos, s16 number) {
    core_trace(1, RN_MKFILEED, nullptr);
    FLD *f = MKDMFLD(FK_CELL, "");
    f->fieldNo = number;
    char name[TOKBUF];
    pos = GETTOKEN(pos, name, '/', 1);
    // Only a regular file opens: a FIFO, device or folder is OPENERR.
    FILE *fp = name[0] != '\0' ? DOSOPEN(name, "r") : nullptr;
    if (fp == nullptr)
        return pn_fail(PE_OPENERR);
    pos = GETOPTS(pos, f);
    pos = pn_steplf(pos);

    char *block = (char *)SYSALLOC(FILETAIL_AT + sizeof(FILETAIL));
    FILETAIL tail;
    std::memset(&tail, 0, sizeof tail);
    tail.known = DOSIDENT(fp, &tail.from) ? 1 : 0;
    bool partial = false;
    int n = 0;            // elements finished
    int c = 0;            // characters in element n
    char *e = block;
    e[0] = FK_LINE;
    for (;;) {
        int ch = std::getc(fp);
        u8 end = LE_LF;
        if (ch == '\r') {
            // A DOS line end is one line end, as DOS text mode reads it.
            int next = std::getc(fp);
            if (next == '\n') {
                end = LE_CRLF;
                ch = '\n';
            } else if (next != EOF) {
                std::ungetc(next, fp);
            }
        }
        if (ch == EOF) {
            // The line the file ends in counts, even when empty; only one
            // with text lacks a line end, an empty one is a place to add.
            if (c > 0)
                pn_setend(&tail, n, LE_NONE);
            n++;
            break;
        }
        if (ch == '\n') {
            pn_setend(&tail, n, end);
            if (++n == EDITLINES) {
                if (std::getc(fp) != EOF)
                    partial = true;
                break;
            }
            e = block + (size_t)LINESZ * (size_t)n;
            e[0] = FK_LINE;
            c = 0;
            continue;
        }
        if (c == LINEW) {
            // A longer line goes on in the next element; the piece has no
            // line end of its own.
            partial = true;
            if (++n == EDITLINES)
                break;
            e = block + (size_t)LINESZ * (size_t)n;
            e[0] = FK_LINE;
            c = 0;
        }
        if (ch == '\0')
            partial = true; // a NUL would end the line when it is saved
        e[1 + c++] = (char)ch;
    }
    if (std::ferror(fp))
        partial = true;
    std::fclose(fp);

    std::memcpy(block + FILETAIL_AT, &tail, sizeof tail);
    pn_linefld(f, block, n);
    f->aux->selWord = (s16)((partial ? SW_PARTIAL : 0) | SW_TAIL);
    core_trace(2, RN_MKFILEED, nullptr);
    return pos;
}
