// Writing files so that nothing half-written, and nothing through a
// symbolic link, is ever left behind.
#pragma once

#include <ctime>
#include <string>

namespace pan {

// Writes data as the file name in the folder open as dirfd: into a new
// file of its own first (created exclusively, never through a link),
// then renamed over name. When mtime is given, the file gets it. On
// failure nothing of the new file remains, and err says why.
bool write_in_folder(int dirfd, const std::string &name,
                     const std::string &data, const time_t *mtime,
                     std::string &err);

// The same for a path.
bool write_file(const std::string &path, const std::string &data,
                std::string &err);

} // namespace pan
