// The colour palette: an attribute code and a window kind to a PC colour
// attribute (background << 4 | foreground, PC colours 0-15), and the
// monochrome form. Pure functions of their arguments.
#pragma once

#include "service/types.h"

// Monochrome attributes.
enum : u8 { PM_BOLD = 1, PM_REVERSE = 2, PM_UNDERLINE = 4, PM_DIM = 8 };

u8 svc_pal_colour(u8 code, s16 kind);
u8 svc_pal_mono(u8 code, s16 kind);         // PM_* bits
// The cursor rectangle in a window of this kind.
u8 svc_pal_cursor(s16 kind);
// A slider cell: ground and text alike, so that it shows solid whatever
// the glyph beneath.
u8 svc_pal_slider(s16 kind);
// A push button at rest (function-key item code 9, neither under the
// cursor nor just pressed) shows a face where lines box it in.
bool svc_pal_faced(u8 code);
u8 svc_pal_face(s16 kind);
u8 svc_pal_mono_face(void);
