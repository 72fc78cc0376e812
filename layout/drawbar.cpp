// The fields that show the state of an array: the "More:" indicators, the
// parts of a scroll bar with its slider, and the position lines.
#include <cstdio>
#include <cstring>

#include "core/attrs.h"
#include "core/event.h"
#include "core/svc.h"
#include "service/flags.h"
#include "glyphs.h"
#include "lylocal.h"

static void indicator(DRAW *d) {
    const ARR *ar = d->ar;
    const bool mfi = (modeFlags & MF_MFI) != 0;
    unsigned char ch = ' ';
    switch (d->k) {
    case FK_MORELEFT:
        if (ar->leftCol != 0)
            ch = '<';
        break;
    case FK_MORERIGHT:
        if (ar->leftCol < ar->extraCols)
            ch = '>';
        break;
    case FK_MOREUP:
        if (ar->topRow != 0)
            ch = mfi ? (unsigned char)'-' : (unsigned char)GL_MOREUP;
        break;
    case FK_MOREDOWN:
        if (ar->topRow < ar->extraRows)
            ch = mfi ? (unsigned char)'+' : (unsigned char)GL_MOREDOWN;
        break;
    default:
        break;
    }
    u16 code = AT_LABEL;
    if (ch != ' ') {
        // The pointer's pixel position is on the screen: compare it with
        // the field's screen cell.
        s16 prow = (s16)(pointerY / rowHeight), pcol = (s16)(pointerX / 8);
        s16 frow = (s16)(d->y / rowHeight), fcol = (s16)(d->x / 8);
        if (prow == frow && pcol >= fcol && pcol < fcol + d->f->width)
            code = (buttonState & BUTTON_HELD) ? AT_LABEL + AT_CURSOR + AT_SELECTED
                                     : AT_LABEL + AT_CURSOR;
    }
    ly_cells(d->win, d->row, d->col, 1, code, ch);
}

// The pair of a part on every row of the field, the bottom row first.
static void pairs(DRAW *d, const char *glyph, u16 code) {
    for (s16 r = (s16)(d->f->height - 1); r >= 0; r--)
        ly_puts(d->win, (s16)(d->row + r), d->col, 2, code, glyph);
}

static s16 clampTo(s16 v, s16 hi) {
    return v < 0 ? 0 : v > hi ? hi : v;
}

static void vshaft(DRAW *d) {
    const ARR *ar = d->ar;
    if (ar->extraRows <= 0)
        return;
    pairs(d, GL_VSHAFT, AT_SHAFT);
    s32 h = d->f->height, rh = rowHeight;
    if (h <= 0)
        return;
    s32 s = h * h * rh / (ar->extraRows + h);
    if (s < rh)
        s = rh;
    s32 p = (h * rh - s) * clampTo(ar->topRow, ar->extraRows) / ar->extraRows;
    u16 colour = svc.MAPCOLOR(AT_SLIDER, d->win->kind);
    for (s32 y = d->y + p + s - 1; y >= d->y + p; y--)
        svc.HLINE((s16)y, (s16)(d->x + 2), 12, colour);
}

static void hshaft(DRAW *d) {
    const ARR *ar = d->ar;
    if (ar->extraCols <= 0)
        return;
    s32 wd = d->f->width;
    ly_cells(d->win, d->row, d->col, (s16)wd, AT_SHAFT, GL_HSHAFT);
    if (wd <= 0)
        return;
    s32 t = wd * wd / (ar->extraCols + wd);
    if (t < 1)
        t = 1;
    s32 q = (wd - t) * clampTo(ar->leftCol, ar->extraCols) / ar->extraCols;
    ly_cells(d->win, d->row, (s16)(d->col + q), (s16)t, AT_SHAFT, GL_SLIDER);
}

static void scrollPart(DRAW *d) {
    const ARR *ar = d->ar;
    const bool up = ar->topRow != 0, down = ar->topRow < ar->extraRows;
    const bool left = ar->leftCol != 0, right = ar->leftCol < ar->extraCols;
    switch (d->k) {
    case FK_LEFTARROW:
        if (ar->extraCols != 0)
            pairs(d, GL_LEFT, left ? AT_ARROW : AT_ARROWOFF);
        break;
    case FK_RIGHTARROW:
        if (ar->extraCols != 0)
            pairs(d, GL_RIGHT, right ? AT_ARROW : AT_ARROWOFF);
        break;
    case FK_UPARROW:
        if (ar->extraRows != 0)
            pairs(d, up ? GL_UP : GL_DISABLED, up ? AT_ARROW : AT_ARROWOFF);
        break;
    case FK_PAGEUP:
        if (ar->extraRows != 0)
            pairs(d, up ? GL_PAGEUP : GL_DISABLED, up ? AT_ARROW : AT_ARROWOFF);
        break;
    case FK_DOWNARROW:
        if (ar->extraRows != 0)
            pairs(d, down ? GL_DOWN : GL_DISABLED, down ? AT_ARROW : AT_ARROWOFF);
        break;
    case FK_PAGEDOWN:
        if (ar->extraRows != 0)
            pairs(d, down ? GL_PAGEDOWN : GL_DISABLED, down ? AT_ARROW : AT_ARROWOFF);
        break;
    case FK_VSHAFT:
        vshaft(d);
        break;
    case FK_HSHAFT:
        hshaft(d);
        break;
    default:
        break; // parts without a glyph of their own
    }
}

static void position(DRAW *d) {
    const ARR *ar = d->ar;
    s16 top, visible, extra;
    if (d->k == FK_ROWPOS) {
        top = ar->topRow, visible = ar->rows, extra = ar->extraRows;
    } else {
        top = ar->leftCol, visible = ar->cols, extra = ar->extraCols;
    }
    char text[200];
    int len = std::snprintf(text, sizeof text, "%s %d to %d of %d",
                            d->f->text != nullptr ? d->f->text : "", top + 1,
                            top + visible, visible + extra);
    if (len < 0)
        return;
    if (len >= (int)sizeof text)
        len = (int)sizeof text - 1;
    s16 width = d->f->width;
    if (len < width) {
        ly_cells(d->win, d->row, d->col, (s16)(width - len), AT_LABEL, ' ');
        ly_puts(d->win, d->row, (s16)(d->col + width - len), (s16)len, AT_LABEL, text);
    } else {
        ly_puts(d->win, d->row, d->col, width, AT_LABEL, text);
    }
}

void ly_drawbar(DRAW *d) {
    if (core_ismore(d->k))
        indicator(d);
    else if (core_isposline(d->k))
        position(d);
    else
        scrollPart(d);
}
