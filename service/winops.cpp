// The pointer's window operations: moving a window by its title line,
// resizing it by its frame, sending it to the back and toggling it to the
// full screen. They follow the pointer through the backend's events until
// the button goes up, showing the new place as an outline, and never leave
// a window where its title line can no longer be reached.
#include "service/entries.h"
#include "service/flags.h"
#include "service/keycodes.h"
#include "service/state.h"

enum { MIN_ROWS = 4, MIN_COLS = 12 };

static int clampi(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

struct RECT {
    int top, left, bottom, right; // inclusive screen cells
};

static void outline(const RECT &r) {
    svc_mark_outline(r.top, r.left, r.bottom, r.right);
}

static RECT abs_rect(const WINDOW *w) {
    RECT r;
    svc_win_abs(w, &r.top, &r.left);
    r.bottom = r.top + w->height - 1;
    r.right = r.left + w->width - 1;
    return r;
}

static void place(WINDOW *w, const RECT &r) {
    int orow = 0, ocol = 0;
    if (w->owner) {
        orow = w->owner->row;
        ocol = w->owner->col;
    }
    w->row = (s16)(r.top - orow);
    w->col = (s16)(r.left - ocol);
    w->height = (s16)(r.bottom - r.top + 1);
    w->width = (s16)(r.right - r.left + 1);
}

// Where a move by (dr, dc) puts r, with the title line kept in reach.
static RECT moved(const RECT &r, int dr, int dc) {
    if (dr == 0 && dc == 0)
        return r;
    int width = r.right - r.left + 1;
    int top = clampi(r.top + dr, -1, SCR_ROWS - 2);
    int lowest = width > 8 ? 8 - width : 0;
    int left = clampi(r.left + dc, lowest, SCR_COLS - 5);
    RECT n = {top, left, top + r.bottom - r.top, left + width - 1};
    return n;
}

// Where moving the given edges by (dr, dc) puts r, keeping the minimum size.
static RECT resized(const RECT &r, u16 edges, int dr, int dc) {
    RECT n = r;
    if (edges & EDGE_TOP)
        n.top = clampi(r.top + dr, -1, r.bottom - (MIN_ROWS - 1));
    if (edges & EDGE_BOTTOM)
        n.bottom = r.bottom + dr < n.top + MIN_ROWS - 1 ? n.top + MIN_ROWS - 1 : r.bottom + dr;
    if (n.top > SCR_ROWS - 2)
        n.top = SCR_ROWS - 2;
    if (edges & EDGE_LEFT)
        n.left = r.left + dc > r.right - (MIN_COLS - 1) ? r.right - (MIN_COLS - 1) : r.left + dc;
    if (edges & EDGE_RIGHT)
        n.right = r.right + dc < n.left + MIN_COLS - 1 ? n.left + MIN_COLS - 1 : r.right + dc;
    if (n.left > SCR_COLS - 5)
        n.left = SCR_COLS - 5;
    if (n.right < 7)
        n.right = 7;
    return n;
}

// Follows the pointer until the button is released. Returns false when
// the user gave up with Esc.
static bool follow(WINDOW *w, u16 edges, RECT *out) {
    RECT from = abs_rect(w), now = from;
    int pr = svcState.ptrRow, pc = svcState.ptrCol;
    outline(now);
    for (;;) {
        SVCEV ev;
        svc_next(&ev, false);
        if (ev.type == EVT_KEY) {
            if (ev.key == KEY_ESC) {
                outline(now);
                return false;
            }
            continue;
        }
        svc_apply(&ev);
        if (ev.type == EVT_HOLD)
            continue;
        int dr = svcState.ptrRow - pr, dc = svcState.ptrCol - pc;
        RECT next = edges ? resized(from, edges, dr, dc) : moved(from, dr, dc);
        if (next.top != now.top || next.left != now.left || next.bottom != now.bottom ||
            next.right != now.right) {
            outline(now);
            now = next;
            outline(now);
        }
        if (ev.type == EVT_RELEASE)
            break;
    }
    outline(now);
    *out = now;
    return true;
}

static void layout_of(WINDOW *w) {
    LAYOUTFN f = ((SVCWIN *)w)->layout;
    if (f)
        f();
}

void TBDRAG(void) {
    WINDOW *w = svc_op_win();
    RECT r;
    if (!w || !follow(w, 0, &r))
        return;
    RECT old = abs_rect(w);
    if (r.top != old.top || r.left != old.left) {
        place(w, r);
        ((SVCWIN *)w)->maximised = 0;
    }
}

void BORDRAG(u16 edges) {
    WINDOW *w = svc_op_win();
    RECT r;
    if (!w || !(edges & EDGE_ALL) || !follow(w, edges & EDGE_ALL, &r))
        return;
    s16 h = w->height, wd = w->width;
    place(w, r);
    if (w->height != h || w->width != wd) {
        ((SVCWIN *)w)->maximised = 0;
        layout_of(w);
    }
}

void TBICONL(void) {
    WINDOW *w = svc_op_win();
    if (w)
        svc_win_restack(w, false);
}

void TBICONR(void) {
    WINDOW *w = svc_op_win();
    if (!w)
        return;
    SVCWIN *sw = (SVCWIN *)w;
    if (sw->maximised) {
        w->row = sw->savedRow;
        w->col = sw->savedCol;
        w->height = sw->savedHeight;
        w->width = sw->savedWidth;
        sw->maximised = 0;
    } else {
        sw->savedRow = w->row;
        sw->savedCol = w->col;
        sw->savedHeight = w->height;
        sw->savedWidth = w->width;
        RECT full = {0, 0, SCR_ROWS - 1, SCR_COLS - 1};
        place(w, full);
        sw->maximised = 1;
    }
    layout_of(w);
}
