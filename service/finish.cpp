// Termination: every way out gives the terminal back and flushes the dumps
// first; console text that was shown over the screen is written again to
// the normal screen once the terminal is given back.
#include <cstdlib>

#include "service/dos.h"
#include "service/svcint.h"

void SVCSHUTDOWN(void) {
    SVCSTATE &s = svcState;
    if (s.backend == BK_TERMINAL) {
        TERMCLOSE();
        s.backend = BK_NONE;
        TERMCONSOLEOUT();
    }
    if (s.dump)
        fflush(s.dump);
    fflush(stdout);
}

void SVCFINISH(int code) {
    SVCSHUTDOWN();
    exit(code);
}

void DOSEXIT(int code) {
    SVCFINISH(code);
}

void DOSABORT(void) {
    SVCSHUTDOWN();
    fputs("\nAbnormal program termination\n", stderr);
    exit(3);
}
