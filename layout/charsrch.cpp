// CHARSRCH: where a typed character takes the cursor: a member of a
// grouped choice by its number, a field of the cursor's area by mnemonic,
// number or accelerator, an accelerator anywhere in the window, or the
// next choice whose text begins with the letter.
#include <cctype>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/upcalls.h"
#include "layout/layout.h"
#include "service/keycodes.h"

static u16 lower(u16 key) {
    return key < 0x100 && std::isupper(key) ? (u16)std::tolower(key) : key;
}

static u16 upper(u16 key) {
    return key < 0x100 && std::islower(key) ? (u16)std::toupper(key) : key;
}

// Step 2: the member of the field's group whose number is the key.
static bool groupMember(u16 key, FLD *field) {
    FLD *f = field;
    while (f->prev != nullptr && f->prev->numberChar != 0 &&
           f->prev->numberChar < f->numberChar)
        f = f->prev;
    while (f != nullptr && QFLDTYPE(f) == FK_MCHOICERUN) {
        if (f->numberChar == key) {
            targetField = f;
            FLDSEL(f);
            return true;
        }
        if (f->next == nullptr || f->next->numberChar <= f->numberChar)
            break;
        f = f->next;
    }
    return false;
}

// The first character of what the field shows, past blanks and bytes of
// 128 and above.
static unsigned char firstShown(const FLD *f) {
    const char *p = f->text;
    if (p == nullptr)
        return 0;
    long avail = 0x7FFF;
    if (f->aux != nullptr) {
        p += f->aux->topOffset;
        avail = f->aux->stride - 1;
    }
    for (long i = 0; i < avail; i++) {
        unsigned char c = (unsigned char)p[i];
        if (c == 0)
            return 0;
        if (c < 128 && !std::isspace(c))
            return c;
    }
    return 0;
}

// One step of the first-letter search; at the end of the list it wraps to
// the top, going up from the cursor's field.
static FLD *step(char dir, FLD *f, FLD *start) {
    s16 before = QFLDNUM(f);
    FLD *g = GOTOFLD(dir, f);
    if (g != nullptr)
        f = g;
    if (QFLDNUM(f) != before)
        return f;
    f = start;
    for (int guard = 0; guard < 10000; guard++) {
        s16 n = QFLDNUM(f);
        g = GOTOFLD('u', f);
        if (g != nullptr)
            f = g;
        if (QFLDNUM(f) == n)
            break;
    }
    return f;
}

static void firstLetter(u16 key, FLD *field) {
    s16 k = QFLDTYPE(field);
    char dir = core_isgroupmember(k) ? 'd' : 'r';
    s16 start = QFLDNUM(field);
    FLD *f = step(dir, field, field);
    // Each pass of a list reaches the start again; the guard stops lists
    // whose numbers never come back to it.
    for (int guard = 0; guard < 10000 && QFLDNUM(f) != start; guard++) {
        unsigned char c = firstShown(f);
        if (c != 0 && upper(c) == upper(key)) {
            targetField = f;
            return;
        }
        f = step(dir, f, field);
    }
}

u16 CHARSRCH(u16 key, FLD *field) {
    core_trace(1, RN_CHARSRCH, nullptr);
    WINDOW *w = activeWindow;
    if (w == nullptr || field == nullptr) {
        core_trace(2, RN_CHARSRCH, nullptr);
        return key;
    }
    VPB *vp = QVIEWPRT(w, field->row, field->col);
    bool mnemonics = false;
    if (vp != nullptr) {
        if (QFLDTYPE(field) == FK_MCHOICERUN && field->numberChar != 0) {
            if (groupMember(key, field)) {
                core_trace(2, RN_CHARSRCH, nullptr);
                return key;
            }
        } else {
            const bool fromBar = QFLDTYPE(field) == FK_BARCHOICE;
            for (FLD *f = vp->fields; f != nullptr; f = f->next) {
                if (f->mnemPos != 0)
                    mnemonics = true;
                if (!QFLDSTOP(f))
                    continue;
                bool match = (f->mnemChar != 0 && lower(key) == (u16)f->mnemChar) ||
                             (f->numberChar != 0 && key == f->numberChar) ||
                             (f->accelKey != 0 && key == f->accelKey);
                bool bar = QFLDTYPE(f) == FK_BARCHOICE;
                if (match && ((modeFlags & MF_MFI) || !bar || fromBar)) {
                    targetField = f;
                    core_trace(2, RN_CHARSRCH, nullptr);
                    return bar ? key : (u16)KEY_ENTER;
                }
            }
        }
    }
    for (VPB *v = w->viewports; v != nullptr; v = v->next) {
        for (FLD *f = v->fields; f != nullptr; f = f->next) {
            if (f->accelKey != 0 && f->accelKey == key && QFLDSTOP(f)) {
                targetField = f;
                core_trace(2, RN_CHARSRCH, nullptr);
                return KEY_ENTER;
            }
        }
    }
    if (vp != nullptr && !mnemonics && key < 0x100 && std::isalpha(key))
        firstLetter(key, field);
    core_trace(2, RN_CHARSRCH, nullptr);
    return key;
}
