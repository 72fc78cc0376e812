// DRWFIELD: draws one display field in its window. Pull-down definitions
// are never drawn; array-bound indicators and scroll-bar parts, separators,
// prompt leaders and hidden cells have branches of their own; every other
// field gets its kind's code and marks, then its text rows.
#include <cstring>

#include "core/attrs.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/svc.h"
#include "layout/layout.h"
#include "glyphs.h"
#include "lylocal.h"

// Dots of the prompt leaders: the last dot of a leader always falls on a
// column of the same parity, so the dots of all prompts line up.
static const char LEADER_ODD[] =
    " . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .";
static const char LEADER_EVEN[] =
    "  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .";

static void separator(DRAW *d) {
    WINDOW *w = d->win;
    FLD *f = d->f;
    if (ly_pixels() && (w->winFlags & WF_PULLDOWN)) {
        svc.HLINE((s16)(d->y + rowHeight / 2), (s16)(d->x - 6),
                  (s16)(f->width * 8 + 10), svc.MAPCOLOR(AT_SEPARATOR, w->kind));
    } else {
        ly_cells(w, d->row, d->col, f->width, AT_SEPARATOR, GL_SEPARATOR);
    }
}

static void leader(DRAW *d) {
    s16 width = d->f->width;
    if (width <= 6)
        return;
    const char *dots = (width & 1) ? LEADER_ODD : LEADER_EVEN;
    s16 len = (s16)(width - 3);
    s16 max = (s16)std::strlen(dots);
    if (len > max)
        len = max;
    ly_puts(d->win, d->row, d->col, len, AT_LEADER, dots);
}

static void hidden(DRAW *d) {
    WINDOW *w = d->win;
    // A list row that shows a hidden cell may have shown a choice before:
    // its marks go, as a repaint leaves those cells.
    if (d->ar != nullptr)
        ly_cells(w, d->row, (s16)(d->col - 2), 2, AT_INSIDE, ' ');
    u16 code = (u16)((d->k & 0xFF) - FK_HIDDEN);
    if (code == FK_KEYCHOICE && (modeFlags & MF_CHARMARKS) && w == activeWindow)
        code += AT_CURSOR;
    for (s16 r = 0; r < d->f->height; r++)
        ly_cells(w, (s16)(d->row + r), d->col, d->f->width, code, ' ');
}

s16 DRWFIELD(WINDOW *window, FLD *field) {
    core_trace(1, RN_DRWFIELD, nullptr);
    ly_drawn = LYEXTENT{0, 0, 0, 0};
    if (window == nullptr || field == nullptr) {
        core_trace(2, RN_DRWFIELD, nullptr);
        return 0;
    }
    s16 k = QFLDTYPE(field);
    if (core_ispulldef(k)) {
        core_trace(2, RN_DRWFIELD, nullptr);
        return 0;
    }
    DRAW d = {};
    d.win = window;
    d.f = field;
    d.ar = field->aux;
    d.k = k;
    d.row = field->row;
    d.col = field->col;
    d.width = field->width;
    d.underline = -1;
    d.mnemCode = -1;
    s16 absRow = field->row, absCol = field->col;
    ABSCOORD(window, &absRow, &absCol);
    d.y = (s16)(absRow * rowHeight);
    d.x = (s16)(absCol * 8);

    ly_drawn = LYEXTENT{field->row, field->col, field->height, field->width};
    svc.HIDEPTR();
    if (d.ar != nullptr && (core_ismore(k) || core_isposline(k) || core_isbarpart(k)))
        ly_drawbar(&d);
    else if (k == FK_SEPARATOR)
        separator(&d);
    else if (k == FK_LEADER)
        leader(&d);
    else if (k & FK_HIDDEN)
        hidden(&d);
    else {
        ly_drawmarks(&d);
        ly_drawtext(&d);
    }
    svc.SHOWPTR();
    core_trace(2, RN_DRWFIELD, nullptr);
    return 0;
}
