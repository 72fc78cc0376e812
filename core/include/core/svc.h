// The service table: every call of the program into the window service
// goes through it.
#pragma once

#include "service/svctab.h"
#include "service/types.h"

// Filled by SVCBIND.
extern SVCTAB svc;

// Fills svc through the binding interrupt and takes the mode flags word
// (modeFlags) and the second word (secondWord). 0 when the service is
// present, else -1 (the two words untouched).
s16 SVCBIND(void);
