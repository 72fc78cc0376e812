// The window service's own state and the routines its files share: the
// screen model, the window stack, the pointer, the text cursor, the event
// source of each backend. Private to service/.
#pragma once

#include <cstdio>

#include "service/svctab.h"
#include "service/testing.h"

enum { SCR_ROWS = 25, SCR_COLS = 80 };

// Backends.
enum : u8 { BK_NONE = 0, BK_HEADLESS = 1, BK_TERMINAL = 2 };

// Attribute codes of the service's own drawing. The program's codes stay
// below 0x80.
enum : u8 {
    SC_INSIDE = 0x00,   // window inside, cleared screen
    SC_FRAME = 0x80,    // window frame
    SC_TITLE = 0x81,    // title line and title text
    SC_ICON = 0x82,     // system-menu symbol and the two title-line icons
    SC_BRAND = 0x83,    // the program's name on the opening screen
    SC_BUTTON = 0x84,   // push buttons of the opening screen
    SC_INHIBIT = 0x85,  // the input-inhibited indicator
    // How the terminal shows the frame, the title line and its icons of a
    // window that does not have the focus; never stored in the model.
    SC_IDLEFRAME = 0x86,
    SC_IDLETITLE = 0x87,
    SC_IDLEICON = 0x88,
};

// Window kind of cells that belong to no window (cleared screen, status
// texts written over the windows).
enum { KIND_DESK = -1 };

// A window record with what only the service keeps about it.
struct SVCWIN {
    WINDOW w;          // first, so that a WINDOW * is an SVCWIN *
    LAYOUTFN layout;   // the program's layout callback, or null
    u8 maximised;      // TBICONR made it full screen; saved* hold the old place
    s16 savedRow, savedCol, savedHeight, savedWidth;
};

// One event from a backend, before it goes into the input event record.
enum : u8 { EVT_KEY = 1, EVT_MOVE, EVT_PRESS, EVT_RELEASE, EVT_HOLD, EVT_WHEELUP,
            EVT_WHEELDOWN };
struct SVCEV {
    u8 type;
    u8 dbl;      // press of a double click
    u8 pixel;    // y and x were given in pixels
    u16 key;
    s16 row, col; // screen cell
    s16 y, x;     // pixels, when pixel is set
};

// Terminal state (service/term*.cpp).
struct screen;
struct TERMSTATE {
    struct screen *scr;
    FILE *in, *out;
    int infd, outfd;
    u8 utf8, colour, colours16, mouse;
    u8 small;          // the terminal is smaller than 80 x 25
    u8 suspended;      // given back for a command
    int escDelay;      // ms to wait for the rest of an escape sequence
    long long lastEventMs;
    u8 forceAll;       // repaint every cell at the next refresh
    u8 overlay;        // lines of console text shown over the bottom rows until the next key
    s16 lines, cols;
    u8 shownBlock;     // shape last sent: 1 block, 0 underline, 2 unknown
    unsigned char inbuf[256];
    int inlen;
    u8 held;           // button held
    u8 pressIgnored;   // a press outside the screen: drop until its release
    long long lastPressMs;
    s16 lastPressRow, lastPressCol;
    long long startMs;
    SVCCELL shown[SCR_ROWS][SCR_COLS]; // what was last put into the terminal
    char consoleText[4096];            // console output while the screen is held
    unsigned consoleLen;
    char overlayLines[3][SCR_COLS + 1];
    u8 overlayShown;   // overlay lines the terminal holds now
    char pending[1024]; // console text since the last key
    unsigned pendingLen;
    u8 consoleDirty;   // the console lines below the screen changed
};

struct SVCSTATE {
    u8 backend;
    u16 mode;
    s16 rowHeight;

    // Screen model.
    SVCCELL cell[SCR_ROWS][SCR_COLS];
    u16 sliderRows[SCR_ROWS][SCR_COLS]; // pixel rows of a cell filled by slider lines
    u8 opening;          // the opening screen is up; the first repaint clears it

    // Window stack, bottom to top.
    WINDOW *bottom, *top;
    WINDOW *lastDrawn;   // the window drawn into last: pixel operations clip to it

    // The input event record of the last GETEVENT and its two windows.
    INEVENT *record;
    WINDOW *activeWin, *topWin;

    // Pointer.
    s16 ptrRow, ptrCol, ptrY, ptrX;
    u8 button;
    u8 insert;
    int hideDepth;

    // BIOS text cursor.
    s16 biosRow, biosCol;
    u16 shapeStart, shapeEnd;

    u32 ticks;
    unsigned beeps, beepsAtDump, dumps;

    // Input-inhibited indicator: the cells it covers while it is up.
    u8 inhibitUp;
    SVCCELL inhibitSaved[SCR_COLS];

    // Headless backend: the script and the dumps.
    FILE *script;        // null when the script is held in memory
    char *scriptText;    // owned copy of an in-memory script
    size_t scriptPos;
    unsigned line;       // number of the last line read
    u8 scriptOwned;      // fclose the script at the end
    char *lineBuf;
    size_t lineCap;
    SVCEV queue[8];      // expanded events of one command (click, dclick)
    int queueHead, queueLen;
    const char *typing;  // rest of a `type` text
    long holdLeft;       // hold events still to come
    FILE *dump;
    u8 dumpOwned;

    TERMSTATE term;
};

extern SVCSTATE svcState;

// ---- screen model (service/model.cpp) --------------------------------------
// Stores a character in a cell: code and kind as given, marks cleared.
void SVCPUT(int row, int col, u8 ch, u8 code, s16 kind);
// The cell (absolute) is inside w's frame, on the screen and not covered
// by a window above w.
bool SVCVISIBLE(const WINDOW *w, int row, int col);
// Clears the opening screen before the program's first repaint.
void SVCOPENCLEAR(void);
void SVCCLEAR(void);

// ---- window stack (service/winstack.cpp) ------------------------------------
bool WINALIVE(const WINDOW *w);
// Absolute frame corner of a window (owner position added).
void WINABS(const WINDOW *w, int *row, int *col);
// Topmost window whose frame holds the screen cell, or null.
WINDOW *WINAT(int row, int col);
// Moves w with the windows it owns to the top (toTop) or to the bottom.
void WINRESTACK(WINDOW *w, bool toTop);
void WINDROPALL(void);

// ---- pixel marks (service/pixels.cpp) ---------------------------------------
void MARKOUTLINE(int top, int left, int bottom, int right);

// ---- events (service/event.cpp) ---------------------------------------------
// Next event of the backend. Headless: exits with 124 when the script is
// at its end, unless orNone is set, in which case it returns false.
bool SVCNEXT(SVCEV *ev, bool orNone);
// Takes an event into the pointer state; returns the eventFlags it gives.
u16 SVCAPPLY(const SVCEV *ev);
// Monotonic milliseconds.
long long SVCNOWMS(void);
// The window the pointer operations work on: the record's top window.
WINDOW *SVCOPWIN(void);

// ---- text cursor (service/cursor.cpp) ---------------------------------------
// Screen cell of the visible text cursor; false when it is off. block
// tells the shape.
bool CURSORAT(int *row, int *col, bool *block);

// ---- glyphs (service/glyph.cpp) ---------------------------------------------
u32 GLYPHUNI(u8 b);
// UTF-8 of a byte's glyph into out (at least 4 bytes); returns the length.
int GLYPHUTF8(u8 b, char *out);
// The byte whose code-page glyph is this character, or -1.
int GLYPHBYTE(u32 uni);

// ---- palette (service/palette.cpp) ------------------------------------------
// Colour attribute (background << 4 | foreground, PC colours 0-15).
u8 PALCOLOUR(u8 code, s16 kind);
// Monochrome form: PM_* bits.
enum : u8 { PM_BOLD = 1, PM_REVERSE = 2, PM_UNDERLINE = 4, PM_DIM = 8 };
u8 PALMONO(u8 code, s16 kind);
// Colour of a slider cell: ground and text alike, so that it shows solid
// whatever the glyph beneath.
u8 PALSLIDER(s16 kind);
// A push button at rest (function-key item code 9, neither under the
// cursor nor just pressed) shows a face where lines box it in.
bool PALFACED(u8 code);
u8 PALFACE(s16 kind);
u8 PALMONOFACE(void);

// ---- looks (service/looks.cpp) ----------------------------------------------
enum : u8 { LK_SHADOW = 1, LK_IDLE = 2 };
// Per cell: in a window's shadow, in a window without the focus.
void LOOKSCOMPUTE(u8 look[SCR_ROWS][SCR_COLS]);
// The code the terminal shows a cell in.
u8 LOOKCODE(u8 code, u8 look);

// ---- dumps (service/dump.cpp) -----------------------------------------------
void DUMPWRITE(bool codes);

// ---- termination (service/finish.cpp) ---------------------------------------
// Gives the terminal back and flushes the dumps; safe to call twice.
void SVCSHUTDOWN(void);
[[noreturn]] void SVCFINISH(int code);

// ---- headless backend (service/script.cpp) -----------------------------------
bool SCRIPTNEXT(SVCEV *ev);   // false at the end of the script
void SCRIPTRESET(void);
// Key code of a script key name; false when the name is unknown.
bool SCRIPTKEY(const char *name, u16 *code);

// ---- terminal backend (service/term*.cpp) ------------------------------------
bool TERMOPEN(int infd, int outfd);
void TERMCLOSE(void);       // gives the terminal back; idempotent
void TERMREFRESH(void);     // model to terminal: changed cells and the cursor
bool TERMNEXT(SVCEV *ev, bool orNone);
void TERMBEEP(void);
void TERMPRINT(const char *text);
// Writes the console text kept so far to the terminal given back for it
// (after TERMSUSPEND), and forgets it so that the end does not repeat it.
void TERMCONSOLEOUT(void);
void TERMSUSPEND(void);     // the normal screen, the terminal in its usual mode
void TERMRESUME(void);      // raw mode again; the next refresh repaints all
int TERMGETKEY(void);       // one key without echo (DOSGETCH)
struct termios;
// Signals: restore sequence and terminal mode for fatal signals, and the
// resize flag (service/term_signal.cpp).
void TERMSIGNALS(int fd, const char *restore, const struct termios *mode);
void TERMSIGACTIVE(bool on);
bool TERMRESIZED(void);
// Terminal size changed: size the screen anew and repaint.
void TERMRESIZE(void);
void TERMMOUSE(bool on);
void TERMKEYSLOAD(void);
// Colour of the cursor rectangle in a window of this kind.
u8 PALCURSOR(s16 kind);

// ---- the operations of the service table -------------------------------------
void CLRSCRN(void);
void PUTSTAT(s16 row, s16 col, s16 width, s16 attr, const char *text);
void HLINE(s16 y, s16 x, s16 length, u16 colour);
void VLINE(s16 y, s16 x, s16 length, u16 colour);
void SHOWPTR(void);
void HIDEPTR(void);
WINDOW *TOPWIN(s16 a, s16 b);
u32 GETTICKS(void);
void BEEP(void);
WINDOW *SELWIN(WINDOW *w);
u16 GETSHIFT(void);
void GETEVENT(INEVENT *rec, u16 modeFlags);
WINDOW *MKWINDOW(s16 height, s16 width, const char *title, LAYOUTFN layout,
                 u16 style);
WINDOW *DELWIN(WINDOW *w);
void XORBOX(s16 y, s16 x, s16 height, s16 width);
u16 MAPCOLOR(u16 code, s16 kind);
void TBICONL(void);
void TBICONR(void);
void TBDRAG(void);
void FILLCELL(WINDOW *w, s16 row, s16 col, s16 count, u16 attr, u8 ch);
void PUTTEXT(WINDOW *w, s16 row, s16 col, s16 length, u16 attr,
             const char *text);
void SETPTR(s16 zero, s16 y, s16 x);
void PAINTWIN(WINDOW *w);
void WINDECOR(WINDOW *w, s16 zero);
void BORDRAG(u16 edges);
void FILLRECT(s16 y, s16 x, s16 height, s16 width, u16 colour);

// ---- opening screen (service/opening.cpp) --------------------------------------
void OPENSHOW(void);

// ---- binding (service/bind.cpp) -------------------------------------------------
// Resets every part of the state and fills the table for a bound backend.
void SVCRESET(void);
void SVCFILL(SVCTAB *table);
