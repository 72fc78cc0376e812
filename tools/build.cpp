// rerizud-pan build: packs the member files of a folder into a library
// file, in name order, padded with empty entries to the required count.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

#include "tools/pan.h"

namespace fs = std::filesystem;

namespace pan {

// Characters DOS accepts in file names besides letters and digits.
static bool dos_char(unsigned char c) {
    // A blank is not in the list, which matters because blanks pad the stored name and could not
    // be told from part of it.
    return std::isalnum(c) || std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// Splits a file name into an 8.3 name and extension, upper-cased.
static bool split_83(const std::string &file, std::string &base,
                     std::string &ext) {
    // The split is at the first dot. "A.B.C" gives the extension "B.C", which passes the length
    // test at three characters and is refused by the dot test.
    size_t dot = file.find('.');
    base = file.substr(0, dot);
    ext = dot == std::string::npos ? "" : file.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3 ||
        ext.find('.') != std::string::npos)
        return false;
    // The names are changed in place, so after a false result they may be partly upper-cased and
    // must not be used. The casts keep bytes above 127 from reaching the character functions as
    // negative values.
    for (char &c : base) {
        if (!dos_char((unsigned char)c))
            return false;
        c = (char)std::toupper((unsigned char)c);
    }
    for (char &c : ext) {
        if (!dos_char((unsigned char)c))
            return false;
        c = (char)std::toupper((unsigned char)c);
    }
    return true;
}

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
    // Blanks cover the 8 name and 3 extension bytes before the copies, so short names come out
    // padded. With a null input the entry stays blank with size 0, which is how unused places are
    // filled.
    std::memset(e + 8, ' ', 11);
    if (!in)
        return;
    e[0] = 0xFF;                 // extended block
    e[6] = 0x20;                 // archive attribute
    std::memcpy(e + 8, in->base.data(), in->base.size());
    std::memcpy(e + 16, in->ext.data(), in->ext.size());
    put16(e + 21, 128);          // record size
    put32(e + 23, (uint32_t)in->data.size());
    struct tm tm{};
    localtime_r(&in->mtime, &tm);
    unsigned date = 0, time = 0;
    // The DOS date counts years from 1980 and tm_year from 1900, so earlier times have no valid
    // form and are stored as zeros.
    if (tm.tm_year >= 80) {
        // 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 22639.
        date = (unsigned)((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
        // Seconds are halved to fit five bits: 13:45:30 gives 13 << 11 | 45 << 5 | 15 = 28079.
        time = (unsigned)(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
    }
    put16(e + 27, date);
    put16(e + 29, time);
}

// Works in two stages: it first reads and checks the members in memory, then lays out the image
// and writes it. Returns 0 on success and 1 on failure, with a message on stderr.
int build(const std::string &dir, const std::string &out) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "rerizud-pan: %s is not a folder\n", dir.c_str());
        return 1;
    }
    // The map's order is the order of the library, and its keys expose clashes: "a.txt" and
    // "A.TXT" can be two files in the folder but are both stored as A.TXT.
    std::map<std::string, Input> members;   // keyed by the stored name
    // A bad member sets this and the loop goes on, so one run reports several problems; nothing is
    // written once it is set.
    bool bad = false;
    for (const auto &ent : fs::directory_iterator(dir, ec)) {
        std::string file = ent.path().filename().string();
        if (file.empty() || file[0] == '.')
            continue;                        // hidden files are no members
        if (!ent.is_regular_file(ec))
            continue;
        Input in;
        if (!split_83(file, in.base, in.ext)) {
            std::fprintf(stderr,
                         "rerizud-pan: %s: not an 8.3 file name (1-8 "
                         "characters, a dot, 0-3 characters)\n",
                         file.c_str());
            bad = true;
            continue;
        }
        std::string key = in.base + "." + in.ext;
        if (members.count(key)) {
            std::fprintf(stderr, "rerizud-pan: %s and %s are both stored as %s\n",
                         members[key].path.c_str(), ent.path().c_str(), key.c_str());
            bad = true;
            continue;
        }
        std::ifstream f(ent.path(), std::ios::binary);
        in.data.assign(std::istreambuf_iterator<char>(f), {});
        if (!f.good() && !f.eof()) {
            std::fprintf(stderr, "rerizud-pan: cannot read %s\n", ent.path().c_str());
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
        if (stat(ent.path().c_str(), &st) == 0)
            in.mtime = st.st_mtime;
        in.path = ent.path().string();
        members[key] = std::move(in);
    }
    if (ec) {
        std::fprintf(stderr, "rerizud-pan: cannot read the folder %s: %s\n",
                     dir.c_str(), ec.message().c_str());
        return 1;
    }
    // The directory has a fixed number of places, so more members would put entries beyond it,
    // over the member data.
    if ((int)members.size() > kEntries) {
        std::fprintf(stderr,
                     "rerizud-pan: %zu members; a library holds at most %d\n",
                     members.size(), kEntries);
        bad = true;
    }
    if (bad)
        return 1;

    // The directory space is reserved first and filled in while the data is appended behind it.
    // Entries hold sizes but no offsets, so entries and data must follow the same order for a
    // reader to find a member by adding up the sizes before it.
    std::string image(kDataStart, '\0');
    put16((unsigned char *)&image[0], kEntries);
    int i = 0;
    for (auto &[key, in] : members) {
        // The address is taken anew for each member, because appending data can move the string's
        // buffer.
        make_entry((unsigned char *)&image[2 + kEntrySize * i], &in);
        image += in.data;
        i++;
    }
    for (; i < kEntries; i++)
        make_entry((unsigned char *)&image[2 + kEntrySize * i], nullptr);

    // Written beside the target and renamed, so a failed build never
    // leaves half a library.
    std::string tmp = out + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(image.data(), (std::streamsize)image.size());
        // Closed before the test so that an error in flushing the last bytes is noticed too.
        f.close();
        if (!f) {
            std::fprintf(stderr, "rerizud-pan: cannot write %s\n", tmp.c_str());
            fs::remove(tmp, ec);
            return 1;
        }
    }
    fs::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "rerizud-pan: cannot write %s: %s\n", out.c_str(),
                     ec.message().c_str());
        // Comes after the message, since this call overwrites the error code the message reports.
        fs::remove(tmp, ec);
        return 1;
    }
    return 0;
}

} // namespace pan
