// What each kind adds when a field is drawn: its attribute code (cursor
// +0x20, selected +0x40), its text source, and the marks around it: entry
// marks, boxes and check marks of choices, the grouped-choice glyphs.
#include <cstddef>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/attrs.h"
#include "core/queries.h"
#include "layout/layout.h"
#include "glyphs.h"
#include "lylocal.h"

// An unnumbered field is never the current one: curField 0 means none.
static bool current(const WINDOW *w, const FLD *f) {
    return f->fieldNo != 0 && w->curField == f->fieldNo;
}

// The code stands at AT_MARK while the marks are written and drops to AT_ENTRY for the text,
// keeping AT_CURSOR if it was added. In MFI no marks are written and only the underline is set.
static void entry(DRAW *d) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    d->code = AT_MARK;
    d->source = d->k == FK_CELL ? SRC_INDEXED : SRC_PLAIN;
    const bool plainEntry = core_isentry(d->k);
    // These MFI entries are as wide as their text, not their field. The cap keeps the length
    // within s16; ly_drawtext cuts it to the window.
    if (d->k == FK_ENTRY && (modeFlags & MF_MFI) &&
        (f->fieldNo == FN_SELENTRY || f->fieldNo == FN_PULLENTRY) && f->text != nullptr) {
        size_t len = 0;
        while (f->text[len] != '\0' && len < 0x7FFF)
            len++;
        d->width = (s16)len;
    }
    if (modeFlags & MF_MFI) {
        d->underline = AT_MARK;
    } else {
        if (current(w, f))
            d->code += AT_CURSOR;
        unsigned char left, right;
        if (modeFlags & MF_CHARMARKS) {
            // With hiddenChars 5, offset 0 gives [ and >, offset 2 gives < and >, and offset 5
            // gives < and ].
            left = f->scrollOffset != 0 ? '<' : '[';
            right = f->scrollOffset < f->hiddenChars ? '>' : ']';
        } else {
            // Taken after the cursor is added and before the drop to AT_ENTRY, so the box
            // ly_drawtext draws has the code of the marks.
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
    d->code -= AT_MARK - AT_ENTRY; // the text, in the code of the marks' field
}

static void choice(DRAW *d) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    const bool mfi = (modeFlags & MF_MFI) != 0, charMarks = (modeFlags & MF_CHARMARKS) != 0;
    const s16 k = d->k;
    d->code = (u16)k;
    // The shift comes before before1 and before2 are worked out, so marks and text move together;
    // x moves 8 pixels to stay on the cell of col.
    if (mfi && k != FK_SCHOICE) {
        d->col++;
        d->x += 8;
    }
    if (!mfi && w == activeWindow && current(w, f)) {
        d->code += AT_CURSOR;
        if (d->code == AT_SCHOICE_CUR)
            ly_cells(w, d->row, (s16)(d->col - 1), 1, AT_MARK, ' ');
    }
    // For a choice at column 2 a two-cell glyph starts at column 0: clip() skips one byte and only
    // the second half is written, at column 1.
    const s16 before1 = (s16)(d->col - 1), before2 = (s16)(d->col - 2);
    // An unnumbered choice is not selected by an empty selection word.
    const bool selected = QFLDSEL(f) && (QFLDNUM(f) != 0 || f->ext != nullptr);
    if (selected) {
        d->code += AT_SELECTED;
        if (charMarks) {
            // The outer cell of the marks is the window's own, as a repaint
            // leaves it: it may still hold the blank of the unselected look.
            if (!mfi)
                ly_cells(w, d->row, before2, 1, AT_INSIDE, ' ');
            if (!mfi && d->code != AT_SCHOICE_CURSEL)
                ly_cells(w, d->row, before1, 1, d->code, '>');
            // The slash is written only while WINRDRAW repaints; another redraw of the selected
            // choice leaves this cell as it stands.
            if (mfi && repaintingNow && d->code == AT_MCHOICE_SEL)
                ly_cells(w, d->row, before1, 1, AT_ENTRY, '/');
        } else {
            // Without ext the mark is a two-cell box; with ext it is one check mark cell, which
            // the unselected branch blanks again.
            if (k == FK_MCHOICE && f->ext == nullptr)
                ly_puts(w, d->row, before2, 2, AT_MARK, GL_TICKED);
            else if (d->code == AT_SCHOICE_SEL || k == FK_MCHOICE)
                ly_cells(w, d->row, before1, 1, AT_MARK, GL_CHECK);
            if (k == FK_MCHOICERUN)
                ly_puts(w, d->row, before2, 2, AT_MARK, GL_GROUPSEL);
        }
    } else {
        if (charMarks) {
            if (d->code == FK_MCHOICE && mfi)
                ly_cells(w, d->row, before1, 1, AT_ENTRY, ' ');
            else
                ly_cells(w, d->row, before2, 2, d->code, ' ');
        } else {
            if (k == FK_MCHOICE && f->ext == nullptr)
                ly_puts(w, d->row, before2, 2, AT_MARK, GL_BOX);
            else if (d->code == FK_SCHOICE || k == FK_MCHOICE)
                ly_cells(w, d->row, before1, 1, AT_MARK, ' ');
            if (k == FK_MCHOICERUN)
                ly_puts(w, d->row, before2, 2, AT_MARK, GL_GROUP);
        }
    }
    // This follows the marks, which keep the code of the kind; the text and the mnemonic take the
    // inactive code with only the cursor and selected bits carried over.
    if (f->flags & FF_INACTIVE)
        d->code = (u16)(AT_INACTIVE | (d->code & (AT_CURSOR | AT_SELECTED)));
    if (f->mnemPos != 0)
        d->mnemCode = (s16)d->code;
}

static void barChoice(DRAW *d, s16 e) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    // Number 0 never counts as held, because an empty selection word would match it.
    const bool held = e != 0 && f->link != nullptr && *f->link == e;
    d->code = AT_BAR;
    if (f->mnemPos != 0)
        d->mnemCode = AT_BARMNEM;
    if (current(w, f)) {
        if (w == activeWindow) {
            d->code += AT_CURSOR;
            // A mnemCode of -1 means no mnemonic and must stay negative. The mnemonic follows the
            // cursor but not the selection.
            if (d->mnemCode >= 0)
                d->mnemCode += AT_CURSOR;
            if (held)
                d->code += AT_SELECTED;
        } else {
            d->code += AT_SELECTED;
        }
    } else if (held) {
        d->code += AT_SELECTED;
    }
}

static void keyItem(DRAW *d) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    d->code = FK_KEYCHOICE;
    if (w != activeWindow)
        return;
    if (hotChoice == f) {
        d->code += AT_CURSOR;
        // Two cursor steps, 0x20 + 0x20, make the selected step 0x40.
        if (eventFlags & EV_RELEASE)
            d->code += AT_CURSOR; // shown as selected as it lets go
    } else if (!(modeFlags & MF_MFI) && current(w, f)) {
        d->code += AT_CURSOR;
    }
}

static void cellValue(DRAW *d, s16 e) {
    FLD *f = d->f;
    WINDOW *w = d->win;
    d->code = AT_CELL;
    d->source = SRC_VALUE;
    if (w == activeWindow && current(w, f))
        d->code += AT_CURSOR;
    // Cursor and selection add up, so the current cell that is also selected gets AT_CELL + 0x60.
    if (e != 0 && f->link != nullptr && *f->link == e)
        d->code += AT_SELECTED;
}

// Must run before ly_drawtext, which reads the code, source, position, width, underline and
// mnemCode settled here.
void ly_drawmarks(DRAW *d) {
    s16 e = QFLDNUM(d->f);
    d->source = SRC_PLAIN;
    switch (d->k) {
    case FK_CELL: case FK_FORMSENTRY: case FK_ENTRY:
        entry(d);
        break;
    case FK_LINE:
        d->code = (modeFlags & MF_MFI) ? AT_MFILINE : AT_ENTRY;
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
        // A kind without a case above serves as its own attribute code, cut to the low byte.
        d->code = (u16)(d->k & 0xFF);
        break;
    }
}
