// The service's one state record, and its reset.
#include "service/state.h"

SVCSTATE svcState;

void svc_reset(void) {
    SVCSTATE &s = svcState;
    svc_term_close();
    svc_script_reset();
    svc_win_drop_all();
    u8 hook = s.exitHook;
    s = SVCSTATE{};
    s.exitHook = hook;
    s.rowHeight = 14;
    s.shapeStart = 0x20; // hidden until the program places it
    s.ptrY = 7;
    s.ptrX = 4;
    svc_clear();
}
