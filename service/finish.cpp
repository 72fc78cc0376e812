// Termination: every way out gives the device back (the terminal in its
// original state, the console text shown over the screen written again to
// the normal screen) and flushes the dumps first.
#include <cstdlib>

#include "service/dos.h"
#include "service/state.h"

void svc_shutdown(void) {
    svcState.device->finish();
    fflush(stdout);
}

void svc_finish(int code) {
    svc_shutdown();
    exit(code);
}

void DOSEXIT(int code) {
    svc_finish(code);
}

void DOSABORT(void) {
    svc_shutdown();
    fputs("\nAbnormal program termination\n", stderr);
    exit(3);
}
