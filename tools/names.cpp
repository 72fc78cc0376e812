// 8.3 names, in both directions, and their visible form.
#include "tools/names.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace pan {

// Characters DOS accepts in file names besides letters and digits.
static bool dos_char(unsigned char c) {
    // The dot is not in the list, so a second dot in a name is refused. NUL is ruled out first
    // because strchr would match the string's own end.
    return (c < 0x80 && std::isalnum(c)) ||
           (c != 0 && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr);
}

static bool upper_part(std::string &part) {
    for (char &c : part) {
        if (!dos_char((unsigned char)c))
            return false;
        c = (char)std::toupper((unsigned char)c);
    }
    return true;
}

bool split_83(const std::string &file, std::string &base, std::string &ext) {
    // The first dot splits: "A.B.C" gives the extension "B.C", short enough, but upper_part then
    // rejects its dot. Without a dot the whole name is the base.
    size_t dot = file.find('.');
    base = file.substr(0, dot);
    ext = dot == std::string::npos ? "" : file.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3)
        return false;
    return upper_part(base) && upper_part(ext);
}

static bool has_control(const std::string &s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

// The checks run from the particular to the general, so that the message names the plainest
// reason; the last one catches whatever is left.
const char *stored_name_fault(const std::string &base, const std::string &ext) {
    if (base.empty())
        return "a member without a name";
    if (has_control(base) || has_control(ext))
        return "a name with a control byte";
    std::string file = member_file_name(base, ext);
    if (file == "." || file == "..")
        return "a name that is a folder's";
    if (file.find('/') != std::string::npos)
        return "a name with a '/'";
    // A stored "start" comes back as "START" and a base "A.B" comes back as two parts, so both
    // differ and are refused.
    std::string b, e;
    // Only what build stores comes back: upper-case 8.3 names.
    if (!split_83(file, b, e) || b != base || e != ext)
        return "not an 8.3 name as a library stores it";
    return nullptr;
}

std::string member_file_name(const std::string &base, const std::string &ext) {
    return ext.empty() ? base : base + "." + ext;
}

// The backslash is escaped too, so a name that spells out \x1b cannot be mistaken for one holding
// ESC.
std::string visible(const std::string &s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += (char)c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

} // namespace pan
