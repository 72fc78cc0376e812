// Helpers of the service tests: a file read back whole, for the dumps and
// the files that scripts, commands and bindings write.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string slurp(const std::string &path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
