// rerizud-pan list and extract: reading a library file's directory and
// members back.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/pan.h"

namespace fs = std::filesystem;

namespace pan {

// Turns the directory of a library file into a list of names, sizes and offsets, which list prints
// and extract uses to copy members out into files of their own. The directory stores no offsets;
// they are the running sum of the sizes, so entries must be walked in order. Errors travel back as
// text, and the callers print them and return 1.
static std::string padded(const unsigned char *p, size_t n) {
    std::string s;
    for (size_t i = 0; i < n && p[i] != ' ' && p[i] != 0; i++)
        s += (char)p[i];
    return s;
}

// The vector is emptied once the entry count has passed, and a later failure leaves the entries
// read so far in it, so use it after a true result.
bool read_directory(const std::string &path, std::vector<Member> &members,
                    std::string &err) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        err = path + ": " + std::strerror(errno);
        return false;
    }
    unsigned char word[2];
    if (!f.read((char *)word, 2)) {
        err = path + ": too short for a panel library";
        return false;
    }
    // The low byte comes first: 283 is stored as 1B 01, and 0x1B + 0x01 * 256 gives 283 again.
    unsigned count = word[0] | word[1] << 8;
    if (count != kEntries) {
        err = path + ": entry count " + std::to_string(count) + ", not " +
              std::to_string(kEntries);
        return false;
    }
    f.seekg(0, std::ios::end);
    uint64_t fileSize = (uint64_t)f.tellg();
    f.seekg(2);
    // The first member starts at 2 + 44 * 283 = 12454. The sum is kept in 64 bits so that it
    // cannot wrap before the check against the file size.
    uint64_t offset = kDataStart;
    members.clear();
    for (int i = 0; i < kEntries; i++) {
        unsigned char e[kEntrySize];
        if (!f.read((char *)e, kEntrySize)) {
            err = path + ": the directory ends after " + std::to_string(i) +
                  " entries";
            return false;
        }
        // The top byte is cast before the shift, since as an int it could reach the sign bit.
        uint32_t size = e[23] | e[24] << 8 | e[25] << 16 | (uint32_t)e[26] << 24;
        std::string name = padded(e + 8, 8);
        std::string ext = padded(e + 16, 3);
        if (!name.empty()) {
            if (offset + size > fileSize) {
                err = path + ": member " + name + "." + ext +
                      " runs past the end of the file";
                return false;
            }
            members.push_back({name + "." + ext, size, (uint32_t)offset});
        }
        // An entry with a blank name yields no member, yet its size still counts here. With sizes
        // 100 and 50, the members start at 12454 and 12554.
        offset += size;
    }
    return true;
}

int list(const std::string &file) {
    std::vector<Member> members;
    std::string err;
    if (!read_directory(file, members, err)) {
        std::fprintf(stderr, "rerizud-pan: %s\n", err.c_str());
        return 1;
    }
    for (const Member &m : members)
        std::printf("%-12s %8u %8u\n", m.name.c_str(), m.size, m.offset);
    return 0;
}

int extract(const std::string &file, const std::string &dir) {
    std::vector<Member> members;
    std::string err;
    if (!read_directory(file, members, err)) {
        std::fprintf(stderr, "rerizud-pan: %s\n", err.c_str());
        return 1;
    }
    std::error_code ec;
    // With the error code argument a failure does not throw; it shows when the first output file
    // fails to open.
    fs::create_directories(dir, ec);
    std::ifstream in(file, std::ios::binary);
    for (const Member &m : members) {
        // Stored names are plain 8.3 names; anything else stays unwritten.
        if (m.name.find('/') != std::string::npos || m.name == "." ||
            m.name == "..") {
            std::fprintf(stderr, "rerizud-pan: skipping member named %s\n",
                         m.name.c_str());
            continue;
        }
        std::string data(m.size, '\0');
        in.seekg(m.offset);
        in.read(data.data(), (std::streamsize)m.size);
        std::string fileName = m.name;
        if (!fileName.empty() && fileName.back() == '.')
            fileName.pop_back();       // a member without extension
        fs::path out = fs::path(dir) / fileName;
        std::ofstream o(out, std::ios::binary | std::ios::trunc);
        o.write(data.data(), (std::streamsize)data.size());
        o.close();
        // Checks both streams at once: a short read fails in, and a failed open, write or close
        // fails o. Files written before that stay in place.
        if (!in || !o) {
            std::fprintf(stderr, "rerizud-pan: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace pan
