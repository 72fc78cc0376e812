// The folder a fuzz target works in: one of its own under /tmp, where the
// files the program writes (saves, the error editor's files) land, and
// which goes when the target ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string &rz_fuzz_folder(void) {
    static std::string folder;
    return folder;
}

inline void rz_fuzz_remove_folder(void) {
    std::error_code ec;
    if (!rz_fuzz_folder().empty())
        std::filesystem::remove_all(rz_fuzz_folder(), ec);
}

inline void rz_fuzz_workdir(void) {
    char dir[] = "/tmp/rz-fuzz-XXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
        std::abort();
    rz_fuzz_folder() = dir;
    std::atexit(rz_fuzz_remove_folder);
}
