// Files written beside their target and renamed into place.
#include "tools/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pan {

// One write may take only part of the data, so done tracks how far it got and the rest is tried
// again. On failure errno is left for the caller to read.
static bool write_all(int fd, const std::string &data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of no bytes counts as a failure, since repeating it might never end.
        if (n <= 0)
            return false;
        done += (size_t)n;
    }
    return true;
}

bool write_in_folder(int dirfd, const std::string &name,
                     const std::string &data, const time_t *mtime,
                     std::string &err) {
    // A name of our own that no one else uses, made exclusively: an
    // existing file or link of that name is never opened.
    std::string tmp;
    int fd = -1;
    // Only a name already in use leads to another attempt. START.UIA in process 41 is tried as
    // .START.UIA.41.0.tmp, then with 1 in place of the 0, up to 99.
    for (int attempt = 0; fd < 0 && attempt < 100; attempt++) {
        tmp = "." + name + "." + std::to_string(getpid()) + "." +
              std::to_string(attempt) + ".tmp";
        fd = openat(dirfd, tmp.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        err = std::strerror(errno);
        return false;
    }
    bool ok = write_all(fd, data);
    // Taken at once, because close and unlinkat below can change errno before the message is made.
    int saved = errno;
    if (ok && mtime) {
        // Set after the data, since writing moves the file's time, and before the rename, so the
        // file appears under its name with the right time.
        struct timespec times[2] = {{*mtime, 0}, {*mtime, 0}};
        ok = futimens(fd, times) == 0;
        saved = errno;
    }
    // Some write errors only show at close, so it comes before the rename: the old target is still
    // in place then. An earlier error keeps its own errno.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && renameat(dirfd, tmp.c_str(), dirfd, name.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        unlinkat(dirfd, tmp.c_str(), 0);
        err = std::strerror(saved ? saved : EIO);
    }
    return ok;
}

int open_plain_file(const std::string &path, std::string &err) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. The type is then checked on
    // the descriptor, so it is that of the very file opened.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = std::strerror(errno);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err = "not a plain file";
        ::close(fd);
        return -1;
    }
    return fd;
}

// pread leaves the descriptor's position alone, so calls may come in any order of offsets.
bool read_at(int fd, uint64_t offset, size_t count, std::string &out) {
    out.assign(count, '\0');
    size_t done = 0;
    while (done < count) {
        ssize_t n = pread(fd, out.data() + done, count - done,
                          (off_t)(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Cut to what arrived; read_directory counts the entries of a short file by this size.
            out.resize(done);
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

bool read_plain_file(const std::string &path, std::string &text,
                     std::string &err) {
    int fd = open_plain_file(path, err);
    if (fd < 0)
        return false;
    text.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        text.append(buf, (size_t)n);
    }
    ::close(fd);
    return true;
}

bool write_file(const std::string &path, const std::string &data,
                std::string &err) {
    size_t slash = path.rfind('/');
    // "a/b" splits into "a" and "b", a bare "b" goes to ".", and "/b" leaves an empty folder that
    // becomes "/" below.
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (dir.empty())
        dir = "/";
    if (name.empty()) {
        err = "no file name";
        return false;
    }
    int dirfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0) {
        err = std::strerror(errno);
        return false;
    }
    bool ok = write_in_folder(dirfd, name, data, nullptr, err);
    ::close(dirfd);
    return ok;
}

} // namespace pan
