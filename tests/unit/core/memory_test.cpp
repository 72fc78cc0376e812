// SYSALLOC and SYSFREE, plain and guarded, and the fatal report that a
// faulty release ends in.
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "tests/support/fatal.h"
#include "tests/support/world.h"

namespace {

TEST(Memory, PlainBlocksAreZeroedAndNotCounted) {
    // The fresh world puts TOTALLOC back to its start value, so the exact totals below don't
    // depend on the test before.
    rz_world(0);
    char *p = (char *)SYSALLOC(100);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(p[i], 0);
    // Without MF_GUARD the total stays 0 even while a block is held, so it tells nothing about
    // leaks in this mode.
    EXPECT_EQ(TOTALLOC, 0);
    EXPECT_EQ(SYSFREE(p, 3, 1), nullptr);
    EXPECT_EQ(TOTALLOC, 0);
}

TEST(Memory, GuardedBlocksCarryHeaderGuardAndCount) {
    rz_world(MF_GUARD);
    u8 *z = (u8 *)SYSALLOC(0);
    // Header and guard add 9 bytes to the size asked for, so even an empty block counts: 0 + 9.
    EXPECT_EQ(TOTALLOC, 9);
    EXPECT_EQ(z[0], 0x55);   // the guard sits right after the header
    u16 stored;
    // The 16-bit word 4 bytes before the data holds the block's full length, overhead included;
    // memcpy reads it without an alignment demand.
    std::memcpy(&stored, z - 4, 2);
    EXPECT_EQ(stored, 9);

    u8 *p = (u8 *)SYSALLOC(40);
    EXPECT_EQ(TOTALLOC, 9 + 49);
    EXPECT_EQ(p[40], 0x55);
    for (int i = 0; i < 40; i++)
        ASSERT_EQ(p[i], 0);
    SYSFREE(p, 3, 1);
    SYSFREE(z, 3, 2);
    EXPECT_EQ(TOTALLOC, 0);
}

TEST(Memory, AGuardOverwrittenWithTheGuardValueGoesUnnoticed) {
    rz_world(MF_GUARD);
    u8 *p = (u8 *)SYSALLOC(4);
    // The release can only compare the byte's value, so an overrun that happens to write 0x55
    // passes.
    p[4] = 0x55;
    SYSFREE(p, 5, 1);
    EXPECT_EQ(TOTALLOC, 0);
}

TEST(MemoryDeath, AnOverwrittenGuardIsReportedWithTheByteFound) {
    // "abc" and its terminator fill the 4 bytes exactly, so p[4] is the guard. The report gives
    // the routine 5, the site 2, the byte found ('A' is 65) and then the block's text.
    RZ_EXPECT_FATAL(
        {
            rz_world(MF_GUARD);
            char *p = (char *)SYSALLOC(4);
            std::memcpy(p, "abc", 4);
            p[4] = 'A';
            SYSFREE(p, 5, 2);
        },
        "Error 5 17 2 65 abc\n\n Hit the keyboard to continue.\n"
        "Abnormal program termination");
}

// The byte found goes into the report as a signed value in an unsigned
// 16-bit word: 0xAA is -86, printed as 65450.
TEST(MemoryDeath, AnOverwrittenGuardAboveSevenBitsIsReportedSigned) {
    RZ_EXPECT_FATAL(
        {
            rz_world(MF_GUARD);
            u8 *p = (u8 *)SYSALLOC(2);
            p[2] = 0xAA;
            SYSFREE(p, 64, 9);
        },
        "Error 64 17 9 65450 \n");
}

TEST(MemoryDeath, AForeignPointerFailsTheSelfCheck) {
    // Sixteen bytes into a 64-byte block, the bytes before the pointer are zeroed data and not a
    // header, and reading them stays inside the block.
    RZ_EXPECT_FATAL(
        {
            rz_world(MF_GUARD);
            char *p = (char *)SYSALLOC(64);
            SYSFREE(p + 16, 11, 4);
        },
        "Error 11 17 4 0 FREE");
}

TEST(MemoryDeath, ReleasingMoreThanWasHeldEndsTheProgram) {
    // The release takes off 10 + 9 = 19 from a total forced down to 5, which would leave -14. Here
    // routine 12 and site 3 are the last two numbers.
    RZ_EXPECT_FATAL(
        {
            rz_world(MF_GUARD);
            char *p = (char *)SYSALLOC(10);
            TOTALLOC = 5;
            SYSFREE(p, 12, 3);
        },
        "Error 30 17 12 3 TOTALLOC < 0");
}

// Mode 0 shows that the null check does not depend on MF_GUARD.
TEST(MemoryDeath, ReleasingNothingIsAFault) {
    RZ_EXPECT_FATAL(
        {
            rz_world(0);
            SYSFREE(nullptr, 16, 7);
        },
        "Error 30 1 16 7 \\(null\\)");
}

// The anchors pin the whole output, so extra text before or after the report fails too.
TEST(FatalDeath, TheReportNamesItsNumbersAndEndsWithCodeThree) {
    RZ_EXPECT_FATAL(
        {
            rz_world(0);
            core_fatal(29, 0, 1, 2, "NULL wptr");
        },
        "^Error 29 0 1 2 NULL wptr\n\n Hit the keyboard to continue.\n"
        "Abnormal program termination\n$");
}

} // namespace
