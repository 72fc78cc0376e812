// The program's text cursor: where SETCURS puts it on page 0 and the shape
// it gives it by presentation and insert state; HIDECURS hides it.
#include <gtest/gtest.h>

#include "core/cursor.h"
#include "core/modes.h"
#include "service/svcint.h"
#include "service/testing.h"
#include "tests/support/world.h"

namespace {

TEST(Setcurs, ShapeFollowsTheInsertStateAndTheModeFlags) {
    struct {
        u16 mode;
        bool insert;
        u16 start, end;
    } cases[] = {
        {0, false, 6, 7},                   // overtype: underline
        {0, true, 0, 13},                   // insert: block of 14-pixel rows
        {MF_ROW8, false, 6, 7},
        {MF_ROW8, true, 0, 7},              // block of 8-pixel rows
        {MF_LOWCURSOR, false, 12, 13},              // the low underline
        {MF_LOWCURSOR, true, 0, 13},
        {MF_LOWCURSOR | MF_ROW8, true, 0, 7},
        {MF_MFI, true, 6, 7},               // MFI ignores the insert state
        {MF_MFI | MF_LOWCURSOR, true, 12, 13},
        {MF_MFI | MF_ROW8, false, 6, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.insert);
        rz_world(c.mode);
        svcState.insert = c.insert;
        SETCURS(7, 33);
        EXPECT_EQ(svcState.biosRow, 7);
        EXPECT_EQ(svcState.biosCol, 33);
        EXPECT_EQ(svcState.shapeStart, c.start);
        EXPECT_EQ(svcState.shapeEnd, c.end);
    }
}

TEST(Setcurs, HidecursSetsShape2000AndTheDumpShowsNoCursor) {
    rz_world(0);
    SETCURS(3, 4);
    EXPECT_EQ(SVCDUMPTEXT().substr(0, 29), "--- screen 1 cursor 3 4 beeps");
    HIDECURS();
    EXPECT_EQ(svcState.shapeStart << 8 | svcState.shapeEnd, 0x2000);
    EXPECT_EQ(SVCDUMPTEXT().substr(0, 28), "--- screen 1 cursor off beep");
}

} // namespace
