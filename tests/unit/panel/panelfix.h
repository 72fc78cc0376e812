// Shared fixture of the panel tests: a fresh world with a library holding
// the panel under test, built into a window as the main window is.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/memory.h"
#include "core/modes.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "panel/parse.h"
#include "tests/support/world.h"

// A process rule as a panel's rules should hold it; no text: none held.
struct RULE {
    u8 flags, code;
    s16 value;
    const char *text;
};

struct PanelTest : ::testing::Test {
    WINDOW *win = nullptr;

    // Builds panel T from text (plus further members) in a 20 x 60 window.
    s16 build(const std::string &text, u16 mode = 0, RZMEMBERS more = {}) {
        rz_world(mode);
        more.insert(more.begin(), {"T.UIA", text});
        rz_library(more);
        win = rz_window(20, 60, 2, 5, "Test");
        return MKPANEL("T");
    }

    DMF *dmf() const { return win->dmfStack; }

    // A file of this text in the library's folder, for the sections that
    // read one.
    static void writefile(const char *name, const std::string &text) {
        FILE *f = std::fopen(name, "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    std::vector<FLD *> fields() const {
        std::vector<FLD *> v;
        for (FLD *f = dmf()->fields; f != nullptr; f = f->next)
            v.push_back(f);
        return v;
    }

    // The logical fields of one kind, in text order.
    std::vector<FLD *> oftype(s16 type) const {
        std::vector<FLD *> v;
        for (FLD *f = dmf()->fields; f != nullptr; f = f->next)
            if (f->type == type)
                v.push_back(f);
        return v;
    }

    FLD *number(s16 n) const {
        for (FLD *f = dmf()->fields; f != nullptr; f = f->next)
            if (f->fieldNo == n)
                return f;
        return nullptr;
    }

    std::vector<DMP *> rules() const {
        std::vector<DMP *> v;
        for (DMP *r = dmf()->rules; r != nullptr; r = r->next)
            v.push_back(r);
        return v;
    }

    // The panel's rules are exactly these, in order.
    template <size_t N> void expectRules(const RULE (&want)[N]) const {
        std::vector<DMP *> r = rules();
        ASSERT_EQ(r.size(), N);
        for (size_t i = 0; i < N; i++) {
            EXPECT_EQ(r[i]->flags, want[i].flags) << i;
            EXPECT_EQ(r[i]->code, want[i].code) << i;
            EXPECT_EQ(r[i]->value, want[i].value) << i;
            if (want[i].text) {
                EXPECT_STREQ(r[i]->text, want[i].text) << i;
            } else {
                EXPECT_EQ(r[i]->text, nullptr) << i;
            }
            EXPECT_STREQ(r[i]->eye, "DMP") << i;
        }
    }

    std::vector<VPB *> viewports() const {
        std::vector<VPB *> v;
        for (VPB *p = win->viewports; p != nullptr; p = p->next)
            v.push_back(p);
        return v;
    }
};
