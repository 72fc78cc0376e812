// The choice numbering pass, run once a panel text is parsed: groups the
// panel's choices (group 1: the single choices and the lone multiple
// choices; 2, 3, ...: each run of multiple choices sharing a selection
// word), writes their numbers into the prefixes MKPANEL left in front of
// their texts, gives every member the width of the widest choice and, in
// the MFI presentation, adds the selection entry field after each group.
#include <cassert>
#include <cstring>

#include "core/modes.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "parse.h"

enum { MAXGROUPS = 10 }; // entries 1 .. 9 are used

struct GROUP {
    s16 count;
    FLD *first;
    FLD *last;
};

static void addto(GROUP *g, FLD *f) {
    if (g->first == nullptr)
        g->first = f;
    g->last = f;
    g->count++;
}

// A multiple choice that the next field continues with the same word.
static bool runstart(const FLD *f) {
    return f->type == FK_MCHOICE && f->next != nullptr && f->next->type == FK_MCHOICE &&
           f->next->link == f->link;
}

// Characters a member loses from its 6-character prefix.
static int cutfor(s16 type, s16 count) {
    if (type == FK_MCHOICE)
        return 5;
    if (modeFlags & MF_MFI)
        return count < 10 ? 1 : 0;
    return count < 10 ? 2 : 5;
}

static void number(FLD *f, s16 k, s16 count) {
    assert(std::strlen(f->text) >= 6);
    int cut = cutfor(f->type, count);
    const bool shown = f->type != FK_MCHOICE && ((modeFlags & MF_MFI) || count < 10);
    if (shown) {
        f->text[2] = k >= 10 ? (char)('0' + (k / 10) % 10) : ' ';
        f->text[3] = (char)('0' + k % 10);
    }
    std::memmove(f->text, f->text + cut, std::strlen(f->text + cut) + 1);
    if (shown && !(modeFlags & MF_MFI))
        f->numberChar = (unsigned char)f->text[1];
    if (f->mnemPos != 0)
        f->mnemPos = (s16)(f->mnemPos - cut);
}

// The MFI presentation's entry field for typing a choice's number, placed
// directly after the group's last member.
static void selentry(const GROUP *g) {
    FLD *last = g->last;
    const char *text = last->type == FK_MCHOICERUN ? "1" : (g->count > 9 ? "  " : " ");
    FLD *e = MKDMFLD(FK_ENTRY, text);
    e->fieldNo = FN_SELENTRY;
    e->width = g->count > 9 ? 3 : 2;
    if (e->prev == last)
        return;
    e->prev->next = nullptr; // off the tail, in after the member
    e->next = last->next;
    e->prev = last;
    last->next->prev = e;
    last->next = e;
}

void pn_number(s16 widest) {
    DMF *dmf = currentWindow->dmfStack;
    GROUP groups[MAXGROUPS] = {};
    int used = 1;

    for (FLD *f = dmf->fields; f != nullptr; f = f->next) {
        if (f->type == FK_BCHOICE && f->aux == nullptr)
            f->width = widest;
        if (f->type == FK_MCHOICE && runstart(f) && used + 1 < MAXGROUPS) {
            GROUP *g = &groups[++used];
            s16 *word = f->link;
            for (;;) {
                f->type = FK_MCHOICERUN;
                if (modeFlags & MF_MFI)
                    f->flags |= FF_GROUPHEAD;
                addto(g, f);
                if (f->next == nullptr || f->next->type != FK_MCHOICE || f->next->link != word)
                    break;
                f = f->next;
            }
        } else if (core_isprefixed(f->type)) {
            addto(&groups[1], f);
        }
    }
    if (groups[1].first != nullptr) {
        if (modeFlags & MF_MFI)
            groups[1].first->flags |= FF_GROUPHEAD;
        widest = (s16)(widest - cutfor(groups[1].first->type, groups[1].count));
    }

    // Members in text order; a run is a stretch of FK_MCHOICERUN fields with one
    // selection word, numbered in the order the runs were found.
    s16 k1 = 0, kRun = 0;
    int run = 1;
    s16 longest = 0;
    for (FLD *f = dmf->fields; f != nullptr; f = f->next) {
        if (core_isprefixed(f->type)) {
            number(f, ++k1, groups[1].count);
        } else if (f->type == FK_MCHOICERUN) {
            if (f->prev == nullptr || f->prev->type != FK_MCHOICERUN || f->prev->link != f->link) {
                run++;
                kRun = 0;
            }
            number(f, ++kRun, groups[run].count);
        } else {
            continue;
        }
        // The blank appended after the text may go; the text itself not.
        s16 n = (s16)std::strlen(f->text);
        if (n > 0 && f->text[n - 1] == ' ')
            n--;
        if (n > longest)
            longest = n;
    }
    // What the first member lost can be more than another member lost (a
    // lone multiple choice, 5, before single choices, 2): no text is cut.
    if (widest < longest)
        widest = longest;
    for (FLD *f = dmf->fields; f != nullptr; f = f->next)
        if (core_isgroupmember(f->type))
            f->width = widest;

    if (modeFlags & MF_MFI)
        for (int i = 1; i <= used; i++)
            if (groups[i].last != nullptr &&
                (groups[i].last->type == FK_SCHOICE || groups[i].last->type == FK_MCHOICERUN))
                selentry(&groups[i]);
}
