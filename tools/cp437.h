// Code page 437, the character set of panel texts, and UTF-8, the one of
// the sources authors write: one table serves both directions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pan {

// The character a byte stands for in a text. Tab, line feed, carriage
// return and NUL stay themselves, the other control bytes are their
// graphic characters, so that no byte is lost on the way through UTF-8.
char32_t cp437_char(unsigned char byte);

// The byte of a character, or -1 when code page 437 has none. Controls
// below U+0020 and U+007F are taken as the bytes they are.
int cp437_byte(char32_t c);

// A text of code page 437 bytes as UTF-8.
std::string cp437_to_utf8(const std::string &bytes);

// A character of a UTF-8 text that code page 437 cannot hold.
struct Unmapped {
    unsigned line, column;    // from 1; columns count characters
    char32_t c;
};

// Decodes text as UTF-8 into code page 437 bytes. False when text is not
// valid UTF-8 (out is then left alone). Characters without a byte are
// listed in missing and stand as '?' in out. A leading byte order mark is
// dropped.
bool utf8_to_cp437(const std::string &text, std::string &out,
                   std::vector<Unmapped> &missing);

// U+XXXX for the messages, followed by the character in quotes unless it
// is one that would act on the terminal or on the text around it.
std::string quoted_char(char32_t c);

} // namespace pan
