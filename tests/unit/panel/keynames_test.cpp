// The key-name table: its size and order, exact lookups both ways.
#include <gtest/gtest.h>

#include <cstring>

#include "panel/panel.h"

namespace {

TEST(Keynames, TableHoldsItsNamesInOrder) {
    int n = 0;
    while (KEYNAMES[n].name != nullptr)
        n++;
    EXPECT_EQ(n, KEYNAMES_COUNT);
    EXPECT_STREQ(KEYNAMES[0].name, "Mouse");
    EXPECT_STREQ(KEYNAMES[7].name, "Quit");
    EXPECT_STREQ(KEYNAMES[KEYNAMES_COUNT - 1].name, "Alt+/");
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            EXPECT_STRNE(KEYNAMES[i].name, KEYNAMES[j].name);
}

TEST(Keynames, LookupsAreExact) {
    struct {
        const char *name;
        int found;
        u16 code;
    } cases[] = {
        {"Enter", 1, 0x000D},   {"Esc", 1, 0x001B},      {"Quit", 1, 0x001B},
        {"F1", 1, 0x3B00},      {"F10", 1, 0x4400},      {"F11", 1, 0x8500},
        {"F13", 1, 0x5400},     {"F22", 1, 0x5D00},      {"F24", 1, 0x8800},
        {"Ctrl+F10", 1, 0x6700}, {"Alt+F12", 1, 0x8C00}, {"Ctrl+A", 1, 0x0101},
        {"Ctrl+Z", 1, 0x011A},  {"Alt+A", 1, 0x1E00},    {"Alt+M", 1, 0x3200},
        {"Alt+Z", 1, 0x2C00},   {"Alt+9", 1, 0x8000},    {"Alt+0", 1, 0x8100},
        {"\x1a", 1, 0x4D00},    {"Ctrl+\x1b", 1, 0x7300}, {"Shift+Tab", 1, 0x0F00},
        {"Alt+=", 1, 0x8300},   {"Mouse", 1, 0x0000},    {"f3", 0, 0},
        {"ENTER", 0, 0},        {"", 0, 0},              {"F3 ", 0, 0},
    };
    for (const auto &c : cases) {
        int found = -1;
        EXPECT_EQ(KEYLOOK(c.name, &found), c.code) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
    EXPECT_STREQ(KEYNAMEOF(0x001B), "Esc");
    EXPECT_STREQ(KEYNAMEOF(0x3D00), "F3");
    EXPECT_STREQ(KEYNAMEOF(0x2D00), "Alt+X");
    EXPECT_EQ(KEYNAMEOF(0x1234), nullptr);
}

} // namespace
