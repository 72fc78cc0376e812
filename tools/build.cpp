// rerizud-pan build: packs the member files of a folder into a library
// file, in name order, padded with empty entries to the required count.
// Sources in UTF-8 are stored as the code page 437 bytes panels are made
// of; any other source is taken as those bytes already.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "tools/args.h"
#include "tools/cp437.h"
#include "tools/dostime.h"
#include "tools/files.h"
#include "tools/names.h"
#include "tools/pan.h"

namespace fs = std::filesystem;

namespace pan {

const char kBuildHelp[] =
    "Packs every file of DIR whose name fits 8.3 (stored upper case, in\n"
    "name order; hidden files and folders are skipped) into the library\n"
    "FILE. A source in UTF-8 is stored in code page 437; a character that\n"
    "code page 437 cannot hold is reported as FILE:LINE:COL with its U+XXXX.\n"
    "A source that is not UTF-8 is stored as it is. Names that do not fit\n"
    "8.3, members over 65535 bytes and more than 283 members are refused.\n"
    "On any fault nothing is written.\n"
    "  -o, --output FILE  the library to write\n"
    "Exit status 1 when something was refused.\n";

// Stores the low byte first whatever the host's byte order: 4464 becomes 70 11 00 00 in hex.
static void put32(unsigned char *p, uint32_t v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)(v >> 16);
    p[3] = (unsigned char)(v >> 24);
}

static void put16(unsigned char *p, unsigned v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}

struct Input {
    std::string base, ext;
    std::string path;
    std::string data;
    // Stays 0 if the file's time cannot be read; make_entry then stores a zero date and time.
    time_t mtime = 0;
};

// One directory entry, as an opened extended file control block.
static void make_entry(unsigned char *e, const Input *in) {
    std::memset(e, 0, kEntrySize);
    std::memset(e + 8, ' ', 11);
    if (!in)
        return;
    e[0] = 0xFF;                 // extended block
    e[6] = 0x20;                 // archive attribute
    std::memcpy(e + 8, in->base.data(), in->base.size());
    std::memcpy(e + 16, in->ext.data(), in->ext.size());
    put16(e + 21, 128);          // record size
    put32(e + 23, (uint32_t)in->data.size());
    unsigned date, time;
    dos_stamp(in->mtime, date, time);
    put16(e + 27, date);
    put16(e + 29, time);
}

// The stored form of a source; false after naming each character that
// code page 437 cannot hold.
static bool to_stored(const std::string &path, std::string &data) {
    std::string bytes;
    std::vector<Unmapped> missing;
    if (!utf8_to_cp437(data, bytes, missing))
        return true;             // not UTF-8: code page 437 as it stands
    for (const Unmapped &u : missing)
        std::fprintf(stderr,
                     "%s:%u:%u: error: %s has no code page 437 form\n",
                     path.c_str(), u.line, u.column,
                     quoted_char(u.c).c_str());
    data = std::move(bytes);
    return missing.empty();
}

int build(const std::string &dir, const std::string &out) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "rerizud-pan: %s is not a folder\n", dir.c_str());
        return 1;
    }
    std::map<std::string, Input> members;   // keyed by the stored name
    bool bad = false;
    // In name order, so that what is reported comes in an order of its own.
    std::vector<fs::directory_entry> entries;
    for (const auto &ent : fs::directory_iterator(dir, ec))
        entries.push_back(ent);
    if (ec) {
        std::fprintf(stderr, "rerizud-pan: cannot read the folder %s: %s\n",
                     dir.c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(entries.begin(), entries.end());
    for (const auto &ent : entries) {
        std::string file = ent.path().filename().string();
        if (file.empty() || file[0] == '.')
            continue;                        // hidden files are no members
        std::error_code kind;
        if (!ent.is_regular_file(kind))
            continue;
        Input in;
        if (!split_83(file, in.base, in.ext)) {
            std::fprintf(stderr,
                         "rerizud-pan: %s: not an 8.3 file name (1-8 "
                         "characters, a dot, 0-3 characters)\n",
                         visible(file).c_str());
            bad = true;
            continue;
        }
        std::string key = in.base + "." + in.ext;
        if (members.count(key)) {
            std::fprintf(stderr, "rerizud-pan: %s and %s are both stored as %s\n",
                         members[key].path.c_str(),
                         (dir + "/" + visible(file)).c_str(), key.c_str());
            bad = true;
            continue;
        }
        in.path = ent.path().string();
        std::string err;
        if (!read_plain_file(in.path, in.data, err)) {
            std::fprintf(stderr, "rerizud-pan: cannot read %s: %s\n",
                         in.path.c_str(), err.c_str());
            bad = true;
            continue;
        }
        if (!to_stored(in.path, in.data)) {
            bad = true;
            continue;
        }
        // The readers take only the low 16 bits of a member's size.
        if (in.data.size() > 0xFFFF) {
            std::fprintf(stderr,
                         "rerizud-pan: %s: %zu bytes; a member holds at most "
                         "65535\n",
                         file.c_str(), in.data.size());
            bad = true;
            continue;
        }
        struct stat st;
        if (stat(in.path.c_str(), &st) == 0)
            in.mtime = st.st_mtime;
        members[key] = std::move(in);
    }
    if ((int)members.size() > kEntries) {
        std::fprintf(stderr,
                     "rerizud-pan: %zu members; a library holds at most %d\n",
                     members.size(), kEntries);
        bad = true;
    }
    if (bad)
        return 1;

    std::string image(kDataStart, '\0');
    put16((unsigned char *)&image[0], kEntries);
    int i = 0;
    for (auto &[key, in] : members) {
        make_entry((unsigned char *)&image[2 + kEntrySize * i], &in);
        image += in.data;
        i++;
    }
    for (; i < kEntries; i++)
        make_entry((unsigned char *)&image[2 + kEntrySize * i], nullptr);

    std::string err;
    if (!write_file(out, image, err)) {
        std::fprintf(stderr, "rerizud-pan: cannot write %s: %s\n", out.c_str(),
                     err.c_str());
        return 1;
    }
    return 0;
}

int build_command(int argc, char **argv) {
    Args args;
    int rc = parse_args(argc, argv, {{"-o", true}, {"--output", true}},
                        {"DIR"}, args);
    if (rc >= 0)
        return rc;
    if (args.has("-o") && args.has("--output"))
        return usage_error(argv[0], "option -o given twice");
    std::string out = args.has("-o") ? args.value("-o") : args.value("--output");
    if (out.empty())
        return usage_error(argv[0], "missing -o FILE");
    return build(args.operands[0], out);
}

} // namespace pan
