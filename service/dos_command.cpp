// Commands through the system's command interpreter (/bin/sh -c, by the
// standard library). The terminal is handed back in its usual mode around
// a command; in headless runs the command reads nothing and writes to
// /dev/null, so that it never reaches the script or the dumps.
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "service/dos.h"
#include "service/svcint.h"

static int status_of(int rc) {
    if (rc == -1)
        return -1;
    if (WIFEXITED(rc))
        return WEXITSTATUS(rc);
    if (WIFSIGNALED(rc))
        return 128 + WTERMSIG(rc);
    return -1;
}

static int run_quiet(const char *command) {
    fflush(stdout);
    if (svcState.dump)
        fflush(svcState.dump);
    int null = open("/dev/null", O_RDWR);
    int in = dup(0), out = dup(1);
    if (null < 0 || in < 0 || out < 0) {
        if (null >= 0)
            close(null);
        if (in >= 0)
            close(in);
        if (out >= 0)
            close(out);
        return -1;
    }
    dup2(null, 0);
    dup2(null, 1);
    close(null);
    int rc = system(command);
    dup2(in, 0);
    dup2(out, 1);
    close(in);
    close(out);
    return status_of(rc);
}

int DOSSYSTEM(const char *command) {
    if (!command)
        return -1;
    if (svcState.backend != BK_TERMINAL)
        return run_quiet(command);
    TERMSUSPEND();
    int status = status_of(system(command));
    if (status != 0) {
        fputs("\nPress a key to return to rerizud", stdout);
        fflush(stdout);
        TERMGETKEY();
        fputs("\n", stdout);
        fflush(stdout);
    }
    TERMRESUME();
    return status;
}
