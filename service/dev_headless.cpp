// The headless device: events from the event script, a virtual clock that
// makes every run repeatable, console output to standard output in its
// order among the dumps written there.
#include <cstdio>

#include "service/state.h"
#include "service/testing.h"

void (*svcScriptHook)(void) = nullptr;

static int take(SVCEV *ev) {
    if (svcScriptHook)
        svcScriptHook();
    return svc_script_next(ev) ? DEV_TAKEN : DEV_END;
}

static void nothing(void) {
}

// Never reached: the script has an event at hand or none at all.
static bool wait_none(SVCEV *) {
    return false;
}

static void flush_dump(void) {
    if (svcState.script.dump)
        fflush(svcState.script.dump);
}

static int command(const char *line, char *const *env) {
    flush_dump();
    return svc_command_quiet(line, env);
}

// The next key of the script, at once when there is none; the pointer
// events before it still move the pointer.
static int getkey(void) {
    fflush(stdout);
    SVCEV ev;
    while (svc_next(&ev, true)) {
        if (ev.type == EVT_KEY)
            return ev.key;
        svc_apply(&ev);
    }
    return -1;
}

const SVCDEVICE svcHeadlessDevice = {
    "headless", take, nothing, wait_none, svc_virtual_ticks, nothing, nothing,
    svc_print_plain, command, getkey, flush_dump,
};
