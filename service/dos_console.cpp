// Console output and the key read without echo, as the device has them:
// the terminal keeps console text readable without garbling the windows
// and gives the terminal back for the key.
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
