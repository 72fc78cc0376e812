// The DOS date and time words of a directory entry.
#pragma once

#include <ctime>

namespace pan {

// Local time, to two seconds; both words 0 for a time before 1980.
void dos_stamp(time_t t, unsigned &date, unsigned &time);

// The reverse; 0 (the start of 1970, before any DOS time) for date 0.
time_t from_dos_stamp(unsigned date, unsigned time);

} // namespace pan
