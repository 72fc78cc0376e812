// MKFILEED: the ":FILEEDIT" section, an editor over a text file on disk.
// The file's lines become up to 100 line elements of 78 characters (CR LF
// line ends read as one); a file that does not fit whole is shown as far as
// it fits and marked, so that WRFILE never writes the shortened copy over
// it.
#include <sys/stat.h>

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
    FILE *fp = name[0] != '\0' ? DOSOPEN(name, "r") : nullptr;
    // A folder opens for reading here but holds no text to edit.
    struct stat st;
    if (fp != nullptr && (fstat(fileno(fp), &st) != 0 || S_ISDIR(st.st_mode))) {
        std::fclose(fp);
        fp = nullptr;
    }
    if (fp == nullptr)
        return pn_fail(PE_OPENERR);
    pos = GETOPTS(pos, f);
    pos = pn_steplf(pos);

    char *block = (char *)SYSALLOC(EDITLINES * LINESZ + 1);
    bool partial = false;
    bool crlf = false;    // the first line end is CR LF
    bool ended = false;   // a line end was met
    int n = 0;            // elements finished
    int c = 0;            // characters in element n
    char *e = block;
    e[0] = FK_LINE;
    for (;;) {
        int ch = std::getc(fp);
        if (ch == '\r') {
            // A DOS line end is one line end, as DOS text mode reads it.
            int next = std::getc(fp);
            if (next == '\n') {
                if (!ended)
                    crlf = true;
                ch = '\n';
            } else if (next != EOF) {
                std::ungetc(next, fp);
            }
        }
        if (ch == EOF) {
            n++; // the line the file ends in counts, even when empty
            break;
        }
        if (ch == '\n') {
            ended = true;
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
            partial = true; // a longer line goes on in the next element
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

    pn_linefld(f, block, n);
    f->aux->selWord = (s16)((partial ? SW_PARTIAL : 0) | (crlf ? SW_CRLF : 0));
    core_trace(2, RN_MKFILEED, nullptr);
    return pos;
}
