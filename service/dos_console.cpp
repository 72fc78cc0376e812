// Console output and the key read without echo. While the terminal backend
// holds the screen, console text goes to the terminal backend, which keeps
// it readable without garbling the windows and writes it out again at exit
// or when the terminal is given back for the key.
#include <cstdarg>

#include "service/dos.h"
#include "service/svcint.h"

void DOSPRINT(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    if (svcState.backend == BK_TERMINAL) {
        char text[1024];
        vsnprintf(text, sizeof text, format, ap);
        TERMPRINT(text);
    } else {
        vfprintf(stdout, format, ap);
    }
    va_end(ap);
}

int DOSGETCH(void) {
    if (svcState.backend == BK_TERMINAL) {
        // The terminal is given back first: the key is read on the normal
        // screen, below the console text that asks for it. The next event
        // takes the screen again.
        TERMSUSPEND();
        TERMCONSOLEOUT();
        return TERMGETKEY();
    }
    fflush(stdout);
    if (svcState.backend != BK_HEADLESS)
        return -1;
    // The next key of the script; at once when there is none.
    SVCEV ev;
    while (SVCNEXT(&ev, true)) {
        if (ev.type == EVT_KEY)
            return ev.key;
        SVCAPPLY(&ev);
    }
    return -1;
}
