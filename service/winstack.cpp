// The window stack: creating, removing and re-ordering window records.
// below/above links run from the oldest window (bottom) to the newest.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "service/entries.h"
#include "service/state.h"

// Keeps the window records in one doubly linked list, with both ends held in svcState. MKWINDOW
// allocates a record and puts it on top, SELWIN raises it together with the windows it owns, and
// DELWIN takes it out and frees it. Membership is found by walking the list and comparing
// addresses, so a pointer can be tested before it is dereferenced.
bool svc_win_alive(const WINDOW *w) {
    if (!w)
        return false;
    for (const WINDOW *x = svcState.stack.top; x; x = x->below)
        if (x == w)
            return true;
    return false;
}

// Adds one level of owner only, so the owner's own position counts as absolute: a window at (2, 3)
// owned by one at (5, 10) gives (7, 13).
void svc_win_abs(const WINDOW *w, int *row, int *col) {
    *row = w->row;
    *col = w->col;
    if (w->owner) {
        *row += w->owner->row;
        *col += w->owner->col;
    }
}

WINDOW *svc_win_at(int row, int col) {
    // From the top down, so that where windows overlap the newest one wins.
    for (WINDOW *w = svcState.stack.top; w; w = w->below) {
        int r, c;
        svc_win_abs(w, &r, &c);
        if (row >= r && row < r + w->height && col >= c && col < c + w->width)
            return w;
    }
    return nullptr;
}

static void unlink_win(WINDOW *w) {
    if (w->below)
        w->below->above = w->above;
    else
        svcState.stack.bottom = w->above;
    if (w->above)
        w->above->below = w->below;
    else
        svcState.stack.top = w->below;
    w->below = w->above = nullptr;
}

static void push_top(WINDOW *w) {
    w->below = svcState.stack.top;
    w->above = nullptr;
    if (svcState.stack.top)
        svcState.stack.top->above = w;
    else
        svcState.stack.bottom = w;
    svcState.stack.top = w;
}

static void push_bottom(WINDOW *w) {
    w->above = svcState.stack.bottom;
    w->below = nullptr;
    if (svcState.stack.bottom)
        svcState.stack.bottom->below = w;
    else
        svcState.stack.top = w;
    svcState.stack.bottom = w;
}

void svc_win_restack(WINDOW *w, bool toTop) {
    assert(svc_win_alive(w));
    // The group keeps its own order: take it out bottom to top into a chain
    // of its own (linked through above), then put the chain back.
    WINDOW *first = nullptr, *last = nullptr;
    for (WINDOW *x = svcState.stack.bottom, *next; x; x = next) {
        // Read before unlink_win, which clears both links of x.
        next = x->above;
        if (x != w && x->owner != w)
            continue;
        unlink_win(x);
        x->below = last;
        if (last)
            last->above = x;
        else
            first = x;
        last = x;
    }
    if (toTop) {
        for (WINDOW *x = first, *next; x; x = next) {
            next = x->above;
            push_top(x);
        }
    } else {
        // Newest first, since each push goes beneath the one before; starting with the oldest
        // would reverse the group.
        for (WINDOW *x = last, *prev; x; x = prev) {
            prev = x->below;
            push_bottom(x);
        }
    }
}

WINDOW *MKWINDOW(s16 height, s16 width, const char *title, LAYOUTFN layout,
                 u16 style) {
    if (height <= 0 || width <= 0)
        return nullptr;
    // Zeroed memory leaves the owner null, the position at 0, 0 and an untitled window with an
    // empty title.
    SVCWIN *sw = (SVCWIN *)calloc(1, sizeof(SVCWIN));
    if (!sw)
        return nullptr;
    WINDOW *w = &sw->w;
    w->height = height;
    w->width = width;
    w->winFlags = style;
    if (title) {
        strncpy(w->title, title, sizeof w->title - 1);
        w->title[sizeof w->title - 1] = '\0';
    }
    sw->layout = layout;
    push_top(w);
    return w;
}

WINDOW *DELWIN(WINDOW *w) {
    if (!svc_win_alive(w))
        return svcState.stack.top;
    // Out of the list before the loop below, which then meets only the windows that stay.
    unlink_win(w);
    // Windows it owned stay where they were on the screen, now on their own,
    // so that no later drawing reaches through a released record.
    for (WINDOW *x = svcState.stack.top; x; x = x->below) {
        if (x->owner == w) {
            x->row = (s16)(x->row + w->row);
            x->col = (s16)(x->col + w->col);
            x->owner = nullptr;
        }
    }
    // The shared pointers to w are cleared before the free, or they would lead to released memory.
    if (svcState.model.lastDrawn == w)
        svcState.model.lastDrawn = nullptr;
    if (svcState.activeWin == w)
        svcState.activeWin = nullptr;
    if (svcState.topWin == w)
        svcState.topWin = nullptr;
    // This frees the block calloc returned only as long as w is the first member of SVCWIN.
    free(w);
    return svcState.stack.top;
}

WINDOW *TOPWIN(s16, s16) {
    return svcState.stack.top;
}

WINDOW *SELWIN(WINDOW *w) {
    if (!svc_win_alive(w))
        return nullptr;
    svc_win_restack(w, true);
    return w;
}

// Owned windows need no new position here, since every record goes.
void svc_win_drop_all(void) {
    while (svcState.stack.top) {
        WINDOW *w = svcState.stack.top;
        unlink_win(w);
        free(w);
    }
    svcState.model.lastDrawn = svcState.activeWin = svcState.topWin = nullptr;
}
