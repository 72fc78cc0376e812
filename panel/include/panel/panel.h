// The panel definition language: the panel text reader, the tokenizer, the
// panel parser and its section builders, the file writer of editor areas,
// the key-name table and the panel error report.
//
// Text readers take a position in the NUL-terminated panel text and return
// the position after what they read; section builders return the position
// after their end tag, or null after they have reported an error.
#pragma once

#include "core/records.h"

// Size of every tokenizer buffer: 132 characters and a NUL, plus one.
enum { TOKBUF = 134 };

// ---- reader (panel/rdpanel.cpp) -------------------------------------------
// Reads member name into dest (or only counts when dest is null); comment
// lines dropped, includes inserted, carriage returns removed.
u16 RDPANEL(const char *name, char *dest);

// ---- tokenizer (panel/token.cpp, panel/getopts.cpp) -----------------------
char *GETTOKEN(char *pos, char *buf, char stop, int upcase);
char *GETNUM(char *pos, char *buf, s16 *number);
char *GETTEXT(char *pos, char *buf, char stop, int mode);
char *GETOPTS(char *pos, FLD *field);

// ---- parser (panel/mkpanel.cpp) ---------------------------------------------
extern u16 lineCounter;        // line of the panel text being parsed
extern char errEditName[14];   // file the error editor works on
// Builds panel name into the current window: 0, or -1 after an error.
s16 MKPANEL(const char *name);

// ---- section builders -------------------------------------------------------
char *MKAAB(char *pos);                    // action bar (panel/mkaab.cpp)
char *MKCOMMON(char *pos, s16 lines);      // function-key area (panel/mkcommon.cpp)
char *MKPROC(char *pos);                   // process rules (panel/mkproc.cpp)
DMP *MKRULE(u8 flags, u8 code, s16 value, const char *text);
char *MKMENU(char *pos, s16 number);       // selection list (panel/mkmenu.cpp)
char *MKTXTARR(char *pos);                 // constant text (panel/mktxtarr.cpp)
char *MKEDIT(char *pos, s16 number);       // text editor (panel/mkedit.cpp)
char *MKFILEED(char *pos, s16 number);     // file editor (panel/mkfileed.cpp)
char *MKSPDSHT(char *pos, s16 number);     // spreadsheet (panel/mkspdsht.cpp)

// A logical list, text or spreadsheet field owns the array in its aux; the
// selection entry field (type 3) only marks its list with it. Layout and
// removal both go by this, so that every array is released exactly once.
static inline bool fldOwnsArray(const FLD *f) {
    return f->aux != nullptr && (f->type == 0 || f->type == 68);
}

// Writes a file edit area of the active window to a file: 0, or -1.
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
u16 KEYLOOK(const char *name, int *found);
// Name of the first entry with that code, or null.
const char *KEYNAMEOF(u16 code);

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
// Message ids by error code 0..21.
extern const char *const PANERRID[22];
extern u16 savedLine;     // line counter at the last error
extern u8 editorGuard;    // set while the error editor is being made
extern s16 panelErrCode;  // code of the last reported panel error, 0 = none
// Reports a panel error: message, faulty panel removed, error editor.
s16 MKPANERR(s16 code);
