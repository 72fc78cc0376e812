// What the layout and drawing files share among themselves: the state of
// one body layout and of one field being drawn, and the guarded output of
// the drawing. The guarded constructors they place fields with are in
// panel/construct.h, since the spreadsheet's layout uses them too.
#pragma once

#include "core/modes.h"
#include "core/records.h"
#include "service/winrec.h"

// One body layout (SIZEXIT): what the scan found and where the rows stand.
struct BODY {
    WINDOW *win;
    DMF *dmf;
    VPB *vp;          // the body viewport
    s16 W;            // usable width
    s16 next;         // next row
    s16 free;         // free rows
    s16 lastText;     // last-text row, 0 when none
    s16 notedTop;     // the list's top row and selection word of the
    s16 notedSel;     //   previous layout
    s16 firstNo;      // number of the first placed field, 0 when none
    bool listScrolls;

    FLD *title;       // scan
    FLD *rowInd;
    FLD *colInd;
    FLD *panelId;
    FLD *list;
    s16 nInstr, nHead;
    s16 widestPrompt;
    s16 fieldCount, widestField;
    s16 listTotal, listWidth, listStride, listKind;
};

// Takes one row of the body: the next row and the free rows move together.
static inline void ly_skiprow(BODY *b) {
    b->next++;
    b->free--;
}

// The panel's list: its first logical field with an array that is not the
// spreadsheet. SIZEXIT keeps its position across layouts; the body lays it
// out.
FLD *ly_list(DMF *dmf);

void ly_bodyscan(BODY *b);
void ly_bodytext(BODY *b);    // title line and instructions
void ly_bodylist(BODY *b);
void ly_bodyfields(BODY *b);

// Pixel decorations are drawn only when none of these mode flags is on.
static inline bool ly_pixels(void) {
    return !(modeFlags & (MF_MFI | MF_LOWCURSOR | MF_CHARMARKS));
}

// Output of the drawing, kept to the inside of the window (never over its
// frame). text must hold at least len bytes.
void ly_cells(WINDOW *w, s16 row, s16 col, s16 count, u16 code, unsigned char ch);
void ly_puts(WINDOW *w, s16 row, s16 col, s16 len, u16 code, const char *text);

// One field being drawn (DRWFIELD).
enum : unsigned char { SRC_PLAIN = 0, SRC_INDEXED = 1, SRC_VALUE = 2 };
struct DRAW {
    WINDOW *win;
    FLD *f;
    ARR *ar;          // the field's array, or null
    s16 k;            // effective kind
    s16 row, col;     // window cell (choices may shift one column)
    s16 y, x;         // pixel position of that cell on the screen
    s16 width;        // columns drawn
    u16 code;         // attribute code
    s16 underline;    // entry underline or box code, -1 when none
    s16 mnemCode;     // mnemonic code, -1 when none
    unsigned char source;
};

// The cells of its rows that the last DRWFIELD wrote its text into: the
// field's own, or fewer where the text makes room for a scroll bar.
struct LYEXTENT {
    s16 row, col, height, width;
};
extern LYEXTENT ly_drawn;

void ly_drawmarks(DRAW *d);   // the code and marks of the field's kind
void ly_drawtext(DRAW *d);    // the text rows and what follows them
void ly_drawbar(DRAW *d);     // "More:" indicators, scroll-bar parts,
                              //   position lines
