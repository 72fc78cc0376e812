// What check and show share: the members of a library as they read them
// (from a folder of sources or a library file), the findings check makes,
// and the program's library directory set up from those members in memory.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace pan {

// One member: its stored name, the bytes the program reads, and the file
// a finding names ("dir/start.uia", or "LIB.PAN(START.UIA)" in a library).
struct Source {
    std::string name;
    std::string data;
    std::string file;
};

struct Finding {
    std::string file;
    unsigned line = 0, col = 0;  // from 1; line 0: the file as a whole
    bool error = false;
    std::string text, id;
};

// The findings of one check, printed once each, file by file and line by
// line, as FILE:LINE:COL: error|warning: TEXT [ID].
class Report {
public:
    void add(const std::string &file, unsigned line, unsigned col, bool error,
             const std::string &text, const std::string &id);
    void error(const std::string &file, const std::string &text,
               const std::string &id) {
        add(file, 0, 0, true, text, id);
    }
    void warning(const std::string &file, const std::string &text,
                 const std::string &id) {
        add(file, 0, 0, false, text, id);
    }
    bool errors() const;
    void print(std::FILE *to) const;
    const std::vector<Finding> &findings() const { return all_; }

private:
    std::vector<Finding> all_;
};

// The members of path: a folder of sources, packed as build packs it
// (8.3 names, UTF-8 turned into code page 437), or a library file, read
// as the program reads it. What build or the program would refuse is
// reported; false when nothing can be checked.
bool read_sources(const std::string &path, std::vector<Source> &out,
                  Report &report);

// Index of the member named name, or -1.
int find_source(const std::vector<Source> &sources, const std::string &name);

// The program's library directory over members held in memory: member i
// of the list is entry i. The program reads them through its own readers
// as it reads RERIZUD.PAN.
void install_library(const std::vector<Source> &sources);
void remove_library();

} // namespace pan
