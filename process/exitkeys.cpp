// The exit-key list that PROCESS hands to the dialog manager: the keys that
// end a dialog cycle so that the panel's rules can act on them, in the
// order of their places in the service's key table (service/keycodes.h).
// KEY_HELD holds the places of F6, F10, F18 and Alt+F7, which stay in the
// dialog.
#include "process/process.h"
#include "service/keycodes.h"

// An array cannot take a constant table's elements without naming each:
// the places, sixteen at a time.
#define RZ_E4(i) svc_exit_key(i), svc_exit_key(i + 1), svc_exit_key(i + 2), svc_exit_key(i + 3)
#define RZ_E16(i) RZ_E4(i), RZ_E4(i + 4), RZ_E4(i + 8), RZ_E4(i + 12)
const u16 EXITKEYS[EXITKEY_COUNT + 1] = {
    RZ_E16(1), RZ_E16(17), RZ_E16(33), RZ_E16(49), RZ_E16(65), RZ_E16(81),
    RZ_E4(97), RZ_E4(101),
    0,
};
#undef RZ_E16
#undef RZ_E4
