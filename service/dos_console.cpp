// Console output, the key read without echo and the idle wait, as the
// device has them: the terminal keeps console text readable without
// garbling the windows, gives the terminal back for the key, and sleeps
// where a waiting loop would spin.
#include <cstdarg>

#include "service/dos.h"
#include "service/state.h"

void DOSPRINT(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    svcState.device->print(format, ap);
    va_end(ap);
}

int DOSGETCH(void) {
    return svcState.device->getkey();
}

void DOSIDLE(void) {
    svcState.device->idle();
}
