// The key-name table of ":IFKEY" rules and the /K option: 153 names with
// the key codes the input events deliver, in a fixed order (the first
// match wins, so "Esc" is found before "Quit" by code).
#include <cstring>

#include "panel/panel.h"

// The additional element holds the closing entry. Searches stop at its null name, not at a zero
// code, because "Mouse" also has code 0. Surplus entries do not compile, so a new key needs a
// larger KEYNAMES_COUNT. The Ctrl+letter codes carry 01 in the high byte, which keeps Ctrl+M
// (0x010D) apart from Enter (0x000D) and Ctrl+I (0x0109) apart from Tab (0x0009).
const KEYNAME KEYNAMES[KEYNAMES_COUNT + 1] = {
    {0x0000, "Mouse"}, {0x000D, "Enter"}, {0xA600, "Alt+Enter"},
    {0x001B, "Esc"}, {0x1A00, "Ctrl+Esc"}, {0x1B00, "Alt+Esc"},
    {0x1C00, "Shift+Esc"}, {0x001B, "Quit"},
    // the arrow characters of code page 437: up, down, left, right
    {0x4800, "\x18"}, {0x5000, "\x19"}, {0x4B00, "\x1B"}, {0x4D00, "\x1A"},
    {0x7300, "Ctrl+\x1B"}, {0x7400, "Ctrl+\x1A"},
    {0x4700, "Home"}, {0x4F00, "End"}, {0x4900, "PgUp"}, {0x5100, "PgDn"},
    {0x7700, "Ctrl+Home"}, {0x7500, "Ctrl+End"}, {0x8400, "Ctrl+PgUp"},
    {0x7600, "Ctrl+PgDn"}, {0x9700, "Alt+Home"}, {0x9F00, "Alt+End"},
    {0x9900, "Alt+PgUp"}, {0xA100, "Alt+PgDn"},
    {0x5200, "Ins"}, {0x5300, "Del"}, {0x9200, "Ctrl+Ins"},
    {0x9300, "Ctrl+Del"}, {0xA200, "Alt+Ins"}, {0xA300, "Alt+Del"},
    {0x0009, "Tab"}, {0x0F00, "Shift+Tab"}, {0x9400, "Ctrl+Tab"},
    {0xA500, "Alt+Tab"},
    {0x3B00, "F1"}, {0x3C00, "F2"}, {0x3D00, "F3"}, {0x3E00, "F4"},
    {0x3F00, "F5"}, {0x4000, "F6"}, {0x4100, "F7"}, {0x4200, "F8"},
    {0x4300, "F9"}, {0x4400, "F10"}, {0x8500, "F11"}, {0x8600, "F12"},
    {0x5400, "F13"}, {0x5500, "F14"}, {0x5600, "F15"}, {0x5700, "F16"},
    {0x5800, "F17"}, {0x5900, "F18"}, {0x5A00, "F19"}, {0x5B00, "F20"},
    {0x5C00, "F21"}, {0x5D00, "F22"}, {0x8700, "F23"}, {0x8800, "F24"},
    {0x5E00, "Ctrl+F1"}, {0x5F00, "Ctrl+F2"}, {0x6000, "Ctrl+F3"},
    {0x6100, "Ctrl+F4"}, {0x6200, "Ctrl+F5"}, {0x6300, "Ctrl+F6"},
    {0x6400, "Ctrl+F7"}, {0x6500, "Ctrl+F8"}, {0x6600, "Ctrl+F9"},
    {0x6700, "Ctrl+F10"}, {0x8900, "Ctrl+F11"}, {0x8A00, "Ctrl+F12"},
    {0x6800, "Alt+F1"}, {0x6900, "Alt+F2"}, {0x6A00, "Alt+F3"},
    {0x6B00, "Alt+F4"}, {0x6C00, "Alt+F5"}, {0x6D00, "Alt+F6"},
    {0x6E00, "Alt+F7"}, {0x6F00, "Alt+F8"}, {0x7000, "Alt+F9"},
    {0x7100, "Alt+F10"}, {0x8B00, "Alt+F11"}, {0x8C00, "Alt+F12"},
    {0x0101, "Ctrl+A"}, {0x0102, "Ctrl+B"}, {0x0103, "Ctrl+C"},
    {0x0104, "Ctrl+D"}, {0x0105, "Ctrl+E"}, {0x0106, "Ctrl+F"},
    {0x0107, "Ctrl+G"}, {0x0108, "Ctrl+H"}, {0x0109, "Ctrl+I"},
    {0x010A, "Ctrl+J"}, {0x010B, "Ctrl+K"}, {0x010C, "Ctrl+L"},
    {0x010D, "Ctrl+M"}, {0x010E, "Ctrl+N"}, {0x010F, "Ctrl+O"},
    {0x0110, "Ctrl+P"}, {0x0111, "Ctrl+Q"}, {0x0112, "Ctrl+R"},
    {0x0113, "Ctrl+S"}, {0x0114, "Ctrl+T"}, {0x0115, "Ctrl+U"},
    {0x0116, "Ctrl+V"}, {0x0117, "Ctrl+W"}, {0x0118, "Ctrl+X"},
    {0x0119, "Ctrl+Y"}, {0x011A, "Ctrl+Z"}, {0x7200, "Ctrl+PrtSc"},
    {0x1E00, "Alt+A"}, {0x3000, "Alt+B"}, {0x2E00, "Alt+C"},
    {0x2000, "Alt+D"}, {0x1200, "Alt+E"}, {0x2100, "Alt+F"},
    {0x2200, "Alt+G"}, {0x2300, "Alt+H"}, {0x1700, "Alt+I"},
    {0x2400, "Alt+J"}, {0x2500, "Alt+K"}, {0x2600, "Alt+L"},
    {0x3200, "Alt+M"}, {0x3100, "Alt+N"}, {0x1800, "Alt+O"},
    {0x1900, "Alt+P"}, {0x1000, "Alt+Q"}, {0x1300, "Alt+R"},
    {0x1F00, "Alt+S"}, {0x1400, "Alt+T"}, {0x1600, "Alt+U"},
    {0x2F00, "Alt+V"}, {0x1100, "Alt+W"}, {0x2D00, "Alt+X"},
    {0x1500, "Alt+Y"}, {0x2C00, "Alt+Z"},
    {0x7800, "Alt+1"}, {0x7900, "Alt+2"}, {0x7A00, "Alt+3"},
    {0x7B00, "Alt+4"}, {0x7C00, "Alt+5"}, {0x7D00, "Alt+6"},
    {0x7E00, "Alt+7"}, {0x7F00, "Alt+8"}, {0x8000, "Alt+9"},
    {0x8100, "Alt+0"}, {0x3300, "Alt+,"}, {0x3400, "Alt+."},
    {0x2900, "Alt+;"}, {0x8200, "Alt+-"}, {0x8300, "Alt+="},
    {0x3500, "Alt+/"},
    {0x0000, nullptr},
};

// Finds a code by exact, case-sensitive comparison: "F5" gives 0x3F00, while "f5" is not found.
// The result alone cannot tell "Mouse" from a failure, since both give 0, so a caller that must
// know passes found, as GETOPTS does. An empty name, which GETOPTS passes when /K has no value,
// matches no entry.
u16 KEYLOOK(const char *name, int *found) {
    if (name != nullptr)
        for (const KEYNAME *k = KEYNAMES; k->name != nullptr; k++)
            if (std::strcmp(k->name, name) == 0) {
                if (found != nullptr)
                    *found = 1;
                return k->code;
            }
    // A null name also ends up here. The flag is written on failure too, so the caller need not
    // clear it first.
    if (found != nullptr)
        *found = 0;
    return 0;
}

// The reverse search, which does not always give back the name that was looked up: "Quit" yields
// 0x001B, and that code yields "Esc". Moving entries that share a code changes the name returned
// here. Code 0 gives "Mouse", not null. The result points at the table's own text, so the caller
// must not free it.
const char *KEYNAMEOF(u16 code) {
    for (const KEYNAME *k = KEYNAMES; k->name != nullptr; k++)
        if (k->code == code)
            return k->name;
    // A code outside the table has no name, so the result needs a null check before it is used as
    // a string.
    return nullptr;
}
