// rerizud-pan: builds, lists, extracts, checks and tests panel library
// files. The file: a 2-byte entry count (283), 283 directory entries of 44
// bytes laid out as opened extended file control blocks (name at 8,
// extension at 16, 32-bit size at 23, date at 27, time at 29), then the
// member texts back to back.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/library.h"

namespace pan {

// The directory the program loads.
constexpr int kEntries = LIBENTRIES;
constexpr int kEntrySize = 44;
constexpr long kDataStart = 2 + kEntrySize * kEntries;

struct Member {
    std::string name;      // "NAME.EXT" as the program names it
    std::string base, ext; // the two fields, up to their first blank
    int entry = 0;         // its place in the directory, from 1
    uint32_t size = 0;
    uint32_t offset = 0;
    time_t mtime = 0;      // from the entry's DOS date and time; 0 for none
};

// Reads the directory of a library file; on failure writes why to err.
bool read_directory(const std::string &path, std::vector<Member> &members,
                    std::string &err);

// Packs the files of dir into the library out; 0, or 1 after saying why.
int build(const std::string &dir, const std::string &out);

// The commands, each reading its own arguments (argv[0] is its name),
// and their help texts.
int build_command(int argc, char **argv);
int list_command(int argc, char **argv);
int extract_command(int argc, char **argv);
int test_command(int argc, char **argv);
int check_command(int argc, char **argv);
int show_command(int argc, char **argv);
extern const char kBuildHelp[], kListHelp[], kExtractHelp[], kTestHelp[];
extern const char kCheckHelp[], kShowHelp[];

} // namespace pan
