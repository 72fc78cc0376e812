// The panel library directory: names rebuilt from the directory entries,
// running offsets and 16-bit lengths, lookups, and refused files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "panel/panel.h"
#include "tests/support/world.h"

namespace {

struct Entry {
    std::string name;   // 8 bytes, blank-padded as given
    std::string ext;    // 3 bytes
    unsigned size;
};

// A library image with these raw entries, padded to `count` entries, and
// `data` bytes of member text.
std::string image(const std::vector<Entry> &entries, size_t dataBytes,
                  unsigned count = LIBENTRIES, size_t dirEntries = LIBENTRIES) {
    std::string s(2 + 44 * dirEntries, '\0');
    s[0] = (char)(count & 0xFF);
    s[1] = (char)(count >> 8);
    for (size_t i = 0; i < dirEntries; i++) {
        char *e = &s[2 + 44 * i];
        std::memset(e + 8, ' ', 11);
        if (i < entries.size()) {
            std::memcpy(e + 8, entries[i].name.data(), entries[i].name.size());
            std::memcpy(e + 16, entries[i].ext.data(), entries[i].ext.size());
            for (int b = 0; b < 4; b++)
                e[23 + b] = (char)(entries[i].size >> (8 * b) & 0xFF);
        }
    }
    s.append(dataBytes, 'x');
    return s;
}

void write_library(const std::string &bytes) {
    rz_library({});   // a fresh folder to work in
    rz_unload();
    FILE *f = std::fopen("RERIZUD.PAN", "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

struct Library : ::testing::Test {
    void SetUp() override { rz_world(0); }
};

TEST_F(Library, RebuildsNamesFromPaddedEntries) {
    write_library(image({{"PANEL1  ", "UIA", 3},
                         {"ABCDEFGH", "MSG", 2},
                         {"X       ", "   ", 1}},
                        6));
    ASSERT_EQ(core_libload(), 0);
    EXPECT_STREQ(libName[0], "PANEL1.UIA");
    EXPECT_STREQ(libName[1], "ABCDEFGH.MSG");
    EXPECT_STREQ(libName[2], "X.");
    EXPECT_STREQ(libName[3], ".");     // an empty entry
}

TEST_F(Library, OffsetsRunOnAndLengthsKeepTheLowSixteenBits) {
    write_library(image({{"BIG", "UIA", 70000}, {"NEXT", "UIA", 4}}, 70004));
    ASSERT_EQ(core_libload(), 0);
    const u32 first = 2 + 44 * LIBENTRIES;
    EXPECT_EQ(libOffset[0], first);
    EXPECT_EQ(libLength[0], 4464u);
    EXPECT_EQ(libOffset[1], first + 70000);
    EXPECT_EQ(libLength[1], 4u);
}

TEST_F(Library, LookupTakesTheFirstOfEqualNamesAndMatchesCaseExactly) {
    write_library(image({{"LOW", "uia", 1}, {"SAME", "UIA", 1}, {"SAME", "UIA", 1}}, 3));
    ASSERT_EQ(core_libload(), 0);
    EXPECT_EQ(core_libfind("SAME.UIA"), 1);
    EXPECT_EQ(core_libfind("LOW.UIA"), -1);
    EXPECT_EQ(core_libfind("LOW.uia"), 0);
    EXPECT_EQ(core_libfind("NONE.UIA"), -1);
}

// What the readers make of the directory: a member read no further than
// its 16-bit length, and of two equal names always the first.
TEST_F(Library, ReadersStopAtTheShortLengthAndTakeTheFirstOfEqualNames) {
    std::string bytes = image({{"BIG", "UIA", 70000}, {"TWIN", "UIA", 4}, {"TWIN", "UIA", 4}}, 0);
    bytes.append(70000, 'x');
    bytes += ":ONE:TWO";
    write_library(bytes);
    ASSERT_EQ(core_libload(), 0);
    EXPECT_EQ(RDPANEL("BIG.UIA", nullptr), 4464);
    char text[8] = {};
    ASSERT_EQ(RDPANEL("TWIN.UIA", text), 4);
    EXPECT_STREQ(text, ":ONE");
}

TEST_F(Library, RefusesMissingShortAndMiscountedFiles) {
    struct Case {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"one byte", std::string(1, '\x1B')},
        {"wrong count", image({}, 0, 282)},
        {"directory ends early", image({{"START", "UIA", 1}}, 0, LIBENTRIES, 100)},
        {"directory ends mid-entry", image({{"START", "UIA", 1}}, 0).substr(0, 2 + 44 * 200 + 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write_library(c.bytes);
        rz_world(MF_GUARD);
        EXPECT_EQ(core_libload(), 12);
        // Nothing of a refused library stays: no open file, no names,
        // no blocks.
        EXPECT_EQ(libFile, nullptr);
        EXPECT_EQ(core_libfind("START.UIA"), -1);
        EXPECT_EQ(libName[0], nullptr);
        EXPECT_EQ(TOTALLOC, 0);
        rz_unload();
    }
    rz_library({});
    rz_unload();
    unlink("RERIZUD.PAN");
    EXPECT_EQ(core_libload(), 12);
    EXPECT_EQ(libFile, nullptr);
}

// A FIFO would hold start-up up before any screen: only a regular file,
// or a link to one, is a library; the others are Error 12 at once (the
// alarm ends a test that hangs).
TEST_F(Library, OnlyARegularFileIsALibrary) {
    const std::string good = image({{"START   ", "UIA", 1}}, 1);
    struct {
        const char *what;
        void (*make)(const std::string &good);
        s16 result;
    } cases[] = {
        {"a FIFO", [](const std::string &) { mkfifo("RERIZUD.PAN", 0600); }, 12},
        {"a folder", [](const std::string &) { mkdir("RERIZUD.PAN", 0755); }, 12},
        {"a device", [](const std::string &) { symlink("/dev/zero", "RERIZUD.PAN"); }, 12},
        {"a link to a FIFO",
         [](const std::string &) {
             mkfifo("pipe", 0600);
             symlink("pipe", "RERIZUD.PAN");
         },
         12},
        {"a link to a library",
         [](const std::string &bytes) {
             FILE *f = std::fopen("real.pan", "wb");
             std::fwrite(bytes.data(), 1, bytes.size(), f);
             std::fclose(f);
             symlink("real.pan", "RERIZUD.PAN");
         },
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rz_library({});
        rz_unload();
        unlink("RERIZUD.PAN");
        c.make(good);
        alarm(10);
        EXPECT_EQ(core_libload(), c.result);
        alarm(0);
        EXPECT_EQ(core_libfind("START.UIA"), c.result == 0 ? 0 : -1);
        rz_unload();
        rmdir("RERIZUD.PAN");
        unlink("RERIZUD.PAN");
        unlink("pipe");
    }
}

TEST_F(Library, AMemberPastTheEndIsCutAtTheEndOfTheFile) {
    testing::internal::CaptureStdout();
    write_library(image({{"SHORT", "UIA", 500}}, 20));
    ASSERT_EQ(core_libload(), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(libLength[0], 20u);
    EXPECT_NE(out.find("SHORT.UIA runs past the end"), std::string::npos) << out;
}

TEST_F(Library, ACutLibraryIsToldOnce) {
    // The members after the cut, and the empty entries, run past it too.
    testing::internal::CaptureStdout();
    write_library(image({{"FIRST", "UIA", 10}, {"SHORT", "UIA", 500}, {"AFTER", "MSG", 30}}, 40));
    ASSERT_EQ(core_libload(), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "RERIZUD.PAN: member SHORT.UIA runs past the end of the file\n");
    EXPECT_EQ(libLength[0], 10u);
    EXPECT_EQ(libLength[1], 30u);
    EXPECT_EQ(libLength[2], 0u);
}

// Sizes near 4 GB add up past 32 bits; the offsets after them must not
// wrap round into the directory or the first members.
TEST_F(Library, SizesThatAddUpPast32BitsLeaveLaterMembersAtTheEnd) {
    std::string bytes = image({{"HUGE", "UIA", 0xFFFFFF00u}, {"NEXT", "UIA", 0x200}, {"LAST", "MSG", 4}}, 0);
    const u32 first = 2 + 44 * LIBENTRIES;
    bytes += ":ONE";
    write_library(bytes);
    testing::internal::CaptureStdout();
    ASSERT_EQ(core_libload(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(libOffset[0], first);
    EXPECT_EQ(libLength[0], 4u);   // the bytes that are there
    for (int i = 1; i < 3; i++) {
        SCOPED_TRACE(libName[i]);
        EXPECT_EQ(libOffset[i], first + 4);
        EXPECT_EQ(libLength[i], 0u);
    }
    EXPECT_EQ(RDPANEL("NEXT.UIA", nullptr), 0);
    EXPECT_EQ(RDPANEL("LAST.MSG", nullptr), 0);
}

} // namespace
