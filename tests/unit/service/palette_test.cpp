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
            EXPECT_EQ(a, svc_pal_colour((u8)code, kind));
            // Even where bright colours show as bold, text and ground differ;
            // grounds are dark colours, which every colour terminal has.
            EXPECT_NE(a & 7, (a >> 4) & 7) << "code " << code << " kind " << kind;
            EXPECT_LT(a >> 4, 8) << "code " << code << " kind " << kind;
        }
        EXPECT_NE(svc_pal_cursor(kind) & 7, (svc_pal_cursor(kind) >> 4) & 7);
    }
}

TEST(Palette, CursorSelectionAndMnemonicsStandOut) {
    for (s16 kind : KINDS) {
        SCOPED_TRACE(kind);
        // choices, action-bar choices, push buttons, entry fields
        for (u8 base : {4, 5, 7, 8, 9, 10, 11, 1}) {
            EXPECT_NE(svc_pal_colour(base, kind), svc_pal_colour((u8)(base + 0x20), kind)) << (int)base;
            EXPECT_NE(svc_pal_mono(base, kind), svc_pal_mono((u8)(base + 0x20), kind)) << (int)base;
            EXPECT_TRUE(svc_pal_mono((u8)(base + 0x20), kind) & PM_REVERSE) << (int)base;
        }
        for (u8 base : {4, 7, 10, 11}) {
            EXPECT_NE(svc_pal_colour(base, kind), svc_pal_colour((u8)(base + 0x40), kind)) << (int)base;
            EXPECT_TRUE(svc_pal_mono((u8)(base + 0x40), kind) & PM_BOLD) << (int)base;
            EXPECT_TRUE(svc_pal_mono((u8)(base + 0x60), kind) & PM_BOLD) << (int)base;
        }
        EXPECT_NE(svc_pal_colour(6, kind), svc_pal_colour(8, kind));
        EXPECT_TRUE(svc_pal_mono(6, kind) & PM_UNDERLINE);
        EXPECT_NE(svc_pal_colour(13, kind), svc_pal_colour(46, kind));
        // The cursor rectangle differs from the field it covers.
        EXPECT_NE(svc_pal_cursor(kind), svc_pal_colour(7, kind));
        // The window kinds are told apart by their ground.
        for (s16 other : KINDS) {
            if (other != kind) {
                EXPECT_NE(svc_pal_colour(0, kind) >> 4, svc_pal_colour(0, other) >> 4);
            }
        }
    }
}

// An inactive choice (code 24) looks unavailable: dim beside a choice of
// either kind, in colour and in monochrome, selected or not; the cursor
// still shows on it.
TEST(Palette, InactiveChoicesLookUnavailable) {
    for (s16 kind : KINDS) {
        SCOPED_TRACE(kind);
        for (u8 code : {24, 24 + 0x40}) {
            for (u8 choice : {4, 7, 11}) {
                EXPECT_NE(svc_pal_colour(code, kind), svc_pal_colour(choice, kind));
                EXPECT_NE(svc_pal_mono(code, kind), svc_pal_mono(choice, kind));
            }
            EXPECT_EQ(svc_pal_colour(code, kind), svc_pal_colour(13, kind)); // as a dead arrow
            EXPECT_TRUE(svc_pal_mono(code, kind) & PM_DIM);
        }
        EXPECT_EQ(svc_pal_colour(24 + 0x20, kind), svc_pal_cursor(kind));
        EXPECT_TRUE(svc_pal_mono(24 + 0x20, kind) & PM_REVERSE);
    }
}

} // namespace
