// MKAAB: the action bar section (":ACTIONBAR" to ":ENDACTIONBAR"). Each
// ":ACTION" becomes an action bar choice and the lines after it up to the
// next ":ACTION" its pull-down; the choices form a left-right ring, each
// pull-down an up-down ring. Also makes the bar's one-line viewport.
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

enum BARKIND { B_END, B_ACTION, B_SCHOICE, B_MCHOICE, B_BCHOICE, B_BLANK };

struct BARTAG {
    const char *tag;
    u8 kind;
    s16 word;   // element of barSel
};

static const BARTAG BARTAGS[14] = {
    {":ENDACTIONBAR", B_END, 0},  {":ACTION", B_ACTION, 0},
    {":SCHOICE", B_SCHOICE, 0},   {":MCHOICE1", B_MCHOICE, 1},
    {":MCHOICE2", B_MCHOICE, 2},  {":MCHOICE3", B_MCHOICE, 3},
    {":MCHOICE4", B_MCHOICE, 4},  {":MCHOICE5", B_MCHOICE, 5},
    {":MCHOICE6", B_MCHOICE, 6},  {":MCHOICE7", B_MCHOICE, 7},
    {":MCHOICE8", B_MCHOICE, 8},  {":MCHOICE9", B_MCHOICE, 9},
    {":BCHOICE", B_BCHOICE, 0},   {":BLANKLINE", B_BLANK, 0},
};

struct BARSTATE {
    FLD *firstAction, *prevAction;
    FLD *firstLine, *prevLine;  // of the open pull-down
    int digits;                 // single choices and buttons so far
    bool needsEntry;            // the pull-down has single choices
};

// Ends the open pull-down; in the MFI presentation one with single choices
// gets its number entry line.
static void closepull(BARSTATE *bs) {
    if (bs->needsEntry) {
        bs->needsEntry = false;
        if (modeFlags & MF_MFI) {
            FLD *e = MKDMFLD(FK_PULLSEP, " ");
            e->width = 2;
            e->fieldNo = FN_PULLENTRY;
        }
    }
}

char *MKAAB(char *pos) {
    core_trace(1, RN_MKAAB, nullptr);
    VPB *vp = MKVIEWPT(2, 1, 1, (s16)(activeWindow->width - 2), 0, 0, 0);
    vp->kind = VK_BAR;
    DMF *dmf = currentWindow->dmfStack;
    BARSTATE bs = {};
    char word[TOKBUF];
    char buf[TOKBUF];

    while (*pos != '\0') {
        pos = GETTOKEN(pos, word, 0, 1);
        if (word[0] == '\0')
            continue;
        const BARTAG *t = nullptr;
        for (const BARTAG &b : BARTAGS)
            if (std::strcmp(b.tag, word) == 0) {
                t = &b;
                break;
            }
        if (t == nullptr)
            return pn_fail(PE_BADTAG);
        if (t->kind == B_END) {
            closepull(&bs);
            core_trace(2, RN_MKAAB, nullptr);
            return pn_skipnext(pos);
        }
        if (t->kind == B_ACTION)
            closepull(&bs);

        s16 n = 0;
        if (t->kind != B_BLANK) {
            pos = GETNUM(pos, buf, &n);
            if (n == 0)
                return pn_fail(PE_NOFLDNUM);
        }
        if (t->kind != B_ACTION && t->kind != B_BLANK && bs.firstAction == nullptr)
            return pn_fail(PE_NOFLDDAT); // a pull-down line needs its action

        // the stored text: [number prefix] text, one closing blank
        char text[TOKBUF + 8];
        size_t len = 0;
        char digit = 0;
        if (t->kind == B_SCHOICE || t->kind == B_BCHOICE) {
            bs.digits++;
            // past nine the digit place stays blank: there is no key for it
            digit = bs.digits <= 9 ? (char)('0' + bs.digits) : ' ';
            if (modeFlags & MF_MFI)
                text[len++] = ' ';
            text[len++] = ' ';
            text[len++] = digit;
            text[len++] = '.';
            text[len++] = ' ';
        } else {
            text[len++] = ' ';
        }
        if (t->kind != B_BLANK) {
            pos = GETTEXT(pos, buf, '/', 0);
            size_t b = std::strlen(buf);
            while (b > 0 && buf[b - 1] == ' ')
                buf[--b] = '\0';
            if (b == 0)
                return pn_fail(PE_NOFLDDAT);
            std::memcpy(text + len, buf, b);
            len += b;
            text[len++] = ' ';
        }
        text[len] = '\0';

        const bool firstSingle = t->kind == B_SCHOICE && !bs.needsEntry;
        if (firstSingle)
            bs.needsEntry = true;
        s16 type = t->kind == B_ACTION ? FK_BARCHOICE
                 : (t->kind == B_SCHOICE || t->kind == B_BCHOICE) ? FK_PULLSCHOICE
                 : FK_PULLMCHOICE;
        FLD *f = MKDMFLD(type, text);
        f->flags |= FF_BAR;
        if (firstSingle && (modeFlags & MF_MFI))
            f->flags |= FF_GROUPHEAD;
        if (digit >= '1' && digit <= '9')
            f->numberChar = (unsigned char)digit;
        if (t->kind != B_BLANK) {
            f->link = &dmf->barSel[t->word];
            f->fieldNo = f->rightNo = f->leftNo = f->upNo = f->downNo = n;
        }

        if (t->kind == B_ACTION) {
            if (bs.firstAction == nullptr) {
                bs.firstAction = f;
            } else {
                f->rightNo = bs.firstAction->fieldNo;
                bs.firstAction->leftNo = n;
                f->leftNo = bs.prevAction->fieldNo;
                bs.prevAction->rightNo = n;
            }
            bs.prevAction = f;
            bs.firstLine = bs.prevLine = nullptr;
            bs.digits = 0;
        } else if (t->kind != B_BLANK) {
            if (bs.firstLine == nullptr) {
                bs.firstLine = f;
            } else {
                f->downNo = bs.firstLine->fieldNo;
                bs.firstLine->upNo = n;
                f->upNo = bs.prevLine->fieldNo;
                bs.prevLine->downNo = n;
            }
            bs.prevLine = f;
        }
        pos = GETOPTS(pos, f);
        pos = pn_steplf(pos);
    }
    closepull(&bs);
    core_trace(2, RN_MKAAB, nullptr);
    return pos;
}
