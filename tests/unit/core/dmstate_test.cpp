// The pointers into fields and viewports that outlive a call: each is let
// go when what it points at is released, by every routine that releases
// it; core_forget lets go of the cursor only; and a guarded release refuses
// a block that one of them still points into.
#include <gtest/gtest.h>

#include <string>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "process/process.h"
#include "tests/support/fatal.h"
#include "tests/support/world.h"

namespace {

// A guarded world with one window, one panel and a body viewport holding
// one display field over the panel's one logical field, and an unanchored
// pop-up window beside it whose anchorField the cases set.
struct Scene {
    WINDOW *w = nullptr;
    WINDOW *pop = nullptr;
    VPB *vp = nullptr;
    FLD *shown = nullptr;   // display field
    FLD *logical = nullptr; // logical field
};
Scene scene;

void build(void) {
    rz_world(MF_GUARD);
    scene = Scene{};
    scene.pop = svc.MKWINDOW(5, 20, nullptr, nullptr, 0x0030);
    scene.w = rz_window(20, 60, 1, 1, "W");
    MKDMFLOW("P");
    scene.vp = MKVIEWPT(3, 1, 10, 40, 0, 0, 0);
    scene.logical = MKDMFLD(3, "abc  ");
    scene.shown = MKFIELD(scene.logical->text, 3, 2, 1, 5, 3, nullptr, 0, 1, 0,
                          0, 0, 0, nullptr);
}

// A pointer of the list: how a case points it at a field or a viewport,
// and whether it has let go.
struct Slot {
    const char *name;
    void (*point)(void *block);
    bool (*gone)(void);
};

const Slot fieldSlots[] = {
    {"currentField", [](void *b) { currentField = (FLD *)b; },
     [] { return currentField == nullptr; }},
    {"targetField", [](void *b) { targetField = (FLD *)b; },
     [] { return targetField == nullptr; }},
    {"pointerField", [](void *b) { pointerField = (FLD *)b; },
     [] { return pointerField == nullptr; }},
    {"hotChoice", [](void *b) { hotChoice = (FLD *)b; },
     [] { return hotChoice == nullptr; }},
    // The entry keeps its position: it still places the cursor.
    {"barChoiceTable", [](void *b) { barChoiceTable[3] = BARCHOICE{5, 6, (FLD *)b}; },
     [] {
         return barChoiceTable[3].field == nullptr && barChoiceTable[3].row == 5 &&
                barChoiceTable[3].col == 6;
     }},
    // The pop-up stays anchored where the anchor was.
    {"anchorField", [](void *b) { scene.pop->anchorField = (FLD *)b; },
     [] { return scene.pop->anchorField == &core_anchorgone; }},
};

const Slot viewportSlots[] = {
    {"currentViewport", [](void *b) { currentViewport = (VPB *)b; },
     [] { return currentViewport == nullptr; }},
    {"pointerViewport", [](void *b) { pointerViewport = (VPB *)b; },
     [] { return pointerViewport == nullptr; }},
    {"pressedViewport", [](void *b) { pressedViewport = (VPB *)b; },
     [] { return pressedViewport == nullptr; }},
};

// The routines that release fields or viewports.
struct Remover {
    const char *name;
    void (*run)(void);
    bool display, logical, viewport;  // what it releases
};

const Remover removers[] = {
    {"RMFIELDS", [] { RMFIELDS(scene.vp); }, true, false, false},
    {"SIZEXIT", [] { SIZEXIT(); }, true, false, false},
    {"RMDMFLOW", [] { RMDMFLOW(0); }, true, true, true},
    {"RMWINDOW", [] { RMWINDOW(scene.w); }, true, true, true},
};

TEST(Going, EveryFieldPointerLetsGoOfAFieldEveryRemoverReleases) {
    for (const Remover &r : removers)
        for (const Slot &s : fieldSlots)
            for (int logical = 0; logical < 2; logical++) {
                if (!(logical ? r.logical : r.display))
                    continue;
                SCOPED_TRACE(std::string(r.name) + " " + s.name +
                             (logical ? " logical" : " display"));
                build();
                s.point(logical ? scene.logical : scene.shown);
                // Guarded, a pointer left behind would end the run here.
                r.run();
                EXPECT_TRUE(s.gone());
            }
}

TEST(Going, EveryViewportPointerLetsGoOfAViewportEveryRemoverReleases) {
    for (const Remover &r : removers)
        for (const Slot &s : viewportSlots) {
            if (!r.viewport)
                continue;
            SCOPED_TRACE(std::string(r.name) + " " + s.name);
            build();
            s.point(scene.vp);
            r.run();
            EXPECT_TRUE(s.gone());
        }
}

TEST(Going, PointersAtWhatStaysAreKept) {
    build();
    FLD *other = MKFIELD(scene.logical->text, 8, 2, 1, 5, 3, nullptr, 0, 2, 0, 0,
                         0, 0, nullptr);
    currentField = targetField = hotChoice = pointerField = other;
    barChoiceTable[0] = BARCHOICE{1, 2, other};
    scene.pop->anchorField = other;
    pressedViewport = pointerViewport = scene.vp;
    core_fieldgoing(scene.shown);
    EXPECT_EQ(currentField, other);
    EXPECT_EQ(targetField, other);
    EXPECT_EQ(hotChoice, other);
    EXPECT_EQ(pointerField, other);
    EXPECT_EQ(barChoiceTable[0].field, other);
    EXPECT_EQ(scene.pop->anchorField, other);
    // The display fields going take the cursor's viewport with them, not
    // the pointer's: a press and its release are matched by those.
    currentViewport = scene.vp;
    RMFIELDS(scene.vp);
    EXPECT_EQ(currentViewport, nullptr);
    EXPECT_EQ(pressedViewport, scene.vp);
    EXPECT_EQ(pointerViewport, scene.vp);
}

TEST(Going, DmforgetLetsGoOfTheCursorAndThePointersFields) {
    build();
    currentField = targetField = hotChoice = pointerField = scene.shown;
    currentViewport = pressedViewport = pointerViewport = scene.vp;
    barChoiceTable[0] = BARCHOICE{1, 2, scene.shown};
    scene.pop->anchorField = scene.shown;
    core_forget();
    EXPECT_EQ(currentField, nullptr);
    EXPECT_EQ(targetField, nullptr);
    EXPECT_EQ(hotChoice, nullptr);
    EXPECT_EQ(pointerField, nullptr);
    EXPECT_EQ(currentViewport, nullptr);
    EXPECT_EQ(pressedViewport, scene.vp);
    EXPECT_EQ(pointerViewport, scene.vp);
    EXPECT_EQ(barChoiceTable[0].field, scene.shown);
    EXPECT_EQ(scene.pop->anchorField, scene.shown);
}

TEST(Going, PointsIntoLooksAtTheWholeBlockAndNothingPastIt) {
    build();
    char *block = (char *)SYSALLOC(40);
    EXPECT_EQ(core_pointsinto(block, 40), nullptr);
    hotChoice = (FLD *)(block + 39);
    EXPECT_STREQ(core_pointsinto(block, 40), "hotChoice");
    hotChoice = (FLD *)(block + 40);
    EXPECT_EQ(core_pointsinto(block, 40), nullptr);
    hotChoice = nullptr;
    SYSFREE(block, 0, 0);
}

// A pointer left at a block on purpose: the guarded release names the
// routine and site that released it and the pointer.
TEST(GoingDeath, AGuardedReleaseRefusesABlockAPointerStillPointsInto) {
    for (const Slot &s : fieldSlots) {
        SCOPED_TRACE(s.name);
        RZ_EXPECT_FATAL(
            {
                build();
                s.point(scene.shown);
                SYSFREE(scene.shown, RN_RMFIELDS, 2);
            },
            std::string("Error 12 17 2 0 ") + s.name + "\n");
    }
    for (const Slot &s : viewportSlots) {
        SCOPED_TRACE(s.name);
        RZ_EXPECT_FATAL(
            {
                build();
                s.point(scene.vp);
                SYSFREE(scene.vp, RN_RMWINDOW, 7);
            },
            std::string("Error 16 17 7 0 ") + s.name + "\n");
    }
}

} // namespace
