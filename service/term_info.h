// The terminal's description from terminfo, reached only through these
// routines: its <term.h> names macros (lines, columns, bell, ...) that
// would clash with the service's own names, so one file includes it.
#pragma once

// Reads the description of $TERM for the terminal on fd; false when there
// is none.
bool svc_ti_setup(int fd);
// A string capability as the description holds it (padding included), or
// null when it is absent.
const char *svc_ti_str(const char *name);
// A numeric capability, or -1.
int svc_ti_num(const char *name);
// A boolean capability.
bool svc_ti_flag(const char *name);
// A parameterised capability with up to two parameters, formatted; the
// result lives until the next call.
const char *svc_ti_parm(const char *cap, int p1, int p2);
