// SIZEPOP: a pop-up goes below its anchor, or above it near the bottom,
// left of it near the right edge, and always back onto the screen.
#include <gtest/gtest.h>

#include "core/dmstate.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "process/process.h"
#include "tests/support/world.h"

namespace {

// Checks where SIZEPOP puts a pop-up, one table row at a time, with rz_world called anew for each
// row. A row may build an owner window; the pop-up then gets its starting place and perhaps an
// anchor, and becomes the current window before the call. Rows and columns count from the owner,
// so the place on the screen is the owner's position plus the pop-up's. Besides the new position,
// the test checks whether WF_SERVICE was cleared.
struct Place {
    const char *what;
    u16 mode;
    bool owned;
    s16 ownerRow, ownerCol, ownerHeight, ownerWidth;
    bool anchored;
    s16 anchorRow, anchorCol;
    s16 row, col, height, width;  // the pop-up before SIZEPOP
    s16 wantRow, wantCol;
};

// The first row wants 6 + 1 = 7, just under the anchor. The second flips to 22 - 6 = 16, because
// 23 - 2 + 6 = 27 would pass row 24. The one brought back wants 24 - 8 - 4 = 12 and 80 - 20 - 15 =
// 45.
const Place places[] = {
    {"below its anchor", 0, true, 2, 5, 20, 70, true, 6, 10, 0, 0, 5, 24, 7, 10},
    {"above an anchor on row 22 of a full-screen window", 0, true, -2, -1, 27, 82,
     true, 22, 30, 0, 0, 6, 24, 16, 30},
    {"left of an anchor near the right edge", 0, true, 0, 0, 25, 80, true, 5, 70,
     0, 0, 5, 24, 6, 46},
    {"at the right edge when left of the anchor is off the screen", 0, true, 0, 0,
     25, 80, true, 5, 60, 0, 0, 5, 70, 6, 10},
    {"moved up onto the screen without anchor", 0, true, 0, 0, 25, 80, false, 0, 0,
     20, 4, 8, 30, 16, 4},
    {"moved left onto the screen without anchor", 0, true, 3, 10, 20, 70, false, 0,
     0, 2, 60, 5, 30, 2, 40},
    {"never above or left of the screen", 0, true, 5, 6, 15, 60, false, 0, 0, -9,
     -9, 5, 30, -5, -6},
    {"left alone when the owner is smaller than the position", 0, true, 0, 0, 10,
     40, false, 0, 0, 15, 4, 5, 30, 15, 4},
    {"outside its owner and off the screen: brought back", 0, true, 4, 15, 16, 50,
     false, 0, 0, 30, 60, 8, 20, 12, 45},
    {"MFI: the window below's cursor", MF_MFI, true, 0, 0, 25, 80, false, 0, 0, 0,
     0, 5, 30, 8, 12},
    {"MFI: no window below", MF_MFI, false, 0, 0, 0, 0, false, 0, 0, 0, 0, 5, 30, 0,
     0},
    {"a top-level pop-up counts from the screen", 0, false, 0, 0, 0, 0, false, 0, 0,
     22, 70, 5, 20, 19, 60},
};

TEST(Sizepop, Placement) {
    for (const Place &p : places) {
        SCOPED_TRACE(p.what);
        rz_world(p.mode);
        WINDOW *owner = nullptr;
        if (p.owned) {
            owner = rz_window(p.ownerHeight, p.ownerWidth, p.ownerRow, p.ownerCol,
                              "OWNER");
            // Only the MFI row with an owner expects this 8 and 12 as its position.
            owner->cursorRow = 8;
            owner->cursorCol = 12;
        }
        WINDOW *x = svc.MKWINDOW(p.height, p.width, "POP", SIZEPOP, 0x32);
        ASSERT_NE(x, nullptr);
        x->owner = owner;
        x->row = p.row;
        x->col = p.col;
        // Set beforehand so that the last check can tell whether SIZEPOP cleared it.
        x->winFlags |= WF_SERVICE;
        if (p.anchored) {
            // Anchored by the position kept, as after the anchor's window
            // was laid out again.
            x->anchorField = &core_anchorgone;
            x->anchorRow = p.anchorRow;
            x->anchorCol = p.anchorCol;
        }
        // SIZEPOP takes no argument and works on the current window.
        currentWindow = x;
        SIZEPOP();
        EXPECT_EQ(x->row, p.wantRow);
        EXPECT_EQ(x->col, p.wantCol);
        bool visible = p.ownerRow + p.row + p.height <= 24 &&
                       p.ownerCol + p.col + p.width <= 80;
        // The flag stays set only for a pop-up left alone: owned, mode 0, starting beyond the
        // owner's size, yet wholly on the screen. With owner height 10, row 15 and height 5, the
        // end is 20, within 24.
        bool placed = !(p.owned && p.mode == 0 &&
                        (p.ownerHeight < p.row || p.ownerWidth < p.col) && visible);
        EXPECT_EQ((x->winFlags & WF_SERVICE) == 0, placed);
    }
}

} // namespace
