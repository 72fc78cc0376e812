// The code page 437 table, and the UTF-8 coding on either side of it.
#include "tools/cp437.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace pan {

// The control bytes as the code page's graphic characters, except where a
// text holds them as themselves: NUL, tab, line feed and carriage return
// (whose graphics, ○ ◙ ♪, therefore have no byte in a text).
static const char16_t kTable[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x0009, 0x000A, 0x2642, 0x2640, 0x000D, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

char32_t cp437_char(unsigned char byte) {
    return kTable[byte];
}

// The reverse table, sorted by character, made once.
namespace {
struct Reverse {
    std::array<std::pair<char32_t, unsigned char>, 256> pairs{};
    Reverse() {
        for (int b = 0; b < 256; b++)
            pairs[(size_t)b] = {kTable[b], (unsigned char)b};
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
