// The display of a spreadsheet cell: a label shows its text after the
// apostrophe; anything else a blank and its value in hundredths, with its
// sign and two fraction digits (105 shows as 1.05, -5 as -0.05).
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
    // most negative value. Written by hand: every cell of a scrolled grid
    // is shown anew, and a format string costs more than the digits.
    char text[24];
    int len = 0;
    unsigned long long mag = v < 0 ? (unsigned long long)(-(long long)v) : (unsigned long long)v;
    unsigned long long whole = mag / 100;
    unsigned frac = (unsigned)(mag % 100);
    text[len++] = ' ';
    if (v < 0)
        text[len++] = '-';
    char rev[20];
    int k = 0;
    do {
        rev[k++] = (char)('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (k > 0)
        text[len++] = rev[--k];
    text[len++] = '.';
    text[len++] = (char)('0' + frac / 10);
    text[len++] = (char)('0' + frac % 10);
    n = len < size - 1 ? len : size - 1;
    std::memcpy(out, text, (size_t)n);
    out[n] = '\0';
    return n;
}
