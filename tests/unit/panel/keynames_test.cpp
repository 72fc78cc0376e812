// The key-name table: its size and order, exact lookups both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "panel/panel.h"

namespace {

// Holds KEYNAMES, an array of names and 16-bit codes closed by a null name, against a list built
// here, and tries the two lookups on it. Size and distinct names are checked first, then each name
// and code by position, then pn_keylook from name to code and pn_keyname from code to name.
TEST(Keynames, TableHoldsItsNamesInOrder) {
    int n = 0;
    while (KEYNAMES[n].name != nullptr)
        n++;
    EXPECT_EQ(n, KEYNAMES_COUNT);
    EXPECT_STREQ(KEYNAMES[0].name, "Mouse");
    EXPECT_STREQ(KEYNAMES[7].name, "Quit");
    EXPECT_STREQ(KEYNAMES[KEYNAMES_COUNT - 1].name, "Alt+/");
    // Names must be distinct for a lookup by name to have one answer; codes need not be, as Esc
    // and Quit share 0x001B.
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            EXPECT_STRNE(KEYNAMES[i].name, KEYNAMES[j].name);
}

// The whole table, derived from how its groups are made: names and codes
// in order, the runs of function keys stepping by 0x100.
TEST(Keynames, EveryEntryInItsPlace) {
    std::vector<std::pair<std::string, u16>> want = {
        {"Mouse", 0x0000}, {"Enter", 0x000D}, {"Alt+Enter", 0xA600}, {"Esc", 0x001B},
        {"Ctrl+Esc", 0x1A00}, {"Alt+Esc", 0x1B00}, {"Shift+Esc", 0x1C00}, {"Quit", 0x001B},
        {"\x18", 0x4800}, {"\x19", 0x5000}, {"\x1B", 0x4B00}, {"\x1A", 0x4D00},
        {"Ctrl+\x1B", 0x7300}, {"Ctrl+\x1A", 0x7400},
        {"Home", 0x4700}, {"End", 0x4F00}, {"PgUp", 0x4900}, {"PgDn", 0x5100},
        {"Ctrl+Home", 0x7700}, {"Ctrl+End", 0x7500}, {"Ctrl+PgUp", 0x8400},
        {"Ctrl+PgDn", 0x7600}, {"Alt+Home", 0x9700}, {"Alt+End", 0x9F00},
        {"Alt+PgUp", 0x9900}, {"Alt+PgDn", 0xA100},
        {"Ins", 0x5200}, {"Del", 0x5300}, {"Ctrl+Ins", 0x9200}, {"Ctrl+Del", 0x9300},
        {"Alt+Ins", 0xA200}, {"Alt+Del", 0xA300},
        {"Tab", 0x0009}, {"Shift+Tab", 0x0F00}, {"Ctrl+Tab", 0x9400}, {"Alt+Tab", 0xA500},
    };
    // Appends numbered keys whose codes are 0x100 apart: F10 is 0x3B00 + 9 * 0x100 = 0x4400. F11
    // has 0x8500 and not 0x4500, so it and F12 are added singly.
    auto run = [&](const char *prefix, int from, int to, u16 first) {
        for (int n = from; n <= to; n++)
            want.push_back({prefix + std::to_string(n), (u16)(first + (n - from) * 0x100)});
    };
    run("F", 1, 10, 0x3B00);
    want.push_back({"F11", 0x8500});
    want.push_back({"F12", 0x8600});
    run("F", 13, 22, 0x5400);
    want.push_back({"F23", 0x8700});
    want.push_back({"F24", 0x8800});
    run("Ctrl+F", 1, 10, 0x5E00);
    want.push_back({"Ctrl+F11", 0x8900});
    want.push_back({"Ctrl+F12", 0x8A00});
    run("Alt+F", 1, 10, 0x6800);
    want.push_back({"Alt+F11", 0x8B00});
    want.push_back({"Alt+F12", 0x8C00});
    // The low byte is the control character and the high byte is 1, which keeps Ctrl+M, 0x010D,
    // apart from Enter, 0x000D.
    for (int c = 0; c < 26; c++)
        want.push_back({std::string("Ctrl+") + (char)('A' + c), (u16)(0x0101 + c)});
    want.push_back({"Ctrl+PrtSc", 0x7200});
    // the scan codes of the letters A to Z on a PC keyboard
    const u8 scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                         0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                         0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    for (int c = 0; c < 26; c++)
        want.push_back({std::string("Alt+") + (char)('A' + c), (u16)(scan[c] << 8)});
    // Alt+0 follows Alt+9 in code, 0x8100 after 0x8000, but run would name it Alt+10, so it is in
    // the list below.
    run("Alt+", 1, 9, 0x7800);
    for (auto k : std::vector<std::pair<std::string, u16>>{
             {"Alt+0", 0x8100}, {"Alt+,", 0x3300}, {"Alt+.", 0x3400}, {"Alt+;", 0x2900},
             {"Alt+-", 0x8200}, {"Alt+=", 0x8300}, {"Alt+/", 0x3500}})
        want.push_back(k);

    // A mismatch must stop the test here, since the loop below indexes KEYNAMES by the size of
    // want.
    ASSERT_EQ(want.size(), (size_t)KEYNAMES_COUNT);
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_STREQ(KEYNAMES[i].name, want[i].first.c_str()) << i;
        EXPECT_EQ(KEYNAMES[i].code, want[i].second) << want[i].first;
    }
    EXPECT_EQ(KEYNAMES[KEYNAMES_COUNT].name, nullptr);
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
        // Starts at -1 so that a miss passes only if pn_keylook itself writes 0. The flag is
        // needed beside the code because Mouse, a name in the table, has code 0 as well.
        int found = -1;
        EXPECT_EQ(pn_keylook(c.name, &found), c.code) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
    // Two names have this code; the one earlier in the table, Esc, is returned.
    EXPECT_STREQ(pn_keyname(0x001B), "Esc");
    EXPECT_STREQ(pn_keyname(0x3D00), "F3");
    EXPECT_STREQ(pn_keyname(0x2D00), "Alt+X");
    EXPECT_EQ(pn_keyname(0x1234), nullptr);
}

} // namespace
