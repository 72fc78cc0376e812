// The program's key codes for keys with modifiers, shared by the script
// reader and the terminal's key decoder: PC keyboard scan codes in the
// high byte, as the key-name table has them.
#pragma once

#include "service/types.h"

enum : u8 { KM_SHIFT = 1, KM_ALT = 2, KM_CTRL = 4 };

// Keys of the cursor block and a few others, by name.
enum : u8 {
    KK_UP = 1, KK_DOWN, KK_LEFT, KK_RIGHT, KK_HOME, KK_END, KK_PGUP, KK_PGDN,
    KK_INS, KK_DEL, KK_TAB, KK_ENTER, KK_ESC, KK_BKSP,
};

// Function key n (1-12) with modifiers; 0 when n is out of range.
u16 KCFKEY(int n, u8 mods);
// A named key with modifiers.
u16 KCNAMED(u8 key, u8 mods);
// Alt with a character (letter of either case, digit, , . ; - = /); 0 when
// that combination has no code.
u16 KCALT(u8 ch);
