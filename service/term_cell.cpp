// The terminal's cell for a model cell: the look of term_look.cpp in the
// terminal's terms. Its character in UTF-8, or in the terminal's line
// drawing with plain ASCII where that lacks a character; colours as the
// terminal has them (bold for a bright text colour where it has eight);
// and the marks kept visible where the terminal cannot combine an
// attribute with colour (ncv) or lacks it.
#include <cstring>
#include <span>

#include "service/glyph.h"
#include "service/looks.h"
#include "service/palette.h"
#include "service/state.h"

// terminfo's attribute bits, as ncv names them.
enum : u16 { NCV_UNDERLINE = 2, NCV_REVERSE = 4, NCV_DIM = 16, NCV_BOLD = 32 };

// Stands for the full block, shown as a reversed blank.
enum : u32 { SOLID = 0xFFFFFFFF };

// The line-drawing name (as acsc names them) of a character and the ASCII
// stand-in where the terminal lacks it; name 0: ASCII only.
struct PLAIN {
    char acs, ascii;
};

static PLAIN plain_of(u32 uni) {
    switch (uni) {
    case 0x2500: case 0x2501: case 0x2550: return {'q', '-'};
    case 0x2502: case 0x2551: return {'x', '|'};
    case 0x250C: case 0x2554: case 0x2552: case 0x2553: return {'l', '+'};
    case 0x2510: case 0x2557: case 0x2555: case 0x2556: return {'k', '+'};
    case 0x2514: case 0x255A: case 0x2558: case 0x2559: return {'m', '+'};
    case 0x2518: case 0x255D: case 0x255B: case 0x255C: return {'j', '+'};
    case 0x251C: case 0x2560: case 0x255E: case 0x255F: return {'t', '+'};
    case 0x2524: case 0x2563: case 0x2561: case 0x2562: return {'u', '+'};
    case 0x252C: case 0x2566: case 0x2564: case 0x2565: return {'w', '+'};
    case 0x2534: case 0x2569: case 0x2567: case 0x2568: return {'v', '+'};
    case 0x253C: case 0x256C: case 0x256A: case 0x256B: return {'n', '+'};
    case 0x2591: case 0x2592: case 0x2593: return {'a', ':'};
    case 0x2584: case 0x258C: case 0x2590: case 0x2580: case 0x25A0: return {'0', '#'};
    case 0x2191: return {'-', '^'};
    case 0x2193: return {'.', 'v'};
    case 0x2192: return {'+', '>'};
    case 0x2190: return {',', '<'};
    case 0x00B0: return {'f', '\''};
    case 0x00B1: return {'g', '#'};
    case 0x2264: return {'y', '<'};
    case 0x2265: return {'z', '>'};
    case 0x03C0: return {'{', '*'};
    case 0x00A3: return {'}', 'f'};
    case 0x25E2: case 0x25E4: return {0, '/'};
    case 0x25E3: case 0x25E5: return {0, '\\'};
    case 0x25C0: case 0x25C2: return {0, '<'};
    case 0x25B6: case 0x25B8: return {0, '>'};
    case 0x25B5: return {0, '^'};
    case 0x25BF: return {0, 'v'};
    case 0x2713: return {0, '*'};
    case 0x2610: return {0, '_'};
    case 0x2611: return {0, 'X'};
    case 0x25CB: return {0, 'o'};
    case 0x25C9: return {0, '*'};
    default: return {0, 0};
    }
}

// ASCII stand-ins for the other bytes of code page 437.
static const char LOW[] = " oo****.ooooodd*><|!PS-|^v><L-^v";
static const char HIGH[] = "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--24!<>"
                           "###" "+++++++++++++++++++++++++++++++++++++++++++++"
                           "aBGpSsutFTOd8fen" "=+><()/~o..vn2# ";
static_assert(sizeof LOW == 33 && sizeof HIGH == 129, "one stand-in per byte");

static void plain_glyph(u32 uni, u8 b, TCELL *c) {
    c->acs = 0;
    if (uni < 0x7F) {
        c->ch = uni >= 0x20 ? uni : ' ';
        return;
    }
    if (uni == 0x2588) {
        c->ch = SOLID;
        return;
    }
    PLAIN p = plain_of(uni);
    const TERMCAPS &caps = svcState.term.caps;
    if (p.acs && caps.acs[(u8)p.acs]) {
        c->ch = caps.acs[(u8)p.acs];
        c->acs = 1;
        return;
    }
    if (p.ascii) {
        c->ch = (u8)p.ascii;
        return;
    }
    if (b < 0x20)
        c->ch = (u8)LOW[b];
    else if (b < 0x7F)
        c->ch = b;
    else if (b == 0x7F)
        c->ch = '^';
    else
        c->ch = (u8)HIGH[b - 0x80];
    if (c->ch < 0x20)
        c->ch = ' ';
}

// PC colour numbers to the terminal's (ANSI) ones; bright stays bit 3.
static u8 ansi_colour(u8 pc) {
    static const u8 MAP[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return (u8)(MAP[pc & 7] | (pc & 8));
}

// A text colour that tells a mark from its neighbours of colour fg on bg
// (PC colours): dark on the light grounds, bright on the dark ones.
static u8 mark_colour(u8 fg, u8 bg) {
    static const u8 ON_LIGHT[] = {0x04, 0x01, 0x05, 0x00};
    static const u8 ON_DARK[] = {0x0E, 0x0F, 0x0B, 0x0A, 0x0C};
    bool light = bg == 7 || bg == 3 || bg == 6 || bg == 2;
    for (u8 k : light ? std::span<const u8>(ON_LIGHT) : std::span<const u8>(ON_DARK))
        if (k != fg && (k & 7) != (bg & 7))
            return k;
    return fg ^ 8;
}

static TCELL map_cell(const SVCCELL &k, u8 look) {
    const TERMSTATE &t = svcState.term;
    const TERMCAPS &caps = t.caps;
    TERMLOOK l;
    svc_term_look(k, look, t.colour, &l);
    TCELL c;
    c.ch = l.ch;
    c.fg = c.bg = TC_DEFAULT;
    c.at = l.attrs;
    c.acs = 0;
    if (l.coloured) {
        c.fg = l.pc & 15;
        c.bg = l.pc >> 4 & 7;
    }
    if (!t.utf8) {
        plain_glyph(l.ch, k.ch, &c);
        // Without colour a reversed slider over the checkerboard shaft
        // would look like the shaft: a reversed blank is solid everywhere.
        if ((k.marks & CM_SLIDER) && !t.colour && !(look & LK_SHADOW)) {
            c.ch = ' ';
            c.acs = 0;
        }
        if (c.ch == SOLID) {
            c.ch = ' ';
            c.at ^= PM_REVERSE;
        }
    }
    bool coloured = c.fg != TC_DEFAULT || c.bg != TC_DEFAULT;
    if (coloured && caps.ncv) {
        if ((c.at & PM_REVERSE) && (caps.ncv & NCV_REVERSE)) {
            u8 fg = c.fg == TC_DEFAULT ? 7 : c.fg, bg = c.bg == TC_DEFAULT ? 0 : c.bg;
            c.fg = bg;
            c.bg = fg & 7;
            c.at &= (u8)~PM_REVERSE;
        }
        if ((c.at & PM_UNDERLINE) && (caps.ncv & NCV_UNDERLINE)) {
            u8 fg = c.fg == TC_DEFAULT ? 7 : c.fg, bg = c.bg == TC_DEFAULT ? 0 : c.bg;
            c.fg = mark_colour(fg, bg);
            c.at &= (u8)~PM_UNDERLINE;
        }
        if ((c.at & PM_BOLD) && (caps.ncv & NCV_BOLD)) {
            if (c.fg != TC_DEFAULT && t.colours16)
                c.fg |= 8;
            c.at &= (u8)~PM_BOLD;
        }
        if ((c.at & PM_DIM) && (caps.ncv & NCV_DIM))
            c.at &= (u8)~PM_DIM;
    }
    // Attributes the terminal lacks: the marks take another.
    if ((c.at & PM_UNDERLINE) && !caps.smul[0]) {
        c.at &= (u8)~PM_UNDERLINE;
        c.at |= (c.at & PM_BOLD) ? PM_REVERSE : PM_BOLD;
    }
    if ((c.at & PM_REVERSE) && !caps.rev[0] && !caps.smso[0]) {
        c.at &= (u8)~PM_REVERSE;
        c.at |= PM_BOLD;
    }
    if ((c.at & PM_BOLD) && !caps.bold[0])
        c.at &= (u8)~PM_BOLD;
    if ((c.at & PM_DIM) && !caps.dim[0])
        c.at &= (u8)~PM_DIM;
    if (c.fg != TC_DEFAULT)
        c.fg = ansi_colour(c.fg);
    if (c.bg != TC_DEFAULT)
        c.bg = ansi_colour(c.bg);
    if (c.fg != TC_DEFAULT && !t.colours16 && (c.fg & 8)) {
        c.fg &= 7;
        if (caps.bold[0])
            c.at |= PM_BOLD;
    }
    return c;
}

TCELL svc_term_cell(const SVCCELL &k, u8 look) {
    TERMSTATE &t = svcState.term;
    uint64_t key = 0;
    memcpy(&key, &k, sizeof k);
    key |= (uint64_t)look << 48 | 1ull << 63;
    auto &slot = t.cellCache[(key * 0x9E3779B97F4A7C15ull) >> 54];
    if (slot.key != key) {
        slot.key = key;
        slot.cell = map_cell(k, look);
    }
    return slot.cell;
}

TCELL svc_blank_cell(void) {
    TCELL c;
    c.ch = ' ';
    c.fg = c.bg = TC_DEFAULT;
    c.at = 0;
    c.acs = 0;
    return c;
}
