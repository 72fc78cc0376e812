// The service table: the 36 entry points through which the program reaches
// the window service, and the binding call that fills them.
//
// Slots the program never calls stay null. Row and column arguments of the
// window operations count from the window's frame corner (and from the
// owner's position for owned windows); pixel operations take screen pixels,
// x = column * 8, y = row * rowHeight.
#pragma once

#include "service/winrec.h"

typedef void (*LAYOUTFN)(void);

struct SVCTAB {
    void (*CLRSCRN)(void);                                                  // 0
    void (*slot1)(void);                                                    // 1
    void (*PUTSTAT)(s16 row, s16 col, s16 width, s16 attr, const char *text); // 2
    void (*slot3)(void);                                                    // 3
    void (*slot4)(void);                                                    // 4
    void (*HLINE)(s16 y, s16 x, s16 length, u16 colour);                    // 5
    void (*VLINE)(s16 y, s16 x, s16 length, u16 colour);                    // 6
    void (*slot7)(void);                                                    // 7
    void (*slot8)(void);                                                    // 8
    void (*SHOWPTR)(void);                                                  // 9
    void (*HIDEPTR)(void);                                                  // 10
    WINDOW *(*TOPWIN)(s16 a, s16 b);                                        // 11
    void (*slot12)(void);                                                   // 12
    u32 (*GETTICKS)(void);                                                  // 13
    void (*BEEP)(void);                                                     // 14
    WINDOW *(*SELWIN)(WINDOW *w);                                           // 15
    void (*slot16)(void);                                                   // 16
    void (*slot17)(void);                                                   // 17
    void (*slot18)(void);                                                   // 18
    u16 (*GETSHIFT)(void);                                                  // 19
    void (*GETEVENT)(INEVENT *rec, u16 modeFlags);                          // 20
    WINDOW *(*MKWINDOW)(s16 height, s16 width, const char *title,
                        LAYOUTFN layout, u16 style);                        // 21
    WINDOW *(*DELWIN)(WINDOW *w);                                           // 22
    void (*XORBOX)(s16 y, s16 x, s16 height, s16 width);                    // 23
    u16 (*MAPCOLOR)(u16 code, s16 kind);                                    // 24
    void (*slot25)(void);                                                   // 25
    void (*TBICONL)(void);                                                  // 26
    void (*TBICONR)(void);                                                  // 27
    void (*TBDRAG)(void);                                                   // 28
    void (*FILLCELL)(WINDOW *w, s16 row, s16 col, s16 count, u16 attr,
                     u8 ch);                                                // 29
    void (*PUTTEXT)(WINDOW *w, s16 row, s16 col, s16 length, u16 attr,
                    const char *text);                                      // 30
    void (*SETPTR)(s16 zero, s16 y, s16 x);                                 // 31
    void (*PAINTWIN)(WINDOW *w);                                            // 32
    void (*WINDECOR)(WINDOW *w, s16 zero);                                  // 33
    void (*BORDRAG)(u16 edges);                                             // 34
    void (*FILLRECT)(s16 y, s16 x, s16 height, s16 width, u16 colour);      // 35
};

static_assert(sizeof(SVCTAB) == 36 * sizeof(void (*)(void)),
              "the service table has 36 slots");

// The stand-in for the binding interrupt (INT 10h, AX = 0x20AA, CX = 36,
// ES:DI = table). Reads the settings, sets up the backend and fills the
// table. Returns the CX of the interrupt: 0 when the service is present, in
// which case *ax is the mode flags word and *dx the second service word.
u16 SVCINT10(SVCTAB *table, u16 cx, u16 *ax, u16 *dx);
