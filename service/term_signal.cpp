// Signals while the terminal backend has the terminal. A signal that ends
// the process gives the terminal back first, with async-signal-safe calls
// only (the prepared bytes and the saved mode), then ends the process as
// that signal would, so its exit status stays honest. A stop from outside,
// a continue and a resize only leave a note and wake the input loop, which
// carries them out with the routines that give the terminal back and take
// it again. While a command runs, the terminal's signals are the command's.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "service/state.h"

// Every signal whose default ends the process and that can be caught;
// SIGXFSZ is not among them: a write over the size limit fails instead.
static const int ENDING[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// The handler of a stack overflow needs a stack of its own.
static char altStack[64 * 1024];

static void wake(void) {
    int fd = svcState.term.sig.wake[1];
    if (fd >= 0) {
        ssize_t n = write(fd, "s", 1); // a full pipe is awake already
        (void)n;
    }
}

// A signal the process was started with ignored (nohup, a background job
// of a shell without job control) stays ignored.
static bool kept_ignored(int sig) {
    return sig < 64 && (svcState.term.sig.ignored >> sig & 1);
}

static void set(int sig, void (*handler)(int), int flags) {
    if (kept_ignored(sig))
        return;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    // No second ending signal interrupts the first one's giving back; the
    // mode goes back even from the background.
    sigemptyset(&sa.sa_mask);
    for (int s : ENDING)
        sigaddset(&sa.sa_mask, s);
    sigaddset(&sa.sa_mask, SIGTTOU);
    sigaction(sig, &sa, nullptr);
}

static void set_default(int sig) {
    if (!kept_ignored(sig))
        signal(sig, SIG_DFL);
}

static void note_ignored(int sig) {
    struct sigaction now;
    if (sig < 64 && sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN)
        svcState.term.sig.ignored |= 1ULL << sig;
}

// Takes the signal's default course now: ends or stops the process here.
static void take_default(int sig) {
    struct sigaction dfl;
    memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigprocmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
}

static void on_ending(int sig) {
    TERMSIGNAL &s = svcState.term.sig;
    if (s.held) {
        s.held = 0;
        ssize_t n = write(s.fd, s.restore, s.restoreLen);
        (void)n;
    }
    if (s.open) {
        s.open = 0;
        tcsetattr(s.fd, TCSANOW, &s.mode);
    }
    take_default(sig);
}

// The terminal's interrupt and quit keys while a command has the terminal:
// they are the command's; a handler (not SIG_IGN) so that the command
// starts with the default disposition.
static void on_pass(int) {
}

static void on_stop(int sig) {
    int e = errno;
    TERMSIGNAL &s = svcState.term.sig;
    if (s.open) {
        s.stop = 1;
        wake();
    } else {
        take_default(sig);
        set(sig, on_stop, SA_RESTART | SA_ONSTACK);
    }
    errno = e;
}

static void on_continue(int) {
    int e = errno;
    svcState.term.sig.cont = 1;
    wake();
    errno = e;
}

static void on_resize(int) {
    int e = errno;
    svcState.term.sig.resized = 1;
    wake();
    errno = e;
}

static void open_wake(void) {
    TERMSIGNAL &s = svcState.term.sig;
    if (s.wake[0] >= 0 && s.wake[1] >= 0)
        return;
    int fds[2];
    if (pipe(fds) != 0) {
        s.wake[0] = s.wake[1] = -1;
        return;
    }
    for (int fd : fds) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    s.wake[0] = fds[0];
    s.wake[1] = fds[1];
}

static void alt_stack(void) {
    stack_t now;
    if (sigaltstack(nullptr, &now) == 0 && !(now.ss_flags & SS_DISABLE))
        return; // one is there already (a sanitizer's)
    stack_t st;
    memset(&st, 0, sizeof st);
    st.ss_sp = altStack;
    st.ss_size = sizeof altStack;
    sigaltstack(&st, nullptr);
}

void svc_term_signals(int fd, const char *restore, const struct termios *mode) {
    TERMSIGNAL &s = svcState.term.sig;
    s.fd = fd;
    s.mode = *mode;
    s.restoreLen = strlen(restore);
    if (s.restoreLen >= sizeof s.restore)
        s.restoreLen = sizeof s.restore - 1;
    memcpy(s.restore, restore, s.restoreLen);
    s.stop = 0;
    s.cont = 0;
    s.resized = 0;
    s.ignored = 0;
    for (int sig : ENDING)
        note_ignored(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)
        note_ignored(sig);
    note_ignored(SIGTSTP);
    open_wake();
    alt_stack();
    for (int sig : ENDING)
        set(sig, on_ending, SA_ONSTACK);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)
        set(sig, on_ending, SA_ONSTACK);
    // The waits poll, and poll wakes on any handled signal; other calls
    // (a write to the terminal, a command's wait) go on.
    set(SIGTSTP, on_stop, SA_RESTART | SA_ONSTACK);
    set(SIGCONT, on_continue, SA_RESTART | SA_ONSTACK);
    set(SIGWINCH, on_resize, SA_RESTART | SA_ONSTACK);
    s.open = 1;
    s.held = 1;
}

void svc_term_signals_off(void) {
    TERMSIGNAL &s = svcState.term.sig;
    s.held = 0;
    s.open = 0;
    for (int sig : ENDING)
        set_default(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)
        set_default(sig);
    set_default(SIGTSTP);
    set_default(SIGCONT);
    set_default(SIGWINCH);
    s.ignored = 0;
    s.stop = 0;
    s.cont = 0;
    s.resized = 0;
    for (int &w : s.wake) {
        if (w >= 0)
            close(w);
        w = -1;
    }
}

void svc_term_sig_active(bool on) {
    svcState.term.sig.held = on ? 1 : 0;
}

void svc_term_sig_phase(int phase) {
    TERMSIGNAL &s = svcState.term.sig;
    if (!s.open)
        return;
    void (*keys)(int) = phase == TS_SCREEN ? on_ending : on_pass;
    set(SIGINT, keys, phase == TS_SCREEN ? SA_ONSTACK : SA_RESTART);
    set(SIGQUIT, keys, phase == TS_SCREEN ? SA_ONSTACK : SA_RESTART);
    // A stop during the command stops the command and rerizud together, as
    // the one job they are to the shell; the terminal is given back already.
    if (phase == TS_COMMAND)
        set_default(SIGTSTP);
    else
        set(SIGTSTP, on_stop, SA_RESTART | SA_ONSTACK);
    if (phase == TS_SCREEN) {
        s.stop = 0;
        s.cont = 0; // the screen was taken again just now
        svc_term_woken();
    }
}

int svc_term_wake_fd(void) {
    return svcState.term.sig.wake[0];
}

void svc_term_woken(void) {
    char b[64];
    int fd = svcState.term.sig.wake[0];
    if (fd >= 0)
        while (read(fd, b, sizeof b) > 0) {
        }
}

void svc_term_signals_due(void) {
    TERMSIGNAL &s = svcState.term.sig;
    TERMSTATE &t = svcState.term;
    if (!s.open)
        return;
    if (s.stop) {
        s.stop = 0;
        bool held = !t.suspended;
        if (held)
            svc_term_suspend();
        take_default(SIGTSTP); // here the process stops until SIGCONT
        set(SIGTSTP, on_stop, SA_RESTART | SA_ONSTACK);
        s.cont = 0;
        if (held)
            svc_term_resume();
        return;
    }
    if (s.cont) {
        // Continued after a stop that was not ours (SIGSTOP): the shell may
        // have used the terminal meanwhile; take it again whole.
        s.cont = 0;
        if (!t.suspended) {
            svc_term_suspend();
            svc_term_resume();
        }
    }
}

bool svc_term_resized(void) {
    TERMSIGNAL &s = svcState.term.sig;
    if (!s.resized)
        return false;
    s.resized = 0;
    return true;
}
