// What the terminal shows each cell as: its character (the one the dumps
// show), its colours from the palette by code and window kind, and the
// marks the terminal can only show as attributes: the underline, the
// cursor rectangle and the slider, a push button's face, the outline of a
// window being moved, shadows and the windows without the focus.
#include "service/glyph.h"
#include "service/looks.h"
#include "service/palette.h"
#include "service/term.h"

void svc_term_look(const SVCCELL &k, u8 look, bool colour, TERMLOOK *out) {
    TERMLOOK l = {svc_cell_char(k), 0, 0, 0};
    u8 code = svc_look_code(k.code, look);
    const u16 BOX = CM_OVERLINE | CM_UNDERLINE;
    bool face = (k.marks & BOX) == BOX && !(k.marks & CM_CURSOR) && svc_pal_faced(code);
    if (colour) {
        l.coloured = 1;
        if (k.marks & CM_SLIDER)
            l.pc = svc_pal_slider(k.kind);
        else if (k.marks & CM_CURSOR)
            l.pc = svc_pal_cursor(k.kind);
        else if (face)
            l.pc = svc_pal_face(k.kind);
        else if (!(k.kind == KIND_DESK && code == SC_INSIDE))
            l.pc = svc_pal_colour(code, k.kind);
        else
            l.coloured = 0; // the bare desk keeps the terminal's own colours
    } else {
        l.attrs = face ? svc_pal_mono_face() : svc_pal_mono(code, k.kind);
        if (k.marks & (CM_CURSOR | CM_SLIDER))
            l.attrs |= PM_REVERSE;
    }
    // The face stands for the lines in colour; elsewhere the bottom line
    // is an underline (mnemonics, entry boxes).
    if ((k.marks & CM_UNDERLINE) && !(face && colour))
        l.attrs |= PM_UNDERLINE;
    if (look & LK_SHADOW) {
        if (colour) {
            l.attrs &= (u8)~(PM_BOLD | PM_REVERSE);
            l.coloured = 1;
            l.pc = 0x08; // dark grey on black
        } else {
            l.attrs = PM_DIM;
        }
    }
    // The outline of a window being moved goes over everything.
    if (k.marks & CM_OUTLINE)
        l.attrs ^= PM_REVERSE;
    *out = l;
}
