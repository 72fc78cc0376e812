// The terminal backend: its state, and the routines of its four parts:
// setting the terminal up and giving it back (term_open.cpp), showing the
// model (term_look.cpp decides what each cell looks like, term_render.cpp
// writes it), reading keys and pointer reports (term_in.cpp with the
// decoder of term_keys.cpp and the sequences of term_seqs.cpp), and the
// console text and signals (term_console.cpp, term_signal.cpp).
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <termios.h>

#include "service/event.h"
#include "service/keydec.h"
#include "service/model.h"

// What the signal handlers need; they may read nothing else.
struct TERMSIGNAL {
    char restore[512];        // what gives the screen back
    size_t restoreLen;
    struct termios mode;      // the mode to give back
    int fd;
    int wake[2] = {-1, -1};   // a byte in this pipe wakes the input loop
    unsigned long long ignored; // bit n: signal n was ignored when the terminal was taken
    volatile sig_atomic_t open;    // the backend has the terminal: its mode goes back on an ending signal
    volatile sig_atomic_t held;    // and holds the screen: the restore bytes go too
    volatile sig_atomic_t stop;    // SIGTSTP came
    volatile sig_atomic_t cont;    // SIGCONT came
    volatile sig_atomic_t resized; // SIGWINCH came
};

// A capability with up to two numeric parameters. Where the terminal's
// string is plain decimal numbers between fixed text (as on every ANSI
// terminal) the service formats it itself from the parts; else the
// library does (term_caps.cpp).
struct TERMPARM {
    char raw[64];      // the capability, padding removed; empty: absent
    char pre[16], mid[12], post[12];
    u8 npre, nmid, npost;
    signed char add1, add2; // what the string adds to each parameter (%i)
    u8 params;         // 1 or 2
    u8 fast;           // the parts above stand for raw
};

// The terminal's description as the output needs it, read once at set-up.
// Strings are empty where the terminal lacks them.
struct TERMCAPS {
    char civis[32], cnorm[32], cvvis[32], smcup[48], rmcup[48], sgr0[24];
    char bold[16], dim[16], rev[16], smul[16], smso[16];
    char smacs[16], rmacs[16], enacs[16], clear[24], el[16], cr[8];
    char cuf1[16], cub1[16], cud1[16], cuu1[16], ind[16], ri[16], bel[8], Se[16];
    char ich1[16], smir[16], rmir[16];
    TERMPARM Ss, cup, hpa, vpa, cuf, cub, cud, cuu, ech, rep, csr, dl, il, ich;
    // One SGR sequence can say everything: the parameters of each colour
    // and attribute ("1", "38;5;9"), and whether 22/24/27 switch off.
    u8 ansi, offUnderline, offReverse, defaultColours;
    char sgrFg[16][12], sgrBg[8][12];
    char setaf[16][24], setab[8][24]; // the colour strings elsewhere
    u8 acs[128];       // line-drawing character of each ACS name, 0 absent
    u16 ncv;           // attributes that do not combine with colour (A_* bits)
    u8 bce, am, xenl, msgr, colours16, sgr0Acs;
};

// What the terminal shows in one cell: the character (Unicode, or with acs
// the byte of the line-drawing set), the terminal's colours 0-15 (ANSI
// order) or TC_DEFAULT, and PM_* attributes. Eight bytes: rows are
// compared a cell at a time as one word.
enum : u8 { TC_DEFAULT = 0xFF };
struct TCELL {
    u32 ch;
    u8 fg, bg, at, acs;
};
static_assert(sizeof(TCELL) == 8, "a terminal cell is one word");

enum { TERM_OUTCAP = 32768 };

struct TERMSTATE {
    u8 taken;          // the terminal is set up and belongs to the service
    FILE *in, *out;
    int infd, outfd;
    u8 utf8, colour, colours16, mouse;
    u8 small;          // the terminal is smaller than 80 x 25
    u8 suspended;      // given back for a command or a key without echo
    int escDelay;      // ms to wait for the rest of an escape sequence
    long long startMs; // the clock's zero
    s16 lines, cols;
    s16 top, left;     // where the screen's first cell sits: centred
    TERMCAPS caps;
    struct termios shellMode, rawMode;

    // Output: what the terminal shows and the state of its pen and cursor.
    u8 forceAll;       // repaint every cell at the next present
    u8 shownBlock;     // cursor shape last sent: 1 block, 0 underline, 2 unknown
    u8 shaped;         // a shape was sent since the terminal was taken
    u8 shownVis;       // cursor visibility sent: 0 hidden, 1 normal, 2 very visible, 3 unknown
    u8 penKnown;       // pen holds the terminal's attributes
    u8 acsOn;          // line-drawing set: 0 off, 1 on, 2 unknown
    int curRow, curCol; // terminal cursor, -1 unknown
    TCELL pen;         // colours and attributes in force (ch unused)
    TCELL shown[SCR_ROWS][SCR_COLS];      // what the terminal shows of the screen
    SVCCELL shownModel[SCR_ROWS][SCR_COLS]; // the model cells it was made from
    u8 looks[SCR_ROWS][SCR_COLS];      // the looks of this present (LK_*)
    u8 shownLooks[SCR_ROWS][SCR_COLS]; // and of the last one
    u8 overRow[SCR_ROWS];              // the row shows console text over it
    char outBuf[TERM_OUTCAP];          // the bytes of one refresh
    size_t outLen;
    // The terminal cells of model cells and looks seen lately: a screen
    // holds few of them, and the same come back as the cursor moves.
    struct {
        uint64_t key;  // the model cell and its look; 0 empty
        TCELL cell;
    } cellCache[1024];

    // Console text while the screen is held.
    char consoleText[4096];            // all of it, replayed when the terminal is given back
    unsigned consoleLen;
    u8 consoleDirty;   // the console lines below the screen changed
    char pending[1024]; // console text since the last key
    unsigned pendingLen;
    u8 overlay;        // lines of console text shown over the bottom rows until the next key
    char overlayLines[3][SCR_COLS + 1];
    u8 overlayShown;   // overlay lines the terminal holds now

    // Input.
    unsigned char inbuf[256];
    int inlen;
    u8 pasting;        // inside a bracketed paste
    long long pasteMs; // when its last byte was read
    KDSEQ seqs[96];    // the key sequences of the terminal's description
    int nseqs;
    long long lastEventMs;
    u8 held;           // button held
    u8 releaseDue;     // held when the terminal was given back: its release never comes
    u8 pressIgnored;   // a press outside the screen: drop until its release
    long long lastPressMs;
    s16 lastPressRow, lastPressCol;

    TERMSIGNAL sig;
};

// ---- set-up and giving back (term_open.cpp) ----------------------------------
// Takes the terminal on the two descriptors: raw mode, alternate screen,
// colours, mouse reporting, the key sequences. False when the terminal
// cannot be used (no cursor addressing among them); it is then left as it was.
bool svc_term_open(int infd, int outfd);
// Gives the terminal back in its original state; does nothing when no
// terminal is held, so it is safe to call twice.
void svc_term_close(void);
// Gives the terminal back for a while: the normal screen, its usual mode.
void svc_term_suspend(void);
// Takes it again after svc_term_suspend and repaints every cell.
void svc_term_resume(void);
// Reads the terminal's new size; the next present repaints every cell.
void svc_term_resize(void);
void svc_term_mouse(bool on);
void svc_term_beep(void);
// A capability string of the terminal's description, or null.
const char *svc_term_cap(const char *name);
// Writes a byte string to the terminal at once, after what the output
// holds.
void svc_term_write(const char *s);

// ---- the description (term_caps.cpp) -------------------------------------------
// Reads what the output uses into svcState.term.caps, after the
// description was set up; false when the terminal cannot place the cursor.
bool svc_caps_load(void);
// Copies a capability without its padding ($<...>) into out of cap bytes;
// false (out empty) when it is absent or does not fit.
bool svc_cap_copy(const char *cap, char *out, size_t room);
// A parameterised capability formatted into out (room for 64 bytes): its
// length, 0 when the terminal lacks it.
int svc_parm(const TERMPARM &p, int a, int b, char *out);
// Its length, told without formatting where the parts stand for it.
int svc_parm_len(const TERMPARM &p, int a, int b);

// ---- output ------------------------------------------------------------------
// What the terminal shows one cell as: the character, and either a PC
// colour attribute or the terminal's own colours, with PM_* attributes.
struct TERMLOOK {
    u32 ch;       // the character of the cell (svc_cell_char)
    u8 coloured;  // pc holds the colours; else the terminal's own
    u8 pc;        // background << 4 | foreground, PC colours 0-15
    u8 attrs;     // PM_* of service/palette.h
};
// The look of a model cell with its LK_* look (term_look.cpp), in colour
// or in the monochrome form.
void svc_term_look(const SVCCELL &cell, u8 look, bool colour, TERMLOOK *out);
// The terminal's cell for a model cell with its look (term_cell.cpp): its
// character in UTF-8 or the terminal's line drawing and ASCII form, the
// colours the terminal has, and marks the terminal cannot combine with
// colour (ncv) or lacks shown another way.
TCELL svc_term_cell(const SVCCELL &cell, u8 look);
// Puts the model on the terminal: the cells that changed since the last
// present, the console text, the cursor (term_render.cpp).
void svc_term_present(void);
// The cell of the quiet backdrop around a centred screen.
TCELL svc_term_backdrop(void);
// Before the rows of todo (a bit a row) are written as want says: scrolls
// a region of the terminal where that brings rows it shows to where they
// are wanted for fewer bytes than writing them, and adds the rows it moved
// to todo (term_scroll.cpp).
void svc_term_scroll(TCELL (*want)[SCR_COLS], u32 *todo);

// ---- output primitives (term_out.cpp) ----------------------------------------------
// Bytes into the refresh's buffer; one write() when it is flushed (or
// when it is full).
void svc_out(const char *s, size_t n);
void svc_out_flush(void);
void svc_out_parm(const TERMPARM &p, int a, int b);
// Moves the cursor to a terminal cell by the cheapest bytes the
// capabilities and the cells already shown allow.
void svc_out_move(int row, int col);
// Sets the pen to the cell's colours and attributes, sending only what
// changes.
void svc_out_pen(const TCELL &cell);
// Writes the cell's character at the cursor (the pen set), switching the
// line-drawing set as needed; the cursor moves on.
void svc_out_glyph(const TCELL &cell);
// Forgets the terminal's pen, character set and cursor: after it was
// given back or cleared by others.
void svc_out_forget(void);
// A cell that shows a blank in the terminal's own colours.
TCELL svc_blank_cell(void);

// ---- input (term_in.cpp, term_seqs.cpp) ---------------------------------------
// The next key or pointer event from the bytes the terminal has sent; false
// when they give none yet. Takes the terminal again if it was given back.
bool svc_term_take(SVCEV *ev);
// Waits for bytes; true when the wait ended in the repeat of a held button
// (an EVT_HOLD in *ev).
bool svc_term_wait(SVCEV *ev);
// One key with the terminal given back, in its usual mode but without
// echo and without the interrupt, quit and suspend keys: each of them is
// a key here like any other. -1 when none.
int svc_term_key_cooked(void);
// Bracketed paste on or off (ESC [ ? 2004 h / l), beside the mouse reports.
void svc_term_paste_mode(bool on);
// The key sequences of the terminal's description into seqs.
void svc_term_keys_load(void);

// ---- console text (term_console.cpp) -------------------------------------------
// Keeps console text: shown below the screen where there is room, else
// over its bottom rows until the next key, and replayed when the
// terminal is given back.
void svc_term_print(const char *text);
// Writes the console text kept so far to the terminal given back for it,
// and forgets it so that the end does not repeat it.
void svc_term_console_out(void);

// ---- signals (term_signal.cpp) -----------------------------------------------------
// Every signal that ends the process gives the terminal back first (the
// given bytes while the screen is held, the mode always), then ends it as
// that signal would. SIGTSTP, SIGCONT and SIGWINCH leave a note for
// svc_term_signals_due and svc_term_resized, and wake the input loop
// (svc_term_wake_fd).
void svc_term_signals(int fd, const char *restore, const struct termios *mode);
// Every disposition back to its default, when the terminal is given back
// for good.
void svc_term_signals_off(void);
// The screen is held (the restore bytes are due on an ending signal) or not.
void svc_term_sig_active(bool on);
// Who the terminal's signals are for. TS_SCREEN: rerizud holds the screen
// (raw mode sends no signals; from outside they end it, or stop it with
// the terminal given back). TS_COMMAND: a command has the terminal; its
// interrupt and quit pass rerizud by, and a suspend stops both as one job.
// TS_PROMPT: the prompt after a command; interrupt and quit still pass by.
enum { TS_SCREEN, TS_COMMAND, TS_PROMPT };
void svc_term_sig_phase(int phase);
// Readable when a signal left a note; svc_term_woken empties it.
int svc_term_wake_fd(void);
void svc_term_woken(void);
// Carries out a stop asked for from outside: the terminal given back
// whole, the process stopped, and on SIGCONT the terminal taken again and
// repainted; and a continue after a stop that was not ours (the terminal
// taken again). Called by the input loop.
void svc_term_signals_due(void);
// True once after each resize of the terminal.
bool svc_term_resized(void);
