// The members check and show work on: a folder of sources, taken as build
// packs it, or a library file, taken as the program's loader takes it
// (members cut by the file's end are shortened, sizes read in 16 bits).
// Only regular files are read, so that a FIFO cannot hold the tool up.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/cp437.h"
#include "tools/lint.h"
#include "tools/names.h"
#include "tools/pan.h"

namespace fs = std::filesystem;

namespace pan {

// Loads panel members from a folder or a packed library into one list, with what is wrong with
// them noted in a Report. read_sources picks the reader, and both readers get their bytes through
// read_regular. A false return means the folder or library as a whole was refused; trouble with a
// single member only adds a finding, so callers must look at the report as well. find_source scans
// from the front, so the first of several equal names wins, and gives -1 when there is none.
int find_source(const std::vector<Source> &sources, const std::string &name) {
    for (size_t i = 0; i < sources.size(); i++)
        if (sources[i].name == name)
            return (int)i;
    return -1;
}

// The whole of a regular file; false with why.
static bool read_regular(const std::string &path, std::string &data,
                         std::string &why) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
    // refuse it.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // Asked of the descriptor, not the path, so the file tested is the one read.
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        close(fd);
        return false;
    }
    data.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        data.append(buf, (size_t)n);
    }
    close(fd);
    return true;
}

// The loop variable must be unsigned: where plain char is signed, a byte such as 0xC4 would be
// negative and never reach 0x80.
static bool has_high_byte(const std::string &s) {
    for (unsigned char c : s)
        if (c >= 0x80)
            return true;
    return false;
}

// Gathers the members in a map, so they come out in name order with no name twice. A file that is
// refused or unreadable is reported and left out, and the rest are still read.
static bool read_folder(const std::string &dir, std::vector<Source> &out,
                        Report &report) {
    std::map<std::string, Source> members;   // by stored name, as build orders them
    std::error_code ec;
    // In name order, so that of two names one stores the same way, the
    // one reported is always the same.
    std::vector<fs::directory_entry> entries;
    for (const auto &ent : fs::directory_iterator(dir, ec))
        entries.push_back(ent);
    std::sort(entries.begin(), entries.end());
    for (const auto &ent : entries) {
        std::string file = ent.path().filename().string();
        if (file.empty() || file[0] == '.')
            continue;
        // Kept apart from ec, so that one entry whose type cannot be found out is skipped without
        // failing the whole folder below.
        std::error_code kind;
        if (!ent.is_regular_file(kind))
            continue;
        std::string path = (fs::path(dir) / file).string();
        std::string base, ext;
        if (!split_83(file, base, ext)) {
            report.error(path, "not an 8.3 file name (1-8 characters, a dot, "
                               "0-3 characters); build refuses it", "NAME");
            continue;
        }
        Source s;
        s.name = base + "." + ext;
        s.file = path;
        if (members.count(s.name)) {
            report.error(path, "stored as " + s.name + ", as " +
                                   visible(members[s.name].file) +
                                   " is; build refuses both", "NAME");
            continue;
        }
        std::string raw, why;
        if (!read_regular(path, raw, why)) {
            report.error(path, "cannot be read: " + why, "READ");
            continue;
        }
        std::vector<Unmapped> missing;
        // Characters without a mapping are reported one by one, but the member still joins the
        // list.
        if (utf8_to_cp437(raw, s.data, missing)) {
            for (const Unmapped &u : missing)
                report.add(path, u.line, u.column, true,
                           quoted_char(u.c) + " has no code page 437 form; "
                           "build refuses the file", "CP437");
        } else {
            s.data = raw;
            if (has_high_byte(raw))
                report.warning(path, "is not UTF-8; its bytes are taken as "
                                     "code page 437 as they stand", "NOTUTF8");
        }
        // Measured after conversion: 40000 box-drawing characters take 120000 bytes in UTF-8 but
        // 40000 here, and so fit.
        if (s.data.size() > 0xFFFF) {
            report.error(path, std::to_string(s.data.size()) +
                                   " bytes; a member holds at most 65535", "SIZE");
            continue;
        }
        // std::move is only a cast, so s.name is still whole when it is used as the key.
        members[s.name] = std::move(s);
    }
    // Set when the folder could not be opened; the loops above then had no entries.
    if (ec) {
        report.error(dir, "cannot read the folder: " + ec.message(), "READ");
        return false;
    }
    if ((int)members.size() > kEntries)
        report.error(dir, std::to_string(members.size()) +
                              " members; a library holds at most " +
                              std::to_string(kEntries), "COUNT");
    for (auto &m : members)
        out.push_back(std::move(m.second));
    return true;
}

// Low byte first: 34 12 00 00 gives 0x1234. The cast keeps a top byte of 0x80 or more from
// overflowing a signed int.
static uint32_t get32(const unsigned char *p) {
    return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
}

// Stops at the first blank or zero, or after n bytes, since a name that fills its field has no
// terminator.
static std::string padded(const unsigned char *p, size_t n) {
    std::string s;
    for (size_t i = 0; i < n && p[i] != ' ' && p[i] != 0; i++)
        s += (char)p[i];
    return s;
}

// Reads a 16-bit entry count, the directory, then the data, which lies back to back from
// kDataStart. A member's place is the sum of the sizes before it, so entries must be walked in
// order.
static bool read_library(const std::string &path, std::vector<Source> &out,
                         Report &report) {
    std::string image, why;
    if (!read_regular(path, image, why)) {
        report.error(path, "cannot be read: " + why, "READ");
        return false;
    }
    const unsigned char *p = (const unsigned char *)image.data();
    if (image.size() < 2) {
        report.error(path, "too short for a panel library", "LIBRARY");
        return false;
    }
    unsigned count = p[0] | p[1] << 8;
    if (count != kEntries) {
        report.error(path, "entry count " + std::to_string(count) + ", not " +
                               std::to_string(kEntries) +
                               "; the program refuses it (Error 12)", "LIBRARY");
        return false;
    }
    // The image has at least 2 bytes by now, so the subtraction in the message cannot wrap.
    if (image.size() < (size_t)kDataStart) {
        report.error(path, "the directory ends after " +
                               std::to_string((image.size() - 2) / kEntrySize) +
                               " entries; the program refuses it (Error 12)",
                     "LIBRARY");
        return false;
    }
    // 64 bits wide, because the 32-bit sizes may add up past 4 GiB and a wrapped sum would point
    // back into the file.
    uint64_t offset = kDataStart;
    bool cut = false;
    for (int i = 0; i < kEntries; i++) {
        const unsigned char *e = p + 2 + kEntrySize * i;
        uint32_t size = get32(e + 23);
        std::string base = padded(e + 8, 8), ext = padded(e + 16, 3);
        uint64_t at = offset;
        // Moves on by the full size, not the 16 bits read below: a size of 65541 gives a length of
        // 5, yet the next member starts 65541 bytes later.
        offset += size;
        if (base.empty() && ext.empty() && size == 0)
            continue; // padding
        Source s;
        s.name = base + "." + ext;
        s.file = path + "(" + s.name + ")";
        // As the loader reads it: 16 bits of the size, cut at the file's end.
        uint64_t length = size & 0xFFFF;
        if (size > 0xFFFF)
            report.error(s.file, std::to_string(size) +
                                     " bytes; the program reads only the first " +
                                     std::to_string(length), "SIZE");
        if (at + size > image.size() && !cut) {
            // One report for the cut: every entry after it runs past too.
            report.error(path, "cut short: member " + visible(s.name) +
                                   " runs past the end of the file (" +
                                   std::to_string(image.size()) + " bytes)",
                         "LIBRARY");
            cut = true;
        }
        // A member of length 300 that starts 100 bytes before the end keeps 100 bytes; one that
        // starts at or past the end is kept, but empty.
        if (at >= image.size())
            length = 0;
        else if (at + length > image.size())
            length = image.size() - at;
        // Looked up before the push, so that a member does not find itself. The second one stays
        // in the list, behind the first.
        if (find_source(out, s.name) >= 0)
            report.warning(s.file, "a second member of this name; the program "
                                   "uses the first", "TWICE");
        // substr throws when the start lies past the end, so 0 stands in for it; the length is
        // then 0 too.
        s.data = image.substr((size_t)(at < image.size() ? at : 0), (size_t)length);
        out.push_back(std::move(s));
    }
    return true;
}

bool read_sources(const std::string &path, std::vector<Source> &out,
                  Report &report) {
    out.clear();
    std::error_code ec;
    // A path that is missing or cannot be examined counts as no folder, and read_library then
    // reports why it cannot be opened.
    if (fs::is_directory(path, ec))
        return read_folder(path, out, report);
    return read_library(path, out, report);
}

} // namespace pan
