// DMKEYS, editing an input field: typed characters in insert and overtype
// mode, Delete, Backspace's delete, and Erase to end of field. Every
// position is taken from the cursor and checked against the field's text.
// MFIKEYS edits with the same steps (dm_editat, dm_rightin, dm_room).
#include <cctype>
#include <cstring>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fldtext.h"
#include "core/svc.h"
#include "dialog/keys.h"
#include "layout/layout.h"
#include "service/cp437.h"
#include "service/flags.h"
#include "service/keycodes.h"
#include "dmkeys.h"

s16 dm_room(FLD *f, s16 lastCol) {
    WINDOW *w = activeWindow;
    s16 at, room;
    if (!core_fldchar(f, w->cursorRow, w->cursorCol, &at) || !core_fldtext(f, &room))
        return -1;
    s32 n = (s32)f->hiddenChars + lastCol - w->cursorCol - f->scrollOffset;
    if (n > room - 1 - at)
        n = room - 1 - at;
    return n < 0 ? 0 : (s16)n;
}

static bool emptyAt(char c) { return c == 0 || c == ' '; }

// Packed (left) and right-aligned fields move the cursor onto the text
// before it is edited.
char *dm_editat(FLD *f, s16 firstCol, s16 lastCol) {
    WINDOW *w = activeWindow;
    char *p = core_fldchar(f, w->cursorRow, w->cursorCol, nullptr);
    if (!p)
        return nullptr;
    if (f->flags & FF_LEFTPACK) {
        while (w->cursorCol > firstCol) {
            char *before = core_fldchar(f, w->cursorRow, w->cursorCol - 1, nullptr);
            if (!before || !emptyAt(*before))
                break;
            w->cursorCol--;
            p = before;
        }
    } else if (f->flags & FF_RIGHT) {
        while (w->cursorCol < lastCol && emptyAt(*p)) {
            char *after = core_fldchar(f, w->cursorRow, w->cursorCol + 1, nullptr);
            if (!after)
                break;
            w->cursorCol++;
            p = after;
        }
    }
    // NULs left of the cursor would end the text there.
    for (s16 c = firstCol; c < w->cursorCol; c++)
        if (char *q = core_fldchar(f, w->cursorRow, c, nullptr))
            if (*q == 0)
                *q = ' ';
    return p;
}

// Typing past the last column scrolls the text by a third of the width.
static void advance(DMKEY *k) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    w->cursorCol++;
    if (w->cursorCol <= k->lastCol)
        return;
    if (f->scrollOffset < f->hiddenChars) {
        s16 m = f->width / 3;
        if (m < 1)
            m = 1;
        if (m > f->hiddenChars - f->scrollOffset)
            m = f->hiddenChars - f->scrollOffset;
        f->scrollOffset += m;
        w->cursorCol -= m;
        redrawField = 1;
    } else if (f->height > 1 && w->cursorRow < k->lastRow) {
        w->cursorRow++;
        w->cursorCol = k->firstCol;
    } else {
        w->cursorCol = k->lastCol;
    }
}

// A right-aligned field fills from its right end: with the cursor on the
// last character of the text, a typed character joins the text there and
// the text moves one place left (while its first place is free), and
// Backspace takes that last character, the text moving one place right.
// Otherwise the field could only ever hold the one character typed last.
static bool rightEnd(FLD *f, char *p, char **base, s16 *room) {
    if (!(f->flags & FF_RIGHT) || f->height > 1)
        return false;
    *base = core_fldtext(f, room);
    return *base != nullptr && *room > 1 && p == *base + *room - 1 && !emptyAt(*p);
}

bool dm_rightbs(DMKEY *k) {
    WINDOW *w = activeWindow;
    char *p = core_fldchar(k->field, w->cursorRow, w->cursorCol, nullptr), *base;
    s16 room;
    if (p == nullptr || !rightEnd(k->field, p, &base, &room))
        return false;
    std::memmove(base + 1, base, (size_t)(room - 1));
    base[0] = ' ';
    ly_drawfield(w, k->field);
    return true;
}

bool dm_rightin(FLD *f, char *p, char c) {
    char *base;
    s16 room;
    if (!rightEnd(f, p, &base, &room) || !emptyAt(base[0]))
        return false;
    std::memmove(base, base + 1, (size_t)(room - 1));
    base[room - 1] = c;
    return true;
}

u16 dm_edit(DMKEY *k, u16 key, bool remove) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    u16 plain = dm_plain(key);
    bool del = remove || plain == KEY_DEL;
    bool erase = plain == KEY_ALT_F7;
    // Other extended keys carry no character: storing their low byte would
    // put a NUL into the text.
    if (key >= 0x100 && !del && !erase)
        return key;
    if (key < 0x100) {
        // Letters beyond ASCII too: a name typed upper-cased is MÜLLER.
        if (f->flags & FF_UPPER)
            key = svc_cp437_upper((u8)key);
        else if (f->flags & FF_LOWER)
            key = svc_cp437_lower((u8)key);
        if ((f->flags & FF_DIGITS) && !(key >= '0' && key <= '9')) {
            svc.BEEP();
            return key;
        }
    }
    char *p = dm_editat(f, k->firstCol, k->lastCol);
    if (!p)
        return key;
    s16 n = dm_room(f, k->lastCol);
    if (n < 0)
        return key;
    // An editor line ends at its first NUL, as it was read: what Delete
    // and Erase free stays no part of it, so a save does not write it as
    // trailing blanks. An entry field is blank-filled.
    const char freed = f->aux != nullptr && f->type != FK_SHEETCELL ? '\0' : ' ';
    if (del) {
        std::memmove(p, p + 1, n);
        p[n] = freed;
    } else if (erase) {
        std::memset(p, freed, n + 1);
    } else {
        if (dm_rightin(f, p, (char)key)) {
            ly_drawfield(w, f);
            return key;
        }
        if (svc.GETSHIFT() & SHIFT_INSERT) {
            bool room = emptyAt(p[n]) || std::memchr(p, 0, n) != nullptr;
            if (!room) {
                svc.BEEP();
                return (u8)*p;
            }
            std::memmove(p + 1, p, n);
        }
        *p = (char)key;
        advance(k);
    }
    ly_drawfield(w, f);
    return key;
}
