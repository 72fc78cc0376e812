// Helpers of the service tests: a file read back whole, for the dumps and
// the files that scripts, commands and bindings write, and where such
// files go.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

inline std::string slurp(const std::string &path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A file of the test's own in the temporary folder: test runs of two
// builds may go on at once.
inline std::string tempPath(const char *name) {
    return ::testing::TempDir() + name + "." + std::to_string(getpid());
}
