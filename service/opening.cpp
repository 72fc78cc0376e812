// The opening screen that the model shows from binding until the program
// first repaints: what the program is and how to go on, with two push
// buttons on row 23 over the program's Enter (columns 23-42) and Cancel
// (columns 43-60) hit areas.
#include <cstring>

#include "service/model.h"
#include "service/opening.h"
#include "service/state.h"

static void text_at(int row, int col, const char *t, u8 code) {
    for (int i = 0; t[i] && col + i < SCR_COLS; i++)
        svc_put(row, col + i, (u8)t[i], code, 0);
}

static void centred(int row, const char *t, u8 code) {
    text_at(row, (SCR_COLS - (int)strlen(t)) / 2, t, code);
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
    centred(11, "The panels come from RERIZUD.PAN in the current folder.", SC_INSIDE);
    centred(13, "Tab and the arrows move, Enter selects, F1 helps, F3 leaves.", SC_INSIDE);
    centred(20, "Press Enter to begin, or Esc to leave.", SC_INSIDE);
    text_at(23, 25, "[    Enter     ]", SC_BUTTON);
    text_at(23, 45, "[   Cancel   ]", SC_BUTTON);
    svcState.model.opening = 1;
}
