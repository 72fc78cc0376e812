// The record checkers (core/check.h). Faults are told in one static text:
// the checkers run one at a time and the fatal report is their only user.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/check.h"
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"

namespace {

// Walks windows, viewports, fields, arrays and panel stacks and compares their links, sizes and
// offsets. The checks nest: a window's runs those of its viewports, which run those of their field
// lists and arrays, and the first fault text is passed back up unchanged. That text lies in one
// static buffer, so it has to be used before another fault is written. core_check goes over the
// windows first and the dialog pointers last, and hands a fault to core_fatal.
char fault[120];

// No list of the program comes near this length: a longer one loops.
const long LONGEST = 1L << 20;

// Cuts a text that is too long to 119 characters and a zero. The attribute lets the compiler check
// the arguments against the format.
__attribute__((format(printf, 1, 2))) const char *told(const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(fault, sizeof fault, format, args);
    va_end(args);
    return fault;
}

bool eye(const char *e, const char *name) {
    // Four bytes take in the closing zero of a three-letter name, so "FLDX" does not pass as
    // "FLD".
    return std::memcmp(e, name, 4) == 0;
}

WINDOW *topOfStack(void) {
    // TOPWIN is null until the service table is bound; the stack then counts as empty.
    return svc.TOPWIN ? svc.TOPWIN(254, 255) : nullptr;
}

// The cells of an array's data.
long cellsOf(const ARR *a) {
    return (long)(a->rows + a->extraRows) * (a->cols + a->extraCols);
}

bool holdsField(const FLD *list, const void *p) {
    for (const FLD *f = list; f != nullptr; f = f->next)
        if (f == p)
            return true;
    return false;
}

bool holdsInViewports(const VPB *list, const void *p, bool isField) {
    for (const VPB *v = list; v != nullptr; v = v->next) {
        if (!isField && v == p)
            return true;
        if (isField && holdsField(v->fields, p))
            return true;
    }
    return false;
}

// Compares p by address and does not read through it, so a pointer to a released block can be
// tested too.
bool live(const void *p, bool isField) {
    for (const WINDOW *w = topOfStack(); w != nullptr; w = w->below) {
        if (holdsInViewports(w->viewports, p, isField))
            return true;
        for (const DMF *d = w->dmfStack; d != nullptr; d = d->prevFlow) {
            if (isField && holdsField(d->fields, p))
                return true;
            if (holdsInViewports(d->savedViewports, p, isField))
                return true;
        }
    }
    return false;
}

struct Dead {
    const char *name = nullptr;
    const void *at = nullptr;
};

void checkOne(const void *p, bool isField, const char *name, void *ctx) {
    Dead *d = (Dead *)ctx;
    // Keeps the first dead pointer found. core_anchorgone belongs to no list, yet is a valid value
    // for an anchor.
    if (d->name != nullptr || p == &core_anchorgone)
        return;
    if (!live(p, isField)) {
        d->name = name;
        d->at = p;
    }
}

} // namespace

const char *core_checkring(const FLD *head) {
    if (head != nullptr && head->prev != nullptr)
        return told("the first field of a list has a prev");
    long n = 0;
    for (const FLD *f = head; f != nullptr; f = f->next, n++) {
        if (!eye(f->eye, "FLD"))
            return told("field %ld of a list is no FLD block", n);
        // A next that leads back into the list fails here as well, because the block it reaches
        // already has another prev, or none if it is the head.
        if (f->next != nullptr && f->next->prev != f)
            return told("field %ld (number %d) of a list is not its next's prev", n,
                        f->fieldNo);
        if (n > LONGEST)
            return told("a field list does not end");
    }
    return nullptr;
}

const char *core_checkarray(const ARR *a, const VPB *vp) {
    if (!eye(a->eye, "ARR"))
        return told("an array is no ARR block");
    if (a->rows < 0 || a->cols < 0 || a->extraRows < 0 || a->extraCols < 0 ||
        a->stride <= 0)
        return told("an array of %d+%d rows, %d+%d columns, %d bytes a cell", a->rows,
                    a->extraRows, a->cols, a->extraCols, a->stride);
    // With 10+50 rows topRow may run from 0 to 50; at 50 the last ten rows, 50 to 59, are showing.
    if (a->topRow < 0 || a->topRow > a->extraRows || a->leftCol < 0 ||
        a->leftCol > a->extraCols)
        return told("an array shows row %d, column %d of %d+%d, %d+%d", a->topRow,
                    a->leftCol, a->rows, a->extraRows, a->cols, a->extraCols);
    const long bytes = cellsOf(a) * a->stride;
    // topOffset counts to byte 1 of the first visible cell, where its text starts, so one less is
    // the start of that cell.
    const long top = (long)a->topOffset - 1;
    if (a->rows > 0 && a->cols > 0) {
        // The end of the last visible cell. With 2+0 rows, 3+1 columns and 10 bytes a cell there
        // are 80 bytes of data: topOffset 11 gives 10 + (4 + 3) * 10 = 80, which fits, while 21
        // gives 90 and is a fault.
        long lastShown = top + ((long)(a->rows - 1) * (a->cols + a->extraCols) +
                                a->cols) * a->stride;
        if (top < 0 || lastShown > bytes)
            return told("an array's top offset %u leaves its data of %ld bytes",
                        a->topOffset, bytes);
    }
    if (vp == nullptr || a->data == nullptr)
        return nullptr;
    for (const FLD *f = vp->fields; f != nullptr; f = f->next) {
        // A cell's text lies in the data and it reads from the array's top
        // offset on; other fields of the array (its indicators) have texts
        // of their own.
        uintptr_t at = (uintptr_t)f->text, base = (uintptr_t)a->data;
        // The test against base comes before the subtraction, which is unsigned and would wrap for
        // a text that lies below the data.
        if (f->aux != a || at < base || (long)(at - base) >= bytes)
            continue;
        // In the same array, the cell at byte 60 ends at 60 + 10 + 10 = 80 when top is 10, and at
        // 90, outside the data, when top is 20.
        if ((long)(at - base) + top + a->stride > bytes)
            return told("cell %d at %d,%d reads outside its array's data", f->fieldNo,
                        f->row, f->col);
    }
    return nullptr;
}

const char *core_checkviewport(const VPB *vp, const WINDOW *w) {
    if (!eye(vp->eye, "VPB"))
        return told("a viewport is no VPB block");
    if (vp->height < 0 || vp->width < 0)
        return told("a viewport of %d x %d", vp->height, vp->width);
    // One row of slack above and below for a pull-down: in a window of height 10 its viewport may
    // start at row -1 or end at 11.
    const s16 beyond = w != nullptr && (w->winFlags & WF_PULLDOWN) ? 1 : 0;
    // A viewport without height or width covers no cell, so its position is not held against the
    // window.
    if (w != nullptr && vp->height > 0 && vp->width > 0 &&
        (vp->row < -beyond || vp->col < 0 || vp->row + vp->height > w->height + beyond ||
         vp->col + vp->width > w->width))
        return told("viewport %d,%d %dx%d lies outside its window of %dx%d", vp->row,
                    vp->col, vp->height, vp->width, w->height, w->width);
    if (const char *bad = core_checkring(vp->fields))
        return bad;
    // The far edges are exclusive: at row 2 with height 3 a field may stand on rows 2 to 4. A
    // viewport of height 0 can therefore hold no field.
    for (const FLD *f = vp->fields; f != nullptr; f = f->next)
        if (f->row < vp->row || f->row >= vp->row + vp->height || f->col < vp->col ||
            f->col >= vp->col + vp->width)
            return told("field %d (kind %d) at %d,%d lies outside its viewport "
                        "%d,%d %dx%d",
                        f->fieldNo, f->type, f->row, f->col, vp->row, vp->col,
                        vp->height, vp->width);
    long n = 0;
    for (const ARR *a = vp->arrays; a != nullptr; a = a->next, n++) {
        if (n > LONGEST)
            return told("an array list does not end");
        if (const char *bad = core_checkarray(a, vp))
            return bad;
    }
    return nullptr;
}

namespace {

const char *checkViewports(const VPB *head, const WINDOW *w, bool sized) {
    if (head != nullptr && head->prev != nullptr)
        return told("the first viewport of a list has a prev");
    long n = 0;
    for (const VPB *v = head; v != nullptr; v = v->next, n++) {
        if (n > LONGEST)
            return told("a viewport list does not end");
        // Without sized the window is withheld, which drops only the test of the area against it;
        // the fields are still held against their viewport.
        if (const char *bad = core_checkviewport(v, sized ? w : nullptr))
            return bad;
        if (v->next != nullptr && v->next->prev != v)
            return told("viewport %ld of a list is not its next's prev", n);
    }
    return nullptr;
}

} // namespace

namespace {

const char *checkWindow(const WINDOW *w, bool sized) {
    if (const char *bad = checkViewports(w->viewports, w, sized))
        return bad;
    long n = 0;
    for (const DMF *d = w->dmfStack; d != nullptr; d = d->prevFlow, n++) {
        if (n > LONGEST)
            return told("a panel stack does not end");
        // The title is cut to 31 characters so that the whole message fits the buffer.
        if (!eye(d->eye, "DMF"))
            return told("a panel of window \"%.31s\" is no DMF block", w->title);
        if (const char *bad = core_checkring(d->fields))
            return bad;
        // Saved viewports are checked unsized even when the window's own are not.
        if (const char *bad = checkViewports(d->savedViewports, w, false))
            return bad;
    }
    return nullptr;
}

} // namespace

const char *core_checkwindow(const WINDOW *w) {
    return checkWindow(w, true);
}

const char *core_checkpointers(void) {
    Dead dead;
    core_eachpointer(checkOne, &dead);
    if (dead.name == nullptr)
        return nullptr;
    return told("%s points at no live block", dead.name);
}

bool core_checking(void) {
#ifdef RZ_CHECKS
    return true;
#else
    return (modeFlags & MF_GUARD) != 0;
#endif
}

void core_checkvp(u16 routine, u16 where, const VPB *vp) {
    if (!core_checking() || vp == nullptr)
        return;
    if (const char *bad = core_checkviewport(vp, nullptr))
        core_fatal(routine, ER_CORRUPT, where, 0, bad);
}

void core_check(u16 routine, u16 where) {
    if (!core_checking())
        return;
    const char *bad = nullptr;
    for (const WINDOW *w = topOfStack(); w != nullptr && bad == nullptr; w = w->below)
        bad = checkWindow(w, where == CK_LAIDOUT);
    // Runs only when the windows hold, because the search for live blocks follows the same lists
    // without a length limit and would not end on a looping one.
    if (bad == nullptr)
        bad = core_checkpointers();
    if (bad != nullptr)
        core_fatal(routine, ER_CORRUPT, where, 0, bad);
}
