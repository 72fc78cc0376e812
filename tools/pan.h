// rerizud-pan: builds, lists, extracts and checks panel library files.
// The file: a 2-byte entry count (283), 283 directory entries of 44 bytes
// laid out as opened extended file control blocks (name at 8, extension at
// 16, 32-bit size at 23), then the member texts back to back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/library.h"

namespace pan {

// The directory the program loads.
constexpr int kEntries = LIBENTRIES;
constexpr int kEntrySize = 44;
constexpr long kDataStart = 2 + kEntrySize * kEntries;

struct Member {
    std::string name;      // "NAME.EXT" as stored
    uint32_t size = 0;
    uint32_t offset = 0;
};

// Reads the directory of a library file; on failure writes why to err.
bool read_directory(const std::string &path, std::vector<Member> &members,
                    std::string &err);

int build(const std::string &dir, const std::string &out);
int list(const std::string &file);
int extract(const std::string &file, const std::string &dir);
int check(const std::string &file, unsigned mode);

} // namespace pan
