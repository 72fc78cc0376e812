// Only a regular file opens as a file. A FIFO would hold the program up
// before any screen and a device or folder holds no text, so each is a file
// that cannot be opened; it is opened without waiting (O_NONBLOCK) and
// looked at through its descriptor, so what is read is what was checked.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "service/dosfile.h"

// Why a file of this kind cannot be opened.
static int refusal(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

FILE *svc_open_regular(const char *path, const char *mode) {
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    // Closed on exec: a command the program runs gets none of its files.
    int flags = O_CLOEXEC;
    switch (mode[0]) {
    case 'r': flags |= O_RDONLY; break;
    case 'w': flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case 'a': flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return nullptr;
    }
    bool update = false;
    for (const char *m = mode + 1; *m; m++) {
        if (*m == '+')
            update = true;
        else if (*m == 'x')
            flags |= O_EXCL;
    }
    if (update)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    char plain[3] = {mode[0], update ? '+' : '\0', '\0'};

    // Look before opening, so that a device is not even opened (opening
    // some has effects of its own); the descriptor decides in the end.
    struct stat st;
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = refusal(st.st_mode);
        return nullptr;
    }
    int fd = open(path, flags | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0)
        return nullptr;
    int seen = fstat(fd, &st);
    if (seen != 0 || !S_ISREG(st.st_mode)) {
        int why = seen != 0 ? errno : refusal(st.st_mode);
        close(fd);
        errno = why;
        return nullptr;
    }
    int fl = fcntl(fd, F_GETFL);
    if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
        int why = errno;
        close(fd);
        errno = why;
        return nullptr;
    }
    FILE *f = fdopen(fd, plain);
    if (!f) {
        int why = errno;
        close(fd);
        errno = why;
    }
    return f;
}
