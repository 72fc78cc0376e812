// A file-size limit (ulimit -f) must not end the program in the middle of
// a save: the write that would pass it fails (EFBIG), and the save says it
// did not save. A handler that does nothing, rather than SIG_IGN, so that
// commands still start with the default and die of the limit as usual.
#include <csignal>
#include <cstring>

#include "service/state.h"

static void on_limit(int) {
}

void svc_size_limit_fails(void) {
    struct sigaction sa;
    if (sigaction(SIGXFSZ, nullptr, &sa) == 0 && sa.sa_handler == SIG_IGN)
        return; // ignored already, commands included
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_limit;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGXFSZ, &sa, nullptr);
}
