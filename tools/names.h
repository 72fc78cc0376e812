// Member names: the 8.3 form a library stores, and names shown safely.
#pragma once

#include <string>

namespace pan {

// Splits a file name into the base and extension a library stores, upper
// case; false when it does not fit 8.3 (1-8 characters, optionally a dot
// and 0-3 more, each a letter, a digit or one of DOS's name characters).
bool split_83(const std::string &file, std::string &base, std::string &ext);

// Why a stored name cannot be a file name, or null when it can: the file
// would be base, or base.ext.
const char *stored_name_fault(const std::string &base, const std::string &ext);

// The file name of a stored member: BASE.EXT, or BASE without an extension.
std::string member_file_name(const std::string &base, const std::string &ext);

// s with every byte outside printable ASCII , and the backslash, written
// \xNN, so that no escape sequence or line end of a name reaches the
// terminal.
std::string visible(const std::string &s);

} // namespace pan
