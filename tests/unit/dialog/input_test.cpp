// Input events: which presses and releases on the top window's frame and
// title line GETINPUT turns into which window operation (the service's
// operations are recorded, not carried out), the mode flags each event
// request carries, and the response-time indicator of the MFI
// presentation, watched while it is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "service/testing.h"
#include "tests/support/world.h"

namespace {

std::vector<std::string> ops;
std::vector<u16> requestFlags;
void (*realGetevent)(INEVENT *, u16);

void recGetevent(INEVENT *rec, u16 mode) {
    requestFlags.push_back(mode);
    realGetevent(rec, mode);
}

// A 16 x 50 top window at row 4, column 15 (title line on screen row 5),
// with the service's window operations recorded in ops.
WINDOW *frame(u16 mode, const std::string &script) {
    rz_world(mode, script.c_str());
    WINDOW *w = rz_window(16, 50, 4, 15, "Frame");
    ops.clear();
    requestFlags.clear();
    svc.TBDRAG = [] { ops.push_back("TBDRAG"); };
    svc.TBICONL = [] { ops.push_back("TBICONL"); };
    svc.TBICONR = [] { ops.push_back("TBICONR"); };
    svc.BORDRAG = [](u16 edges) { ops.push_back("BORDRAG " + std::to_string(edges)); };
    realGetevent = svc.GETEVENT;
    svc.GETEVENT = recGetevent;
    return w;
}

// A screen cell given in window coordinates of the frame above.
std::string at(int r, int c) {
    return std::to_string(4 + r) + " " + std::to_string(15 + c);
}

u16 flagsNoMove(void) { return (u16)(eventFlags & ~EV_MOVED); }

TEST(Input, PressesOnTheTopWindowsFrameAndTitle) {
    const u16 KEYPRESS = EV_PRESS | EV_KEY;
    struct {
        int r, c;
        const char *op;  // "" when the service is not called
        u16 flags, key;
    } cases[] = {
        {1, 0, "TBDRAG", EV_KEY, 1},
        {1, 1, "", KEYPRESS, 0x1C00},     // the system-menu symbol: the press stays
        {1, 2, "", KEYPRESS, 0x1C00},
        {1, 3, "", KEYPRESS, 0x1C00},
        {1, 4, "TBDRAG", EV_KEY, 1},
        {1, 42, "TBDRAG", EV_KEY, 1},     // width - 8
        {1, 43, "", EV_PRESS, 0},         // width - 7 to the end: nothing
        {1, 46, "", EV_PRESS, 0},
        {1, 49, "", EV_PRESS, 0},         // the frame column of the title line
        {0, 0, "BORDRAG 9", EV_KEY, 1},   // top-left corner
        {0, 20, "BORDRAG 1", EV_KEY, 1},
        {0, 49, "BORDRAG 3", EV_KEY, 1},
        {7, 0, "BORDRAG 8", EV_KEY, 1},
        {7, 49, "BORDRAG 2", EV_KEY, 1},
        {15, 0, "BORDRAG 12", EV_KEY, 1},
        {15, 20, "BORDRAG 4", EV_KEY, 1},
        {15, 49, "BORDRAG 6", EV_KEY, 1}, // bottom-right corner
        {7, 20, "", EV_PRESS, 0},         // inside
        {-1, 20, "", EV_PRESS, 0},        // outside the window
        {16, 20, "", EV_PRESS, 0},
        {7, 50, "", EV_PRESS, 0},
        {7, -1, "", EV_PRESS, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(at(c.r, c.c));
        frame(0, "press " + at(c.r, c.c) + "\n");
        u16 key = GETINPUT();
        std::vector<std::string> want;
        if (*c.op)
            want.push_back(c.op);
        EXPECT_EQ(ops, want);
        EXPECT_EQ(flagsNoMove(), c.flags);
        EXPECT_EQ(key, c.key);
        // The record keeps the service's key: a press has none.
        EXPECT_EQ(keyCode, 0);
    }
}

// The title icons act on a release only while the last press inside the
// top window was on its title line.
TEST(Input, ReleasesOnTheTitleIcons) {
    struct {
        const char *what;
        std::string script;
        const char *op;
    } cases[] = {
        {"left icon, first column", "press " + at(1, 45) + "\nrelease " + at(1, 43), "TBICONL"},
        {"left icon, last column", "press " + at(1, 45) + "\nrelease " + at(1, 45), "TBICONL"},
        {"right icon, first column", "press " + at(1, 45) + "\nrelease " + at(1, 46), "TBICONR"},
        {"right icon, width - 3", "press " + at(1, 45) + "\nrelease " + at(1, 47), "TBICONR"},
        {"right icon, last column", "press " + at(1, 45) + "\nrelease " + at(1, 48), "TBICONR"},
        {"the frame column", "press " + at(1, 45) + "\nrelease " + at(1, 49), ""},
        {"the title text", "press " + at(1, 45) + "\nrelease " + at(1, 42), ""},
        {"the system-menu symbol", "press " + at(1, 45) + "\nrelease " + at(1, 3), ""},
        {"below the title", "press " + at(1, 45) + "\nrelease " + at(2, 47), ""},
        {"after a press inside", "press " + at(7, 20) + "\nrelease " + at(1, 47), ""},
        {"after a press on the frame", "press " + at(1, 45) + "\npress " + at(7, 20) +
                                           "\nrelease " + at(1, 47), ""},
        {"a press outside keeps the mark", "press " + at(1, 45) + "\npress 0 0\nrelease " +
                                               at(1, 47), "TBICONR"},
        {"after the system-menu press", "press " + at(1, 2) + "\nrelease " + at(1, 47),
         "TBICONR"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        frame(0, c.script + "\n");
        u16 key;
        do
            key = GETINPUT();
        while (!(eventFlags & EV_RELEASE) && ops.empty());
        std::vector<std::string> want;
        if (*c.op)
            want.push_back(c.op);
        EXPECT_EQ(ops, want);
        if (*c.op) {
            EXPECT_EQ(eventFlags, EV_KEY);
            EXPECT_EQ(key, 1);
        } else {
            EXPECT_EQ(flagsNoMove(), EV_RELEASE);
            EXPECT_EQ(key, 0);
        }
        EXPECT_EQ(keyCode, 0);
    }
}

TEST(Input, FullScreenModeLeavesFrameAndTitleAlone) {
    for (const std::string &cell : {at(1, 0), at(1, 2), at(0, 0), at(15, 49)}) {
        SCOPED_TRACE(cell);
        frame(MF_CUA, "press " + cell + "\nrelease " + cell + "\n");
        GETINPUT();
        EXPECT_EQ(flagsNoMove(), EV_PRESS);
        EXPECT_EQ(keyCode, 0);
        GETINPUT();
        EXPECT_EQ(flagsNoMove(), EV_RELEASE);
        EXPECT_TRUE(ops.empty());
    }
}

// Only the first request of a call carries 0x8000; after every request
// 0x8000 and the input-inhibited bit 0x0100 are clear again.
TEST(Input, TheWaitingFlagMarksTheFirstRequestOfEachCall) {
    frame(0, "move 10 30\nmove 10 30\nhold 2\nkey Enter\n");
    GETINPUT();
    EXPECT_EQ(eventFlags, EV_MOVED);
    modeFlags |= MF_INHIBIT;
    GETINPUT(); // the second move stays in its cell and the holds are empty
    EXPECT_EQ(flagsNoMove(), EV_KEY);
    EXPECT_EQ(keyCode, 0x000D);
    const std::vector<u16> want = {MF_WAITING, MF_WAITING | MF_INHIBIT, 0, 0, 0};
    EXPECT_EQ(requestFlags, want);
    EXPECT_EQ(modeFlags & (MF_WAITING | MF_INHIBIT), 0);
}

// RESPTIME watched through the clock: what row 24 and the mode flags hold
// at each tick read, and when the indicator goes.
struct Watch {
    u32 clock;
    int reads;
    std::vector<std::string> row24;
    std::vector<u16> inhibit;
};
Watch watch;
u32 (*realTicks)(void);

u32 watchTicks(void) {
    realTicks();
    watch.reads++;
    watch.row24.push_back(rz_row(24));
    watch.inhibit.push_back(modeFlags & MF_INHIBIT);
    return watch.clock++;
}

void watchRestime(u16 mode, u32 start) {
    rz_world(mode);
    watch = Watch{start, 0, {}, {}};
    realTicks = svc.GETTICKS;
    svc.GETTICKS = watchTicks;
    RESPTIME();
}

TEST(RespTime, SystemInhibitedOnRow24ForEighteenTicks) {
    watchRestime(MF_MFI, 1000);
    // one read to start, then reads until the count reaches start + 18
    ASSERT_EQ(watch.reads, 19);
    const std::string shown = "       System-Inhibited" + std::string(80 - 23, ' ');
    for (int i = 0; i < watch.reads; i++) {
        EXPECT_EQ(watch.row24[i], shown) << i;
        EXPECT_EQ(watch.inhibit[i], MF_INHIBIT) << i;
    }
    EXPECT_EQ(rz_code(24, 7), 10u);
    EXPECT_EQ(rz_row(24), std::string(80, ' '));
    EXPECT_EQ(modeFlags & MF_INHIBIT, 0);
}

TEST(RespTime, TheWaitEndsWhenTheSumWraps) {
    // start + 18 wraps to 2: the next count is above it at once
    watchRestime(MF_MFI, 0xFFFFFFF0u);
    EXPECT_EQ(watch.reads, 2);
    EXPECT_EQ(modeFlags & MF_INHIBIT, 0);
}

TEST(RespTime, NothingOutsideTheMfiPresentation) {
    for (u16 mode : {(u16)0, (u16)MF_LOWCURSOR, (u16)MF_CUA}) {
        watchRestime(mode, 0);
        EXPECT_EQ(watch.reads, 0) << mode;
        EXPECT_EQ(rz_row(24).find("System-Inhibited"), std::string::npos) << mode;
    }
}

} // namespace
