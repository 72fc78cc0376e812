// Commands through the system's command interpreter (/bin/sh -c), handed
// to the device: the terminal gives itself back around a command; without
// a terminal the command reads nothing and writes to /dev/null, so that it
// never reaches the script or the dumps. The command's environment is the
// program's with the variables the program adds (service/dos_env.cpp).
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "service/command.h"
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

int svc_spawn(const char *line, char *const *env, bool quiet) {
    fflush(stdout);
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    if (posix_spawn_file_actions_init(&files) != 0)
        return -1;
    if (posix_spawnattr_init(&attr) != 0) {
        posix_spawn_file_actions_destroy(&files);
        return -1;
    }
    bool ok = true;
    if (quiet)
        ok = posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0) == 0 &&
             posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0) == 0;

    // As system() does: the interrupt and quit keys of the terminal reach
    // the command, not the program waiting for it; SIGCHLD is held so that
    // no handler takes the command's status first.
    struct sigaction ignore = {}, oldInt, oldQuit;
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
    sigset_t chld, oldMask, dflt;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld, &oldMask);
    sigemptyset(&dflt);
    if (oldInt.sa_handler != SIG_IGN)
        sigaddset(&dflt, SIGINT);
    if (oldQuit.sa_handler != SIG_IGN)
        sigaddset(&dflt, SIGQUIT);
    ok = ok && posix_spawnattr_setsigdefault(&attr, &dflt) == 0 &&
         posix_spawnattr_setsigmask(&attr, &oldMask) == 0 &&
         posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;

    // "--": a command that begins with '-' is a command, not an option.
    char sh[] = "sh", c[] = "-c", dashes[] = "--";
    char *argv[] = {sh, c, dashes, const_cast<char *>(line), nullptr};
    int status = -1;
    pid_t pid;
    if (ok && posix_spawn(&pid, "/bin/sh", &files, &attr, argv, env ? env : environ) == 0) {
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) {
                status = -1;
                break;
            }
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    return svc_exit_status(status);
}

int svc_command_quiet(const char *line, char *const *env) {
    return svc_spawn(line, env, true);
}

int DOSSYSTEM(const char *command, const char *const *vars) {
    if (!command)
        return -1;
    bool utf8 = svc_locale_utf8();
    char *line = svc_command_text(command, utf8);
    char **env = svc_command_env(environ, vars, utf8);
    int status = line && env ? svcState.device->command(line, env) : -1;
    free(line);
    svc_command_env_free(env);
    return status;
}
