// The palette: every code readable in every window kind, the cursor, the
// selection and the mnemonics told apart in colour and in the monochrome
// form.
#include <gtest/gtest.h>

#include "service/svcint.h"

namespace {

SVCTAB t;
const s16 KINDS[] = {0, 3, 4, 5, 6};

TEST(Palette, EveryCodeIsReadableInEveryKind) {
    SVCTESTBIND(&t, "", 0);
    for (s16 kind : {0, 3, 4, 5, 6, -1}) {
        for (int code = 0; code < 256; code++) {
            u16 a = t.MAPCOLOR((u16)code, kind);
            EXPECT_EQ(a, PALCOLOUR((u8)code, kind));
            // Even where bright colours show as bold, text and ground differ;
            // grounds are dark colours, which every colour terminal has.
            EXPECT_NE(a & 7, (a >> 4) & 7) << "code " << code << " kind " << kind;
            EXPECT_LT(a >> 4, 8) << "code " << code << " kind " << kind;
        }
        EXPECT_NE(PALCURSOR(kind) & 7, (PALCURSOR(kind) >> 4) & 7);
    }
}

TEST(Palette, CursorSelectionAndMnemonicsStandOut) {
    for (s16 kind : KINDS) {
        SCOPED_TRACE(kind);
        // choices, action-bar choices, push buttons, entry fields
        for (u8 base : {4, 5, 7, 8, 9, 10, 11, 1}) {
            EXPECT_NE(PALCOLOUR(base, kind), PALCOLOUR((u8)(base + 0x20), kind)) << (int)base;
            EXPECT_NE(PALMONO(base, kind), PALMONO((u8)(base + 0x20), kind)) << (int)base;
            EXPECT_TRUE(PALMONO((u8)(base + 0x20), kind) & PM_REVERSE) << (int)base;
        }
        for (u8 base : {4, 7, 10, 11}) {
            EXPECT_NE(PALCOLOUR(base, kind), PALCOLOUR((u8)(base + 0x40), kind)) << (int)base;
            EXPECT_TRUE(PALMONO((u8)(base + 0x40), kind) & PM_BOLD) << (int)base;
            EXPECT_TRUE(PALMONO((u8)(base + 0x60), kind) & PM_BOLD) << (int)base;
        }
        EXPECT_NE(PALCOLOUR(6, kind), PALCOLOUR(8, kind));
        EXPECT_TRUE(PALMONO(6, kind) & PM_UNDERLINE);
        EXPECT_NE(PALCOLOUR(13, kind), PALCOLOUR(46, kind));
        // The cursor rectangle differs from the field it covers.
        EXPECT_NE(PALCURSOR(kind), PALCOLOUR(7, kind));
        // The window kinds are told apart by their ground.
        for (s16 other : KINDS) {
            if (other != kind) {
                EXPECT_NE(PALCOLOUR(0, kind) >> 4, PALCOLOUR(0, other) >> 4);
            }
        }
    }
}

} // namespace
