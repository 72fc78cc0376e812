// Helpers shared by the panel parser and its section builders (private to
// panel/).
#pragma once

#include "core/records.h"

// Reports a panel error through MKPANERR and returns null. The line
// counter is kept at the faulty line even when the error editor parses its
// own panel meanwhile. After the call the faulty panel is gone: callers
// touch none of its records again.
char *pn_fail(s16 code);

// Steps over a line feed at pos and counts the line.
char *pn_steplf(char *pos);

// Steps over the character after an end word (counting it when it is a
// line feed); stays on the end of the text.
char *pn_skipnext(char *pos);

// Skips blanks and other white space except line feeds.
char *pn_skipblank(char *pos);

// The choice numbering pass over the current window's top panel; widest is
// the widest choice text met by the parser.
void pn_number(s16 widest);

// Gives a section's logical field its data block in place of the empty
// text it was made with.
void pn_setdata(FLD *field, char *block);

// Lines written in the panel text up to ":ENDTEXT" (":CONSTANTTEXT" and
// ":TEXTEDIT"), into a block of limit elements of the given kind. Returns
// the position after the section, or null on error (already reported);
// *lines is the count of elements made.
char *pn_rdlines(char *pos, char *block, int limit, u8 kind, int *lines,
                 int skipRest, int needEnd);

// Size of an editor line element: the kind byte and 78 characters.
enum { LINEW = 78, LINESZ = 79, EDITLINES = 100 };

// Marks in a section array's selWord, for WRFILE: SW_PARTIAL, the file of
// a ":FILEEDIT" area was not held whole (too many or too long lines, or NUL
// bytes), so the shortened copy must not be written over it; SW_CRLF, the
// file's lines end in CR LF, and its saved lines are to end so again. No
// other part reads the selWord of a file edit area's section array.
enum : s16 { SW_PARTIAL = 1, SW_CRLF = 2 };

// Panel error codes reported through MKPANERR (message ids in PANERRID).
enum : s16 {
    PE_OPENERR = 5, PE_BADTAG = 6, PE_NOPROMPT = 7, PE_NOLBRACK = 8,
    PE_NOFLD = 9, PE_NOFLDDAT = 10, PE_NORBRACK = 11, PE_NOFLDNUM = 12,
    PE_BADKEYNM = 15,
};

// A section's own array over its data: one visible cell at the top left,
// the rest of the data beyond it until a layout says otherwise.
ARR *pn_sectarr(char *data, s16 extraRows, s16 extraCols, s16 stride);
// The array over a block of line elements, and a section field given that
// block as its data.
ARR *pn_linearr(char *block, int lines);
void pn_linefld(FLD *field, char *block, int lines);
