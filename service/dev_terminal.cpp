// The terminal device: events from the terminal, the model shown on it,
// a clock of real time, console text kept readable over the screen, and
// the terminal handed back in its usual mode around a command and for a
// key read without echo.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "service/command.h"
#include "service/state.h"

static int take(SVCEV *ev) {
    return svc_term_take(ev) ? DEV_TAKEN : DEV_WAIT;
}

// 18.2 ticks a second since the terminal was taken.
static u32 ticks(void) {
    long long ms = svc_now_ms() - svcState.term.startMs;
    return (u32)(ms * 182 / 10000);
}

// The rest of the tick asleep. The screen is shown first, so that what a
// wait shows (the MFI "System-Inhibited") is seen while it lasts.
static void idle(void) {
    svc_term_present();
    long long ms = svc_now_ms() - svcState.term.startMs;
    long long next = ((ms * 182 / 10000 + 1) * 10000 + 181) / 182;
    long long rest = next > ms ? next - ms : 1;
    timespec ts = {(time_t)(rest / 1000), (long)(rest % 1000) * 1000000};
    nanosleep(&ts, nullptr);
}

static void print(const char *format, va_list ap) {
    char text[1024];
    vsnprintf(text, sizeof text, format, ap);
    svc_term_print(text);
}

// The command is in the foreground as it would be at the shell: Ctrl+C
// and Ctrl+\ are its own (it may die of them, rerizud does not), and
// Ctrl+Z stops it and rerizud together, as one job; after fg it goes on.
// Through the prompt after it they stay harmless, then the screen is
// taken again.
static int command(const char *line, char *const *env) {
    svc_term_sig_phase(TS_COMMAND);
    svc_term_suspend();
    int status = svc_spawn(line, env, false);
    svc_term_sig_phase(TS_PROMPT);
    if (status != 0) {
        fputs("\nPress a key to return to rerizud", stdout);
        fflush(stdout);
        svc_term_key_cooked();
        fputs("\n", stdout);
        fflush(stdout);
    }
    svc_term_resume();
    svc_term_sig_phase(TS_SCREEN);
    return status;
}

// The key is read on the normal screen, below the console text that asks
// for it; the next event takes the screen again.
static int getkey(void) {
    svc_term_suspend();
    svc_term_console_out();
    return svc_term_key_cooked();
}

static void finish(void) {
    svc_term_close();
    svcState.device = &svcNullDevice;
    svc_term_console_out();
}

const SVCDEVICE svcTerminalDevice = {
    "terminal", take, svc_term_present, svc_term_wait, ticks, idle, svc_term_beep,
    print, command, getkey, finish,
};
