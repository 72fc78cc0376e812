// The text rows of a field and what is drawn after them: the source of
// each row (plain text, an array's visible cell, the cell a selection word
// names, a spreadsheet value), the width limits, the codes written, the
// mnemonic, the cursor rectangle, push-button and entry-box decorations.
#include <cstring>

#include "core/attrs.h"
#include "core/dmstate.h"
#include "core/event.h"
#include "core/svc.h"
#include "sheet/sheet.h"
#include "glyphs.h"
#include "lylocal.h"

enum { LINEMAX = 255 };

static long cellCount(const ARR *ar) {
    return (long)(ar->rows + ar->extraRows) * (long)(ar->cols + ar->extraCols);
}

// The cell of the array's data that p lies in, or -1 when p is outside.
static long cellOf(const ARR *ar, const char *p) {
    if (ar->data == nullptr || ar->stride <= 0 || p < ar->data)
        return -1;
    long k = (long)(p - ar->data) / ar->stride;
    return k < cellCount(ar) ? k : -1;
}

// Fills line with width columns of row r: the text up to its end (a NUL,
// or the end of the cell) and blanks after it.
static void rowText(const DRAW *d, s16 r, char *line) {
    const FLD *f = d->f;
    const ARR *ar = d->ar;
    std::memset(line, ' ', (size_t)d->width);
    line[d->width] = '\0';
    if (f->text == nullptr)
        return;
    const char *p = f->text;
    long avail;
    if (ar != nullptr) {
        if (d->source == SRC_INDEXED && f->link != nullptr) {
            long k = (long)(*f->link - f->fieldNo - 1);
            if (k < 0 || k >= cellCount(ar))
                return;
            p = f->text + k * ar->stride + 1;
        } else {
            p = f->text + ar->topOffset;
        }
        if (cellOf(ar, p - 1) < 0)
            return;
        // The text of a spreadsheet cell is 18 bytes; its value follows.
        avail = p[-1] == FK_SHEETCELL ? SS_TEXT : ar->stride - 1;
        if (d->source == SRC_VALUE) {
            char shown[SS_TEXT + 16];
            int n = ss_show(p, shown, (int)sizeof shown);
            int skip = r * d->width + f->scrollOffset;
            for (int i = 0; i < d->width && skip + i < n; i++)
                line[i] = shown[skip + i];
            return;
        }
    } else {
        avail = (long)std::strlen(p);
    }
    long from = (long)r * d->width + f->scrollOffset;
    if (from < 0 || from >= avail)
        return;
    p += from;
    avail -= from;
    for (long i = 0; i < d->width && i < avail && p[i] != '\0'; i++)
        line[i] = p[i];
}

// The kinds a list's cells show as: they leave room for its scroll bar.
static bool choiceLike(s16 k) {
    return core_ischoice(k) || k == FK_TEXT || k == FK_LINE || k == FK_FORMSENTRY;
}

static VPB *keyArea(WINDOW *w) {
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next)
        if (vp->kind == VK_KEYS)
            return vp;
    return nullptr;
}

static void decorations(DRAW *d) {
    WINDOW *w = d->win;
    const s16 k = d->k, width = d->width;
    if (k == FK_KEYCHOICE && width > 0 &&
        ((keyAreaMode != 0 && ly_pixels() && (w->winFlags & WF_PULLDOWN)) ||
         (keyAreaMode == 1 && !(modeFlags & (MF_LOWCURSOR | MF_CHARMARKS))))) {
        ly_cells(w, d->row, d->col, 1, d->code, GL_BTNFIRST);
        ly_cells(w, d->row, (s16)(d->col + width - 1), 1, d->code, GL_BTNLAST);
        u16 colour = svc.MAPCOLOR(d->code, w->kind);
        svc.HLINE(d->y, (s16)(d->x + 8), (s16)(width * 8 - 16), colour);
        svc.HLINE((s16)(d->y + rowHeight - 1), (s16)(d->x + 8), (s16)(width * 8 - 16),
                  colour);
    }
    if (d->underline >= 0 && width > 0) {
        u16 colour = svc.MAPCOLOR((u16)d->underline, w->kind);
        if (modeFlags & MF_MFI) {
            svc.HLINE((s16)(d->y + rowHeight - 1), d->x, (s16)(width * 8), colour);
        } else {
            svc.HLINE(d->y, d->x, (s16)(width * 8), colour);
            svc.HLINE((s16)(d->y + rowHeight - 1), d->x, (s16)(width * 8), colour);
            svc.VLINE(d->y, d->x, rowHeight, colour);
            svc.VLINE(d->y, (s16)(d->x + width * 8), rowHeight, colour);
        }
    }
}

void ly_drawtext(DRAW *d) {
    WINDOW *w = d->win;
    FLD *f = d->f;
    const s16 k = d->k;
    const bool mfi = (modeFlags & MF_MFI) != 0;
    const bool pixels = ly_pixels();

    // Room for the scroll bar beside a scrolling list.
    if (!(modeFlags & MF_CHARMARKS) && choiceLike(k) && d->ar != nullptr && d->ar->extraRows != 0) {
        if (d->width > w->width - d->col - 3)
            d->width = (s16)(w->width - d->col - 3);
    } else if (mfi) {
        if (d->width > w->width - d->col - 1)
            d->width = (s16)(w->width - d->col - 1);
    }
    if (d->width > LINEMAX)
        d->width = LINEMAX;
    if (d->width < 0)
        d->width = 0;
    ly_drawn = LYEXTENT{d->row, d->col, f->height, d->width};

    bool written = !(k == FK_KEYCHOICE && keyAreaMode == 0);
    for (s16 r = 0; r < f->height && d->width > 0 && written; r++) {
        char line[LINEMAX + 1];
        rowText(d, r, line);
        u16 code = d->code;
        if (k == FK_KEYCHOICE && !mfi && keyAreaMode == 2 && !(w->winFlags & WF_PULLDOWN)) {
            VPB *keys = keyArea(w);
            if (keys != nullptr && (keys->vpFlags & VF_BODYSCROLLS))
                code--;
        }
        if (pixels && core_ismulticursor(code))
            code -= AT_CURSOR; // the cursor shows as the rectangle below
        if (pixels && k == FK_BARCHOICE && code == AT_BAR_OPEN) {
            // A choice whose pull-down is open stands between bars.
            char barred[LINEMAX + 1];
            s16 n = d->width;
            barred[0] = (char)GL_BAR;
            for (s16 i = 1; i < n - 1; i++)
                barred[i] = line[i];
            if (n > 1)
                barred[n - 1] = (char)GL_BAR;
            ly_puts(w, (s16)(d->row + r), d->col, n, AT_BAR, barred);
        } else {
            if (mfi && w == activeWindow && (code == AT_MCHOICE_SEL || code == AT_SCHOICE_SEL))
                code -= AT_SELECTED;
            ly_puts(w, (s16)(d->row + r), d->col, d->width, code, line);
        }
        if (r == 0 && d->mnemCode >= 0 && f->mnemPos > 0 && f->mnemPos < d->width) {
            if (modeFlags & (MF_ROW8 | MF_CHARMARKS))
                ly_cells(w, d->row, (s16)(d->col + f->mnemPos), 1, (u16)d->mnemCode,
                         (unsigned char)line[f->mnemPos]);
            if (!(modeFlags & MF_CHARMARKS))
                svc.HLINE((s16)(d->y + rowHeight - 1), (s16)(d->x + f->mnemPos * 8), 8,
                          svc.MAPCOLOR((u16)d->mnemCode, w->kind));
        }
    }
    if (pixels && d->width > 0 &&
        (core_ismulticursor(d->code) || (d->code == AT_SCHOICE_CURSEL && f->ext != nullptr)))
        svc.FILLRECT(d->y, d->x, (s16)(rowHeight - 1), (s16)(d->width * 8 - 1), 0);
    decorations(d);
}
