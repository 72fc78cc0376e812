// Binding: the stand-in for the binding interrupt reads the settings from
// the environment, sets up the headless or the terminal backend, fills the
// service table and puts up the opening screen. Unit tests re-bind the
// headless backend from a script held in memory.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "service/entries.h"
#include "service/flags.h"
#include "service/opening.h"
#include "service/settings.h"
#include "service/state.h"
#include "service/testing.h"

// Binds a caller's service table to a backend. SVCINT10 reads the settings and opens the files
// before it touches anything shared, while SVCTESTBIND takes its script and mode as arguments.
// Both then go the same way: SVCRESET, set_mode, the backend fields, SVCFILL and OPENSHOW. The
// reset has to come first because it zeroes svcState, and with it any mode, script or dump set
// earlier.
enum { SECOND_WORD = 0x0100 }; // the service's version, 1.0

void svc_fill(SVCTAB *t) {
    memset(t, 0, sizeof *t);
    t->CLRSCRN = CLRSCRN;
    t->PUTSTAT = PUTSTAT;
    t->HLINE = HLINE;
    t->VLINE = VLINE;
    t->SHOWPTR = SHOWPTR;
    t->HIDEPTR = HIDEPTR;
    t->TOPWIN = TOPWIN;
    t->GETTICKS = GETTICKS;
    t->BEEP = BEEP;
    t->SELWIN = SELWIN;
    t->GETSHIFT = GETSHIFT;
    t->GETEVENT = GETEVENT;
    t->MKWINDOW = MKWINDOW;
    t->DELWIN = DELWIN;
    t->XORBOX = XORBOX;
    t->MAPCOLOR = MAPCOLOR;
    t->TBICONL = TBICONL;
    t->TBICONR = TBICONR;
    t->TBDRAG = TBDRAG;
    t->FILLCELL = FILLCELL;
    t->PUTTEXT = PUTTEXT;
    t->SETPTR = SETPTR;
    t->PAINTWIN = PAINTWIN;
    t->WINDECOR = WINDECOR;
    t->BORDRAG = BORDRAG;
    t->FILLRECT = FILLRECT;
}

static void set_mode(u16 mode) {
    svcState.mode = mode;
    svcState.rowHeight = (mode & MODE_ROW8) ? 8 : 14;
    svcState.ptrY = (s16)(svcState.rowHeight / 2);
}

// RERIZUD_MODE: decimal, or hexadecimal with 0x.
static bool read_mode(u16 *mode) {
    const char *v = svc_setting("RERIZUD_MODE");
    *mode = 0;
    if (!v)
        return true;
    switch (svc_parse_mode(v, mode)) {
    case PM_OK:
        return true;
    case PM_NOT_NUMBER:
        fprintf(stderr,
                "rerizud: RERIZUD_MODE \"%s\" is not a number (decimal, or hexadecimal with 0x)\n",
                v);
        return false;
    default:
        fprintf(stderr, "rerizud: RERIZUD_MODE \"%s\" is above 0xFFFF\n", v);
        return false;
    }
}

// Scripts are read from regular files, pipes and character devices (a
// terminal, /dev/stdin), and a socket as standard input; a folder or
// anything else cannot be read as one. Null when f is fine, else why not.
static const char *not_a_script(FILE *f) {
    struct stat st;
    if (fstat(fileno(f), &st) != 0)
        return strerror(errno);
    if (S_ISDIR(st.st_mode))
        return "it is a folder";
    if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) ||
        S_ISSOCK(st.st_mode))
        return nullptr;
    return "it is not a file, a pipe or a terminal";
}

u16 SVCINT10(SVCTAB *table, u16 cx, u16 *ax, u16 *dx) {
    if (!table || cx != 36)
        return cx ? cx : 1;
    u16 mode;
    if (!read_mode(&mode))
        return cx;
    const char *script = svc_setting("RERIZUD_SCRIPT");
    const char *dump = svc_setting("RERIZUD_DUMP");
    FILE *sf = nullptr, *df = nullptr;
    svc_size_limit_fails();
    if (script && *script) {
        if (strcmp(script, "-") == 0) {
            sf = stdin;
        } else if (!(sf = fopen(script, "re"))) {
            fprintf(stderr, "rerizud: cannot read the event script %s: %s\n", script,
                    strerror(errno));
            return cx;
        }
        if (const char *why = not_a_script(sf)) {
            fprintf(stderr, "rerizud: cannot read the event script %s: %s\n",
                    sf == stdin ? "on standard input" : script, why);
            if (sf != stdin)
                fclose(sf);
            return cx;
        }
        // A dump file that cannot be opened ends the run at the first dump,
        // with the line that asked for it.
        int dumpError = 0;
        if (dump && *dump && !(df = fopen(dump, "we")))
            dumpError = errno ? errno : EIO;
        svc_reset();
        set_mode(mode);
        svcState.device = &svcHeadlessDevice;
        svcState.script.file = sf;
        svcState.script.fileOwned = sf != stdin;
        svcState.script.dump = df;
        svcState.script.dumpOwned = df != nullptr;
        svcState.script.dumpError = dumpError;
        if (dump && *dump)
            snprintf(svcState.script.dumpName, sizeof svcState.script.dumpName, "%s", dump);
    } else {
        if (!isatty(0) || !isatty(1)) {
            fprintf(stderr, "rerizud: standard input and output must be a terminal "
                            "(or set RERIZUD_SCRIPT to an event script)\n");
            return cx;
        }
        svc_reset();
        set_mode(mode);
        if (!svc_term_open(0, 1)) {
            const char *term = getenv("TERM");
            if (!term || !*term)
                fprintf(stderr, "rerizud: TERM is not set: set it to the terminal's "
                                "type, such as xterm-256color\n");
            else
                fprintf(stderr, "rerizud: the terminal type '%s' cannot be set up: "
                                "terminfo has no entry for it, or the terminal cannot "
                                "move the cursor\n", term);
            return cx;
        }
        svcState.device = &svcTerminalDevice;
    }
    svc_fill(table);
    svc_opening_show();
    *ax = mode;
    *dx = SECOND_WORD;
    return 0;
}

int SVCTESTBIND(SVCTAB *table, const char *script, u16 mode) {
    if (!table)
        return 1;
    svc_reset();
    set_mode(mode);
    svcState.device = &svcHeadlessDevice;
    svcState.script.text = strdup(script ? script : "");
    if (!svcState.script.text)
        return 1;
    svc_fill(table);
    svc_opening_show();
    return 0;
}
