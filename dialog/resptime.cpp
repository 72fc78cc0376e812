// RESPTIME: the "System-Inhibited" indicator of the MFI presentation, shown
// for about a second before the dialog acts on an exit key. The wait reads
// the service's clock as before, but gives the processor away between two
// reads instead of spinning for the whole second.
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "dialog/dialog.h"
#include "service/dos.h"

void RESPTIME(void) {
    if (!(modeFlags & MF_MFI))
        return;
    core_trace(1, RN_RESPTIME, nullptr);
    modeFlags |= MF_INHIBIT;
    svc.PUTSTAT(24, 0, 80, 10, "       System-Inhibited");
    u32 until = svc.GETTICKS() + 18;
    while (svc.GETTICKS() < until)
        DOSIDLE();
    modeFlags &= (u16)~MF_INHIBIT;
    svc.PUTSTAT(24, 0, 80, 10, "    ");
    core_trace(2, RN_RESPTIME, nullptr);
}
