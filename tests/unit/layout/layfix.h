// Helpers of the layout and drawing tests: a panel laid out in a fresh
// headless world, the display fields of a window by kind, the cells of a
// window row as the screen model holds them, and the check that every
// display field lies inside its viewport.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/testing.h"
#include "sheet/sheet.h"
#include "tests/support/world.h"

// A process section that ends the panel: the panel gets no default
// function-key area.
inline constexpr const char *NOKEYS = ":PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n";

// Builds the panel text as member T.UIA into a new window (made as the
// main window is made) and lays it out.
inline WINDOW *rz_lay(const std::string &panel, s16 height, s16 width, u16 mode = 0,
                      s16 row = 1, s16 col = 1, u16 style = 0) {
    rz_world(mode);
    rz_library({{"T.UIA", panel}});
    WINDOW *w = rz_window(height, width, row, col, "T", style);
    EXPECT_EQ(MKPANEL("T"), 0);
    SIZEXIT();
    return w;
}

// The display fields of a window whose stored type is type.
inline std::vector<FLD *> rz_kind(WINDOW *w, s16 type) {
    std::vector<FLD *> out;
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f->type == type)
                out.push_back(f);
    return out;
}

inline FLD *rz_one(WINDOW *w, s16 type, size_t nth = 0) {
    std::vector<FLD *> all = rz_kind(w, type);
    return nth < all.size() ? all[nth] : nullptr;
}

inline VPB *rz_vp(WINDOW *w, s16 kind) {
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        if (vp->kind == kind)
            return vp;
    return nullptr;
}

// The screen cell of window cell (r, c).
inline void rz_abs(WINDOW *w, s16 *r, s16 *c) {
    ABSCOORD(w, r, c);
}

inline unsigned rz_wchar(WINDOW *w, s16 r, s16 c) {
    rz_abs(w, &r, &c);
    return rz_char(r, c);
}

inline unsigned rz_wcode(WINDOW *w, s16 r, s16 c) {
    rz_abs(w, &r, &c);
    return rz_code(r, c);
}

inline u16 rz_wmarks(WINDOW *w, s16 r, s16 c) {
    rz_abs(w, &r, &c);
    return SVCCELLAT(r, c)->marks;
}

// Bytes of window row r from column c, n cells.
inline std::string rz_cells(WINDOW *w, s16 r, s16 c, int n) {
    std::string s;
    for (int i = 0; i < n; i++) {
        unsigned ch = rz_wchar(w, r, (s16)(c + i));
        s += ch == 0 ? ' ' : (char)ch;
    }
    return s;
}

// Every display field's top-left cell lies in its viewport and inside the
// window's frame.
inline void rz_expectInside(WINDOW *w) {
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next) {
            SCOPED_TRACE("field of type " + std::to_string(f->type) + " at " +
                         std::to_string(f->row) + "," + std::to_string(f->col));
            EXPECT_GE(f->row, vp->row);
            EXPECT_LT(f->row, vp->row + vp->height);
            EXPECT_GE(f->col, vp->col);
            EXPECT_LT(f->col, vp->col + vp->width);
            EXPECT_GE(f->col, 1);
            EXPECT_LT(f->col, w->width - 1);
        }
}
