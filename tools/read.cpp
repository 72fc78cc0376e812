// rerizud-pan list and extract: reading a library file's directory and
// members back. Names come from a file that may have been made anywhere,
// so they are shown escaped and written only when they are plain 8.3
// names, never through a link and never one member over another.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/args.h"
#include "tools/cp437.h"
#include "tools/dostime.h"
#include "tools/files.h"
#include "tools/names.h"
#include "tools/pan.h"

namespace fs = std::filesystem;

namespace pan {

const char kListHelp[] =
    "Prints one line per member of the library FILE: its name, its size and\n"
    "the offset of its text in the file. A byte of a name outside printable\n"
    "ASCII, and a backslash, is shown as \\xNN (ESC as \\x1b), so that no\n"
    "name can act on the terminal.\n"
    "Exit status 1 when FILE is no library.\n";

const char kExtractHelp[] =
    "Writes every member of the library FILE as a file of the folder DIR\n"
    "(made when missing), in UTF-8: code page 437 bytes become the\n"
    "characters they show, so that build packs the same library again.\n"
    "A member is not written, and the refusal is reported, when its name is\n"
    "not a plain upper-case 8.3 name (\".\", \"..\", a '/', control bytes),\n"
    "when an earlier member has the same name (the program uses the first),\n"
    "or when DIR holds a symbolic link or other non-file of that name. Each\n"
    "file is written whole or not at all, never through a link.\n"
    "  --raw  write the stored bytes unchanged\n"
    "Exit status 1 when any member was not written.\n";

// A field ends at its first blank or NUL, or after n bytes when it is full, as it has no
// terminator of its own.
static std::string padded(const unsigned char *p, size_t n) {
    std::string s;
    for (size_t i = 0; i < n && p[i] != ' ' && p[i] != 0; i++)
        s += (char)p[i];
    return s;
}

// The entries hold no offsets: each member's place is the sum of the sizes before it, so one wrong
// size would shift all that follow. On failure members may already hold the entries before the bad
// one.
bool read_directory(const std::string &path, std::vector<Member> &members,
                    std::string &err) {
    int fd = open_plain_file(path, err);
    if (fd < 0) {
        err = path + ": " + err;
        return false;
    }
    struct stat st;
    // When fstat fails the size is taken as 0, and the first member with any text is then refused.
    uint64_t fileSize = fstat(fd, &st) == 0 ? (uint64_t)st.st_size : 0;
    // The directory at once: its entries are what every member is read by.
    std::string dir;
    // The result is kept for later, because even a short read may hold the entry count, and a
    // wrong count is the better message for a file that is no library.
    bool whole = read_at(fd, 0, kDataStart, dir);
    close(fd);
    if (dir.size() < 2) {
        err = path + ": too short for a panel library";
        return false;
    }
    const unsigned char *p = (const unsigned char *)dir.data();
    // Low byte first: 1B 01 is 27 + 256, or 283.
    unsigned count = p[0] | p[1] << 8;
    if (count != kEntries) {
        err = path + ": entry count " + std::to_string(count) + ", not " +
              std::to_string(kEntries);
        return false;
    }
    if (!whole) {
        err = path + ": the directory ends after " +
              std::to_string((dir.size() - 2) / kEntrySize) + " entries";
        return false;
    }
    // The first text starts at 2 + 44 * 283 = 12454; with sizes 100 and 50 the next two start at
    // 12554 and 12604. The sum has 64 bits so that adding a large size cannot wrap past the check
    // against the file's size.
    uint64_t offset = kDataStart;
    members.clear();
    for (int i = 0; i < kEntries; i++) {
        const unsigned char *e = p + 2 + (size_t)kEntrySize * (size_t)i;
        // The top byte is widened before its shift, which would otherwise reach the sign bit of an
        // int.
        uint32_t size = e[23] | e[24] << 8 | e[25] << 16 | (uint32_t)e[26] << 24;
        Member m;
        m.base = padded(e + 8, 8);
        m.ext = padded(e + 16, 3);
        // The dot is there even without an extension ("README."), unlike in member_file_name,
        // which makes the name of the file on disk.
        m.name = m.base + "." + m.ext;
        // Unnamed, empty entries are the padding; anything else is a member.
        if (!m.base.empty() || !m.ext.empty() || size != 0) {
            if (offset + size > fileSize) {
                err = path + ": member " + visible(m.name) +
                      " runs past the end of the file";
                return false;
            }
            // Counted over all entries, skipped ones included, so it is the place in the directory
            // and not in members.
            m.entry = i + 1;
            m.size = size;
            m.offset = (uint32_t)offset;
            m.mtime = from_dos_stamp(e[27] | e[28] << 8, e[29] | e[30] << 8);
            members.push_back(std::move(m));
        }
        offset += size;
    }
    return true;
}

int list_command(int argc, char **argv) {
    Args args;
    // A result of 0 or more is the exit status and ends the command here; a negative one means go
    // on.
    int rc = parse_args(argc, argv, {}, {"FILE"}, args);
    if (rc >= 0)
        return rc;
    std::vector<Member> members;
    std::string err;
    if (!read_directory(args.operands[0], members, err)) {
        std::fprintf(stderr, "rerizud-pan: %s\n", err.c_str());
        return 1;
    }
    for (const Member &m : members)
        std::printf("%-12s %8u %8u\n", visible(m.name).c_str(), m.size, m.offset);
    return 0;
}

// Whether the folder holds something of that name that must stay: a
// symbolic link or anything but a plain file. Why is set then.
static bool must_stay(int dirfd, const std::string &name, std::string &why) {
    struct stat st;
    // The link itself is looked at, not its target, so a dangling link is found as well. When
    // nothing can be looked up, nothing is held to be in the way, and a real trouble with the
    // folder shows when the file is written.
    if (fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        why = "is a symbolic link";
    else if (!S_ISREG(st.st_mode))
        why = "is not a plain file";
    else
        return false;
    return true;
}

// Trouble with the library or the folder ends the run, but a refused member is only counted and
// the next one is tried. Files already written stay.
static int extract(const std::string &file, const std::string &dir, bool raw) {
    std::vector<Member> members;
    std::string err;
    if (!read_directory(file, members, err)) {
        std::fprintf(stderr, "rerizud-pan: %s\n", err.c_str());
        return 1;
    }
    std::error_code ec;
    // The error code keeps this from throwing. It is not looked at, since the open below fails and
    // reports when there is no folder.
    fs::create_directories(dir, ec);
    int dirfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0) {
        std::fprintf(stderr, "rerizud-pan: cannot open the folder %s: %s\n",
                     dir.c_str(), std::strerror(errno));
        return 1;
    }
    // A failure here is not reported at once: each member that gets as far as being read is then
    // refused.
    int in = open_plain_file(file, err);
    std::map<std::string, int> taken;      // file name -> entry that has it
    int refused = 0;
    for (const Member &m : members) {
        std::string shown = "entry " + std::to_string(m.entry) + " (" +
                            visible(m.name) + ")";
        auto refuse = [&](const std::string &why) {
            std::fprintf(stderr, "rerizud-pan: %s: not written: %s\n",
                         shown.c_str(), why.c_str());
            refused++;
        };
        // This comes before the name is used for any file, so a '/' or ".." never reaches the
        // calls on the folder.
        if (const char *fault = stored_name_fault(m.base, m.ext)) {
            refuse(fault);
            continue;
        }
        std::string name = member_file_name(m.base, m.ext);
        if (auto it = taken.find(name); it != taken.end()) {
            refuse("entry " + std::to_string(it->second) +
                   " has this name already, and the program uses that one");
            continue;
        }
        // Noted before the file is written, so a later member of the same name is refused even
        // when this one fails further down.
        taken[name] = m.entry;
        std::string why;
        // The rename in write_in_folder would replace a link without a word, so it has to be found
        // beforehand.
        if (must_stay(dirfd, name, why)) {
            refuse(dir + "/" + name + " " + why);
            continue;
        }
        std::string data;
        if (in < 0 || !read_at(in, m.offset, m.size, data)) {
            refuse("cannot read it from " + file);
            continue;
        }
        if (!raw)
            data = cp437_to_utf8(data);
        if (!write_in_folder(dirfd, name, data, &m.mtime, err))
            refuse("cannot write " + dir + "/" + name + ": " + err);
    }
    close(dirfd);
    if (in >= 0)
        close(in);
    return refused ? 1 : 0;
}

int extract_command(int argc, char **argv) {
    Args args;
    int rc = parse_args(argc, argv, {{"--raw", false}}, {"FILE", "DIR"}, args);
    if (rc >= 0)
        return rc;
    return extract(args.operands[0], args.operands[1], args.has("--raw"));
}

} // namespace pan
