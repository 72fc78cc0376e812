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

struct screen;
struct TERMSTATE {
    struct screen *scr;
    FILE *in, *out;
    int infd, outfd;
    u8 utf8, colour, colours16, mouse;
    u8 small;          // the terminal is smaller than 80 x 25
    u8 suspended;      // given back for a command or a key without echo
    int escDelay;      // ms to wait for the rest of an escape sequence
    long long startMs; // the clock's zero
    s16 lines, cols;

    // Output.
    u8 forceAll;       // repaint every cell at the next present
    u8 shownBlock;     // cursor shape last sent: 1 block, 0 underline, 2 unknown
    SVCCELL shown[SCR_ROWS][SCR_COLS]; // what was last put into the terminal
    u8 looks[SCR_ROWS][SCR_COLS];      // the looks of this present (LK_*)
    u8 shownLooks[SCR_ROWS][SCR_COLS]; // and of the last one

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
// Writes a byte string to the terminal at once, around the screen update.
void svc_term_write(const char *s);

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
// Puts the model on the terminal: the cells that changed since the last
// present, the console text, the cursor (term_render.cpp).
void svc_term_present(void);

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
