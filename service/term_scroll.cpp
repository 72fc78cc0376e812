// A list that moves by rows: where the rows the terminal shows already
// hold what the screen wants a few rows further up or down, one scroll of
// a region (csr, then dl or il, or ind or ri) moves them there, when that
// costs less than writing them again. Only whole rows scroll, so only
// where the screen spans the terminal's width.
#include <cstring>

#include "service/state.h"

static uint64_t row_hash(const TCELL *row) {
    uint64_t h = 1469598103934665603ull;
    for (int c = 0; c < SCR_COLS; c++) {
        uint64_t w;
        memcpy(&w, &row[c], sizeof w);
        h = (h ^ w) * 1099511628211ull;
    }
    return h;
}

static int differing(const TCELL *a, const TCELL *b) {
    int n = 0;
    for (int c = 0; c < SCR_COLS; c++)
        n += memcmp(&a[c], &b[c], sizeof a[c]) != 0;
    return n;
}

static void outs(const char *s) {
    svc_out(s, strlen(s));
}

// Moves the rows top..bottom (screen rows) by k: up when k > 0.
static void scroll_region(int top, int bottom, int k) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &c = t.caps;
    // The rows that come in are blank in the terminal's own colours.
    TCELL plain = svc_blank_cell();
    svc_out_pen(plain);
    svc_out_parm(c.csr, top + t.top, bottom + t.top);
    t.curRow = t.curCol = -1; // the region homes the cursor on some terminals
    int n = k > 0 ? k : -k;
    if (k > 0) {
        if (c.dl.raw[0]) {
            svc_out_move(top + t.top, 0);
            svc_out_parm(c.dl, n, 0);
        } else {
            svc_out_move(bottom + t.top, 0);
            for (int i = 0; i < n; i++)
                outs(c.ind);
        }
    } else {
        svc_out_move(top + t.top, 0);
        if (c.il.raw[0]) {
            svc_out_parm(c.il, n, 0);
        } else {
            for (int i = 0; i < n; i++)
                outs(c.ri);
        }
    }
    svc_out_parm(c.csr, 0, t.lines - 1);
    t.curRow = t.curCol = -1;
}

void svc_term_scroll(TCELL (*want)[SCR_COLS], u32 *todo) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &c = t.caps;
    if (!c.csr.raw[0] || t.left != 0 || t.cols != SCR_COLS || __builtin_popcount(*todo) < 3)
        return;
    if (!c.dl.raw[0] && !c.ind[0])
        return;
    if (!c.il.raw[0] && !c.ri[0])
        return;
    uint64_t wh[SCR_ROWS], sh[SCR_ROWS];
    for (int r = 0; r < SCR_ROWS; r++) {
        sh[r] = row_hash(t.shown[r]);
        wh[r] = *todo >> r & 1 ? row_hash(want[r]) : sh[r];
    }
    // The shift that brings the most rows to their place.
    int bestK = 0, bestGain = 1, lo = 0, hi = 0;
    for (int k = -12; k <= 12; k++) {
        if (k == 0)
            continue;
        int gain = 0, l = SCR_ROWS, h = -1;
        for (int r = 0; r < SCR_ROWS; r++) {
            int s = r + k;
            if (s < 0 || s >= SCR_ROWS || !(*todo >> r & 1))
                continue;
            if (wh[r] == sh[s] && wh[r] != sh[r]) {
                gain++;
                l = r < l ? r : l;
                h = r > h ? r : h;
            }
        }
        if (gain > bestGain) {
            bestGain = gain;
            bestK = k;
            lo = l;
            hi = h;
        }
    }
    if (!bestK)
        return;
    int k = bestK;
    int top = k > 0 ? lo : lo + k, bottom = k > 0 ? hi + k : hi;
    // What the region would show after the scroll, and what each costs.
    static TCELL after[SCR_ROWS][SCR_COLS];
    TCELL plain = svc_blank_cell();
    int before = 0, then = 0;
    for (int r = top; r <= bottom; r++) {
        int s = r + k;
        for (int col = 0; col < SCR_COLS; col++)
            after[r][col] = s >= top && s <= bottom ? t.shown[s][col] : plain;
        const TCELL *w = *todo >> r & 1 ? want[r] : t.shown[r];
        before += differing(w, t.shown[r]);
        then += differing(w, after[r]);
    }
    // About two bytes a cell; the scroll itself some thirty.
    if (2 * then + 30 >= 2 * before)
        return;
    for (int r = top; r <= bottom; r++)
        if (!(*todo >> r & 1)) {
            memcpy(want[r], t.shown[r], sizeof want[r]);
            *todo |= 1u << r;
        }
    scroll_region(top, bottom, k);
    for (int r = top; r <= bottom; r++)
        memcpy(t.shown[r], after[r], sizeof t.shown[r]);
}
