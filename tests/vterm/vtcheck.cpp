// The emulated terminal and the comparison with the model. The model's
// cells are mapped as the renderer maps them (svc_term_cell), and that
// mapping's colours are held against the palette's PC colours in ANSI
// order on their own, so that a wrong colour cannot hide in both. The
// emulator has no faint attribute: dim is not compared.
#include "tests/vterm/vtcheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vterm.h>

#include "service/svcint.h"

// An emulated terminal takes in the bytes the renderer sent, and its screen is then compared with
// the state held in svcState. vt_feed and vt_feed_fd pass bytes to the emulator, which reports
// cursor visibility back through on_prop into the handle. vt_mismatch works out what a cell should
// show and has cell_fault compare that with the emulator's cell, then looks at the backdrop and
// the cursor. It stops at the first difference, so the output has to be fed in full before it is
// called.
struct VTCHECK {
    VTerm *vt;
    VTermScreen *screen;
    int rows, cols;
    bool cursorVisible;
};

// libvterm calls this while it parses input, with the handle as user. Visibility is recorded as it
// changes because the cursor position query does not tell it.
static int on_prop(VTermProp prop, VTermValue *val, void *user) {
    VTCHECK *v = (VTCHECK *)user;
    if (prop == VTERM_PROP_CURSORVISIBLE)
        v->cursorVisible = val->boolean;
    return 1;
}

VTCHECK *vt_open(int rows, int cols) {
    VTCHECK *v = new VTCHECK{};
    v->rows = rows;
    v->cols = cols;
    v->vt = vterm_new(rows, cols);
    vterm_set_utf8(v->vt, 1);
    v->screen = vterm_obtain_screen(v->vt);
    // Static because libvterm keeps this pointer instead of copying the table. Static storage also
    // leaves the other callbacks null, so only property changes are reported.
    static VTermScreenCallbacks cb;
    cb.settermprop = on_prop;
    vterm_screen_set_callbacks(v->screen, &cb, v);
    // Without this libvterm ignores a switch to the alternate screen.
    vterm_screen_enable_altscreen(v->screen, 1);
    vterm_screen_reset(v->screen, 1);
    v->cursorVisible = true;
    return v;
}

void vt_close(VTCHECK *v) {
    // Frees the screen along with the terminal. The handle goes last, since it is the callbacks'
    // user pointer.
    vterm_free(v->vt);
    delete v;
}

void vt_feed(VTCHECK *v, const char *bytes, size_t n) {
    vterm_input_write(v->vt, bytes, n);
}

void vt_feed_fd(VTCHECK *v, int fd) {
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
            vt_feed(v, buf, (size_t)n);
            continue;
        }
        // A read cut short by a signal is tried again. End of file, an empty non-blocking fd and
        // other errors end the loop without a report.
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
}

// The DEC line-drawing set as the emulator shows it.
static uint32_t dec_graphic(uint32_t b) {
    // An acs cell holds the line-drawing letter while the emulator stores the Unicode character,
    // so the letter is translated before comparing: 'q' becomes U+2500.
    switch (b) {
    case 'j': return 0x2518;
    case 'k': return 0x2510;
    case 'l': return 0x250C;
    case 'm': return 0x2514;
    case 'n': return 0x253C;
    case 'q': return 0x2500;
    case 't': return 0x251C;
    case 'u': return 0x2524;
    case 'v': return 0x2534;
    case 'w': return 0x252C;
    case 'x': return 0x2502;
    case 'a': return 0x2592;
    case '`': return 0x25C6;
    case 'f': return 0x00B0;
    case 'g': return 0x00B1;
    case 'y': return 0x2264;
    case 'z': return 0x2265;
    case '{': return 0x03C0;
    case '}': return 0x00A3;
    case '~': return 0x00B7;
    default: return b; // the extensions some descriptions name show as they are
    }
}

static uint8_t pc_ansi(uint8_t pc) {
    // PC colours keep blue in bit 0 and red in bit 2, ANSI the other way round. The table swaps
    // those two bits and bit 3, the intensity, is kept: PC 12 gives MAP[4] = 1, with 8 added 9.
    static const uint8_t MAP[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return (uint8_t)(MAP[pc & 7] | (pc & 8));
}

static std::string colour_text(const VTermColor &c, bool fg) {
    char b[32];
    // The default flag is tested first because a default colour also carries an ordinary colour
    // value, which would otherwise be printed as if it had been set.
    if (fg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c))
        return "default";
    if (VTERM_COLOR_IS_INDEXED(&c))
        snprintf(b, sizeof b, "%d", c.indexed.idx);
    else
        snprintf(b, sizeof b, "rgb %d,%d,%d", c.rgb.red, c.rgb.green, c.rgb.blue);
    return b;
}

static bool colour_is(const VTermColor &c, bool fg, uint8_t want) {
    bool deflt = fg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c);
    if (want == TC_DEFAULT)
        return deflt;
    // An RGB colour does not match an index, even where both would look the same.
    return !deflt && VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == want;
}

// The difference of one emulator cell from the terminal cell it should
// show, or "".
static std::string cell_fault(VTCHECK *v, int row, int col, const TCELL &e, const char *what) {
    VTermScreenCell k;
    VTermPos pos = {row, col};
    vterm_screen_get_cell(v->screen, pos, &k);
    // A cell nothing was written to holds 0 and counts as a blank.
    uint32_t got = k.chars[0] ? k.chars[0] : ' ';
    uint32_t want = e.acs ? dec_graphic(e.ch) : e.ch;
    char b[400];
    auto fault = [&](const char *f) {
        // A wanted default colour is printed as -1, a shown one as "default".
        snprintf(b, sizeof b,
                 "%s at terminal row %d column %d: %s (wants U+%04X fg %d bg %d attrs %d; "
                 "shows U+%04X fg %s bg %s bold %d underline %d reverse %d)",
                 what, row, col, f, want, e.fg == TC_DEFAULT ? -1 : e.fg,
                 e.bg == TC_DEFAULT ? -1 : e.bg, e.at, got, colour_text(k.fg, true).c_str(),
                 colour_text(k.bg, false).c_str(), k.attrs.bold, k.attrs.underline,
                 k.attrs.reverse);
        return std::string(b);
    };
    if (got != want)
        return fault("character");
    // libvterm's underline is a style number, so any nonzero style counts as underlined. The !!
    // turns a masked bit such as PM_REVERSE into 0 or 1 to match the one-bit fields.
    if (k.attrs.bold != !!(e.at & PM_BOLD) || (k.attrs.underline != 0) != !!(e.at & PM_UNDERLINE) ||
        k.attrs.reverse != !!(e.at & PM_REVERSE))
        return fault("attributes");
    if (!colour_is(k.fg, true, e.fg) || !colour_is(k.bg, false, e.bg))
        return fault("colours");
    return "";
}

std::string vt_mismatch(VTCHECK *v) {
    const TERMSTATE &t = svcState.term;
    static u8 looks[SCR_ROWS][SCR_COLS];
    svc_looks_compute(looks);
    char b[300];
    for (int r = 0; r < SCR_ROWS; r++) {
        // Rows flagged in overRow are not held against the model.
        if (t.overRow[r])
            continue;
        for (int c = 0; c < SCR_COLS; c++) {
            const SVCCELL &k = svcState.model.cell[r][c];
            TCELL e = svc_term_cell(k, looks[r][c]);
            // The renderer's colours are the palette's, in the terminal's order.
            TERMLOOK l;
            svc_term_look(k, looks[r][c], t.colour, &l);
            // Only here are the mapped colours checked against the PC byte: low four bits
            // foreground, bits 4 to 6 background. PC 1F wants foreground 15 and background 4, as
            // PC blue 1 is ANSI 4.
            if (t.colour && !t.caps.ncv && t.colours16) {
                uint8_t fg = l.coloured ? pc_ansi(l.pc & 15) : (uint8_t)TC_DEFAULT;
                uint8_t bg = l.coloured ? pc_ansi(l.pc >> 4 & 7) : (uint8_t)TC_DEFAULT;
                if (e.fg != fg || e.bg != bg) {
                    snprintf(b, sizeof b, "model row %d column %d: colours %d/%d for PC %02x", r, c,
                             e.fg, e.bg, l.pc);
                    return b;
                }
            }
            if (!t.colour && (e.fg != TC_DEFAULT || e.bg != TC_DEFAULT)) {
                snprintf(b, sizeof b, "model row %d column %d: colour without colour", r, c);
                return b;
            }
            // Model positions start at 0,0 of the screen, so top and left shift them to where the
            // screen lies in the terminal.
            std::string f = cell_fault(v, r + t.top, c + t.left, e, "screen cell");
            if (!f.empty()) {
                snprintf(b, sizeof b, "model row %d column %d byte %02x code %02x marks %x: ", r, c,
                         k.ch, k.code, k.marks);
                return b + f;
            }
        }
    }
    // The backdrop around a centred screen.
    if (t.consoleLen == 0 && (t.lines > SCR_ROWS || t.cols > SCR_COLS)) {
        TCELL bd = svc_term_backdrop();
        for (int r = 0; r < v->rows; r++)
            for (int c = 0; c < v->cols; c++) {
                // The screen's own cells were compared above; only those outside its rectangle
                // must look like the backdrop.
                if (r >= t.top && r < t.top + SCR_ROWS && c >= t.left && c < t.left + SCR_COLS)
                    continue;
                std::string f = cell_fault(v, r, c, bd, "backdrop");
                if (!f.empty())
                    return f;
            }
    }
    // The cursor: on the visible cursor's cell, else on the focus.
    int cr, cc;
    bool block;
    // While an overlay is shown the cursor counts as off, even if svc_cursor_at gave a place. The
    // focus call then fills cr and cc anew, and with neither place the position is not compared.
    bool on = svc_cursor_at(&cr, &cc, &block) && t.overlayShown == 0;
    if (on || svc_cursor_focus(&cr, &cc)) {
        VTermPos p;
        vterm_state_get_cursorpos(vterm_obtain_state(v->vt), &p);
        if (p.row != cr + t.top || p.col != cc + t.left) {
            snprintf(b, sizeof b, "cursor at terminal %d,%d, wanted %d,%d", p.row, p.col,
                     cr + t.top, cc + t.left);
            return b;
        }
    }
    // A terminal that cannot hide its cursor shows it.
    if (v->cursorVisible != on && (on || t.caps.civis[0])) {
        // A cursor that should show but is hidden is always a fault. One that shows but should not
        // is a fault only if the terminal has a civis string to hide it with.
        snprintf(b, sizeof b, "cursor %s, wanted %s", v->cursorVisible ? "shown" : "hidden",
                 on ? "shown" : "hidden");
        return b;
    }
    return "";
}
