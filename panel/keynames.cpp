// The key-name table of ":IFKEY" rules and the /K option: the 153 names of
// the service's key table (service/keycodes.h) with the key codes the input
// events deliver, in its fixed order (the first match wins, so "Esc" is
// found before "Quit" by code).
#include <cstring>

#include "panel/panel.h"
#include "service/keycodes.h"

static_assert(KEYNAMES_COUNT == KEYNAME_COUNT, "the service's key table has every name");

// Entry i of the table: the i-th name of the key table, then the end.
static constexpr KEYNAME named(int i) {
    const SVCKEY *k = svc_key_nth(KT_NAME, i);
    return k ? KEYNAME{k->code, k->name} : KEYNAME{0, nullptr};
}

// An array cannot take a constant table's elements without naming each:
// the indices, sixteen at a time.
#define RZ_N4(i) named(i), named(i + 1), named(i + 2), named(i + 3)
#define RZ_N16(i) RZ_N4(i), RZ_N4(i + 4), RZ_N4(i + 8), RZ_N4(i + 12)
const KEYNAME KEYNAMES[KEYNAMES_COUNT + 1] = {
    RZ_N16(0),  RZ_N16(16), RZ_N16(32),  RZ_N16(48),  RZ_N16(64), RZ_N16(80),
    RZ_N16(96), RZ_N16(112), RZ_N16(128), RZ_N4(144), RZ_N4(148), named(152),
    named(153),
};
#undef RZ_N16
#undef RZ_N4

u16 pn_keylook(const char *name, int *found) {
    if (name != nullptr)
        for (const KEYNAME *k = KEYNAMES; k->name != nullptr; k++)
            if (std::strcmp(k->name, name) == 0) {
                if (found != nullptr)
                    *found = 1;
                return k->code;
            }
    if (found != nullptr)
        *found = 0;
    return 0;
}

const char *pn_keyname(u16 code) {
    for (const KEYNAME *k = KEYNAMES; k->name != nullptr; k++)
        if (k->code == code)
            return k->name;
    return nullptr;
}
