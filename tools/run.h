// Running a program as a test does: in a folder of its own, with settings
// of the test's choosing, its output kept, and ended when it takes too long.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pan {

struct Run {
    std::string program;
    std::vector<std::string> args;
    std::string folder;                // its working folder
    // Settings to give (a value) or take away (no value); the rest of the
    // environment is passed on.
    std::map<std::string, std::optional<std::string>> settings;
    std::string out_file, err_file;    // where its output goes
    int timeout_seconds = 30;
};

struct Ended {
    int status = -1;        // exit code, or 128 + the signal that ended it
    bool timed_out = false;
};

// Runs it with standard input /dev/null. False, with err, when it could
// not be started.
bool run_program(const Run &run, Ended &ended, std::string &err);

} // namespace pan
