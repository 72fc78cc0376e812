// The colour palette: attribute code and window kind to a PC colour
// attribute (background << 4 | foreground), and the monochrome form. A
// code names a role (title, prompt, entry, cursor bar, ...); each window
// kind gives the roles their colours. Panel windows are blue, help
// windows cyan, information grey, warnings brown, action messages red.
#include "service/entries.h"
#include "service/model.h"
#include "service/palette.h"

enum Role : u8 {
    R_TEXT, R_BRIGHT, R_ACCENT, R_PROMPT, R_DIM, R_FRAME, R_TITLE, R_ICON,
    R_ENTRY, R_CURSOR, R_SELECTED, R_DISABLED, R_ARROW, R_SHAFT, R_SLIDER, R_KEYITEM,
    R_MNEMONIC, R_MNEMCUR, R_BRAND, R_BUTTON, R_STATUS, R_DESK, R_MARK,
    R_IDLEFRAME, R_IDLETITLE, R_IDLEICON, R_FACE, R_COUNT
};

// Colours per window kind: 0 ordinary, 3 help, 4 information, 5 warning,
// 6 action message; the last row is the screen outside every window.
// The window with the focus has a bright frame and a coloured title line;
// the others fall back to their ground, so that the eye finds the focus.
// The slider is solid, one colour for ground and text. A push
// button, which the drawing boxes in with lines above and below, shows a
// face of its own, apart from the cursor bar and the window's ground.
static const u8 PAL[6][R_COUNT] = {
    //  text  brght accnt prmpt dim   frame title icon  entry curs  sel   disab arrow shaft slidr keyit mnem  mncur brand buttn stat  desk  mark  iframe ititl iicon face
    {0x17, 0x1F, 0x1E, 0x1B, 0x13, 0x1F, 0x30, 0x31, 0x30, 0x70, 0x1F, 0x18, 0x1F, 0x13, 0x77, 0x1F, 0x1E, 0x74, 0x1E, 0x70, 0x0E, 0x07, 0x1F, 0x17, 0x17, 0x13, 0x30},
    {0x30, 0x3F, 0x31, 0x31, 0x31, 0x3F, 0x1F, 0x1B, 0x70, 0x1F, 0x3F, 0x38, 0x3F, 0x31, 0x11, 0x31, 0x34, 0x1E, 0x31, 0x1F, 0x0E, 0x07, 0x3F, 0x30, 0x30, 0x31, 0x1F},
    {0x70, 0x71, 0x74, 0x71, 0x78, 0x70, 0x1F, 0x1B, 0x30, 0x1F, 0x71, 0x78, 0x71, 0x78, 0x00, 0x71, 0x74, 0x1E, 0x71, 0x1F, 0x0E, 0x07, 0x71, 0x78, 0x78, 0x78, 0x30},
    {0x60, 0x6F, 0x61, 0x60, 0x68, 0x60, 0x4F, 0x4E, 0x70, 0x1F, 0x6F, 0x68, 0x6F, 0x68, 0x00, 0x61, 0x64, 0x1E, 0x6F, 0x70, 0x0E, 0x07, 0x6F, 0x68, 0x68, 0x68, 0x30},
    {0x4F, 0x4E, 0x4E, 0x4F, 0x47, 0x4F, 0x70, 0x74, 0x0F, 0x70, 0x4E, 0x48, 0x4F, 0x47, 0x77, 0x4E, 0x4B, 0x74, 0x4E, 0x70, 0x0E, 0x07, 0x4E, 0x47, 0x47, 0x47, 0x30},
    {0x07, 0x0F, 0x0E, 0x0B, 0x03, 0x07, 0x70, 0x71, 0x30, 0x70, 0x0F, 0x08, 0x0F, 0x03, 0x77, 0x0B, 0x0E, 0x74, 0x0E, 0x70, 0x0E, 0x07, 0x0F, 0x07, 0x07, 0x03, 0x30},
};

static const u8 MONO[R_COUNT] = {
    0,                          // text
    PM_BOLD,                    // bright
    PM_BOLD,                    // accent
    0,                          // prompt
    0,                          // dim
    PM_BOLD,                    // frame
    PM_REVERSE,                 // title line
    PM_REVERSE | PM_BOLD,       // icons
    PM_UNDERLINE,               // entry
    PM_REVERSE,                 // cursor bar
    PM_BOLD,                    // selected
    PM_DIM,                     // disabled arrow
    PM_BOLD,                    // enabled arrow
    PM_DIM,                     // shaft
    PM_REVERSE,                 // slider
    PM_BOLD,                    // function-key item, action-bar choice
    PM_UNDERLINE | PM_BOLD,     // mnemonic
    PM_UNDERLINE | PM_REVERSE,  // mnemonic in the cursor bar
    PM_BOLD,                    // brand
    PM_REVERSE,                 // button
    PM_BOLD,                    // status
    0,                          // desk
    PM_BOLD,                    // marks before choices, beside entries
    0,                          // frame without the focus
    PM_UNDERLINE,               // title line without the focus
    PM_UNDERLINE,               // its icons
    PM_UNDERLINE | PM_BOLD,     // push-button face
};

static int kind_row(s16 kind) {
    switch (kind) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    case KIND_DESK: return 5;
    default: return 0;
    }
}

static Role role_of(u8 code, s16 kind) {
    if (kind == KIND_DESK && code < 0x80)
        return code == 0 ? R_DESK : R_STATUS;
    switch (code) {
    case SC_FRAME: return R_FRAME;
    case SC_TITLE: return R_TITLE;
    case SC_ICON: return R_ICON;
    case SC_BRAND: return R_BRAND;
    case SC_BUTTON: return R_BUTTON;
    case SC_INHIBIT: return R_STATUS;
    case SC_IDLEFRAME: return R_IDLEFRAME;
    case SC_IDLETITLE: return R_IDLETITLE;
    case SC_IDLEICON: return R_IDLEICON;
    case 0: return R_TEXT;
    case 13: return R_DISABLED;
    case 14: return R_ARROW;      // slider lines
    case 20: return R_TEXT;       // separator
    case 45: return R_SHAFT;
    case 46: return R_ARROW;
    default: break;
    }
    u8 base = code & 0x1F;
    bool cur = code & 0x20, sel = code & 0x40;
    if ((code & 0x9F) == 24) return cur ? R_CURSOR : R_DISABLED; // an inactive choice
    switch (base) {
    case 1:
        return cur ? R_CURSOR : R_ENTRY;
    case 3:
        return R_MARK;
    case 6:
        return cur ? R_MNEMCUR : R_MNEMONIC;
    case 9:
        return cur ? R_CURSOR : sel ? R_SELECTED : R_KEYITEM;
    case 12:
        return cur ? (sel ? R_CURSOR : R_BRIGHT) : R_DIM;
    case 19:
        return cur ? R_CURSOR : R_BRIGHT;
    case 25:
        return cur ? R_CURSOR : R_ACCENT;
    case 26:
        return cur ? R_CURSOR : R_PROMPT;
    case 8:
        // Over a scrolling body the function keys are drawn in this code
        // of the action bar: one look for the keys of every panel.
        return cur || sel ? R_CURSOR : R_KEYITEM;
    default:
        return cur ? R_CURSOR : sel ? R_SELECTED : R_TEXT;
    }
}

u8 svc_pal_colour(u8 code, s16 kind) {
    return PAL[kind_row(kind)][role_of(code, kind)];
}

u8 svc_pal_mono(u8 code, s16 kind) {
    u8 m = MONO[role_of(code, kind)];
    // The selected choices stay visible in the cursor bar too.
    if ((code & 0x60) == 0x60 && code < 0x80)
        m |= PM_BOLD;
    return m;
}

u16 MAPCOLOR(u16 code, s16 kind) {
    return svc_pal_colour((u8)code, kind);
}

u8 svc_pal_cursor(s16 kind) {
    return PAL[kind_row(kind)][R_CURSOR];
}

bool svc_pal_faced(u8 code) {
    return code == 9;
}

u8 svc_pal_face(s16 kind) {
    return PAL[kind_row(kind)][R_FACE];
}

u8 svc_pal_mono_face(void) {
    return MONO[R_FACE];
}

u8 svc_pal_slider(s16 kind) {
    return PAL[kind_row(kind)][R_SLIDER];
}
