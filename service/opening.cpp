// The opening screen that the model shows from binding until the program
// first repaints: what the program is and how to go on, with two push
// buttons on row 23 over the program's Enter (columns 23-42) and Cancel
// (columns 43-60) hit areas.
#include <cstdio>
#include <cstring>

#include "service/glyph.h"
#include "service/model.h"
#include "service/opening.h"
#include "service/settings.h"
#include "service/state.h"

static void text_at(int row, int col, const char *t, u8 code) {
    for (int i = 0; t[i] && col + i < SCR_COLS; i++)
        svc_put(row, col + i, (u8)t[i], code, 0);
}

static void centred(int row, const char *t, u8 code) {
    text_at(row, (SCR_COLS - (int)strlen(t)) / 2, t, code);
}

// A path as the cells can show it: each UTF-8 character as its code page
// byte, '?' where there is none (and for controls), into out (size bytes).
static void shown_path(const char *path, char *out, size_t size) {
    size_t n = 0;
    for (const unsigned char *p = (const unsigned char *)path; *p && n + 1 < size;) {
        u32 c = *p;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c >= 0x80 && extra == 0) {
            c = 0xFFFD; // a stray continuation byte
            p++;
        } else {
            c &= extra ? 0x3F >> extra : 0x7F;
            p++;
            for (int k = 0; k < extra; k++) {
                if ((*p & 0xC0) != 0x80) {
                    c = 0xFFFD;
                    break;
                }
                c = c << 6 | (*p++ & 0x3F);
            }
        }
        int b = c < 0x20 || c == 0x7F ? -1 : svc_glyph_byte(c);
        out[n++] = b < 0 ? '?' : (char)b;
    }
    out[n] = '\0';
}

// Where the panels come from: a name without a folder is in the current
// one; a path is shown, cut at its front to fit the frame.
static void library_line(int row) {
    const char *path;
    int from = svc_library_find(&path);
    if (from == LIB_NONE) {
        // Enter then ends with Error 12: say so before, and where to look.
        centred(row, "No panel library was found: rerizud --help tells where it looks.",
                SC_INSIDE);
        return;
    }
    if (from == LIB_HERE)
        path = "RERIZUD.PAN";
    char shown[SVC_PATHMAX];
    shown_path(path, shown, sizeof shown);
    const bool here = strchr(path, '/') == nullptr;
    const char *lead = "The panels come from ";
    const char *tail = here ? " in the current folder." : ".";
    const size_t room = SCR_COLS - 4 - strlen(lead) - strlen(tail);
    char line[SVC_PATHMAX + 64];
    size_t len = strlen(shown);
    if (len > room)
        snprintf(line, sizeof line, "%s...%s%s", lead, shown + len - (room - 3), tail);
    else
        snprintf(line, sizeof line, "%s%s%s", lead, shown, tail);
    centred(row, line, SC_INSIDE);
}

void svc_opening_show(void) {
    for (int r = 0; r < SCR_ROWS; r++) {
        for (int c = 0; c < SCR_COLS; c++) {
            bool top = r == 0, bottom = r == SCR_ROWS - 1;
            bool left = c == 0, right = c == SCR_COLS - 1;
            u8 ch = ' ', code = SC_INSIDE;
            if (top || bottom) {
                ch = left ? (top ? 0xC9 : 0xC8) : right ? (top ? 0xBB : 0xBC) : 0xCD;
                code = SC_FRAME;
            } else if (left || right) {
                ch = 0xBA;
                code = SC_FRAME;
            } else if (r == 1) {
                code = SC_TITLE;
            }
            svc_put(r, c, ch, code, 0);
        }
    }
    centred(1, "rerizud", SC_TITLE);
    centred(5, "r e r i z u d", SC_BRAND);
    centred(7, "Interactive panels for menu-driven terminal tools,", SC_INSIDE);
    centred(8, "in the manner of the Common User Access guidelines.", SC_INSIDE);
    library_line(11);
    // Only the lines below act here; the keys of the panels come after.
    centred(13, "In the panels Tab and the arrows move, Enter selects,", SC_INSIDE);
    centred(14, "F1 helps and F3 leaves.", SC_INSIDE);
    centred(20, "Press Enter to begin; Esc or F12 leaves. The buttons take a click.",
            SC_INSIDE);
    text_at(OPEN_ENTER_ROW, OPEN_ENTER_COL - 5, "[    Enter     ]", SC_BUTTON);
    text_at(23, 45, "[   Cancel   ]", SC_BUTTON);
    svcState.model.opening = 1;
}
