// The glyph bytes the drawing passes to the window service. The service's
// font carries them; a change of glyph is a change of one line here.
#pragma once

// Two-character glyphs, written with PUTTEXT of length 2.
#define GL_LEFT "\xFA\xFB"      // left arrow
#define GL_RIGHT "\xFD\xFE"     // right arrow
#define GL_UP "\xF4\xF5"        // up arrow
#define GL_DOWN "\xF8\xF9"      // down arrow
#define GL_VSHAFT "\xF6\xF7"    // vertical shaft
#define GL_PAGEUP "\xE1\xE2"    // page-up part
#define GL_PAGEDOWN "\xE3\xE4"  // page-down part
#define GL_DISABLED "\xEB\xEC"  // an arrow that cannot scroll
#define GL_BOX "\xED\xEE"       // empty box of a multiple choice
#define GL_TICKED "\xEF\xF0"    // ticked box
#define GL_GROUP "\x15\x16"     // grouped choice, not selected
#define GL_GROUPSEL "\x17\x18"  // grouped choice, selected

// Single characters.
enum : unsigned char {
    GL_HSHAFT = 0xFC,     // horizontal shaft
    GL_SLIDER = 0xEB,     // horizontal slider
    GL_SEPARATOR = 0xC4,  // separator line
    GL_BTNFIRST = 0xD9,   // first cell of a push button
    GL_BTNLAST = 0xDA,    // last cell of a push button
    GL_BAR = 0xB3,        // bars round a choice whose pull-down is open
    GL_ENTRY = 0xE6,      // entry mark
    GL_HIDLEFT = 0xE7,    // entry text hidden on the left
    GL_HIDRIGHT = 0xE8,   // entry text hidden on the right
    GL_CHECK = 0xEA,      // check mark
    GL_MOREUP = 0x18,     // "More:" up
    GL_MOREDOWN = 0x19,   // "More:" down
};
