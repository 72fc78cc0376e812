// Helpers of the action-processing tests: texts owned as the parser owns
// them, for records made by hand; and the fatal-report death test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include "panel/records.h"
#include "startup/startup.h"

#include "tests/support/fatal.h"

// An owned copy, as the parser makes texts and help names.
inline char *ownText(const char *s) {
    char *p = (char *)SYSALLOC((u16)(std::strlen(s) + 1));
    std::strcpy(p, s);
    return p;
}
