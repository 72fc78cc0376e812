// The panel definition language: the panel text reader, the tokenizer, the
// panel parser and its section builders, the file writer of editor areas,
// the key-name table and the panel error report.
//
// Text readers take a position in the NUL-terminated panel text and return
// the position after what they read; section builders return the position
// after their end tag, or null after they have reported an error (through
// MKPANERR, which has removed the faulty panel by then). Builders add
// logical fields, rules, viewports and arrays to the current window's top
// panel and change nothing else unless they say so.
#pragma once

#include "core/records.h"

// Size of every tokenizer buffer: 132 characters and a NUL, plus one.
enum { TOKBUF = 134 };

// ---- reader (panel/rdpanel.cpp) -------------------------------------------
// Reads member name into dest (or only counts when dest is null); comment
// lines dropped, includes inserted, carriage returns removed. Returns the
// number of characters (0 when the member is missing); dest needs that
// many and two more. Reads the library file; changes nothing else.
u16 RDPANEL(const char *name, char *dest);

// ---- tokenizer (panel/token.cpp, panel/getopts.cpp) -----------------------
// Each writes at most 132 characters and a NUL into buf (TOKBUF bytes); what
// does not fit stays in the text for the next read.
// A word up to white space or stop, after blanks and ".*" comment lines
// (counted in lineCounter); with stop '"' a quoted string. upcase turns
// letters upper case.
char *GETTOKEN(char *pos, char *buf, char stop, int upcase);
// A decimal number after blanks: its digits into buf, its value (16 bits,
// wrapping) into *number, 0 when there are none.
char *GETNUM(char *pos, char *buf, s16 *number);
// The text up to the line end or stop. Mode 2 keeps leading blanks (and
// steps over one line end first); mode 1 turns letters upper case.
char *GETTEXT(char *pos, char *buf, char stop, int mode);
// The options of a line ("/D", "/K=...", "/T=..." ...) into field: its
// flags, help name, mnemonic and accelerator. Returns the position at the
// line end.
char *GETOPTS(char *pos, FLD *field);

// ---- parser (panel/mkpanel.cpp) ---------------------------------------------
extern u16 lineCounter;        // line of the panel text being parsed
extern char errEditName[14];   // file the error editor works on
// Builds panel name into the active window: pushes a new DMF with a body
// viewport, makes its logical fields, rules, viewports and arrays, and
// numbers its choices; a missing member gives the "Error 13" panel.
// Returns 0, or -1 after an error MKPANERR has reported (the faulty panel
// is gone then, and an error editor or message may be on top). Sets
// lineCounter. The layout (SIZEXIT) is the caller's.
s16 MKPANEL(const char *name);

// ---- section builders -------------------------------------------------------
char *MKAAB(char *pos);                    // action bar (panel/mkaab.cpp)
char *MKCOMMON(char *pos, s16 lines);      // function-key area (panel/mkcommon.cpp)
char *MKPROC(char *pos);                   // process rules (panel/mkproc.cpp)
// A new rule appended to the current window's top panel, with a copy of
// text; the rule. Ends the program when there is no panel.
DMP *MKRULE(u8 flags, u8 code, s16 value, const char *text);
char *MKMENU(char *pos, s16 number);       // selection list (panel/mkmenu.cpp)
char *MKTXTARR(char *pos);                 // constant text (panel/mktxtarr.cpp)
char *MKEDIT(char *pos, s16 number);       // text editor (panel/mkedit.cpp)
char *MKFILEED(char *pos, s16 number);     // file editor (panel/mkfileed.cpp)
char *MKSPDSHT(char *pos, s16 number);     // spreadsheet (panel/mkspdsht.cpp)

// A logical list, text or spreadsheet field owns the array in its aux; the
// selection entry field (FK_ENTRY) only marks its list with it. Layout and
// removal both go by this, so that every array is released exactly once.
static inline bool pn_ownsarray(const FLD *f) {
    return f->aux != nullptr && (f->type == FK_CELL || f->type == FK_SHEETCELL);
}

// Writes the file edit area number of the active window to file name: 0,
// or -1 when there is no such area, no name, or the file cannot be
// written. Changes only the file.
s16 WRFILE(s16 number, const char *name);

// Shared row and column labels of the spreadsheets, made on first use.
extern char *rowLabels;   // 99 entries of 4 bytes
extern char *colLabels;   // 26 entries of 11 bytes

// ---- key names (panel/keynames.cpp) -----------------------------------------
struct KEYNAME {
    u16 code;
    const char *name;     // null ends the table
};
enum { KEYNAMES_COUNT = 153 };
extern const KEYNAME KEYNAMES[KEYNAMES_COUNT + 1];
// Code of the first entry named exactly name; found is set to 0 or 1.
u16 pn_keylook(const char *name, int *found);
// Name of the first entry with that code, or null.
const char *pn_keyname(u16 code);

// ---- watching the reader and the tokenizer (panel/state.cpp) ---------------
// Null in the program. The library tool's check sets it to learn where in
// the member files a text comes from: the reader reports each line it puts
// into a text (its offset there, the member and the member's own line and
// column, counted from 1 and 0) and each include it meets (index of the
// member found, -1 when there is none, -2 when it would include itself);
// GETTOKEN reports each word it reads, with its place in the text.
struct PANWATCH {
    void (*line)(const char *text, u32 at, int member, u32 line, u32 col);
    void (*include)(int member, u32 line, const char *name, int found);
    void (*token)(const char *at, const char *word, char stop);
};
extern const PANWATCH *panWatch;

// ---- panel errors (panel/mkpanerr.cpp) --------------------------------------
// Panel error codes reported through MKPANERR (message ids in PANERRID).
enum : s16 {
    PE_OPENERR = 5, PE_BADTAG = 6, PE_NOPROMPT = 7, PE_NOLBRACK = 8,
    PE_NOFLD = 9, PE_NOFLDDAT = 10, PE_NORBRACK = 11, PE_NOFLDNUM = 12,
    PE_BADKEYNM = 15,
};
// Message ids by error code 0..21.
extern const char *const PANERRID[22];
extern u16 savedLine;     // line counter at the last error
extern u8 editorGuard;    // set while the error editor is being made
extern s16 panelErrCode;  // code of the last reported panel error, 0 = none
// Reports panel error code (0..21): its message in a pop-up, the faulty
// panel removed (RMDMFLOW) and, under mode flag 0x0800, the error editor
// opened on the panel's file. Codes below 5 and 14 end the program (exit
// code 4); codes from 16 only tell their message. Returns 0; sets
// panelErrCode, and savedLine and errEditName for the editor. Ends the
// program for a code out of range.
s16 MKPANERR(s16 code);
