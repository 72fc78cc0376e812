// The control blocks of the panel machinery.
//
// FLD  a field: logical fields hang on their panel's DMF, display fields on
//      the viewport that shows them.
// DMF  one panel shown in a window; each window keeps a stack of them.
// VPB  a viewport: an area of a window with its display fields and arrays.
// ARR  an array: a grid of equal cells over a block of data.
// DMP  a process rule: a condition or an action.
//
// Every block comes zero-filled from SYSALLOC and carries its record name
// as a 4-byte eye-catcher in its last member.
#pragma once

#include "core/kinds.h"
#include "service/types.h"

// FLD flags
enum : u16 {
    FF_UPPER = 0x0001,     // typed letters are upper-cased (/T=U)
    FF_LOWER = 0x0002,
    FF_DIGITS = 0x0004,    // digits only (/T=N)
    FF_SPREAD = 0x0010,    // spreadsheet field
    FF_ENTERSEL = 0x0020,  // selecting the field counts as Enter
    FF_LEFTPACK = 0x0040,
    FF_RIGHT = 0x0080,     // right-aligned entry (/T=R)
    FF_INACTIVE = 0x0100,  // inactive choice
    FF_DEFAULT = 0x0800,   // default choice (/D)
    FF_GROUPHEAD = 0x1000, // first choice of a selection group (MFI)
    FF_BAR = 0x2000,       // choice of an action bar section
    // A display field that owns its text block (a pull-down item whose text
    // MKPULLDN rebuilt with its accelerator): RMFIELDS releases the text too.
    FF_OWNTEXT = 0x8000,
};

// System field numbers
enum : s16 {
    FN_LOWERLINE = 31000, // from here on a function-key item takes the lower line
    FN_SYSTEM = 32000,   // the system numbers start here
    FN_HELP = 32000,     // the F1=Help choice of a function-key area
    FN_CANCEL = 32001,   // the cancel choice
    FN_ENTER = 32002,    // function-key choice that acts as Enter
    FN_F3 = 32003,       // function-key choice that acts as F3
    FN_SELENTRY = 32004, // selection entry field
    FN_PULLENTRY = 32005 // number entry of a pull-down
};

// Neighbour number meaning "edge of an array"
const s16 NB_EDGE = (s16)0x8000;

struct FLD {
    FLD *next;
    FLD *prev;
    char *text;         // logical: owned copy; display: into the logical
                        // field's text or into array data
    s16 row;            // display field: window row
    s16 col;
    s16 height;
    s16 width;
    s16 type;           // field kind (core/kinds.h)
    s16 *link;          // selection word of the choice's group
    u16 flags;
    s16 fieldNo;        // 0 = not numbered
    s16 rightNo;        // NB_EDGE at an array edge, 0 = none
    s16 leftNo;
    s16 upNo;
    s16 downNo;
    ARR *aux;           // attached array
    char *help;         // owned help panel name, or null
    s16 hiddenChars;    // entry text that did not fit the field
    s16 scrollOffset;   // horizontal scroll of such a field
    s16 mnemPos;        // index in text of the mnemonic, 0 = none
    s16 mnemChar;       // the mnemonic in lower case
    u16 numberChar;     // digit of a numbered choice
    u16 accelKey;       // accelerator key code (/K)
    s16 *ext;           // array cells: their array's selection word
    char eye[4];        // "FLD"
};

struct DMF {
    DMF *prevFlow;       // the panel this one covers, or null
    FLD *fields;         // logical fields in text order
    s16 barSel[10];      // action bar (0) and pull-down groups 1..9
    s16 singleSel;       // single choices, push buttons, lists
    s16 groupSel[9];     // multiple-choice groups 1..9 (index group - 1)
    s16 savedField;      // field under the cursor when pushed
    s16 savedRow;        // cursor offset inside that field
    s16 savedCol;
    DMP *rules;          // process rules in text order
    VPB *savedViewports; // the window's viewports before this panel
    char *name;          // owned copy when 8 characters or shorter
    char eye[4];         // "DMF"
};

// VPB kinds
enum : s16 { VK_BODY = 0, VK_BAR = 1, VK_KEYS = 2, VK_SHEET = 8, VK_SELENTRY = 15 };
// VPB flags
enum : u16 { VF_TWOLINES = 0x0200, VF_BODYSCROLLS = 0x0400 };

struct VPB {
    VPB *next;
    VPB *prev;
    s16 defRow, defCol, defHeight, defWidth; // the area as defined
    s16 row, col, height, width;             // the current area
    ARR *arrays;                             // newest first
    FLD *fields;                             // display fields
    u16 vpFlags;
    s16 kind;
    s16 word6;
    s16 word7;
    char eye[4];                             // "VPB"
};

struct ARR {
    ARR *next;
    char *data;       // cell k starts at data + stride * k
    u16 topOffset;    // offset of the first visible cell, plus 1 (bytes into
                      // blocks of up to 61776 bytes: unsigned)
    s16 topRow;       // first visible data row
    s16 leftCol;      // first visible data column
    s16 cols;         // visible cells per row
    s16 rows;         // visible rows
    s16 extraRows;    // data rows beyond the visible ones
    s16 extraCols;    // cells per row beyond the visible ones
    s16 stride;       // bytes per cell
    s16 colGroup;     // arrays of one group share their left column
    s16 rowGroup;     // ... their top row
    s16 firstNo;      // field number of the first cell, 0 = unnumbered
    s16 selWord;      // the array's selection word
    char eye[4];      // "ARR"
};

// Sets topOffset again after the array's top row or left column moved.
inline void core_settop(ARR *a) {
    s32 cell = (s32)(a->extraCols + a->cols) * a->topRow + a->leftCol;
    a->topOffset = (u16)(cell * a->stride + 1);
}

// Cell geometry of the spreadsheet cell block.
enum {
    SS_ROWS = 99,
    SS_COLS = 26,
    SS_CELL = 24,             // bytes per cell
    SS_TEXT = 18,             // text bytes at cell byte 1
    SS_VALUE = 19,            // 32-bit value at cell byte 19
    SS_BLOCK = SS_ROWS * SS_COLS * SS_CELL,
};

// DMP flags
enum : u8 { RF_COND = 0x80, RF_NOT = 0x40, RF_PANEL = 0x40, RF_AND = 0x20 };
// condition codes
enum : u8 { RC_KEY = 1, RC_SELECT = 2, RC_DATA = 3, RC_ELSE = 4, RC_CURSOR = 5 };
// action codes
enum : u8 {
    RA_PANEL = 1, RA_POPUP = 2, RA_WINDOW = 3, RA_ACTMSG = 4, RA_WARNMSG = 5,
    RA_INFOMSG = 6, RA_QUIT = 7, RA_RETURN = 8, RA_TRACE = 9, RA_ENDWINDOW = 10,
    RA_ENDPROGRAM = 11, RA_FILESAVE = 15, RA_SYSTEM = 28,
};

struct DMP {
    DMP *next;
    u8 flags;
    u8 code;
    s16 value;     // key code, or choice or field number
    char *text;    // owned string argument, or null
    char eye[4];   // "DMP"
};
