// Where the panel library comes from: named on the command line, named by
// RERIZUD_LIBRARY, RERIZUD.PAN in the current folder, or the one installed
// with the program, found from the program's own place so that an
// installed tree can be moved, with the configured prefix behind it.
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "service/cmdline.h"
#include "service/dos.h"
#include "service/settings.h"

// The install folders, relative to the prefix, and the configured one.
#ifndef RZ_BINDIR
#define RZ_BINDIR "bin"
#endif
#ifndef RZ_DATADIR
#define RZ_DATADIR "share"
#endif
#ifndef RZ_FULL_DATADIR
#define RZ_FULL_DATADIR "/usr/local/share"
#endif

static const char LIBNAME[] = "RERIZUD.PAN";

static bool is_file(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The prefix of an executable in folder dir: dir without its trailing
// RZ_BINDIR; false when dir does not end with it.
static bool prefix_of(char *dir) {
    const char *bin = RZ_BINDIR;
    size_t dl = strlen(dir), bl = strlen(bin);
    if (bin[0] == '/' || bl == 0 || bl >= dl || dir[dl - bl - 1] != '/' ||
        strcmp(dir + dl - bl, bin) != 0)
        return false;
    dir[dl - bl - 1] = '\0';
    return true;
}

int svc_library_installed(char places[2][SVC_PATHMAX]) {
    int n = 0;
    char dir[SVC_PATHMAX];
    ssize_t len = readlink("/proc/self/exe", dir, sizeof dir - 1);
    if (len > 0 && RZ_DATADIR[0] != '/') {
        dir[len] = '\0';
        char *slash = strrchr(dir, '/');
        if (slash) {
            *slash = '\0';
            if (prefix_of(dir) &&
                (size_t)snprintf(places[n], SVC_PATHMAX, "%s/%s/rerizud/%s", dir, RZ_DATADIR,
                                 LIBNAME) < SVC_PATHMAX)
                n++;
        }
    }
    if ((size_t)snprintf(places[n], SVC_PATHMAX, "%s/rerizud/%s", RZ_FULL_DATADIR, LIBNAME) <
            SVC_PATHMAX &&
        (n == 0 || strcmp(places[0], places[1]) != 0))
        n++;
    return n;
}

int svc_library_find(const char **path) {
    static char found[SVC_PATHMAX];
    if ((*path = svc_library_named()) != nullptr)
        return LIB_NAMED;
    if ((*path = svc_setting("RERIZUD_LIBRARY")) != nullptr)
        return LIB_SETTING;
    // The current folder's, in whatever case, even when it is no library:
    // the user put it there.
    struct stat st;
    if (DOSPATH(LIBNAME, found, sizeof found) && stat(found, &st) == 0) {
        *path = found;
        return LIB_HERE;
    }
    char places[2][SVC_PATHMAX];
    int n = svc_library_installed(places);
    for (int i = 0; i < n; i++)
        if (is_file(places[i])) {
            memcpy(found, places[i], sizeof found);
            *path = found;
            return LIB_INSTALLED;
        }
    *path = LIBNAME;
    return LIB_NONE;
}

const char *svc_library(void) {
    const char *path;
    svc_library_find(&path);
    return path;
}
