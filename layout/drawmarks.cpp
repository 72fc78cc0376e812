// What each kind adds when a field is drawn: its attribute code (cursor
// +0x20, selected +0x40), its text source, and the marks around it: entry
// marks, boxes and check marks of choices, the grouped-choice glyphs.
#include <cstddef>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/queries.h"
#include "layout/layout.h"
#include "glyphs.h"
#include "lylocal.h"

// An unnumbered field is never the current one: curField 0 means none.
static bool current(const WINDOW *w, const FLD *f) {
    return f->fieldNo != 0 && w->curField == f->fieldNo;
}

static void entry(DRAW *d) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    d->code = 3;
    d->source = d->k == FK_CELL ? SRC_INDEXED : SRC_PLAIN;
    const bool plainEntry = core_isentry(d->k);
    if (d->k == FK_ENTRY && (modeFlags & MF_MFI) &&
        (f->fieldNo == FN_SELENTRY || f->fieldNo == FN_PULLENTRY) && f->text != nullptr) {
        size_t len = 0;
        while (f->text[len] != '\0' && len < 0x7FFF)
            len++;
        d->width = (s16)len;
    }
    if (modeFlags & MF_MFI) {
        d->underline = 3;
    } else {
        if (current(w, f))
            d->code += 0x20;
        unsigned char left, right;
        if (modeFlags & MF_8) {
            left = f->scrollOffset != 0 ? '<' : '[';
            right = f->scrollOffset < f->hiddenChars ? '>' : ']';
        } else {
            d->underline = (s16)d->code;
            if (plainEntry && f->hiddenChars == 0) {
                left = right = ' ';
            } else {
                left = f->scrollOffset != 0 ? GL_HIDLEFT : GL_ENTRY;
                right = f->scrollOffset < f->hiddenChars ? GL_HIDRIGHT : GL_ENTRY;
            }
        }
        ly_cells(w, d->row, (s16)(d->col - 1), 1, d->code, left);
        ly_cells(w, d->row, (s16)(d->col + d->width), 1, d->code, right);
    }
    d->code -= 2;
}

static void choice(DRAW *d) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    const bool mfi = (modeFlags & MF_MFI) != 0, mf8 = (modeFlags & MF_8) != 0;
    const s16 k = d->k;
    d->code = (u16)k;
    if (mfi && k != FK_SCHOICE) {
        d->col++;
        d->x += 8;
    }
    if (!mfi && w == activeWindow && current(w, f)) {
        d->code += 0x20;
        if (d->code == 0x24)
            ly_cells(w, d->row, (s16)(d->col - 1), 1, 3, ' ');
    }
    const s16 before1 = (s16)(d->col - 1), before2 = (s16)(d->col - 2);
    // An unnumbered choice is not selected by an empty selection word.
    const bool selected = QFLDSEL(f) && (QFLDNUM(f) != 0 || f->ext != nullptr);
    if (selected) {
        d->code += 0x40;
        if (mf8) {
            if (!mfi && d->code != 100)
                ly_cells(w, d->row, before1, 1, d->code, '>');
            if (mfi && repaintingNow && d->code == 71)
                ly_cells(w, d->row, before1, 1, 1, '/');
        } else {
            if (k == FK_MCHOICE && f->ext == nullptr)
                ly_puts(w, d->row, before2, 2, 3, GL_TICKED);
            else if ((d->code == 68 || k == FK_MCHOICE) && !scrollingNow)
                ly_cells(w, d->row, before1, 1, 3, GL_CHECK);
            if (k == FK_MCHOICERUN)
                ly_puts(w, d->row, before2, 2, 3, GL_GROUPSEL);
        }
    } else {
        if (mf8) {
            if (d->code == 7 && mfi)
                ly_cells(w, d->row, before1, 1, 1, ' ');
            else
                ly_cells(w, d->row, before2, 2, d->code, ' ');
        } else {
            if (k == FK_MCHOICE && f->ext == nullptr)
                ly_puts(w, d->row, before2, 2, 3, GL_BOX);
            else if (d->code == 4 || k == FK_MCHOICE)
                ly_cells(w, d->row, before1, 1, 3, ' ');
            if (k == FK_MCHOICERUN)
                ly_puts(w, d->row, before2, 2, 3, GL_GROUP);
        }
    }
    if (f->mnemPos != 0)
        d->mnemCode = (s16)d->code;
}

static void barChoice(DRAW *d, s16 e) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    const bool held = e != 0 && f->link != nullptr && *f->link == e;
    d->code = 8;
    if (f->mnemPos != 0)
        d->mnemCode = 6;
    if (current(w, f)) {
        if (w == activeWindow) {
            d->code += 0x20;
            if (d->mnemCode >= 0)
                d->mnemCode += 0x20;
            if (held)
                d->code += 0x40;
        } else {
            d->code += 0x40;
        }
    } else if (held) {
        d->code += 0x40;
    }
}

static void keyItem(DRAW *d) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    d->code = 9;
    if (w != activeWindow)
        return;
    if (hotChoice == f) {
        d->code += 0x20;
        if (eventFlags & EV_RELEASE)
            d->code += 0x20;
    } else if (!(modeFlags & MF_MFI) && current(w, f)) {
        d->code += 0x20;
    }
}

static void cellValue(DRAW *d, s16 e) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    d->code = 4;
    d->source = SRC_VALUE;
    if (w == activeWindow && current(w, f))
        d->code += 0x20;
    if (e != 0 && f->link != nullptr && *f->link == e)
        d->code += 0x40;
}

void ly_drawmarks(DRAW *d) {
    s16 e = QFLDNUM(d->f);
    d->source = SRC_PLAIN;
    switch (d->k) {
    case FK_CELL: case FK_FORMSENTRY: case FK_ENTRY:
        entry(d);
        break;
    case FK_LINE:
        d->code = (modeFlags & MF_MFI) ? 2 : 1;
        break;
    case FK_SCHOICE: case FK_MCHOICE: case FK_TOGGLE: case FK_MCHOICERUN:
        choice(d);
        break;
    case FK_BARCHOICE:
        barChoice(d, e);
        break;
    case FK_KEYCHOICE:
        keyItem(d);
        break;
    case FK_SHEETCELL:
        cellValue(d, e);
        break;
    default:
        d->code = (u16)(d->k & 0xFF);
        break;
    }
}
