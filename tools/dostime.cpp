// DOS stamps: years from 1980, months and days from 1, seconds halved.
#include "tools/dostime.h"

namespace pan {

void dos_stamp(time_t t, unsigned &date, unsigned &time) {
    struct tm tm{};
    localtime_r(&t, &tm);
    date = time = 0;
    // Seven bits hold the year, so the range is 1980 to 2107; outside it both words stay 0.
    if (tm.tm_year >= 80 && tm.tm_year < 80 + 128) {
        // 1 March 1990 gives 10 << 9 | 3 << 5 | 1, which is 5217.
        date = (unsigned)((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
        time = (unsigned)(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
    }
}

time_t from_dos_stamp(unsigned date, unsigned time) {
    if (date == 0)
        return 0;
    struct tm tm{};
    tm.tm_year = (int)(date >> 9) + 80;
    tm.tm_mon = (int)(date >> 5 & 15) - 1;
    tm.tm_mday = (int)(date & 31);
    tm.tm_hour = (int)(time >> 11);
    tm.tm_min = (int)(time >> 5 & 63);
    tm.tm_sec = (int)(time & 31) * 2;
    // A stamp does not record daylight saving, so mktime works it out.
    tm.tm_isdst = -1;
    time_t t = mktime(&tm);
    return t == (time_t)-1 ? 0 : t;
}

} // namespace pan
