// Events as the backends deliver them, before GETEVENT puts them into the
// program's input event record, and the pointer state they change.
#pragma once

#include "service/types.h"

enum : u8 { EVT_KEY = 1, EVT_MOVE, EVT_PRESS, EVT_RELEASE, EVT_HOLD, EVT_WHEELUP,
            EVT_WHEELDOWN };

struct SVCEV {
    u8 type;     // EVT_*
    u8 dbl;      // press of a double click
    u8 pixel;    // y and x were given in pixels
    u16 key;
    s16 row, col; // screen cell
    s16 y, x;     // pixels, when pixel is set
};

// The next event of the device, waiting for it as long as it takes. When
// the device has no event left, returns false if orNone is set and
// otherwise ends the process with exit code 124.
bool svc_next(SVCEV *ev, bool orNone);
// Takes an event into the pointer and insert state; returns the
// eventFlags it gives.
u16 svc_apply(const SVCEV *ev);
// Monotonic milliseconds.
long long svc_now_ms(void);
// The window the pointer operations work on: the record's top window, or
// the top of the stack.
WINDOW *svc_op_win(void);
