// What a command gets from the DOS layer: its text and its environment in
// the locale's encoding, and the interpreter that runs it.
#pragma once

#include "service/types.h"

// Whether the locale of the environment (LC_ALL, LC_CTYPE, LANG) is UTF-8,
// also when it is named so but not installed; the program's own locale is
// left alone. The terminal and the commands both go by it.
bool svc_locale_utf8(void);

// The command's text: in a UTF-8 locale its code page bytes above 0x7F as
// UTF-8, else as it is. A malloc block, or null when memory ran out.
char *svc_command_text(const char *command, bool utf8);

// The environment of a command: base (the program's) in which the entries
// of vars take effect. "NAME=value" takes the place of NAME, its value
// (code page 437) given as UTF-8 in a UTF-8 locale, else as it is; "NAME"
// takes NAME away; "PREFIX*" every variable whose name begins with PREFIX.
// vars may be null. A list of malloc blocks ending in null, to be given
// back with svc_command_env_free; null when memory ran out.
char **svc_command_env(char *const *base, const char *const *vars, bool utf8);
void svc_command_env_free(char **env);

// Runs line through /bin/sh -c with the environment env, as system() does
// (the caller ignores the interrupt and quit signals while it waits, the
// command gets them as they were); quiet: it reads and writes /dev/null
// in place of standard input and output. Returns the exit status, 128 +
// the signal that ended it, or -1 when it could not be run.
int svc_spawn(const char *line, char *const *env, bool quiet);
