// The screen model: 25 x 80 cells that both backends show and the dumps
// print. Cell writes of the program go through the clipping here, so a
// window never paints over the windows above it.
#include <cassert>
#include <cstring>

#include "service/entries.h"
#include "service/state.h"

void svc_put(int row, int col, u8 ch, u8 code, s16 kind) {
    assert(row >= 0 && row < SCR_ROWS && col >= 0 && col < SCR_COLS);
    SVCCELL *c = &svcState.model.cell[row][col];
    c->ch = ch;
    c->code = code;
    c->kind = kind;
    c->marks = 0;
    svcState.model.sliderRows[row][col] = 0;
    svcState.model.dirty |= 1u << row;
}

// Cells [c0, c1) of a row, all the same but for their bytes.
static void put_cells(int row, int c0, int c1, const char *chars, u8 ch, u8 code, s16 kind) {
    SVCMODEL &m = svcState.model;
    SVCCELL *cell = &m.cell[row][c0];
    for (int c = c0; c < c1; c++, cell++) {
        cell->ch = chars ? (u8)chars[c - c0] : ch;
        cell->code = code;
        cell->kind = kind;
        cell->marks = 0;
    }
    memset(&m.sliderRows[row][c0], 0, sizeof m.sliderRows[0][0] * (size_t)(c1 - c0));
    m.dirty |= 1u << row;
}

void svc_clear(void) {
    for (int r = 0; r < SCR_ROWS; r++)
        put_cells(r, 0, SCR_COLS, nullptr, ' ', SC_INSIDE, KIND_DESK);
    svcState.model.inhibitUp = 0;
}

void svc_open_clear(void) {
    if (svcState.model.opening) {
        svcState.model.opening = 0;
        svc_clear();
    }
}

// Frame rectangle of w on the screen, as half-open bounds (may be empty).
static void frame_rect(const WINDOW *w, int *r0, int *c0, int *r1, int *c1) {
    int row, col;
    svc_win_abs(w, &row, &col);
    *r0 = row < 0 ? 0 : row;
    *c0 = col < 0 ? 0 : col;
    *r1 = row + w->height > SCR_ROWS ? SCR_ROWS : row + w->height;
    *c1 = col + w->width > SCR_COLS ? SCR_COLS : col + w->width;
}

bool svc_visible(const WINDOW *w, int row, int col) {
    int r0, c0, r1, c1;
    frame_rect(w, &r0, &c0, &r1, &c1);
    if (row < r0 || row >= r1 || col < c0 || col >= c1)
        return false;
    for (const WINDOW *a = w->above; a; a = a->above) {
        frame_rect(a, &r0, &c0, &r1, &c1);
        if (row >= r0 && row < r1 && col >= c0 && col < c1)
            return false;
    }
    return true;
}

// Writes count cells of window-relative row/col from chars (or count
// times ch when chars is null), keeping to what of w can be seen.
static void put_run(WINDOW *w, s16 row, s16 col, s16 count, u16 attr,
                    const char *chars, u8 ch) {
    if (!w || !svc_win_alive(w) || count <= 0)
        return;
    svc_open_clear();
    svcState.model.lastDrawn = w;
    if (row < 0 || row >= w->height)
        return;
    int orow, ocol;
    svc_win_abs(w, &orow, &ocol);
    int r = orow + row;
    if (r < 0 || r >= SCR_ROWS)
        return;
    // The column spans of this row that windows above cover, found once.
    enum { MAXSPANS = 32 };
    int spans[MAXSPANS][2], nspans = 0;
    bool many = false;
    for (const WINDOW *a = w->above; a; a = a->above) {
        int r0, c0, r1, c1;
        frame_rect(a, &r0, &c0, &r1, &c1);
        if (r < r0 || r >= r1 || c0 >= c1)
            continue;
        if (nspans == MAXSPANS) {
            many = true;
            break;
        }
        spans[nspans][0] = c0;
        spans[nspans][1] = c1;
        nspans++;
    }
    // The run on the screen, then the pieces of it no window above covers.
    int first = col < 0 ? -col : 0;
    int last = count < w->width - col ? count : w->width - col; // run cells [first, last)
    if (ocol + col + first < 0)
        first = -(ocol + col);
    if (ocol + col + last > SCR_COLS)
        last = SCR_COLS - (ocol + col);
    if (first >= last)
        return;
    int c0 = ocol + col + first, c1 = ocol + col + last;
    if (many) {
        for (int c = c0; c < c1; c++)
            if (svc_visible(w, r, c))
                put_cells(r, c, c + 1, chars ? chars + (c - ocol - col) : nullptr, ch, (u8)attr,
                          w->kind);
        return;
    }
    while (c0 < c1) {
        // The next covered column at or after c0, and where that cover ends.
        int stop = c1, skip = c0;
        for (int s = 0; s < nspans; s++) {
            if (spans[s][0] <= c0 && spans[s][1] > c0) {
                stop = c0;
                if (spans[s][1] > skip)
                    skip = spans[s][1];
            } else if (spans[s][0] > c0 && spans[s][0] < stop) {
                stop = spans[s][0];
            }
        }
        if (stop > c0) {
            put_cells(r, c0, stop, chars ? chars + (c0 - ocol - col) : nullptr, ch, (u8)attr,
                      w->kind);
            c0 = stop;
        } else {
            c0 = skip > c0 ? skip : c0 + 1;
        }
    }
}

void FILLCELL(WINDOW *w, s16 row, s16 col, s16 count, u16 attr, u8 ch) {
    put_run(w, row, col, count, attr, nullptr, ch);
}

void PUTTEXT(WINDOW *w, s16 row, s16 col, s16 length, u16 attr,
             const char *text) {
    if (!text)
        return;
    put_run(w, row, col, length, attr, text, 0);
}

void CLRSCRN(void) {
    svcState.model.opening = 0;
    svc_clear();
}

void PUTSTAT(s16 row, s16 col, s16 width, s16 attr, const char *text) {
    if (row < 0 || row >= SCR_ROWS || width <= 0)
        return;
    size_t len = text ? strnlen(text, (size_t)width) : 0;
    int c0 = col < 0 ? 0 : col, c1 = col + width > SCR_COLS ? SCR_COLS : col + width;
    if (c0 >= c1)
        return;
    // The text, then blanks to the width.
    int t1 = col + (int)len < c1 ? col + (int)len : c1;
    if (t1 > c0)
        put_cells(row, c0, t1, text + (c0 - col), 0, (u8)attr, KIND_DESK);
    if (t1 < c0)
        t1 = c0;
    if (t1 < c1)
        put_cells(row, t1, c1, nullptr, ' ', (u8)attr, KIND_DESK);
}
