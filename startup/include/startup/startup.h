// The roof: start-up and the program manager. The globals, the service
// table, the library directory, memory blocks and the fatal report that
// start-up sets up live in core/.
#pragma once

#include "core/upcalls.h"

// Binding, settings, library directory, opening screen. 0 to go on, else
// the exit code (1 when the opening screen was cancelled, 11 without the
// service, 12 without the library). Sets the mode flags, the row height,
// the cancel label and the library directory.
s16 st_startup(void);
// PROGMGR (core/upcalls.h) creates the main window with START on the first
// call and re-selects it later.
// The main window in its form for the mode flags, not yet made current
// (startup/progmgr.cpp); null when the service has no room for it. In the
// full-screen form it sets the main window's size.
WINDOW *st_mkmainwin(void);
