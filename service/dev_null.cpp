// The device of a service without a backend (before binding, or once the
// terminal was given back at the end): no events, console output to
// standard output, quiet commands, a virtual clock.
#include <cstdio>

#include "service/state.h"

u32 svc_virtual_ticks(void) {
    return ++svcState.ticks;
}

void svc_print_plain(const char *format, va_list ap) {
    vfprintf(stdout, format, ap);
}

static int take_none(SVCEV *) {
    return DEV_END;
}

static void nothing(void) {
}

static bool wait_none(SVCEV *) {
    return false;
}

static int no_key(void) {
    fflush(stdout);
    return -1;
}

const SVCDEVICE svcNullDevice = {
    "none", take_none, nothing, wait_none, svc_virtual_ticks, nothing, nothing,
    svc_print_plain, svc_command_quiet, no_key, nothing,
};
