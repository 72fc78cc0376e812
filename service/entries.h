// The routines of the service table (service/svctab.h has what each
// slot takes), for the binding that fills the table and for the service's
// own drawing.
#pragma once

#include "service/svctab.h"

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

// Pixel marks (service/pixels.cpp): toggles the outline on the border cells
// of a cell rectangle (inclusive bounds), each cell once, so that drawing
// it again erases it exactly.
void svc_mark_outline(int top, int left, int bottom, int right);
