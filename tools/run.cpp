// fork and exec, with everything the child needs made before the fork.
#include "tools/run.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program in a child process and polls it until it ends or outlives its limit. The
// argument and environment strings are built before the fork and must outlive the pointer arrays
// that refer to them. In the child, a failed redirection, chdir or execve ends in exit code 127,
// which reaches the caller as a status with a true return, not through err.
extern char **environ;

namespace pan {

// The environment the child gets, as strings kept alive by the caller.
static std::vector<std::string> child_environment(const Run &run) {
    std::vector<std::string> env;
    for (char **e = environ; *e; e++) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        // A name without a value is dropped here and not added below, which takes the setting
        // away; one with a value replaces the inherited entry instead of doubling it.
        if (!run.settings.count(name))
            env.push_back(entry);
    }
    for (const auto &[name, value] : run.settings)
        if (value)
            env.push_back(name + "=" + *value);
    return env;
}

static std::vector<char *> pointers(std::vector<std::string> &strings) {
    std::vector<char *> p;
    for (std::string &s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

bool run_program(const Run &run, Ended &ended, std::string &err) {
    std::vector<std::string> env = child_environment(run);
    std::vector<std::string> argv = {run.program};
    argv.insert(argv.end(), run.args.begin(), run.args.end());
    std::vector<char *> envp = pointers(env), argp = pointers(argv);

    int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Opened before the child's chdir, so a relative path counts from the caller's folder.
    int out = open(run.out_file.c_str(),
                   O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    int er = open(run.err_file.c_str(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (in < 0 || out < 0 || er < 0) {
        err = std::strerror(errno);
        for (int fd : {in, out, er})
            if (fd >= 0)
                close(fd);
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        // Its own process group, so that a run that takes too long ends
        // with whatever it started.
        setpgid(0, 0);
        if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(er, 2) < 0 ||
            chdir(run.folder.c_str()) != 0)
            _exit(127);
        execve(run.program.c_str(), argp.data(), envp.data());
        const char *why = std::strerror(errno);
        ssize_t ignored = write(2, why, std::strlen(why));
        (void)ignored;
        _exit(127);
    }
    // The closes may change errno before a failed fork is reported.
    int saved = errno;
    close(in);
    close(out);
    close(er);
    if (pid < 0) {
        err = std::strerror(saved);
        return false;
    }
    // Done on both sides of the fork, so that the group exists before kill(-pid), whichever
    // process runs first.
    setpgid(pid, pid);

    // Waits in short naps: a run is mostly over in milliseconds.
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    long nap_us = 200;
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            break;
        if (r < 0 && errno != EINTR) {
            err = std::strerror(errno);
            return false;
        }
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Whole seconds are compared: 10.9 to 40.0 counts as 30. After the kill the loop goes on
        // until waitpid reaps the child. The caller must pass timed_out as false, or no kill is
        // sent.
        if (!ended.timed_out && now.tv_sec - start.tv_sec >= run.timeout_seconds) {
            ended.timed_out = true;
            kill(-pid, SIGKILL);
        }
        struct timespec nap = {0, nap_us * 1000};
        nanosleep(&nap, nullptr);
        // Naps double from 200 to 12800 microseconds, then stay at 20000.
        nap_us = std::min(nap_us * 2, 20000L);
    }
    if (WIFEXITED(status))
        ended.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        ended.status = 128 + WTERMSIG(status);
    return true;
}

} // namespace pan
