// The fatal error report that ends the program from anywhere, and the
// trace hook, which none installs in the program.
#include "core/fatal.h"
#include "service/dos.h"

void core_fatal(u16 routine, u16 error, u16 value1, u16 value2,
                const char *text) {
    DOSPRINT("Error %u %u %u %u %s\n", routine, error, value1, value2,
             text ? text : "(null)");
    DOSPRINT("\n Hit the keyboard to continue.");
    DOSGETCH();
    DOSABORT();
}

void (*core_tracehook)(s16, s16, const char *);
