// Shared fixture of the panel tests: a fresh world with a library holding
// the panel under test, built into a window as the main window is.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog/dialog.h"
#include "panel/panel.h"
#include "panel/parse.h"
#include "process/process.h"
#include "startup/startup.h"
#include "tests/support/world.h"

typedef std::vector<std::pair<std::string, std::string>> MEMBERS;

struct PanelTest : ::testing::Test {
    WINDOW *win = nullptr;

    // Builds panel T from text (plus further members) in a 20 x 60 window.
    s16 build(const std::string &text, u16 mode = 0, MEMBERS more = {}) {
        rz_world(mode);
        more.insert(more.begin(), {"T.UIA", text});
        rz_library(more);
        win = rz_window(20, 60, 2, 5, "Test");
        return MKPANEL("T");
    }

    DMF *dmf() const { return win->dmfStack; }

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

    std::vector<VPB *> viewports() const {
        std::vector<VPB *> v;
        for (VPB *p = win->viewports; p != nullptr; p = p->next)
            v.push_back(p);
        return v;
    }
};
