// DOSSAVE: a file written whole that stays the file it was.
//
// A save normally writes a new file beside the target, gives it the old
// file's owner, group and mode, syncs it and renames it over the old one,
// so that the name holds the old or the new text at every instant. A
// rename would make another file of it, though, when the old one has more
// names (a hard link would keep the old text) or when the saving user
// cannot give the new file the old owner and group (a shared file would
// become the saver's); and it needs a folder the user may write. Those
// files are written in place instead: the old text is first copied to a
// backup beside the file (or, in a folder the user may not write, in
// TMPDIR), the new text then goes over it, and a write that fails puts the
// old text back. The backup goes once the file is whole again; it stays
// only when even putting the old text back failed, since it is then the
// one whole copy. Where no backup can be made, the file is not written.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "service/dos.h"
#include "service/dosfile.h"

enum { PATHMAX = 4096, TEMPMAX = PATHMAX + 16, LINKHOPS = 40 };

// The outcome of one way of saving; OTHERWAY: this way would not keep the
// file what it is (nothing was changed), the other must be tried.
enum { SAVED, FAILED, OTHERWAY };

bool DOSIDENT(FILE *file, DOSFILEID *id) {
    struct stat st;
    if (!file || !id || fstat(fileno(file), &st) != 0)
        return false;
    id->device = (unsigned long long)st.st_dev;
    id->inode = (unsigned long long)st.st_ino;
    return true;
}

static bool copy_path(char *out, size_t size, const char *path) {
    size_t n = strlen(path);
    if (n + 1 > size) {
        errno = ENAMETOOLONG;
        return false;
    }
    memcpy(out, path, n + 1);
    return true;
}

// The file a path leads to once symbolic links are followed, into out:
// *st describes it and *exists says whether it is there at all (a link to
// a name not yet there leads to the file to be created under that name).
static bool follow(const char *path, char *out, size_t size, struct stat *st,
                   bool *exists) {
    char cur[PATHMAX];
    if (!copy_path(cur, sizeof cur, path))
        return false;
    for (int hop = 0;; hop++) {
        if (lstat(cur, st) != 0) {
            if (errno != ENOENT)
                return false;
            *exists = false;
            break;
        }
        if (!S_ISLNK(st->st_mode)) {
            *exists = true;
            break;
        }
        if (hop == LINKHOPS) {
            errno = ELOOP;
            return false;
        }
        char target[PATHMAX];
        ssize_t n = readlink(cur, target, sizeof target);
        if (n < 0)
            return false;
        if ((size_t)n >= sizeof target) {
            errno = ENAMETOOLONG;
            return false;
        }
        target[n] = '\0';
        // A relative target is read from the link's own folder.
        char next[PATHMAX];
        const char *slash = strrchr(cur, '/');
        size_t folder = target[0] != '/' && slash ? (size_t)(slash - cur) + 1 : 0;
        if (folder + (size_t)n + 1 > sizeof next) {
            errno = ENAMETOOLONG;
            return false;
        }
        memcpy(next, cur, folder);
        memcpy(next + folder, target, (size_t)n + 1);
        memcpy(cur, next, folder + (size_t)n + 1);
    }
    return copy_path(out, size, cur);
}

static bool write_all(int fd, const char *text, size_t length) {
    off_t at = 0;
    while (length > 0) {
        ssize_t n = pwrite(fd, text, length, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        text += n;
        length -= (size_t)n;
        at += n;
    }
    return true;
}

// A new file beside path, named path.N~, open for writing; -1 when none
// can be made there.
static int make_temp(const char *path, char *temp, size_t size, mode_t mode) {
    for (int i = 0; i < 10; i++) {
        int n = snprintf(temp, size, "%s.%d~", path, (int)getpid() * 10 + i);
        if (n < 0 || (size_t)n >= size) {
            errno = ENAMETOOLONG;
            return -1;
        }
        int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A backup in TMPDIR, for a file whose own folder takes no new file.
static int make_tmpdir_temp(char *temp, size_t size) {
    const char *dir = getenv("TMPDIR");
    if (!dir || dir[0] != '/')
        dir = "/tmp";
    int n = snprintf(temp, size, "%s/rerizud-save-XXXXXX", dir);
    if (n < 0 || (size_t)n >= size)
        return -1;
    int fd = mkstemp(temp);
    if (fd >= 0)
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

// So that the rename itself is on disk; a folder that cannot be synced
// leaves the save as good as the file system makes it.
static void sync_folder(const char *path) {
    char dir[PATHMAX];
    const char *slash = strrchr(path, '/');
    if (!slash)
        strcpy(dir, ".");
    else if (slash == path)
        strcpy(dir, "/");
    else {
        memcpy(dir, path, (size_t)(slash - path));
        dir[slash - path] = '\0';
    }
    int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

static int discard(int fd, const char *temp, int result) {
    int why = errno;
    if (fd >= 0)
        close(fd);
    unlink(temp);
    errno = why;
    return result;
}

// A new file beside the old one (old null: none is there), renamed over it
// once it is whole and on disk.
static int replace(const char *path, const struct stat *old, const char *text,
                   size_t length) {
    char temp[TEMPMAX];
    // A new file gets the mode any new file gets (umask); a replacing one
    // is closed to others until it has the old file's mode.
    int fd = make_temp(path, temp, sizeof temp, old ? 0600 : 0666);
    if (fd < 0)
        return old ? OTHERWAY : FAILED;
    if (old) {
        // Owner first, since a change of owner clears the set-id bits; the
        // group a new file got may be its folder's rather than the user's.
        struct stat now;
        if (fstat(fd, &now) != 0)
            return discard(fd, temp, FAILED);
        if ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
            fchown(fd, old->st_uid, old->st_gid) != 0)
            return discard(fd, temp, OTHERWAY);
        // The system drops a set-group-id bit it will not give.
        if (fchmod(fd, old->st_mode & 07777) != 0 || fstat(fd, &now) != 0 ||
            (now.st_mode & 07777) != (old->st_mode & 07777))
            return discard(fd, temp, OTHERWAY);
    }
    if (!write_all(fd, text, length) || fsync(fd) != 0)
        return discard(fd, temp, FAILED);
    int closed = close(fd);
    if (closed != 0 || rename(temp, path) != 0)
        return discard(-1, temp, FAILED);
    sync_folder(path);
    return SAVED;
}

// The whole of an open file, into a block of *length bytes the caller
// frees; null when it cannot be read whole.
static char *read_whole(int fd, size_t size, size_t *length) {
    char *old = (char *)malloc(size ? size : 1);
    if (!old)
        return nullptr;
    size_t got = 0;
    while (got < size) {
        ssize_t n = pread(fd, old + got, size - got, (off_t)got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += (size_t)n;
    }
    char more;
    if (got != size || pread(fd, &more, 1, (off_t)size) != 0) {
        // It changed while being read: it is not safe to write over it now.
        free(old);
        errno = EAGAIN;
        return nullptr;
    }
    *length = size;
    return old;
}

// Whether a file of size bytes may be written under the file-size limit;
// the limit counts offsets, so even writing over old bytes past it fails.
static bool within_limit(size_t size) {
    struct rlimit rl;
    if (getrlimit(RLIMIT_FSIZE, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY)
        return true;
    if ((rlim_t)size <= rl.rlim_cur)
        return true;
    errno = EFBIG;
    return false;
}

static bool put(int fd, const char *text, size_t length) {
    return write_all(fd, text, length) && ftruncate(fd, (off_t)length) == 0 &&
           fsync(fd) == 0;
}

// The new text over the old one in the file itself, the old text backed up
// first and put back when the new one does not go in whole.
static int in_place(const char *path, const struct stat *seen, const char *text,
                    size_t length) {
    int fd = open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FAILED;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != seen->st_dev ||
        st.st_ino != seen->st_ino) {
        close(fd);
        errno = EAGAIN; // another file took the name meanwhile
        return FAILED;
    }
    size_t oldLength = 0;
    char *old = nullptr;
    if (!within_limit(length) || !within_limit((size_t)st.st_size) ||
        !(old = read_whole(fd, (size_t)st.st_size, &oldLength))) {
        int why = errno;
        close(fd);
        errno = why;
        return FAILED;
    }

    char backup[TEMPMAX];
    int bfd = make_temp(path, backup, sizeof backup, 0600);
    if (bfd < 0)
        bfd = make_tmpdir_temp(backup, sizeof backup);
    bool backed = bfd >= 0 && write_all(bfd, old, oldLength) && fsync(bfd) == 0;
    if (!backed) {
        // Without a whole copy elsewhere, a save cut short (the program
        // killed, the machine down) would leave neither text on disk.
        int why = bfd >= 0 ? errno : (errno != 0 ? errno : EACCES);
        if (bfd >= 0) {
            close(bfd);
            unlink(backup); // a backup that is not whole is none
        }
        close(fd);
        free(old);
        errno = why;
        return FAILED;
    }
    close(bfd);

    // The backup goes when the file is whole again, old or new.
    bool whole = false;
    int why = 0;
    int e = length > oldLength
                ? posix_fallocate(fd, (off_t)oldLength, (off_t)(length - oldLength))
                : 0;
    if (e != 0 && e != EOPNOTSUPP && e != ENOSYS && e != EINVAL) {
        // Room is made first, so that a full disk or the size limit stops
        // the save before any of the old text is written over.
        why = e;
        whole = ftruncate(fd, (off_t)oldLength) == 0;
    } else if (!put(fd, text, length)) {
        why = errno != 0 ? errno : EIO;
        whole = put(fd, old, oldLength);
    } else {
        whole = true;
    }
    close(fd);
    if (whole)
        unlink(backup);
    free(old);
    if (why != 0) {
        errno = why;
        return FAILED;
    }
    return SAVED;
}

int DOSSAVE(const char *name, const char *text, size_t length,
            const DOSFILEID *notOver) {
    if (!name || !name[0] || (!text && length)) {
        errno = EINVAL;
        return -1;
    }
    if (!text)
        text = "";
    char found[PATHMAX], path[PATHMAX];
    if (!DOSPATH(name, found, sizeof found)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    struct stat st;
    bool exists = false;
    if (!follow(found, path, sizeof path, &st, &exists))
        return -1;
    if (!exists)
        return replace(path, nullptr, text, length) == SAVED ? 0 : -1;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    if (notOver && (unsigned long long)st.st_dev == notOver->device &&
        (unsigned long long)st.st_ino == notOver->inode) {
        errno = EEXIST;
        return -1;
    }
    // No write permission for anyone means "leave it", also to root.
    if ((st.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
        errno = EACCES;
        return -1;
    }
    int r = st.st_nlink == 1 ? replace(path, &st, text, length) : OTHERWAY;
    if (r == OTHERWAY)
        r = in_place(path, &st, text, length);
    return r == SAVED ? 0 : -1;
}
