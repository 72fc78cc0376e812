// The device behind the service: what differs between the terminal, the
// headless backend of the event scripts and no backend at all. The rest of
// the service reaches a backend only through svcState.device.
#pragma once

#include <cstdarg>

#include "service/event.h"

// What take found.
enum { DEV_TAKEN, DEV_WAIT, DEV_END };

struct SVCDEVICE {
    const char *name;
    // An event that is already at hand into *ev: DEV_TAKEN; none yet, the
    // device has to wait for one: DEV_WAIT; none will ever come: DEV_END.
    int (*take)(SVCEV *ev);
    // Shows the model as it stands, before a wait.
    void (*present)(void);
    // Waits for input; true when the wait itself made an event (the repeat
    // of a held button), false when take should look again.
    bool (*wait)(SVCEV *ev);
    u32 (*ticks)(void);   // the clock, 18.2 ticks a second or virtual
    // Gives the processor away until the clock's next tick (a virtual
    // clock needs no wait).
    void (*idle)(void);
    void (*beep)(void);
    // Console output, formatted as vprintf does.
    void (*print)(const char *format, va_list ap);
    // Runs a command line through /bin/sh -c with the environment env;
    // returns its exit status.
    int (*command)(const char *line, char *const *env);
    // One key without echo; -1 when there is none.
    int (*getkey)(void);
    // Gives the device back and writes out what it holds; safe to call twice.
    void (*finish)(void);
};

extern const SVCDEVICE svcNullDevice;     // service/dev_null.cpp
extern const SVCDEVICE svcHeadlessDevice; // service/dev_headless.cpp
extern const SVCDEVICE svcTerminalDevice; // service/dev_terminal.cpp

// Parts the devices share: the virtual clock (one tick a call), console
// output to standard output, a command that reads nothing and writes to
// /dev/null, and the exit status of a system() result.
u32 svc_virtual_ticks(void);
void svc_print_plain(const char *format, va_list ap);
int svc_command_quiet(const char *line, char *const *env);
int svc_exit_status(int rc);

// Termination (service/finish.cpp): the device given back, the dumps and
// standard output flushed; svc_shutdown is safe to call twice.
void svc_shutdown(void);
[[noreturn]] void svc_finish(int code);
