// Helpers of the action-processing tests: texts owned as the parser owns
// them, for records made by hand; the first line a window shows; and the
// fatal-report death test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tests/support/fatal.h"

// An owned copy, as the parser makes texts and help names.
inline char *ownText(const char *s) {
    char *p = (char *)SYSALLOC((u16)(std::strlen(s) + 1));
    std::strcpy(p, s);
    return p;
}

// The first field of a window's first viewport, as wide as it is shown:
// a message's first line.
inline std::string firstLine(WINDOW *w) {
    FLD *f = w->viewports->fields;
    return std::string(f->text, (size_t)f->width);
}
