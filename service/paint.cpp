// Window frames and title lines: PAINTWIN and WINDECOR. Message windows
// (kinds 4-6) get a double frame so that they stand apart from the panel
// windows they cover.
#include <cstring>

#include "service/entries.h"
#include "service/model.h"
#include "service/stack.h"

// Code-page 437 line drawing.
enum : u8 {
    S_TL = 0xDA, S_TR = 0xBF, S_BL = 0xC0, S_BR = 0xD9, S_H = 0xC4, S_V = 0xB3,
    D_TL = 0xC9, D_TR = 0xBB, D_BL = 0xC8, D_BR = 0xBC, D_H = 0xCD, D_V = 0xBA,
};

// Title-line symbols: system menu, to the back, full screen, restore.
static const char SYSMENU[] = "[\x16]";
static const char ICONBACK[] = "[\x1F]";
static const char ICONFULL[] = "[\x1E]";
static const char ICONREST[] = "[\x12]";

void PAINTWIN(WINDOW *w) {
    if (!w || !svc_win_alive(w))
        return;
    bool dbl = w->kind >= 4 && w->kind <= 6;
    u8 tl = dbl ? D_TL : S_TL, tr = dbl ? D_TR : S_TR, bl = dbl ? D_BL : S_BL;
    u8 br = dbl ? D_BR : S_BR, h = dbl ? D_H : S_H, v = dbl ? D_V : S_V;
    s16 H = w->height, W = w->width;
    for (s16 r = 0; r < H; r++) {
        bool edge = r == 0 || r == H - 1;
        if (edge) {
            FILLCELL(w, r, 0, 1, SC_FRAME, r == 0 ? tl : bl);
            FILLCELL(w, r, 1, (s16)(W - 2), SC_FRAME, h);
            if (W > 1)
                FILLCELL(w, r, (s16)(W - 1), 1, SC_FRAME, r == 0 ? tr : br);
        } else {
            FILLCELL(w, r, 0, 1, SC_FRAME, v);
            FILLCELL(w, r, 1, (s16)(W - 2), SC_INSIDE, ' ');
            if (W > 1)
                FILLCELL(w, r, (s16)(W - 1), 1, SC_FRAME, v);
        }
    }
}

// The title without its outer blanks.
static const char *trimmed(const char *t, int *len) {
    while (*t == ' ')
        t++;
    int n = (int)strlen(t);
    while (n > 0 && t[n - 1] == ' ')
        n--;
    *len = n;
    return t;
}

void WINDECOR(WINDOW *w, s16) {
    if (!w || !svc_win_alive(w))
        return;
    s16 W = w->width;
    int len;
    const char *t = trimmed(w->title, &len);
    if (w->winFlags & WF_NOTITLE) {
        // No title line: a title goes into the top frame line.
        if (len == 0 || W < 5)
            return;
        int room = W - 4;
        if (len > room)
            len = room;
        int at = (W - (len + 2)) / 2;
        FILLCELL(w, 0, (s16)at, 1, SC_TITLE, ' ');
        PUTTEXT(w, 0, (s16)(at + 1), (s16)len, SC_TITLE, t);
        FILLCELL(w, 0, (s16)(at + 1 + len), 1, SC_TITLE, ' ');
        return;
    }
    if (w->height < 3 || W < 3)
        return;
    FILLCELL(w, 1, 1, (s16)(W - 2), SC_TITLE, ' ');
    bool icons = W >= 12;
    int from = icons ? 4 : 1, to = icons ? W - 7 : W - 1; // title room [from, to)
    if (len > to - from)
        len = to - from > 0 ? to - from : 0;
    int at = 1 + (W - 2 - len) / 2;
    if (at < from)
        at = from;
    if (at + len > to)
        at = to - len;
    PUTTEXT(w, 1, (s16)at, (s16)len, SC_TITLE, t);
    if (icons) {
        const SVCWIN *sw = (const SVCWIN *)w;
        PUTTEXT(w, 1, 1, 3, SC_ICON, SYSMENU);
        PUTTEXT(w, 1, (s16)(W - 7), 3, SC_ICON, ICONBACK);
        PUTTEXT(w, 1, (s16)(W - 4), 3, SC_ICON, sw->maximised ? ICONREST : ICONFULL);
    }
}
