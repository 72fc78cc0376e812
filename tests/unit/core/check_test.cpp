// The record checkers: each catches the broken record it is for, passes
// the records the constructors make, and a fault found around a layout
// ends the program through the fatal report.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "core/check.h"
#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "tests/support/fatal.h"
#include "tests/support/world.h"

namespace {

// One window of 20 x 60 with a panel, a body viewport of rows 3 to 12 and
// columns 1 to 40 holding two fields, and a list array of 3 visible rows
// over 5 elements of 10 bytes.
struct Records {
    WINDOW *w;
    DMF *dmf;
    VPB *body;
    FLD *one, *two;
    FLD *logical;
    ARR *list;
    char *data;
};
Records r;

void build(void) {
    rz_world(0);
    r.w = rz_window(20, 60, 1, 1, "W");
    r.dmf = MKDMFLOW("P");
    r.body = MKVIEWPT(3, 1, 10, 40, 0, 0, 0);
    r.logical = MKDMFLD(3, "abc  ");
    r.one = MKFIELD(r.logical->text, 3, 2, 1, 5, 3, nullptr, 0, 1, 0, 0, 0, 0, nullptr);
    r.two = MKTEXTFD(4, 2, 9, 23, r.logical->text);
    static char data[50];
    std::memset(data, 0, sizeof data);
    r.data = data;
    r.list = MKARRAY(r.data, 6, 2, 8, 10, 3, 1, 2, 0, nullptr, 0, 10, nullptr, 0, 0, 0,
                     0, 0);
}

const char *windowFault(void) {
    return core_checkwindow(r.w);
}

struct Case {
    const char *what;
    std::function<void()> breakIt;
    std::function<const char *()> check;
    const char *fault;   // part of the fault's text
};

// The fault's text as a pattern of the death test.
std::string literally(const char *text) {
    std::string out;
    for (const char *p = text; *p; p++) {
        if (std::strchr("\\^$.|?*+()[]{}", *p))
            out += '\\';
        out += *p;
    }
    return out;
}

// Each case breaks the records of a world of its own, in a process of its
// own: broken records cannot be removed (the removal checks them too).
void run(const Case *cases, size_t n) {
    for (size_t i = 0; i < n; i++) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        build();
        EXPECT_EQ(c.check(), nullptr);
        EXPECT_EXIT(
            {
                build();
                c.breakIt();
                const char *bad = c.check();
                std::fprintf(stderr, "[%s]", bad ? bad : "the records hold");
                std::fflush(stderr);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), literally(c.fault));
    }
}

TEST(Check, TheRecordsTheConstructorsMakeHold) {
    build();
    EXPECT_EQ(windowFault(), nullptr);
    currentField = r.one;
    targetField = r.logical;
    currentViewport = r.body;
    EXPECT_EQ(core_checkpointers(), nullptr);
    core_check(RN_SIZEXIT, CK_EXIT);
}

TEST(Check, TheFieldRingCloses) {
    const Case cases[] = {
        {"the head has a prev", [] { r.body->fields->prev = r.two; },
         [] { return core_checkring(r.body->fields); }, "first field of a list has a prev"},
        {"a next's prev is another field", [] { r.two->prev = r.two; },
         [] { return core_checkring(r.body->fields); }, "is not its next's prev"},
        {"a field runs back to an earlier one", [] { r.two->next = r.one; },
         [] { return core_checkring(r.body->fields); }, "is not its next's prev"},
        {"a block that is no field", [] { std::memcpy(r.two->eye, "VPB", 4); },
         [] { return core_checkring(r.body->fields); }, "is no FLD block"},
        {"the window reads its logical fields too",
         [] { std::memcpy(r.logical->eye, "XXX", 4); }, windowFault, "is no FLD block"},
    };
    run(cases, std::size(cases));
}

TEST(Check, DisplayFieldsLieInsideTheirViewportAndViewportsInsideTheirWindow) {
    const Case cases[] = {
        {"a field above its viewport", [] { r.one->row = 2; }, windowFault,
         "lies outside its viewport"},
        {"a field right of its viewport", [] { r.two->col = 41; }, windowFault,
         "lies outside its viewport"},
        {"a viewport below its window", [] { r.body->row = 12; }, windowFault,
         "outside its window"},
        {"a viewport over the window's left edge", [] { r.body->col = -1; }, windowFault,
         "outside its window"},
        {"a pull-down's viewport two rows over it",
         [] {
             r.w->winFlags |= WF_PULLDOWN;
             r.body->row = -2;
             r.one->row = r.two->row = -1;
         },
         windowFault, "outside its window"},
        {"a viewport of negative size", [] { r.body->height = -1; }, windowFault,
         "a viewport of -1"},
        {"a block that is no viewport", [] { std::memcpy(r.body->eye, "FLD", 4); },
         windowFault, "is no VPB block"},
        {"a viewport list whose next's prev is wrong",
         [] {
             VPB *keys = MKVIEWPT(17, 1, 2, 58, 0, 0, 0);
             keys->prev = nullptr;
         },
         windowFault, "is not its next's prev"},
    };
    run(cases, std::size(cases));

    // A pull-down's viewport may hold the bar line the cursor starts on.
    build();
    r.w->winFlags |= WF_PULLDOWN;
    r.body->row = -1;
    r.one->row = -1;
    EXPECT_EQ(windowFault(), nullptr);
}

TEST(Check, ArrayOffsetsLieInsideTheirData) {
    const Case cases[] = {
        {"a top offset of 0", [] { r.list->topOffset = 0; }, windowFault,
         "top offset 0 leaves"},
        {"a top offset past the last rows", [] { r.list->topOffset = 31; }, windowFault,
         "top offset 31 leaves"},
        {"a top row past the data", [] { r.list->topRow = 3; }, windowFault,
         "shows row 3"},
        {"a cell of no bytes", [] { r.list->stride = 0; }, windowFault, "0 bytes a cell"},
        {"negative extra rows", [] { r.list->extraRows = -1; }, windowFault, "rows"},
        {"a cell that reads past the data",
         [] {
             for (FLD *f = r.body->fields; f; f = f->next)
                 if (f->aux == r.list && f->text == r.data + 20)
                     f->text = r.data + 45;
             r.list->topOffset = 1;
         },
         windowFault, "reads outside its array's data"},
        {"a block that is no array", [] { std::memcpy(r.list->eye, "VPB", 4); },
         windowFault, "is no ARR block"},
    };
    run(cases, std::size(cases));

    // Scrolled to its last rows, the array still reads inside its data.
    build();
    r.list->topRow = 2;
    core_settop(r.list);
    EXPECT_EQ(windowFault(), nullptr);
}

TEST(Check, PanelsAndTheirSavedViewports) {
    const Case cases[] = {
        {"a block that is no panel", [] { std::memcpy(r.dmf->eye, "VPB", 4); },
         windowFault, "is no DMF block"},
        {"a saved viewport's field outside it",
         [] {
             MKDMFLOW("UPPER");  // the body and its fields are saved
             r.one->col = 50;
         },
         windowFault, "lies outside its viewport"},
    };
    run(cases, std::size(cases));

    // A saved viewport need not fit the window: it is laid out when its
    // panel comes back.
    build();
    MKDMFLOW("UPPER");
    r.w->height = 8;
    EXPECT_EQ(windowFault(), nullptr);
}

TEST(Check, DialogPointersPointAtLiveBlocks) {
    // Records of no window: a field and a viewport taken off their lists.
    const Case cases[] = {
        {"a field taken off its viewport",
         [] {
             r.one->next = nullptr;
             r.body->fields = r.two;
             r.two->prev = nullptr;
             currentField = r.one;
         },
         core_checkpointers, "currentField points at no live block"},
        {"a viewport taken off its window",
         [] {
             r.w->viewports = nullptr;
             pressedViewport = r.body;
         },
         core_checkpointers, "pressedViewport points at no live block"},
        {"an anchor no window holds", [] { r.w->anchorField = (FLD *)r.data; },
         core_checkpointers, "anchorField points at no live block"},
        {"a bar-table entry of no window",
         [] { barChoiceTable[0] = BARCHOICE{1, 1, (FLD *)r.body}; }, core_checkpointers,
         "barChoiceTable points at no live block"},
    };
    run(cases, std::size(cases));

    // A pop-up anchored by the position its field left.
    build();
    r.w->anchorField = &core_anchorgone;
    EXPECT_EQ(core_checkpointers(), nullptr);
}

TEST(CheckDeath, AFaultAroundALayoutIsAFatalReport) {
    RZ_EXPECT_FATAL(
        {
            build();
            r.two->prev = r.two;
            SIZEXIT();
        },
        "Error 18 16 1 0 field 0 \\(number 1\\) of a list is not its next's prev\n");
    RZ_EXPECT_FATAL(
        {
            build();
            r.list->topOffset = 0;
            ly_rmarrays(r.body, r.dmf);
        },
        "Error 12 16 1 0 an array's top offset 0 leaves its data of 50 bytes\n");
}

} // namespace
