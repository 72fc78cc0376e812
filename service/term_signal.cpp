// Signals while the terminal backend holds the terminal: a fatal signal
// gives the terminal back (with only async-signal-safe calls: a prepared
// byte string and the saved terminal mode), then takes its usual course;
// a resize only raises a flag for the input loop.
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

#include "service/svcint.h"

static char restoreSeq[512];
static size_t restoreLen;
static struct termios savedMode;
static int ttyFd = -1;
static volatile sig_atomic_t active;
static volatile sig_atomic_t resized;

static const int FATAL[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT,
                            SIGBUS, SIGFPE, SIGILL, SIGPIPE};

static void on_fatal(int sig) {
    if (active) {
        active = 0;
        ssize_t n = write(ttyFd, restoreSeq, restoreLen);
        (void)n;
        tcsetattr(ttyFd, TCSANOW, &savedMode);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

static void on_resize(int) {
    resized = 1;
}

void TERMSIGNALS(int fd, const char *restore, const struct termios *mode) {
    ttyFd = fd;
    savedMode = *mode;
    restoreLen = strlen(restore);
    if (restoreLen >= sizeof restoreSeq)
        restoreLen = sizeof restoreSeq - 1;
    memcpy(restoreSeq, restore, restoreLen);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_fatal;
    sigemptyset(&sa.sa_mask);
    for (int s : FATAL)
        sigaction(s, &sa, nullptr);
    sa.sa_handler = on_resize;
    sigaction(SIGWINCH, &sa, nullptr); // no SA_RESTART: the wait wakes up
    active = 1;
}

void TERMSIGACTIVE(bool on) {
    active = on ? 1 : 0;
}

bool TERMRESIZED(void) {
    if (!resized)
        return false;
    resized = 0;
    return true;
}
