// Shared set-up of the dialog tests: a fresh headless world with one window
// and a body viewport, and small builders for fields and arrays made
// through the program's own constructors.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fldtext.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tests/support/fatal.h"
#include "tests/support/world.h"

// List elements of `stride` bytes: a kind byte, then the text.
inline std::vector<char> rz_elements(const std::vector<std::pair<char, std::string>> &items,
                                     int stride) {
    std::vector<char> data(items.size() * stride, 0);
    for (size_t i = 0; i < items.size(); i++) {
        data[i * stride] = items[i].first;
        std::memcpy(&data[i * stride + 1], items[i].second.data(),
                    items[i].second.size());
    }
    return data;
}

struct DialogWorld : ::testing::Test {
    WINDOW *win = nullptr;
    VPB *body = nullptr;

    void open(u16 mode, const char *script = "") {
        rz_world(mode, script);
        win = rz_window(20, 60, 1, 1, "Test");
        MKDMFLOW("TEST");
        body = MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    }
    void SetUp() override { open(MF_MFI); }

    FLD *field(s16 row, s16 col, s16 width, s16 type, const char *text,
               s16 *link = nullptr, s16 number = 0) {
        return MKFIELD((char *)text, row, col, 1, width, type, link, 0, number,
                       number, number, number, number, nullptr);
    }
    // The display field of an array that shows its visible cell k.
    FLD *cell(ARR *a, int k) {
        for (VPB *vp = win->viewports; vp; vp = vp->next)
            for (FLD *f = vp->fields; f; f = f->next)
                if (f->aux == a && k-- == 0)
                    return f;
        return nullptr;
    }
};
