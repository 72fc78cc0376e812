// The routines of the service table (service/svctab.h), for the binding
// that fills the table and for the service's own drawing. Window
// coordinates count from the frame corner, pixel coordinates are screen
// pixels (x = column * 8, y = row * rowHeight).
#pragma once

#include "service/svctab.h"

// ---- the screen model (model.cpp, pixels.cpp, paint.cpp) -------------------------
// Blanks every cell and ends the opening screen.
void CLRSCRN(void);
// Writes width cells of text (blank after its end) at a screen row, over
// every window; the cells belong to no window.
void PUTSTAT(s16 row, s16 col, s16 width, s16 attr, const char *text);
// Write count cells of w's row (count times ch, or length bytes of text)
// with the attribute code; only the cells of w that are on the screen and
// not covered by a window above it change. The first of them clears the
// opening screen; w becomes the window pixel marks clip to.
void FILLCELL(WINDOW *w, s16 row, s16 col, s16 count, u16 attr, u8 ch);
void PUTTEXT(WINDOW *w, s16 row, s16 col, s16 length, u16 attr,
             const char *text);
// Pixel operations: the cells they cross get a mark (CM_* of
// service/model.h), where the window drawn into last shows; the colour is
// not kept. XORBOX toggles an outline, so drawing it twice erases it.
void HLINE(s16 y, s16 x, s16 length, u16 colour);
void VLINE(s16 y, s16 x, s16 length, u16 colour);
void FILLRECT(s16 y, s16 x, s16 height, s16 width, u16 colour);
void XORBOX(s16 y, s16 x, s16 height, s16 width);
// A window's frame with a blank inside (double for message kinds 4-6),
// and its title line with the title and the three icons (for a window
// without title line, the title in the top frame line).
void PAINTWIN(WINDOW *w);
void WINDECOR(WINDOW *w, s16 zero);
// The PC colour attribute of an attribute code in a window of that kind.
u16 MAPCOLOR(u16 code, s16 kind);

// ---- the window stack (winstack.cpp) ----------------------------------------------
// A new window on top of the stack at row 0, column 0, winFlags = style;
// null for a size below 1 or when memory runs out.
WINDOW *MKWINDOW(s16 height, s16 width, const char *title, LAYOUTFN layout,
                 u16 style);
// Frees w; the windows it owned stay where they are, on their own. Returns
// the top window; a w that is no window changes nothing.
WINDOW *DELWIN(WINDOW *w);
// The top window, or null.
WINDOW *TOPWIN(s16 a, s16 b);
// Raises w with the windows it owns; returns w, or null when it is no window.
WINDOW *SELWIN(WINDOW *w);

// ---- events, clock and pointer (event.cpp, winops.cpp) ---------------------------
// Waits for the next event and fills the record (service/winrec.h); shows
// the input-inhibited indicator during the wait under MODE_INHIBIT. Ends
// the process with 124 when the script has no event left.
void GETEVENT(INEVENT *rec, u16 modeFlags);
// SHIFT_INSERT when the insert state is on.
u16 GETSHIFT(void);
// The clock in ticks of 1/18.2 s; the headless clock advances one a call.
u32 GETTICKS(void);
// Counts the beep (the dumps report it) and rings the terminal.
void BEEP(void);
void SHOWPTR(void);
void HIDEPTR(void);
// Puts the pointer at a pixel, kept on the screen.
void SETPTR(s16 zero, s16 y, s16 x);
// The pointer's window operations on the record's top window. TBDRAG moves
// it with the pointer until the button goes up (Esc gives up), keeping the
// title line on the screen; BORDRAG(EDGE_*) resizes it so, and runs its
// layout callback when its size changed; TBICONL sends it to the back;
// TBICONR makes it full screen or gives it its old place, and runs the
// layout callback.
void TBDRAG(void);
void BORDRAG(u16 edges);
void TBICONL(void);
void TBICONR(void);

// Pixel marks (pixels.cpp): toggles the outline on the border cells of a
// cell rectangle (inclusive bounds), each cell once, so that drawing it
// again erases it exactly.
void svc_mark_outline(int top, int left, int bottom, int right);
