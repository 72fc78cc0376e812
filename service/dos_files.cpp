// Files named as on DOS: a name that does not exist exactly is found in its
// folder regardless of case, folder by folder; a file written replaces the
// one found that way, or is created with the name as given. Only regular
// files open (service/dos_open.cpp).
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include "service/dos.h"
#include "service/dosfile.h"

enum { PATHMAX = 4096 };

static bool exists(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

// The entry of folder dir (empty: the current one) whose name matches
// name regardless of case, into out; the first in name order when several
// do.
static bool find_nocase(const char *dir, const char *name, char *out, size_t size) {
    DIR *d = opendir(*dir ? dir : ".");
    if (!d)
        return false;
    bool found = false;
    char best[256];
    while (struct dirent *e = readdir(d)) {
        if (strcasecmp(e->d_name, name) != 0 || strlen(e->d_name) >= sizeof best)
            continue;
        if (!found || strcmp(e->d_name, best) < 0) {
            strcpy(best, e->d_name);
            found = true;
        }
    }
    closedir(d);
    if (!found || strlen(best) + 1 > size)
        return false;
    strcpy(out, best);
    return true;
}

// Resolves name component by component; false when the result would not
// fit. Components that match nothing are kept as given.
static bool resolve(const char *name, char *out, size_t size) {
    if (strlen(name) + 1 > size)
        return false;
    if (exists(name)) {
        strcpy(out, name);
        return true;
    }
    char path[PATHMAX];
    if (strlen(name) >= sizeof path)
        return false;
    // DOS folders are separated by backslashes.
    strcpy(path, name);
    for (char *p = path; *p; p++)
        if (*p == '\\')
            *p = '/';
    char built[PATHMAX] = "";
    size_t blen = 0;
    const char *p = path;
    if (*p == '/') {
        built[blen++] = '/';
        built[blen] = '\0';
        while (*p == '/')
            p++;
    }
    while (*p) {
        const char *end = strchr(p, '/');
        size_t n = end ? (size_t)(end - p) : strlen(p);
        char comp[256];
        if (n >= sizeof comp)
            return false;
        memcpy(comp, p, n);
        comp[n] = '\0';
        char probe[PATHMAX];
        if ((size_t)snprintf(probe, sizeof probe, "%s%s", built, comp) >= sizeof probe)
            return false;
        char match[256];
        if (!exists(probe) && strcmp(comp, ".") != 0 && strcmp(comp, "..") != 0 &&
            find_nocase(built, comp, match, sizeof match))
            snprintf(comp, sizeof comp, "%s", match);
        if (blen + strlen(comp) + 2 > sizeof built)
            return false;
        memcpy(built + blen, comp, strlen(comp));
        blen += strlen(comp);
        p += n;
        if (*p == '/') {
            built[blen++] = '/';
            while (*p == '/')
                p++;
        }
        built[blen] = '\0';
    }
    if (blen + 1 > size)
        return false;
    memcpy(out, built, blen + 1);
    return true;
}

char *DOSPATH(const char *name, char *out, unsigned size) {
    if (!name || !out || size == 0)
        return nullptr;
    return resolve(name, out, size) ? out : nullptr;
}

FILE *DOSOPEN(const char *name, const char *mode) {
    if (!name || !mode)
        return nullptr;
    char path[PATHMAX];
    if (!resolve(name, path, sizeof path)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    // Closed on exec (always): a :SYSTEM command gets none of the
    // program's files.
    return svc_open_regular(path, mode);
}
