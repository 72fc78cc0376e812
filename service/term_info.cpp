// terminfo behind the service's own names: the description read once at
// set-up, strings, numbers and flags looked up by name, and parameters
// formatted by the library (only on the rare paths: the frequent strings
// are formatted by the service itself, see term_caps.cpp).
#include <term.h>

#include "service/term_info.h"

bool svc_ti_setup(int fd) {
    // A description read before goes: each set-up reads its own.
    if (cur_term)
        del_curterm(set_curterm(nullptr));
    int err = 0;
    return setupterm(nullptr, fd, &err) == 0 && err == 1;
}

const char *svc_ti_str(const char *name) {
    const char *s = tigetstr(name);
    return s && s != (const char *)-1 ? s : nullptr;
}

int svc_ti_num(const char *name) {
    int n = tigetnum(name);
    return n >= 0 ? n : -1;
}

bool svc_ti_flag(const char *name) {
    return tigetflag(name) > 0;
}

const char *svc_ti_parm(const char *cap, int p1, int p2) {
    return tiparm(cap, p1, p2);
}
