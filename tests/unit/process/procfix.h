// Helpers of the action-processing tests: rules and fields made by hand,
// so that the evaluation and the removal routines can be held against
// exactly the records they are given; and the fatal-report death test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include "panel/records.h"
#include "startup/startup.h"

#include "tests/support/fatal.h"

// A rule appended to panel d, as MKPROC would make it.
inline DMP *addRule(DMF *d, u8 flags, u8 code, s16 value = 0,
                    const char *text = nullptr) {
    DMP *r = (DMP *)SYSALLOC(sizeof(DMP));
    std::memcpy(r->eye, "DMP", 4);
    r->flags = flags;
    r->code = code;
    r->value = value;
    if (text != nullptr) {
        r->text = (char *)SYSALLOC((u16)(std::strlen(text) + 1));
        std::strcpy(r->text, text);
    }
    DMP **tail = &d->rules;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = r;
    return r;
}

// An owned copy, as the parser makes texts and help names.
inline char *ownText(const char *s) {
    char *p = (char *)SYSALLOC((u16)(std::strlen(s) + 1));
    std::strcpy(p, s);
    return p;
}
