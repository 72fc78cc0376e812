// Screen dumps of the headless backend, and the read-back of the model
// that unit tests use: each cell through the glyph table as UTF-8, and on
// request each cell's attribute code in hexadecimal.
#include <cerrno>
#include <cstring>
#include <string>

#include "service/cp437.h"
#include "service/cursor.h"
#include "service/glyph.h"
#include "service/state.h"
#include "service/testing.h"

std::string SVCROWTEXT(int row) {
    std::string s;
    if (row < 0 || row >= SCR_ROWS)
        return s;
    s.reserve(SCR_COLS * 3);
    char u[4];
    for (int c = 0; c < SCR_COLS; c++) {
        int n = svc_utf8(svc_cell_char(svcState.model.cell[row][c]), u);
        s.append(u, (size_t)n);
    }
    return s;
}

static std::string header(unsigned number) {
    char h[96];
    int r, c;
    bool block;
    unsigned beeps = svcState.beeps - svcState.script.beepsAtDump;
    if (svc_cursor_at(&r, &c, &block))
        snprintf(h, sizeof h, "--- screen %u cursor %d %d beeps %u\n", number, r, c, beeps);
    else
        snprintf(h, sizeof h, "--- screen %u cursor off beeps %u\n", number, beeps);
    return h;
}

static std::string dump_text(unsigned number, bool codes) {
    std::string s = header(number);
    for (int r = 0; r < SCR_ROWS; r++) {
        s += SVCROWTEXT(r);
        s += '\n';
    }
    if (codes) {
        static const char HEX[] = "0123456789abcdef";
        for (int r = 0; r < SCR_ROWS; r++) {
            for (int c = 0; c < SCR_COLS; c++) {
                u8 code = svcState.model.cell[r][c].code;
                s += HEX[code >> 4];
                s += HEX[code & 15];
            }
            s += '\n';
        }
    }
    return s;
}

std::string SVCDUMPTEXT(void) {
    return dump_text(svcState.script.dumps + 1, false);
}

// A dump that cannot be written would make a test pass on screens nobody
// saw: the run ends there.
[[noreturn]] static void unwritten(const char *why) {
    SCRIPTSTATE &h = svcState.script;
    char what[320];
    if (h.dump || h.dumpError)
        snprintf(what, sizeof what, "%s: %s", h.dumpName, why);
    else
        snprintf(what, sizeof what, "standard output: %s", why);
    // Nothing more goes to a file that takes nothing.
    if (h.dump && h.dumpOwned) {
        clearerr(h.dump);
        fclose(h.dump);
    }
    h.dump = nullptr;
    h.dumpOwned = 0;
    svc_script_bad_line("the dump cannot be written", what);
}

void svc_dump_write(bool codes) {
    SCRIPTSTATE &h = svcState.script;
    if (h.dumpError)
        unwritten(strerror(h.dumpError));
    h.dumps++;
    std::string s = dump_text(h.dumps, codes);
    h.beepsAtDump = svcState.beeps;
    FILE *f = h.dump ? h.dump : stdout;
    errno = 0;
    if (fwrite(s.data(), 1, s.size(), f) != s.size() || fflush(f) != 0 || ferror(f))
        unwritten(strerror(errno ? errno : EIO));
}

const SVCCELL *SVCCELLAT(int row, int col) {
    if (row < 0 || row >= SCR_ROWS || col < 0 || col >= SCR_COLS)
        return nullptr;
    return &svcState.model.cell[row][col];
}

unsigned SVCBEEPCOUNT(void) {
    return svcState.beeps;
}
