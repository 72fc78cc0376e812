// The window service's state: one record, svcState, made of the model,
// the window stack, the pointer, the text cursor and the state of each
// backend, with the device that stands for the backend in use.
#pragma once

#include "service/device.h"
#include "service/model.h"
#include "service/script.h"
#include "service/stack.h"
#include "service/term.h"

struct SVCSTATE {
    // No backend until binding: a DOSPRINT or DOSEXIT before it still works.
    const SVCDEVICE *device = &svcNullDevice;
    u16 mode;
    s16 rowHeight;

    SVCMODEL model;
    SVCSTACK stack;

    // The input event record of the last GETEVENT and its two windows.
    INEVENT *record;
    WINDOW *activeWin, *topWin;

    // Pointer.
    s16 ptrRow, ptrCol, ptrY, ptrX;
    u8 button;
    int hideDepth;
    u8 insert;           // the insert state GETSHIFT reports

    // BIOS text cursor.
    s16 biosRow, biosCol;
    u16 shapeStart, shapeEnd;

    u32 ticks;           // the virtual clock
    unsigned beeps;

    SCRIPTSTATE script;  // the headless backend
    TERMSTATE term;      // the terminal backend

    u8 exitHook;         // the exit handler is installed; kept across resets
};

extern SVCSTATE svcState;

// Gives back what the state holds (terminal, script, dump file, windows),
// then resets every part of it: no backend, nothing on the screen.
void svc_reset(void);
// Fills the service table with the routines of service/entries.h.
void svc_fill(SVCTAB *table);
// A write over the file-size limit fails instead of ending the process
// (sizelimit.cpp); set at binding, for either backend.
void svc_size_limit_fails(void);
