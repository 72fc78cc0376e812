// The one glyph table of both backends and the dumps, and the one routine
// that says which character a cell shows.
#pragma once

#include "service/model.h"

// The Unicode character of a byte: code page 437, the program's own
// drawing glyphs at 0xE1-0xFE.
u32 svc_glyph_uni(u8 b);
// The character a cell shows, in the terminal and in a dump alike: its
// byte's glyph, the drawing's glyph its byte and code stand for (a push
// button's ends, a grouped choice's radio button), or the mark the
// terminal draws as a character (a line through the middle of a blank
// cell: the pull-down separator).
u32 svc_cell_char(const SVCCELL &cell);
// The byte whose code-page glyph is this character, or -1.
int svc_glyph_byte(u32 uni);
