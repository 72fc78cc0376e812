// The codes of keys pressed with Shift, Ctrl or Alt, for the terminal's key
// decoder: a key and its modifiers in, the program's key code out, as the
// key vocabulary (service/keycodes.h) has it. Kept apart from that header so
// that the files that read the terminal's description through terminfo can
// use it too.
#pragma once

#include "service/types.h"

enum : u8 { KM_SHIFT = 1, KM_ALT = 2, KM_CTRL = 4 };

// Keys of the cursor block and a few others, by name.
enum : u8 {
    KK_UP = 1, KK_DOWN, KK_LEFT, KK_RIGHT, KK_HOME, KK_END, KK_PGUP, KK_PGDN,
    KK_INS, KK_DEL, KK_TAB, KK_ENTER, KK_ESC, KK_BKSP,
};

// Function key n (1-12) with modifiers (Ctrl over Alt over Shift); 0 when
// n is out of range.
u16 svc_key_fn(int n, u8 mods);
// A KK_ key with modifiers (Ctrl over Alt; Shift changes only Tab and Esc);
// 0 for an unknown key.
u16 svc_key_with(u8 key, u8 mods);
// Alt with a character (letter of either case, digit, , . ; - = /); 0 when
// that combination has no code.
u16 svc_key_alt(u8 ch);
// Ctrl with a letter of either case; 0 for any other character.
u16 svc_key_ctrl(u8 ch);
