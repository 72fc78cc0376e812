// Writing files so that nothing half-written, and nothing through a
// symbolic link, is ever left behind.
#pragma once

#include <cstdint>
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

// Opens a plain file for reading: anything else (a FIFO, a device, a
// folder) is refused at once, never waited on. -1 with err on failure.
int open_plain_file(const std::string &path, std::string &err);

// Reads count bytes at offset; false when the file has fewer (out then
// holds those there are).
bool read_at(int fd, uint64_t offset, size_t count, std::string &out);

// Reads a whole plain file; false with err on failure.
bool read_plain_file(const std::string &path, std::string &text,
                     std::string &err);

// The same for a path.
bool write_file(const std::string &path, const std::string &data,
                std::string &err);

} // namespace pan
