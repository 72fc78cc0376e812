// WRFILE: saves an editor area of the active window to a text file (the
// ":FILESAVE" action). The lines go to a new file in the same folder that
// replaces the old one only once every write has succeeded, an area whose
// file was not held whole is never written over that file, and a file read
// with CR LF line ends is written with them again.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "panel/panel.h"
#include "service/dos.h"
#include "parse.h"

// The logical field whose data the display cells show tells whether its
// file was read whole and how its lines ended (SW_* marks).
static s16 filemarks(const ARR *shown) {
    if (activeWindow->dmfStack == nullptr)
        return 0;
    for (const FLD *f = activeWindow->dmfStack->fields; f != nullptr; f = f->next)
        if (f->type == FK_CELL && f->aux != nullptr && f->ext == nullptr &&
            f->text == shown->data && f->aux->stride == LINESZ)
            return f->aux->selWord;
    return 0;
}

static size_t linelen(const char *text, size_t most) {
    size_t n = 0;
    while (n < most && text[n] != '\0' && text[n] != '\n')
        n++;
    return n;
}

s16 WRFILE(s16 number, const char *name) {
    core_trace(1, RN_WRFILE, nullptr);
    if (activeWindow == nullptr || name == nullptr || name[0] == '\0')
        return -1;
    const FLD *cell = nullptr;
    for (const VPB *vp = activeWindow->viewports; vp != nullptr && cell == nullptr; vp = vp->next)
        for (const FLD *f = vp->fields; f != nullptr; f = f->next)
            if (f->fieldNo == number && f->aux != nullptr) {
                cell = f;
                break;
            }
    if (cell == nullptr)
        return -1;
    const ARR *a = cell->aux;
    if (a->data == nullptr || a->stride < 2)
        return -1;
    const s16 marks = filemarks(a);
    if (marks & SW_PARTIAL)
        return -1;
    const char *eol = (marks & SW_CRLF) ? "\r\n" : "\n";
    const size_t eolLen = std::strlen(eol);

    int total = a->rows + a->extraRows;
    if (total > EDITLINES)
        total = EDITLINES;
    const size_t most = a->stride - 1 < LINEW ? (size_t)(a->stride - 1) : (size_t)LINEW;
    int upto = 0; // lines up to the last one that holds more than blanks
    for (int k = 0; k < total; k++) {
        const char *t = a->data + (size_t)a->stride * (size_t)k + 1;
        size_t len = linelen(t, most);
        for (size_t i = 0; i < len; i++)
            if (t[i] != ' ') {
                upto = k + 1;
                break;
            }
    }

    char path[1024];
    char temp[1040];
    if (DOSPATH(name, path, sizeof path) == nullptr)
        return -1;
    FILE *out = nullptr;
    for (int i = 0; i < 10 && out == nullptr; i++) {
        std::snprintf(temp, sizeof temp, "%s.%d~", path, (int)getpid() * 10 + i);
        out = std::fopen(temp, "wx");
    }
    if (out == nullptr)
        return -1;
    struct stat st;
    if (stat(path, &st) == 0) // the saved file keeps its mode
        if (fchmod(fileno(out), st.st_mode & 07777) != 0) {
            // the save goes on with the default mode
        }

    bool ok = true;
    for (int k = 0; k < upto && ok; k++) {
        const char *t = a->data + (size_t)a->stride * (size_t)k + 1;
        size_t len = linelen(t, most);
        if (std::fwrite(t, 1, len, out) != len || std::fwrite(eol, 1, eolLen, out) != eolLen)
            ok = false;
    }
    if (std::ferror(out))
        ok = false;
    if (std::fclose(out) != 0)
        ok = false;
    if (!ok || std::rename(temp, path) != 0) {
        std::remove(temp);
        core_trace(4, RN_WRFILE, "FILESAVE error");
        return -1;
    }
    core_trace(2, RN_WRFILE, nullptr);
    return 0;
}
