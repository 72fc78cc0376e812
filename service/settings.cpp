// The settings of the binding: the command line's values over the
// environment's, an empty one counting as unset; and the mode flags word.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "service/settings.h"

// The command line's values, by setting; they point into argv.
static const char *given[4];
static const char *const NAMES[4] = {"RERIZUD_MODE", "RERIZUD_SCRIPT", "RERIZUD_DUMP",
                                     "RERIZUD_LIBRARY"};

static int slot(const char *name) {
    for (int i = 0; i < 4; i++)
        if (strcmp(NAMES[i], name) == 0)
            return i;
    return -1;
}

void svc_setting_give(const char *name, const char *value) {
    int i = slot(name);
    if (i >= 0)
        given[i] = value;
}

bool svc_setting_given(const char *name) {
    int i = slot(name);
    return i >= 0 && given[i] != nullptr;
}

static const char *named; // the command line's LIBRARY

void svc_library_name(const char *path) {
    named = path;
}

const char *svc_library_named(void) {
    return named;
}

void svc_cmdline_forget(void) {
    for (const char *&g : given)
        g = nullptr;
    named = nullptr;
}

const char *svc_setting(const char *name) {
    int i = slot(name);
    const char *v = i >= 0 && given[i] ? given[i] : getenv(name);
    return v && *v ? v : nullptr;
}

int svc_parse_mode(const char *text, u16 *mode) {
    const char *digits = text;
    int base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        digits = text + 2;
        base = 16;
    }
    bool ok = *digits != '\0';
    for (const char *p = digits; ok && *p; p++)
        ok = base == 16 ? strchr("0123456789abcdefABCDEF", *p) != nullptr
                        : (*p >= '0' && *p <= '9');
    if (!ok)
        return PM_NOT_NUMBER;
    errno = 0;
    unsigned long n = strtoul(digits, nullptr, base);
    if (errno || n > 0xFFFF)
        return PM_TOO_BIG;
    *mode = (u16)n;
    return PM_OK;
}
