// The exit-key list PROCESS hands to the dialog: the 104 keys in their
// order, and the keys that stay inside the dialog (F6, F10, F18, Alt+F7,
// the cursor and editing keys, characters).
#include <gtest/gtest.h>

#include <vector>

#include "core/queries.h"
#include "process/process.h"

namespace {

std::vector<u16> range(u16 first, u16 last) {
    std::vector<u16> out;
    for (unsigned k = first; k <= last; k += 0x100)
        out.push_back((u16)k);
    return out;
}

TEST(ExitKeys, TheListInItsOrder) {
    std::vector<u16> want = {0x0001, 0x001B, 0x000D};
    auto add = [&](const std::vector<u16> &keys) {
        want.insert(want.end(), keys.begin(), keys.end());
    };
    add(range(0x3B00, 0x3F00));          // F1-F5
    add({0xFFFF});                       // F6
    add(range(0x4100, 0x4300));          // F7-F9
    add({0xFFFF, 0x8500, 0x8600});       // F10, F11, F12
    add(range(0x5400, 0x5800));          // F13-F17
    add({0xFFFF});                       // F18
    add(range(0x5A00, 0x5D00));          // F19-F22
    add({0x8700, 0x8800});               // F23, F24
    add(range(0x6800, 0x6D00));          // Alt+F1-Alt+F6
    add({0xFFFF});                       // Alt+F7
    add(range(0x6F00, 0x7100));          // Alt+F8-Alt+F10
    add({0x8B00, 0x8C00});               // Alt+F11, Alt+F12
    add(range(0x5E00, 0x6700));          // Ctrl+F1-Ctrl+F10
    add({0x8900, 0x8A00});               // Ctrl+F11, Ctrl+F12
    add({0x1E00, 0x3000, 0x2E00, 0x2000, 0x1200, 0x2100, 0x2200, 0x2300, 0x1700,
         0x2400, 0x2500, 0x2600, 0x3200, 0x3100, 0x1800, 0x1900, 0x1000, 0x1300,
         0x1F00, 0x1400, 0x1600, 0x2F00, 0x1100, 0x2D00, 0x1500, 0x2C00}); // Alt+A-Z
    for (u16 k = 0x0101; k <= 0x011A; k++)                                  // Ctrl+A-Z
        want.push_back(k);
    want.push_back(0x0002);
    ASSERT_EQ(want.size(), 104u);
    for (size_t i = 0; i < want.size(); i++)
        EXPECT_EQ(EXITKEYS[i], want[i]) << "entry " << i;
    EXPECT_EQ(EXITKEYS[104], 0);
}

TEST(ExitKeys, KeysThatStayInTheDialog) {
    const u16 stay[] = {
        0x4000, 0x4400, 0x5900, 0x6E00,          // F6, F10, F18, Alt+F7
        0x4800, 0x5000, 0x4B00, 0x4D00, 0x48E0,  // cursor keys
        0x0009, 0x0F00, 0x4700, 0x4F00, 0x4900, 0x5100, 0x5200, 0x5300,
        0x0008, 'a', '3', ' ', '/', 0x0000,
    };
    for (u16 k : stay)
        EXPECT_EQ(QKEYLIST(k, EXITKEYS), 0) << std::hex << k;
    const u16 leave[] = {0x0001, 0x001B, 0x000D, 0x3B00, 0x4100, 0x4200, 0x8600,
                         0x5400, 0x2D00, 0x011A, 0x0002};
    for (u16 k : leave)
        EXPECT_NE(QKEYLIST(k, EXITKEYS), 0) << std::hex << k;
}

} // namespace
