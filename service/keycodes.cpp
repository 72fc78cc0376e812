// Key codes of the PC keyboard for keys with Shift, Ctrl and Alt.
#include "service/keycodes.h"

// Maps a key and its modifiers to one 16-bit code, by arithmetic where the codes run in sequence
// and by table where they do not. When several modifiers are held, KCFKEY and KCNAMED let Ctrl win
// over Alt and Alt over Shift. A result of 0 means there is no code.
u16 KCFKEY(int n, u8 mods) {
    if (n < 1 || n > 12)
        return 0;
    if (n <= 10) {
        u16 i = (u16)(n - 1);
        if (mods & KM_CTRL)
            return (u16)(0x5E00 + i * 0x100);
        if (mods & KM_ALT)
            return (u16)(0x6800 + i * 0x100);
        if (mods & KM_SHIFT)
            return (u16)(0x5400 + i * 0x100);
        return (u16)(0x3B00 + i * 0x100);
    }
    bool f12 = n == 12;
    if (mods & KM_CTRL)
        return f12 ? 0x8A00 : 0x8900;
    if (mods & KM_ALT)
        return f12 ? 0x8C00 : 0x8B00;
    if (mods & KM_SHIFT)
        return f12 ? 0x8800 : 0x8700;
    return f12 ? 0x8600 : 0x8500;
}

u16 KCNAMED(u8 key, u8 mods) {
    // plain, Ctrl, Alt; Shift leaves these keys as they are.
    static const u16 CODES[][3] = {
        {0, 0, 0},
        {0x4800, 0x8D00, 0x9800}, // Up
        {0x5000, 0x9100, 0xA000}, // Down
        {0x4B00, 0x7300, 0x9B00}, // Left
        {0x4D00, 0x7400, 0x9D00}, // Right
        {0x4700, 0x7700, 0x9700}, // Home
        {0x4F00, 0x7500, 0x9F00}, // End
        {0x4900, 0x8400, 0x9900}, // PgUp
        {0x5100, 0x7600, 0xA100}, // PgDn
        {0x5200, 0x9200, 0xA200}, // Ins
        {0x5300, 0x9300, 0xA300}, // Del
        {0x0009, 0x9400, 0xA500}, // Tab
        {0x000D, 0x000A, 0xA600}, // Enter
        {0x001B, 0x1A00, 0x1B00}, // Esc
        {0x0008, 0x007F, 0x0E00}, // Backspace
    };
    // The key is used as a table index below, so values outside the enum's range must stop here.
    if (key < KK_UP || key > KK_BKSP)
        return 0;
    if (mods & KM_CTRL)
        return CODES[key][1];
    if (mods & KM_ALT)
        return CODES[key][2];
    // Only Tab and Esc have a Shift code of their own; Shift with Up falls through to the plain
    // 0x4800.
    if (mods & KM_SHIFT) {
        if (key == KK_TAB)
            return 0x0F00;
        if (key == KK_ESC)
            return 0x1C00;
    }
    return CODES[key][0];
}

u16 KCALT(u8 ch) {
    static const u8 LETTER[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
    };
    if (ch >= 'a' && ch <= 'z')
        ch = (u8)(ch - 'a' + 'A');
    // The table holds scan codes in alphabetical order, and the shift moves them to the high byte:
    // Alt+A gives 0x1E00.
    if (ch >= 'A' && ch <= 'Z')
        return (u16)(LETTER[ch - 'A'] << 8);
    // The digits 1 to 9 run in sequence, so 3 gives 0x7A00. 0 comes after 9, at 0x8100, and needs
    // its own case below.
    if (ch >= '1' && ch <= '9')
        return (u16)(0x7800 + (ch - '1') * 0x100);
    switch (ch) {
    case '0': return 0x8100;
    case ',': return 0x3300;
    case '.': return 0x3400;
    case ';': return 0x2900;
    case '-': return 0x8200;
    case '=': return 0x8300;
    case '/': return 0x3500;
    default: return 0;
    }
}
