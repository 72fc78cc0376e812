// The UTF-8 coding on either side of the code page 437 table, which the
// tool shares with the program's platform (service/cp437.h) in its text
// form: NUL, tab, line feed and carriage return stand for themselves, so
// their graphics (○ ◙ ♪) have no byte in a text.
#include "tools/cp437.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "service/cp437.h"

namespace pan {

char32_t cp437_char(unsigned char byte) {
    return svcCp437[byte];
}

// The reverse table, sorted by character, made once.
namespace {
struct Reverse {
    std::array<std::pair<char32_t, unsigned char>, 256> pairs{};
    Reverse() {
        for (int b = 0; b < 256; b++)
            pairs[(size_t)b] = {svcCp437[b], (unsigned char)b};
        std::sort(pairs.begin(), pairs.end());
    }
};
} // namespace

int cp437_byte(char32_t c) {
    if (c < 0x20 || c == 0x7F)
        return (int)c;
    static const Reverse rev;
    auto it = std::lower_bound(rev.pairs.begin(), rev.pairs.end(),
                               std::pair<char32_t, unsigned char>{c, 0});
    return it != rev.pairs.end() && it->first == c ? it->second : -1;
}

static void put_utf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += (char)c;
    } else if (c < 0x800) {
        out += (char)(0xC0 | c >> 6);
        out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += (char)(0xE0 | c >> 12);
        out += (char)(0x80 | (c >> 6 & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    } else {
        out += (char)(0xF0 | c >> 18);
        out += (char)(0x80 | (c >> 12 & 0x3F));
        out += (char)(0x80 | (c >> 6 & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}

std::string cp437_to_utf8(const std::string &bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        put_utf8(out, cp437_char(b));
    return out;
}

// One character at text[i], moving i past it; false for a byte sequence
// that is not UTF-8 (overlong forms and surrogates included).
static bool next_utf8(const std::string &text, size_t &i, char32_t &c) {
    unsigned char b = (unsigned char)text[i];
    int extra;
    char32_t min;
    if (b < 0x80) {
        c = b;
        i++;
        return true;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1, min = 0x80, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, min = 0x800, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, min = 0x10000, c = b & 0x07;
    } else {
        return false;
    }
    if (text.size() - i <= (size_t)extra)
        return false;
    for (int k = 1; k <= extra; k++) {
        unsigned char t = (unsigned char)text[i + (size_t)k];
        if ((t & 0xC0) != 0x80)
            return false;
        c = c << 6 | (t & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += (size_t)extra + 1;
    return true;
}

bool utf8_to_cp437(const std::string &text, std::string &out,
                   std::vector<Unmapped> &missing) {
    std::string bytes;
    std::vector<Unmapped> unmapped;
    bytes.reserve(text.size());
    size_t i = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    unsigned line = 1, column = 1;
    while (i < text.size()) {
        char32_t c;
        if (!next_utf8(text, i, c))
            return false;
        int b = cp437_byte(c);
        if (b < 0) {
            unmapped.push_back({line, column, c});
            b = '?';
        }
        bytes += (char)b;
        if (c == '\n')
            line++, column = 1;
        else
            column++;
    }
    out = std::move(bytes);
    missing.insert(missing.end(), unmapped.begin(), unmapped.end());
    return true;
}

// Controls, combining marks, zero-width and direction marks, variation
// selectors, the byte order mark and tags.
static bool acts_on_text(char32_t c) {
    return c < 0xA0 || (c >= 0x0300 && c <= 0x036F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c >= 0xE0000;
}

std::string quoted_char(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", (unsigned)c);
    std::string s = buf;
    if (!acts_on_text(c)) {
        s += " '";
        put_utf8(s, c);
        s += "'";
    }
    return s;
}

} // namespace pan
