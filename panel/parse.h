// Helpers shared by the panel parser and its section builders (private to
// panel/).
#pragma once

#include "core/records.h"
#include "service/dos.h"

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
// bytes), so the shortened copy must not be written over it; SW_TAIL, the
// block holds a FILETAIL after its lines. No other part reads the selWord
// of a file edit area's section array.
enum : s16 { SW_PARTIAL = 1, SW_TAIL = 2 };

// What a ":FILEEDIT" block holds after its lines (and the NUL that closes
// a full last line): where its file lies, so that a copy that is not whole
// never goes over it by any name, and how each line ended, two bits a
// line, so that a save writes every line end back as it was. Read and
// written with memcpy: the block promises no alignment.
enum { FILETAIL_AT = 7904 }; // EDITLINES * LINESZ + 1, rounded up to 8
struct FILETAIL {
    DOSFILEID from;
    u8 known;                     // from holds the file's identity
    u8 ends[(EDITLINES + 3) / 4]; // LE_* of line k at bits 2 * (k % 4)
};
static_assert(FILETAIL_AT >= EDITLINES * LINESZ + 1, "the tail lies after the lines");

// How a line ended in its file. LE_ADDED: it had no end of its own (a line
// the file did not have, or a piece of a longer line); LE_NONE: the file
// ended inside it, after its text, without a line end.
enum : u8 { LE_ADDED = 0, LE_LF = 1, LE_CRLF = 2, LE_NONE = 3 };
u8 pn_lineend(const FILETAIL *tail, int line);
void pn_setend(FILETAIL *tail, int line, u8 end);

// A section's own array over its data: one visible cell at the top left,
// the rest of the data beyond it until a layout says otherwise.
ARR *pn_sectarr(char *data, s16 extraRows, s16 extraCols, s16 stride);
// The array over a block of line elements, and a section field given that
// block as its data.
ARR *pn_linearr(char *block, int lines);
void pn_linefld(FLD *field, char *block, int lines);
