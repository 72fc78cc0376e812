// Signals while the terminal backend holds the terminal: a fatal signal
// gives the terminal back (with only async-signal-safe calls: a prepared
// byte string and the saved terminal mode), then takes its usual course;
// a resize only raises a flag for the input loop.
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

#include "service/state.h"

static const int FATAL[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT,
                            SIGBUS, SIGFPE, SIGILL, SIGPIPE};

static void on_fatal(int sig) {
    TERMSIGNAL &s = svcState.term.sig;
    if (s.active) {
        s.active = 0;
        ssize_t n = write(s.fd, s.restore, s.restoreLen);
        (void)n;
        tcsetattr(s.fd, TCSANOW, &s.mode);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

static void on_resize(int) {
    svcState.term.sig.resized = 1;
}

void svc_term_signals(int fd, const char *restore, const struct termios *mode) {
    TERMSIGNAL &s = svcState.term.sig;
    s.fd = fd;
    s.mode = *mode;
    s.restoreLen = strlen(restore);
    if (s.restoreLen >= sizeof s.restore)
        s.restoreLen = sizeof s.restore - 1;
    memcpy(s.restore, restore, s.restoreLen);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_fatal;
    sigemptyset(&sa.sa_mask);
    for (int sig : FATAL)
        sigaction(sig, &sa, nullptr);
    sa.sa_handler = on_resize;
    sigaction(SIGWINCH, &sa, nullptr); // no SA_RESTART: the wait wakes up
    s.active = 1;
}

void svc_term_sig_active(bool on) {
    svcState.term.sig.active = on ? 1 : 0;
}

bool svc_term_resized(void) {
    TERMSIGNAL &s = svcState.term.sig;
    if (!s.resized)
        return false;
    s.resized = 0;
    return true;
}
