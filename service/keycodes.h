// The key vocabulary of the service and the program: every key code by
// name, and one table of the keys that the panel language, the event script
// and the dialog manager's exit-key list know. The key-name table of the
// panel language (the KT_NAME entries, in table order), the exit-key list
// (exitAt), the event script's key names and the terminal's key decoder all
// take their codes from here.
//
// A key with a character has that character as its code; Ctrl with the
// n-th letter is 0x0100 + n; other keys have the PC keyboard's scan code
// in the high byte, and the keys of the separate cursor block 0xE0 in the
// low byte (handled like their keypad twins).
#pragma once

#include <cstddef>

#include "service/types.h"

// curses.h defines KEY_ macros of its own; the two cannot meet in one file.
#ifdef KEY_ENTER
#error "service/keycodes.h and curses.h both name keys: include them in different files"
#endif

// ---- codes made by the system ---------------------------------------------
constexpr u16 KEY_NONE = 0x0000;  // no key: what a pointer event carries
constexpr u16 KEY_MOUSE = KEY_NONE; // the key-name table's name of it
constexpr u16 KEY_WINOP = 0x0001; // a window operation was done, or another window activated
constexpr u16 KEY_SYSEXIT = 0x0002; // an exit key no routine produces
// Holds the place in the exit-key list of a key that stays in the dialog;
// no key has this code.
constexpr u16 KEY_HELD = 0xFFFF;

// ---- characters and control keys ------------------------------------------
constexpr u16 KEY_BACKSPACE = 0x0008;
constexpr u16 KEY_TAB = 0x0009;
constexpr u16 KEY_LINEFEED = 0x000A;  // also Ctrl+Enter
constexpr u16 KEY_ENTER = 0x000D;
constexpr u16 KEY_ESC = 0x001B;
constexpr u16 KEY_QUIT = KEY_ESC;     // the key-name table's second name of Esc
constexpr u16 KEY_SPACE = 0x0020;
constexpr u16 KEY_CTRL_BACKSPACE = 0x007F;
constexpr u16 KEY_CTRL_A = 0x0101, KEY_CTRL_B = 0x0102, KEY_CTRL_C = 0x0103,
              KEY_CTRL_D = 0x0104, KEY_CTRL_E = 0x0105, KEY_CTRL_F = 0x0106,
              KEY_CTRL_G = 0x0107, KEY_CTRL_H = 0x0108, KEY_CTRL_I = 0x0109,
              KEY_CTRL_J = 0x010A, KEY_CTRL_K = 0x010B, KEY_CTRL_L = 0x010C,
              KEY_CTRL_M = 0x010D, KEY_CTRL_N = 0x010E, KEY_CTRL_O = 0x010F,
              KEY_CTRL_P = 0x0110, KEY_CTRL_Q = 0x0111, KEY_CTRL_R = 0x0112,
              KEY_CTRL_S = 0x0113, KEY_CTRL_T = 0x0114, KEY_CTRL_U = 0x0115,
              KEY_CTRL_V = 0x0116, KEY_CTRL_W = 0x0117, KEY_CTRL_X = 0x0118,
              KEY_CTRL_Y = 0x0119, KEY_CTRL_Z = 0x011A;

// ---- Esc, Enter, Tab and Backspace with modifiers -----------------------------
constexpr u16 KEY_CTRL_ESC = 0x1A00, KEY_ALT_ESC = 0x1B00, KEY_SHIFT_ESC = 0x1C00;
constexpr u16 KEY_ALT_ENTER = 0xA600;
constexpr u16 KEY_SHIFT_TAB = 0x0F00, KEY_CTRL_TAB = 0x9400, KEY_ALT_TAB = 0xA500;
constexpr u16 KEY_ALT_BACKSPACE = 0x0E00;

// ---- cursor and editing keys -----------------------------------------------
constexpr u16 KEY_HOME = 0x4700, KEY_UP = 0x4800, KEY_PGUP = 0x4900, KEY_LEFT = 0x4B00,
              KEY_RIGHT = 0x4D00, KEY_END = 0x4F00, KEY_DOWN = 0x5000, KEY_PGDN = 0x5100,
              KEY_INS = 0x5200, KEY_DEL = 0x5300;
constexpr u16 KEY_CTRL_HOME = 0x7700, KEY_CTRL_UP = 0x8D00, KEY_CTRL_PGUP = 0x8400,
              KEY_CTRL_LEFT = 0x7300, KEY_CTRL_RIGHT = 0x7400, KEY_CTRL_END = 0x7500,
              KEY_CTRL_DOWN = 0x9100, KEY_CTRL_PGDN = 0x7600, KEY_CTRL_INS = 0x9200,
              KEY_CTRL_DEL = 0x9300;
constexpr u16 KEY_ALT_HOME = 0x9700, KEY_ALT_UP = 0x9800, KEY_ALT_PGUP = 0x9900,
              KEY_ALT_LEFT = 0x9B00, KEY_ALT_RIGHT = 0x9D00, KEY_ALT_END = 0x9F00,
              KEY_ALT_DOWN = 0xA000, KEY_ALT_PGDN = 0xA100, KEY_ALT_INS = 0xA200,
              KEY_ALT_DEL = 0xA300;
// The separate cursor block of an enhanced keyboard.
constexpr u16 KEY_HOME_BLOCK = 0x47E0, KEY_UP_BLOCK = 0x48E0, KEY_PGUP_BLOCK = 0x49E0,
              KEY_LEFT_BLOCK = 0x4BE0, KEY_RIGHT_BLOCK = 0x4DE0, KEY_END_BLOCK = 0x4FE0,
              KEY_DOWN_BLOCK = 0x50E0, KEY_PGDN_BLOCK = 0x51E0, KEY_INS_BLOCK = 0x52E0,
              KEY_DEL_BLOCK = 0x53E0;
constexpr u16 KEY_CTRL_PRTSC = 0x7200;

// ---- function keys -------------------------------------------------------------
// F13-F24 are Shift+F1-Shift+F12.
constexpr u16 KEY_F1 = 0x3B00, KEY_F2 = 0x3C00, KEY_F3 = 0x3D00, KEY_F4 = 0x3E00,
              KEY_F5 = 0x3F00, KEY_F6 = 0x4000, KEY_F7 = 0x4100, KEY_F8 = 0x4200,
              KEY_F9 = 0x4300, KEY_F10 = 0x4400, KEY_F11 = 0x8500, KEY_F12 = 0x8600;
constexpr u16 KEY_F13 = 0x5400, KEY_F14 = 0x5500, KEY_F15 = 0x5600, KEY_F16 = 0x5700,
              KEY_F17 = 0x5800, KEY_F18 = 0x5900, KEY_F19 = 0x5A00, KEY_F20 = 0x5B00,
              KEY_F21 = 0x5C00, KEY_F22 = 0x5D00, KEY_F23 = 0x8700, KEY_F24 = 0x8800;
constexpr u16 KEY_CTRL_F1 = 0x5E00, KEY_CTRL_F2 = 0x5F00, KEY_CTRL_F3 = 0x6000,
              KEY_CTRL_F4 = 0x6100, KEY_CTRL_F5 = 0x6200, KEY_CTRL_F6 = 0x6300,
              KEY_CTRL_F7 = 0x6400, KEY_CTRL_F8 = 0x6500, KEY_CTRL_F9 = 0x6600,
              KEY_CTRL_F10 = 0x6700, KEY_CTRL_F11 = 0x8900, KEY_CTRL_F12 = 0x8A00;
constexpr u16 KEY_ALT_F1 = 0x6800, KEY_ALT_F2 = 0x6900, KEY_ALT_F3 = 0x6A00,
              KEY_ALT_F4 = 0x6B00, KEY_ALT_F5 = 0x6C00, KEY_ALT_F6 = 0x6D00,
              KEY_ALT_F7 = 0x6E00, KEY_ALT_F8 = 0x6F00, KEY_ALT_F9 = 0x7000,
              KEY_ALT_F10 = 0x7100, KEY_ALT_F11 = 0x8B00, KEY_ALT_F12 = 0x8C00;

// ---- Alt with a letter, digit or sign: the key's scan code ---------------------------
constexpr u16 KEY_ALT_A = 0x1E00, KEY_ALT_B = 0x3000, KEY_ALT_C = 0x2E00, KEY_ALT_D = 0x2000,
              KEY_ALT_E = 0x1200, KEY_ALT_F = 0x2100, KEY_ALT_G = 0x2200, KEY_ALT_H = 0x2300,
              KEY_ALT_I = 0x1700, KEY_ALT_J = 0x2400, KEY_ALT_K = 0x2500, KEY_ALT_L = 0x2600,
              KEY_ALT_M = 0x3200, KEY_ALT_N = 0x3100, KEY_ALT_O = 0x1800, KEY_ALT_P = 0x1900,
              KEY_ALT_Q = 0x1000, KEY_ALT_R = 0x1300, KEY_ALT_S = 0x1F00, KEY_ALT_T = 0x1400,
              KEY_ALT_U = 0x1600, KEY_ALT_V = 0x2F00, KEY_ALT_W = 0x1100, KEY_ALT_X = 0x2D00,
              KEY_ALT_Y = 0x1500, KEY_ALT_Z = 0x2C00;
constexpr u16 KEY_ALT_1 = 0x7800, KEY_ALT_2 = 0x7900, KEY_ALT_3 = 0x7A00, KEY_ALT_4 = 0x7B00,
              KEY_ALT_5 = 0x7C00, KEY_ALT_6 = 0x7D00, KEY_ALT_7 = 0x7E00, KEY_ALT_8 = 0x7F00,
              KEY_ALT_9 = 0x8000, KEY_ALT_0 = 0x8100;
constexpr u16 KEY_ALT_COMMA = 0x3300, KEY_ALT_PERIOD = 0x3400, KEY_ALT_SEMICOLON = 0x2900,
              KEY_ALT_MINUS = 0x8200, KEY_ALT_EQUALS = 0x8300, KEY_ALT_SLASH = 0x3500;

// ---- the table --------------------------------------------------------------------
enum : u8 {
    KT_NAME = 0x01,   // one of the 153 names of the panel language's key-name table
    KT_SCRIPT = 0x02, // a name only the event script takes
    KT_EXIT = 0x04,   // in the exit-key list: ends a dialog cycle, at exitAt
    KT_HELD = 0x08,   // stays in the dialog: KEY_HELD stands at exitAt instead
};

struct SVCKEY {
    u16 code;
    const char *name; // as written in panels and scripts; null: the code has no name
    u8 flags;         // KT_*
    u8 exitAt;        // place in the exit-key list, 1-104; 0 when it has none
};

constexpr int KEYNAME_COUNT = 153, EXITKEY_COUNT = 104;

// The key-name table's entries in its order (the first match wins, so Esc
// is named before Quit), then the script's own names and the system's
// codes without a name.
inline constexpr SVCKEY SVCKEYS[] = {
    {KEY_MOUSE, "Mouse", KT_NAME, 0},
    {KEY_ENTER, "Enter", KT_NAME | KT_EXIT, 3},
    {KEY_ALT_ENTER, "Alt+Enter", KT_NAME, 0},
    {KEY_ESC, "Esc", KT_NAME | KT_EXIT, 2},
    {KEY_CTRL_ESC, "Ctrl+Esc", KT_NAME, 0},
    {KEY_ALT_ESC, "Alt+Esc", KT_NAME, 0},
    {KEY_SHIFT_ESC, "Shift+Esc", KT_NAME, 0},
    {KEY_QUIT, "Quit", KT_NAME, 0},
    {KEY_UP, "\x18", KT_NAME, 0},
    {KEY_DOWN, "\x19", KT_NAME, 0},
    {KEY_LEFT, "\x1B", KT_NAME, 0},
    {KEY_RIGHT, "\x1A", KT_NAME, 0},
    {KEY_CTRL_LEFT, "Ctrl+\x1B", KT_NAME, 0},
    {KEY_CTRL_RIGHT, "Ctrl+\x1A", KT_NAME, 0},
    {KEY_HOME, "Home", KT_NAME, 0},
    {KEY_END, "End", KT_NAME, 0},
    {KEY_PGUP, "PgUp", KT_NAME, 0},
    {KEY_PGDN, "PgDn", KT_NAME, 0},
    {KEY_CTRL_HOME, "Ctrl+Home", KT_NAME, 0},
    {KEY_CTRL_END, "Ctrl+End", KT_NAME, 0},
    {KEY_CTRL_PGUP, "Ctrl+PgUp", KT_NAME, 0},
    {KEY_CTRL_PGDN, "Ctrl+PgDn", KT_NAME, 0},
    {KEY_ALT_HOME, "Alt+Home", KT_NAME, 0},
    {KEY_ALT_END, "Alt+End", KT_NAME, 0},
    {KEY_ALT_PGUP, "Alt+PgUp", KT_NAME, 0},
    {KEY_ALT_PGDN, "Alt+PgDn", KT_NAME, 0},
    {KEY_INS, "Ins", KT_NAME, 0},
    {KEY_DEL, "Del", KT_NAME, 0},
    {KEY_CTRL_INS, "Ctrl+Ins", KT_NAME, 0},
    {KEY_CTRL_DEL, "Ctrl+Del", KT_NAME, 0},
    {KEY_ALT_INS, "Alt+Ins", KT_NAME, 0},
    {KEY_ALT_DEL, "Alt+Del", KT_NAME, 0},
    {KEY_TAB, "Tab", KT_NAME, 0},
    {KEY_SHIFT_TAB, "Shift+Tab", KT_NAME, 0},
    {KEY_CTRL_TAB, "Ctrl+Tab", KT_NAME, 0},
    {KEY_ALT_TAB, "Alt+Tab", KT_NAME, 0},
    {KEY_F1, "F1", KT_NAME | KT_EXIT, 4},
    {KEY_F2, "F2", KT_NAME | KT_EXIT, 5},
    {KEY_F3, "F3", KT_NAME | KT_EXIT, 6},
    {KEY_F4, "F4", KT_NAME | KT_EXIT, 7},
    {KEY_F5, "F5", KT_NAME | KT_EXIT, 8},
    {KEY_F6, "F6", KT_NAME | KT_HELD, 9},
    {KEY_F7, "F7", KT_NAME | KT_EXIT, 10},
    {KEY_F8, "F8", KT_NAME | KT_EXIT, 11},
    {KEY_F9, "F9", KT_NAME | KT_EXIT, 12},
    {KEY_F10, "F10", KT_NAME | KT_HELD, 13},
    {KEY_F11, "F11", KT_NAME | KT_EXIT, 14},
    {KEY_F12, "F12", KT_NAME | KT_EXIT, 15},
    {KEY_F13, "F13", KT_NAME | KT_EXIT, 16},
    {KEY_F14, "F14", KT_NAME | KT_EXIT, 17},
    {KEY_F15, "F15", KT_NAME | KT_EXIT, 18},
    {KEY_F16, "F16", KT_NAME | KT_EXIT, 19},
    {KEY_F17, "F17", KT_NAME | KT_EXIT, 20},
    {KEY_F18, "F18", KT_NAME | KT_HELD, 21},
    {KEY_F19, "F19", KT_NAME | KT_EXIT, 22},
    {KEY_F20, "F20", KT_NAME | KT_EXIT, 23},
    {KEY_F21, "F21", KT_NAME | KT_EXIT, 24},
    {KEY_F22, "F22", KT_NAME | KT_EXIT, 25},
    {KEY_F23, "F23", KT_NAME | KT_EXIT, 26},
    {KEY_F24, "F24", KT_NAME | KT_EXIT, 27},
    {KEY_CTRL_F1, "Ctrl+F1", KT_NAME | KT_EXIT, 40},
    {KEY_CTRL_F2, "Ctrl+F2", KT_NAME | KT_EXIT, 41},
    {KEY_CTRL_F3, "Ctrl+F3", KT_NAME | KT_EXIT, 42},
    {KEY_CTRL_F4, "Ctrl+F4", KT_NAME | KT_EXIT, 43},
    {KEY_CTRL_F5, "Ctrl+F5", KT_NAME | KT_EXIT, 44},
    {KEY_CTRL_F6, "Ctrl+F6", KT_NAME | KT_EXIT, 45},
    {KEY_CTRL_F7, "Ctrl+F7", KT_NAME | KT_EXIT, 46},
    {KEY_CTRL_F8, "Ctrl+F8", KT_NAME | KT_EXIT, 47},
    {KEY_CTRL_F9, "Ctrl+F9", KT_NAME | KT_EXIT, 48},
    {KEY_CTRL_F10, "Ctrl+F10", KT_NAME | KT_EXIT, 49},
    {KEY_CTRL_F11, "Ctrl+F11", KT_NAME | KT_EXIT, 50},
    {KEY_CTRL_F12, "Ctrl+F12", KT_NAME | KT_EXIT, 51},
    {KEY_ALT_F1, "Alt+F1", KT_NAME | KT_EXIT, 28},
    {KEY_ALT_F2, "Alt+F2", KT_NAME | KT_EXIT, 29},
    {KEY_ALT_F3, "Alt+F3", KT_NAME | KT_EXIT, 30},
    {KEY_ALT_F4, "Alt+F4", KT_NAME | KT_EXIT, 31},
    {KEY_ALT_F5, "Alt+F5", KT_NAME | KT_EXIT, 32},
    {KEY_ALT_F6, "Alt+F6", KT_NAME | KT_EXIT, 33},
    {KEY_ALT_F7, "Alt+F7", KT_NAME | KT_HELD, 34},
    {KEY_ALT_F8, "Alt+F8", KT_NAME | KT_EXIT, 35},
    {KEY_ALT_F9, "Alt+F9", KT_NAME | KT_EXIT, 36},
    {KEY_ALT_F10, "Alt+F10", KT_NAME | KT_EXIT, 37},
    {KEY_ALT_F11, "Alt+F11", KT_NAME | KT_EXIT, 38},
    {KEY_ALT_F12, "Alt+F12", KT_NAME | KT_EXIT, 39},
    {KEY_CTRL_A, "Ctrl+A", KT_NAME | KT_EXIT, 78},
    {KEY_CTRL_B, "Ctrl+B", KT_NAME | KT_EXIT, 79},
    {KEY_CTRL_C, "Ctrl+C", KT_NAME | KT_EXIT, 80},
    {KEY_CTRL_D, "Ctrl+D", KT_NAME | KT_EXIT, 81},
    {KEY_CTRL_E, "Ctrl+E", KT_NAME | KT_EXIT, 82},
    {KEY_CTRL_F, "Ctrl+F", KT_NAME | KT_EXIT, 83},
    {KEY_CTRL_G, "Ctrl+G", KT_NAME | KT_EXIT, 84},
    {KEY_CTRL_H, "Ctrl+H", KT_NAME | KT_EXIT, 85},
    {KEY_CTRL_I, "Ctrl+I", KT_NAME | KT_EXIT, 86},
    {KEY_CTRL_J, "Ctrl+J", KT_NAME | KT_EXIT, 87},
    {KEY_CTRL_K, "Ctrl+K", KT_NAME | KT_EXIT, 88},
    {KEY_CTRL_L, "Ctrl+L", KT_NAME | KT_EXIT, 89},
    {KEY_CTRL_M, "Ctrl+M", KT_NAME | KT_EXIT, 90},
    {KEY_CTRL_N, "Ctrl+N", KT_NAME | KT_EXIT, 91},
    {KEY_CTRL_O, "Ctrl+O", KT_NAME | KT_EXIT, 92},
    {KEY_CTRL_P, "Ctrl+P", KT_NAME | KT_EXIT, 93},
    {KEY_CTRL_Q, "Ctrl+Q", KT_NAME | KT_EXIT, 94},
    {KEY_CTRL_R, "Ctrl+R", KT_NAME | KT_EXIT, 95},
    {KEY_CTRL_S, "Ctrl+S", KT_NAME | KT_EXIT, 96},
    {KEY_CTRL_T, "Ctrl+T", KT_NAME | KT_EXIT, 97},
    {KEY_CTRL_U, "Ctrl+U", KT_NAME | KT_EXIT, 98},
    {KEY_CTRL_V, "Ctrl+V", KT_NAME | KT_EXIT, 99},
    {KEY_CTRL_W, "Ctrl+W", KT_NAME | KT_EXIT, 100},
    {KEY_CTRL_X, "Ctrl+X", KT_NAME | KT_EXIT, 101},
    {KEY_CTRL_Y, "Ctrl+Y", KT_NAME | KT_EXIT, 102},
    {KEY_CTRL_Z, "Ctrl+Z", KT_NAME | KT_EXIT, 103},
    {KEY_CTRL_PRTSC, "Ctrl+PrtSc", KT_NAME, 0},
    {KEY_ALT_A, "Alt+A", KT_NAME | KT_EXIT, 52},
    {KEY_ALT_B, "Alt+B", KT_NAME | KT_EXIT, 53},
    {KEY_ALT_C, "Alt+C", KT_NAME | KT_EXIT, 54},
    {KEY_ALT_D, "Alt+D", KT_NAME | KT_EXIT, 55},
    {KEY_ALT_E, "Alt+E", KT_NAME | KT_EXIT, 56},
    {KEY_ALT_F, "Alt+F", KT_NAME | KT_EXIT, 57},
    {KEY_ALT_G, "Alt+G", KT_NAME | KT_EXIT, 58},
    {KEY_ALT_H, "Alt+H", KT_NAME | KT_EXIT, 59},
    {KEY_ALT_I, "Alt+I", KT_NAME | KT_EXIT, 60},
    {KEY_ALT_J, "Alt+J", KT_NAME | KT_EXIT, 61},
    {KEY_ALT_K, "Alt+K", KT_NAME | KT_EXIT, 62},
    {KEY_ALT_L, "Alt+L", KT_NAME | KT_EXIT, 63},
    {KEY_ALT_M, "Alt+M", KT_NAME | KT_EXIT, 64},
    {KEY_ALT_N, "Alt+N", KT_NAME | KT_EXIT, 65},
    {KEY_ALT_O, "Alt+O", KT_NAME | KT_EXIT, 66},
    {KEY_ALT_P, "Alt+P", KT_NAME | KT_EXIT, 67},
    {KEY_ALT_Q, "Alt+Q", KT_NAME | KT_EXIT, 68},
    {KEY_ALT_R, "Alt+R", KT_NAME | KT_EXIT, 69},
    {KEY_ALT_S, "Alt+S", KT_NAME | KT_EXIT, 70},
    {KEY_ALT_T, "Alt+T", KT_NAME | KT_EXIT, 71},
    {KEY_ALT_U, "Alt+U", KT_NAME | KT_EXIT, 72},
    {KEY_ALT_V, "Alt+V", KT_NAME | KT_EXIT, 73},
    {KEY_ALT_W, "Alt+W", KT_NAME | KT_EXIT, 74},
    {KEY_ALT_X, "Alt+X", KT_NAME | KT_EXIT, 75},
    {KEY_ALT_Y, "Alt+Y", KT_NAME | KT_EXIT, 76},
    {KEY_ALT_Z, "Alt+Z", KT_NAME | KT_EXIT, 77},
    {KEY_ALT_1, "Alt+1", KT_NAME, 0},
    {KEY_ALT_2, "Alt+2", KT_NAME, 0},
    {KEY_ALT_3, "Alt+3", KT_NAME, 0},
    {KEY_ALT_4, "Alt+4", KT_NAME, 0},
    {KEY_ALT_5, "Alt+5", KT_NAME, 0},
    {KEY_ALT_6, "Alt+6", KT_NAME, 0},
    {KEY_ALT_7, "Alt+7", KT_NAME, 0},
    {KEY_ALT_8, "Alt+8", KT_NAME, 0},
    {KEY_ALT_9, "Alt+9", KT_NAME, 0},
    {KEY_ALT_0, "Alt+0", KT_NAME, 0},
    {KEY_ALT_COMMA, "Alt+,", KT_NAME, 0},
    {KEY_ALT_PERIOD, "Alt+.", KT_NAME, 0},
    {KEY_ALT_SEMICOLON, "Alt+;", KT_NAME, 0},
    {KEY_ALT_MINUS, "Alt+-", KT_NAME, 0},
    {KEY_ALT_EQUALS, "Alt+=", KT_NAME, 0},
    {KEY_ALT_SLASH, "Alt+/", KT_NAME, 0},
    // the script's names for keys the table names by their code-page glyph
    {KEY_UP, "Up", KT_SCRIPT, 0},
    {KEY_DOWN, "Down", KT_SCRIPT, 0},
    {KEY_LEFT, "Left", KT_SCRIPT, 0},
    {KEY_RIGHT, "Right", KT_SCRIPT, 0},
    {KEY_CTRL_LEFT, "Ctrl+Left", KT_SCRIPT, 0},
    {KEY_CTRL_RIGHT, "Ctrl+Right", KT_SCRIPT, 0},
    {KEY_UP, "\xE2\x86\x91", KT_SCRIPT, 0},               // ↑
    {KEY_DOWN, "\xE2\x86\x93", KT_SCRIPT, 0},             // ↓
    {KEY_LEFT, "\xE2\x86\x90", KT_SCRIPT, 0},             // ←
    {KEY_RIGHT, "\xE2\x86\x92", KT_SCRIPT, 0},            // →
    {KEY_CTRL_LEFT, "Ctrl+\xE2\x86\x90", KT_SCRIPT, 0},
    {KEY_CTRL_RIGHT, "Ctrl+\xE2\x86\x92", KT_SCRIPT, 0},
    {KEY_BACKSPACE, "Backspace", KT_SCRIPT, 0},
    {KEY_SPACE, "Space", KT_SCRIPT, 0},
    // the system's codes in the exit-key list
    {KEY_WINOP, nullptr, KT_EXIT, 1},
    {KEY_SYSEXIT, nullptr, KT_EXIT, 104},
};

inline constexpr std::size_t SVCKEYS_COUNT = sizeof SVCKEYS / sizeof SVCKEYS[0];

// Number of entries with any of the given flags.
constexpr int svc_keys_with(u8 flags) {
    int n = 0;
    for (const SVCKEY &k : SVCKEYS)
        n += (k.flags & flags) != 0;
    return n;
}

// The n-th entry (from 0) with any of the given flags, or null.
constexpr const SVCKEY *svc_key_nth(u8 flags, int n) {
    for (const SVCKEY &k : SVCKEYS)
        if ((k.flags & flags) && n-- == 0)
            return &k;
    return nullptr;
}

// Entry `place` (1-104) of the exit-key list: the key's code, KEY_HELD for
// a key that stays in the dialog; 0 past the end, as the list ends.
constexpr u16 svc_exit_key(int place) {
    for (const SVCKEY &k : SVCKEYS)
        if (k.exitAt == place && place > 0)
            return (k.flags & KT_HELD) ? KEY_HELD : k.code;
    return 0;
}

// Every place of the exit-key list is taken once, and only by a key.
constexpr bool svc_exit_places_ok(void) {
    for (int place = 1; place <= EXITKEY_COUNT; place++) {
        int n = 0;
        for (const SVCKEY &k : SVCKEYS)
            n += k.exitAt == place;
        if (n != 1)
            return false;
    }
    for (const SVCKEY &k : SVCKEYS)
        if (k.exitAt > EXITKEY_COUNT || (k.exitAt != 0) != ((k.flags & (KT_EXIT | KT_HELD)) != 0))
            return false;
    return true;
}

static_assert(svc_keys_with(KT_NAME) == KEYNAME_COUNT, "the key-name table has 153 names");
static_assert(svc_exit_places_ok(), "each place of the exit-key list holds one key");
