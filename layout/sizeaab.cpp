// SIZEAAB: the action bar at the top of a panel window, wrapped over more
// rows when its choices do not fit, with the undrawn pull-down definitions
// after each choice, which MKPULLDN reads when a pull-down opens.
#include "core/fatal.h"
#include "core/modes.h"
#include "layout/layout.h"
#include "panel/construct.h"

// Places the bar's fields from left to right and opens a new row when a choice does not fit, while
// n counts down the rows still allowed. Pull-down definitions are added to the same list right
// after their choice, an order MKPULLDN depends on because it reads on from the choice's next
// field. The result is the number of rows used, which is rows minus what is left of n.
static void copyKeys(FLD *d, const FLD *f) {
    // The result of pn_field is passed in unchecked, so a field that was not made is skipped here.
    if (d == nullptr)
        return;
    d->mnemPos = f->mnemPos;
    d->mnemChar = f->mnemChar;
    d->numberChar = f->numberChar;
    d->accelKey = f->accelKey;
}

s16 SIZEAAB(WINDOW *window, DMF *dmf, s16 rows) {
    core_trace(1, RN_SIZEAAB, nullptr);
    s16 r = (window->winFlags & WF_NOTITLE) ? 1 : 2;
    s16 c = 4;
    // Columns 4 to width - 2 are width - 5 cells.
    s16 room = (s16)(window->width - 5);
    s16 n = rows;

    VPB *vp = window->viewports;
    while (vp != nullptr && vp->kind != VK_BAR)
        vp = vp->next;
    if (vp == nullptr) {
        core_trace(2, RN_SIZEAAB, nullptr);
        return 0;
    }
    vp->defRow = vp->row = r;
    vp->defHeight = vp->height = 1;
    vp->defCol = vp->col = 1;
    vp->defWidth = vp->width = (s16)(window->width - 2);

    s16 *word = &dmf->barSel[0];
    for (FLD *f = dmf->fields; f != nullptr && n > 0; f = f->next) {
        if (f->type == FK_BARCHOICE && f->fieldNo == FN_HELP) {
            if (!(modeFlags & MF_MFI)) {
                // Help ends at column width - 2, and its links all name itself, so the cursor keys
                // do not lead away from it.
                pn_field(vp, f->text, r, (s16)(window->width - 11), 1, 10, FK_BARCHOICE, word,
                         0, FN_HELP, FN_HELP, FN_HELP, FN_HELP, FN_HELP, f->help);
                room = (s16)(room - 10);
            }
        } else if (f->type == FK_BARCHOICE) {
            // The comparison is strict, so one column always stays free. At width 80 room is 75;
            // after two choices of 30 it is 15, and a third of 15 wraps.
            if (f->width < room) {
                copyKeys(pn_field(vp, f->text, r, c, 1, f->width, FK_BARCHOICE, word, f->flags,
                                  f->fieldNo, f->rightNo, f->leftNo, f->upNo,
                                  f->downNo, f->help),
                         f);
                c = (s16)(c + f->width);
                room = (s16)(room - f->width);
            } else {
                r++;
                c = 4;
                vp->defHeight = ++vp->height;
                n--;
                if (n != 0) {
                    copyKeys(pn_field(vp, f->text, r, 4, 1, f->width, FK_BARCHOICE, word,
                                      f->flags, f->fieldNo, f->rightNo, f->leftNo,
                                      f->upNo, f->downNo, f->help),
                             f);
                    c = (s16)(f->width + 4);
                    // Counts the cells from c to width - 2: a wrapped choice of 15 at width 80
                    // gives c 19 and room 60.
                    room = (s16)(window->width - c - 1);
                }
            }
        } else if (core_ispulldef(f->type)) {
            // Never drawn and never hit; only their place in the list
            // matters, so they stay inside the bar even after a wide choice.
            s16 col = c;
            if (col > vp->col + vp->width - 1)
                col = (s16)(vp->col + vp->width - 1);
            copyKeys(pn_field(vp, f->text, r, col, 1, f->width, f->type, f->link,
                              f->flags, f->fieldNo, f->rightNo, f->leftNo, f->upNo,
                              f->downNo, f->help),
                     f);
        }
    }
    if (n != 0) {
        // The loop takes off only the rows it wrapped to, so the row in use is counted here. With
        // rows 5 and one wrap, n goes from 4 to 3 and the result is 2, or 3 with the separator.
        n--;
        r++;
    }
    if ((modeFlags & (MF_ROW8 | MF_MFI)) && n != 0) {
        vp->defHeight = ++vp->height;
        pn_text(vp, r, 1, (s16)(window->width - 2), FK_SEPARATOR, "\xC4");
        n--;
    }
    core_trace(2, RN_SIZEAAB, nullptr);
    return (s16)(rows - n);
}
