// What the layout and drawing files share among themselves: safe placement
// of display fields (a field goes only where its viewport is), the offset
// of an array's first visible cell, and the state of one body layout.
#pragma once

#include "panel/records.h"
#include "service/winrec.h"
#include "startup/startup.h"

// Flags copied from a logical field never carry the text-ownership mark.
u16 ly_flags(u16 flags);

// True when (row, col) lies in vp and a constructor would put a field
// there into vp (no viewport before it in the current window's list holds
// the cell).
bool ly_inside(VPB *vp, s16 row, s16 col);

// The constructors, guarded: nothing is made (null) when the cell is not
// in vp or the width is not positive.
FLD *ly_field(VPB *vp, char *text, s16 row, s16 col, s16 height, s16 width,
              s16 type, s16 *link, u16 flags, s16 fieldNo, s16 rightNo,
              s16 leftNo, s16 upNo, s16 downNo, char *help);
FLD *ly_text(VPB *vp, s16 row, s16 col, s16 width, s16 type, const char *text);
FLD *ly_loc(VPB *vp, s16 row, s16 col, s16 width, s16 type, ARR *aux);
FLD *ly_vsbar(VPB *vp, s16 row, s16 col, s16 width, s16 height, ARR *aux);
FLD *ly_hsbar(VPB *vp, s16 row, s16 col, s16 cellWidth, s16 width, ARR *aux);
// MKARRAY, made only when every visible row of its first and last column
// lies in vp; null otherwise.
ARR *ly_array(VPB *vp, char *data, s16 row, s16 col, s16 cellWidth, s16 stride,
              s16 rows, s16 cols, s16 extraRows, s16 extraCols, s16 *link,
              u16 flags, s16 firstNo, char *help, s16 colGroup, s16 rowGroup,
              s16 selection);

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
    return !(modeFlags & (MF_MFI | MF_4 | MF_8));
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

void ly_drawmarks(DRAW *d);   // the code and marks of the field's kind
void ly_drawtext(DRAW *d);    // the text rows and what follows them
void ly_drawbar(DRAW *d);     // "More:" indicators, scroll-bar parts,
                              //   position lines
