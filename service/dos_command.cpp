// Commands through the system's command interpreter (/bin/sh -c, by the
// standard library), handed to the device: the terminal gives itself back
// around a command; without a terminal the command reads nothing and
// writes to /dev/null, so that it never reaches the script or the dumps.
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "service/dos.h"
#include "service/state.h"

int svc_exit_status(int rc) {
    if (rc == -1)
        return -1;
    if (WIFEXITED(rc))
        return WEXITSTATUS(rc);
    if (WIFSIGNALED(rc))
        return 128 + WTERMSIG(rc);
    return -1;
}

int svc_command_quiet(const char *command) {
    fflush(stdout);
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
    return svc_exit_status(rc);
}

int DOSSYSTEM(const char *command) {
    if (!command)
        return -1;
    return svcState.device->command(command);
}
