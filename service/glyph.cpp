// The glyph table shared by both backends and the dumps: code page 437,
// with the program's own drawing glyphs at 0xE1-0xFE; and the character a
// cell shows, marks and the glyphs known by their code included. The pairs are drawn
// two cells wide, so each pair is made of halves that read as one symbol:
// a wide triangle for the vertical arrows, an arrow with a heavy shaft for
// the horizontal ones, a box followed by a blank for the check boxes.
#include "service/glyph.h"

#include "service/cp437.h"


// The program's glyphs; bytes of 0xE1-0xFE not named here keep code page 437.
static u16 own_glyph(u8 b) {
    switch (b) {
    case 0xE1: case 0xE2: return 0x25B5; // page up      ▵▵
    case 0xE3: case 0xE4: return 0x25BF; // page down    ▿▿
    case 0xE6: return 0x2502;            // entry mark   │
    case 0xE7: return 0x25C2;            // more left    ◂
    case 0xE8: return 0x25B8;            // more right   ▸
    case 0xEA: return 0x2713;            // check mark   ✓
    case 0xEB: case 0xEC: return 0x2588; // slider, disabled arrow █
    case 0xED: return 0x2610;            // empty box    ☐
    case 0xEE: return 0x0020;
    case 0xEF: return 0x2611;            // ticked box   ☑
    case 0xF0: return 0x0020;
    case 0xF4: return 0x25E2;            // up arrow     ◢◣
    case 0xF5: return 0x25E3;
    case 0xF6: case 0xF7: return 0x2591; // vertical shaft ░░
    case 0xF8: return 0x25E5;            // down arrow   ◥◤
    case 0xF9: return 0x25E4;
    case 0xFA: return 0x25C0;            // left arrow   ◀━
    case 0xFB: return 0x2501;
    case 0xFC: return 0x2591;            // horizontal shaft ░
    case 0xFD: return 0x2501;            // right arrow  ━▶
    case 0xFE: return 0x25B6;
    default: return 0;
    }
}

u32 svc_glyph_uni(u8 b) {
    if (b >= 0xE1) {
        u16 g = own_glyph(b);
        if (g)
            return g;
    }
    return svc_cp437_glyph(b);
}

// The drawing's glyphs that share their bytes with code page 437, known
// by the code they are written in: a push button's ends (codes 8 and 9,
// with or without the cursor and selection bits) and the grouped choices
// (code 3), drawn as radio buttons whose two states differ in shape.
static u32 drawn_glyph(const SVCCELL &cell) {
    if (cell.code >= 0x80)
        return 0;
    u8 base = cell.code & 0x1F;
    if (base == 8 || base == 9) {
        if (cell.ch == 0xD9)
            return '[';
        if (cell.ch == 0xDA)
            return ']';
    } else if (base == 3) {
        switch (cell.ch) {
        case 0x15: return 0x25CB; // not selected ○
        case 0x17: return 0x25C9; // selected     ◉
        case 0x16: case 0x18: return ' ';
        default: break;
        }
    }
    return 0;
}

u32 svc_cell_char(const SVCCELL &cell) {
    // The separator's line through the middle of blank cells.
    if ((cell.marks & CM_MIDLINE) && (cell.ch == ' ' || cell.ch == 0))
        return 0x2500;
    u32 g = drawn_glyph(cell);
    return g ? g : svc_glyph_uni(cell.ch);
}

int svc_glyph_byte(u32 uni) {
    if (uni >= 0x20 && uni < 0x7F)
        return (int)uni;
    for (int b = 1; b < 256; b++)
        if (svc_cp437_glyph((u8)b) == uni && b != 0x20)
            return b;
    return -1;
}
