// The fatal error report, which ends the program from anywhere, and the
// trace hook.
#pragma once

#include "core/names.h"

// Writes the numbered report, waits for a key and ends with exit code 3.
[[noreturn]] void core_fatal(u16 routine, u16 error, u16 value1, u16 value2,
                             const char *text);
// The trace hook: called at routine entry (kind 1), exit (2) and decision
// points. None is installed in the program; then a trace costs a test,
// and a note is formatted only when core_tracing() says one is.
extern void (*core_tracehook)(s16 kind, s16 value, const char *text);
inline bool core_tracing(void) { return core_tracehook != nullptr; }
inline void core_trace(s16 kind, s16 value, const char *text) {
    if (core_tracehook)
        core_tracehook(kind, value, text);
}
