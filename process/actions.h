// The actions of a rule, shared by the files that carry them out.
#pragma once

#include "core/records.h"

// The state of one action list.
struct ACTLIST {
    DMP *tail;  // the detached rest of the panel's rules, released at the end
    bool stop;  // the rest of the list is not carried out
};

// Builds panel name into the active window and lays it out
// (process/actions.cpp).
void pr_buildpanel(const char *name);

// Tells the user that an action window could not be made.
void pr_nowindow(const char *panel);
