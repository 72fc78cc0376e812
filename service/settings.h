// The settings of the binding and where the panel library comes from: what
// the command line gave, over the environment, and the places searched.
#pragma once

#include <cstddef>
#include <cstdio>

#include "service/types.h"

// A setting (RERIZUD_MODE, RERIZUD_SCRIPT, RERIZUD_DUMP, RERIZUD_LIBRARY):
// the command line's value, else the environment's; null when neither
// gives one that is not empty.
const char *svc_setting(const char *name);

// Sets what the command line gave for a setting (the value stays the
// caller's), and whether it gave one.
void svc_setting_give(const char *name, const char *value);
bool svc_setting_given(const char *name);
// The library the command line named (LIBRARY), or null.
void svc_library_name(const char *path);
const char *svc_library_named(void);

// Mode flags written in decimal, or in hexadecimal after 0x, into *mode:
// PM_OK, or what is wrong with the text.
enum { PM_OK, PM_NOT_NUMBER, PM_TOO_BIG };
int svc_parse_mode(const char *text, u16 *mode);

// Reads the command line as svc_cmdline does, writing help and version to
// out and usage errors to err: -1 when the program is to start, else the
// status to end with. The values it keeps point into argv.
int svc_cmdline_read(int argc, char **argv, FILE *out, FILE *err);
// Forgets what the command line gave.
void svc_cmdline_forget(void);

// Where the library comes from.
enum { LIB_NAMED, LIB_SETTING, LIB_HERE, LIB_INSTALLED, LIB_NONE };
enum { SVC_PATHMAX = 4096 };

// The library the program opens, into *path (never null; it stays valid
// until the next call), and where it comes from.
int svc_library_find(const char **path);

// The places of an installed library, in the order they are tried: beside
// the program (under the prefix of the folder it runs from, read from
// /proc/self/exe) and under the prefix it was configured for. Returns how
// many (0-2) were written; a place that does not fit is left out.
int svc_library_installed(char places[2][SVC_PATHMAX]);
