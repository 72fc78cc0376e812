// Key codes of the PC keyboard for keys with Shift, Ctrl and Alt.
#include "service/keymods.h"

#include "service/keycodes.h"

// Turns a key plus its modifier bits into a single key code, by table lookup or by an offset from
// a base code. The functions share no state and don't call each other, so they can be called in
// any order, and each returns 0 where it has no code. Where several modifiers are held, one wins
// and the rest are dropped.
u16 svc_key_fn(int n, u8 mods) {
    static const u16 PLAIN[12] = {KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6,
                                  KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12};
    static const u16 SHIFT[12] = {KEY_F13, KEY_F14, KEY_F15, KEY_F16, KEY_F17, KEY_F18,
                                  KEY_F19, KEY_F20, KEY_F21, KEY_F22, KEY_F23, KEY_F24};
    static const u16 CTRL[12] = {KEY_CTRL_F1, KEY_CTRL_F2, KEY_CTRL_F3, KEY_CTRL_F4,
                                 KEY_CTRL_F5, KEY_CTRL_F6, KEY_CTRL_F7, KEY_CTRL_F8,
                                 KEY_CTRL_F9, KEY_CTRL_F10, KEY_CTRL_F11, KEY_CTRL_F12};
    static const u16 ALT[12] = {KEY_ALT_F1, KEY_ALT_F2, KEY_ALT_F3, KEY_ALT_F4,
                                KEY_ALT_F5, KEY_ALT_F6, KEY_ALT_F7, KEY_ALT_F8,
                                KEY_ALT_F9, KEY_ALT_F10, KEY_ALT_F11, KEY_ALT_F12};
    if (n < 1 || n > 12)
        return 0;
    // Tests the bits in order of precedence, so exactly one row is chosen: mods 5 (Ctrl and Shift)
    // with n 3 takes CTRL[2], KEY_CTRL_F3.
    const u16 *row = (mods & KM_CTRL) ? CTRL : (mods & KM_ALT) ? ALT : (mods & KM_SHIFT) ? SHIFT
                                                                                     : PLAIN;
    return row[n - 1];
}

// The key value itself is the row index, so the rows must stay in the order of the KK_ enum; row 0
// is a filler because KK_UP is 1.
u16 svc_key_with(u8 key, u8 mods) {
    // plain, Ctrl, Alt
    static const u16 CODES[][3] = {
        {0, 0, 0},
        {KEY_UP, KEY_CTRL_UP, KEY_ALT_UP},
        {KEY_DOWN, KEY_CTRL_DOWN, KEY_ALT_DOWN},
        {KEY_LEFT, KEY_CTRL_LEFT, KEY_ALT_LEFT},
        {KEY_RIGHT, KEY_CTRL_RIGHT, KEY_ALT_RIGHT},
        {KEY_HOME, KEY_CTRL_HOME, KEY_ALT_HOME},
        {KEY_END, KEY_CTRL_END, KEY_ALT_END},
        {KEY_PGUP, KEY_CTRL_PGUP, KEY_ALT_PGUP},
        {KEY_PGDN, KEY_CTRL_PGDN, KEY_ALT_PGDN},
        {KEY_INS, KEY_CTRL_INS, KEY_ALT_INS},
        {KEY_DEL, KEY_CTRL_DEL, KEY_ALT_DEL},
        {KEY_TAB, KEY_CTRL_TAB, KEY_ALT_TAB},
        {KEY_ENTER, KEY_LINEFEED, KEY_ALT_ENTER},
        {KEY_ESC, KEY_CTRL_ESC, KEY_ALT_ESC},
        {KEY_BACKSPACE, KEY_CTRL_BACKSPACE, KEY_ALT_BACKSPACE},
    };
    // Keeps the index inside CODES. A key added after KK_BKSP needs its own row and a new upper
    // bound here.
    if (key < KK_UP || key > KK_BKSP)
        return 0;
    if (mods & KM_CTRL)
        return CODES[key][1];
    if (mods & KM_ALT)
        return CODES[key][2];
    // Reached only without Ctrl and Alt. For other keys Shift is ignored, so Shift with KK_UP
    // falls through to plain KEY_UP.
    if (mods & KM_SHIFT) {
        if (key == KK_TAB)
            return KEY_SHIFT_TAB;
        if (key == KK_ESC)
            return KEY_SHIFT_ESC;
    }
    return CODES[key][0];
}

u16 svc_key_alt(u8 ch) {
    static const u16 LETTER[26] = {
        KEY_ALT_A, KEY_ALT_B, KEY_ALT_C, KEY_ALT_D, KEY_ALT_E, KEY_ALT_F, KEY_ALT_G,
        KEY_ALT_H, KEY_ALT_I, KEY_ALT_J, KEY_ALT_K, KEY_ALT_L, KEY_ALT_M, KEY_ALT_N,
        KEY_ALT_O, KEY_ALT_P, KEY_ALT_Q, KEY_ALT_R, KEY_ALT_S, KEY_ALT_T, KEY_ALT_U,
        KEY_ALT_V, KEY_ALT_W, KEY_ALT_X, KEY_ALT_Y, KEY_ALT_Z,
    };
    static const u16 DIGIT[10] = {KEY_ALT_0, KEY_ALT_1, KEY_ALT_2, KEY_ALT_3, KEY_ALT_4,
                                  KEY_ALT_5, KEY_ALT_6, KEY_ALT_7, KEY_ALT_8, KEY_ALT_9};
    // Folds to upper case so that one table serves both: 'c' becomes 'C' and picks LETTER[2].
    if (ch >= 'a' && ch <= 'z')
        ch = (u8)(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'Z')
        return LETTER[ch - 'A'];
    if (ch >= '0' && ch <= '9')
        return DIGIT[ch - '0'];
    switch (ch) {
    case ',': return KEY_ALT_COMMA;
    case '.': return KEY_ALT_PERIOD;
    case ';': return KEY_ALT_SEMICOLON;
    case '-': return KEY_ALT_MINUS;
    case '=': return KEY_ALT_EQUALS;
    case '/': return KEY_ALT_SLASH;
    default: return 0;
    }
}

u16 svc_key_ctrl(u8 ch) {
    // Relies on the Ctrl letter codes being consecutive from KEY_CTRL_A: 'd' gives KEY_CTRL_A + 3.
    if (ch >= 'a' && ch <= 'z')
        return (u16)(KEY_CTRL_A + (ch - 'a'));
    if (ch >= 'A' && ch <= 'Z')
        return (u16)(KEY_CTRL_A + (ch - 'A'));
    return 0;
}
