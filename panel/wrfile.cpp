// WRFILE: saves an editor area of the active window to a text file (the
// ":FILESAVE" action), through DOSSAVE, which keeps the file what it is
// (links, owner, mode) and whole at every instant. Each line is written
// with the line end it was read with; a line without one of its own (one
// the file did not have, a piece of a longer line, or the file's last line
// once lines follow it) takes the end of the nearest line above that had
// one, or else the file's first line end, or else LF; the file's last line
// stays without an end when it had none and is still the last. An area
// whose file was not read whole may go to any file but that one.
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "panel/panel.h"
#include "service/dos.h"
#include "parse.h"

// The logical field whose data the display cells show: its section array
// tells whether its file was read whole and whether its block has a tail.
static const FLD *logical(const ARR *shown) {
    if (activeWindow->dmfStack == nullptr)
        return nullptr;
    for (const FLD *f = activeWindow->dmfStack->fields; f != nullptr; f = f->next)
        if (f->type == FK_CELL && f->aux != nullptr && f->ext == nullptr &&
            f->text == shown->data && f->aux->stride == LINESZ)
            return f;
    return nullptr;
}

// The area numbered number. The display cells of an area are numbered on
// from its number, one a row, so the second row of area 1 is numbered 2
// too: only a cell of an array that starts at that number is area 2's.
// An area the window has no room to show is saved from its own section.
// Only arrays of lines are areas: the cells of a spreadsheet are numbered
// too, but their bytes are no lines of text.
static const ARR *area(s16 number) {
    for (const VPB *vp = activeWindow->viewports; vp != nullptr; vp = vp->next)
        for (const FLD *f = vp->fields; f != nullptr; f = f->next)
            if (f->fieldNo == number && f->aux != nullptr && f->aux->firstNo == number &&
                f->aux->stride == LINESZ)
                return f->aux;
    if (activeWindow->dmfStack == nullptr)
        return nullptr;
    for (const FLD *f = activeWindow->dmfStack->fields; f != nullptr; f = f->next)
        if (f->fieldNo == number && f->type == FK_CELL && f->aux != nullptr &&
            f->ext == nullptr && f->aux->stride == LINESZ && f->text == f->aux->data)
            return f->aux;
    return nullptr;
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
    const ARR *a = area(number);
    if (a == nullptr || a->data == nullptr)
        return -1;
    const FLD *section = logical(a);
    const s16 marks = section != nullptr ? section->aux->selWord : 0;
    FILETAIL tail;
    std::memset(&tail, 0, sizeof tail);
    if (marks & SW_TAIL)
        std::memcpy(&tail, section->text + FILETAIL_AT, sizeof tail);
    // Not read whole: never over its own file, and over none when that file
    // cannot be told from others.
    const DOSFILEID *notOver = nullptr;
    if (marks & SW_PARTIAL) {
        if (!(marks & SW_TAIL) || !tail.known)
            return -1;
        notOver = &tail.from;
    }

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

    u8 prev = LE_LF; // the end a line without its own takes
    if (marks & SW_TAIL)
        for (int k = 0; k < EDITLINES; k++) {
            u8 end = pn_lineend(&tail, k);
            if (end == LE_LF || end == LE_CRLF) {
                prev = end;
                break;
            }
        }
    char text[EDITLINES * (LINEW + 2)];
    size_t length = 0;
    for (int k = 0; k < upto; k++) {
        const char *t = a->data + (size_t)a->stride * (size_t)k + 1;
        size_t len = linelen(t, most);
        std::memcpy(text + length, t, len);
        length += len;
        u8 end = (marks & SW_TAIL) ? pn_lineend(&tail, k) : (u8)LE_LF;
        if (end == LE_LF || end == LE_CRLF)
            prev = end;
        else if (end == LE_NONE && k == upto - 1)
            continue;
        else
            end = prev;
        if (end == LE_CRLF)
            text[length++] = '\r';
        text[length++] = '\n';
    }

    if (DOSSAVE(name, text, length, notOver) != 0) {
        core_trace(4, RN_WRFILE, "FILESAVE error");
        return -1;
    }
    core_trace(2, RN_WRFILE, nullptr);
    return 0;
}
