// The display of a spreadsheet cell: a label shows its text after the
// apostrophe; anything else a blank and its value in hundredths, with its
// sign and two fraction digits (105 shows as 1.05, -5 as -0.05).
#include <cstdio>
#include <cstring>

#include "sheet/sheet.h"

int ss_show(const char *cellText, char *out, int size) {
    if (size <= 0)
        return 0;
    int n = 0;
    if (cellText[0] == '\'') {
        for (int i = 1; i < SS_TEXT && cellText[i] != '\0' && n < size - 1; i++)
            out[n++] = cellText[i];
        out[n] = '\0';
        return n;
    }
    s32 v;
    std::memcpy(&v, cellText + SS_TEXT, sizeof v); // cell byte 19
    // Hundredths, signed, always two fraction digits; wide enough for the
    // most negative value.
    long long whole = (long long)v / 100, frac = (long long)v % 100;
    n = std::snprintf(out, (size_t)size, " %s%lld.%02lld", v < 0 ? "-" : "",
                      whole < 0 ? -whole : whole, frac < 0 ? -frac : frac);
    if (n < 0)
        n = 0;
    if (n > size - 1)
        n = size - 1;
    return n;
}
