// The headless backend: the event script, read one line at a time when the
// program asks for its next event, and the screen dumps it writes.
#pragma once

#include <cstddef>
#include <cstdio>

#include "service/event.h"

// The longest script line, without its line end.
enum { SCRIPT_LINE_MAX = 65536 };

struct SCRIPTSTATE {
    FILE *file;          // null when the script is held in memory
    u8 fileOwned;        // fclose it at the end
    char *text;          // owned copy of an in-memory script
    size_t pos;
    unsigned line;       // number of the last line read
    char *lineBuf;
    size_t lineCap;
    SVCEV queue[8];      // expanded events of one command (click, dclick)
    int queueHead, queueLen;
    const char *typing;  // rest of a `type` text
    long holdLeft;       // hold events still to come

    FILE *dump;          // where dumps go; null: standard output
    u8 dumpOwned;
    int dumpError;       // the dump file could not be opened: its errno
    char dumpName[256];  // and its name, for the report
    unsigned dumps;      // dumps written
    unsigned beepsAtDump;
};

// The next event of the script into *ev; false at the end of the script.
// Carries out the commands without an event (dump, insert) on the way; a
// faulty line ends the process with exit code 2.
bool svc_script_next(SVCEV *ev);
// Ends the run with exit code 2 and one line on standard error that names
// the script line just read and says why.
[[noreturn]] void svc_script_bad_line(const char *why, const char *what);
// Closes the script and the dump file and forgets every part of the state.
void svc_script_reset(void);
// The key code of a script key name (service/keycodes.h: the key-name
// table's names and the script's own, exactly or regardless of case, a
// code written 0xNNNN, or a single character); false when unknown.
bool svc_script_key(const char *name, u16 *code);
// Writes a screen dump (with the attribute codes when codes is set) and
// counts it; a dump that cannot be written ends the run with exit code 2
// and a line that names the script line and says why.
void svc_dump_write(bool codes);
