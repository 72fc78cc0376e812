// Binding the window service: the table of entry points and the mode flags
// word it hands over.
#include "core/modes.h"
#include "core/svc.h"

s16 SVCBIND(void) {
    u16 ax = 0, dx = 0;
    if (SVCINT10(&svc, 36, &ax, &dx) != 0)
        return -1;
    modeFlags = ax;
    secondWord = dx;
    return 0;
}
