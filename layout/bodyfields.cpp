// The fields of a body layout: prompts with their leaders, entry fields,
// choices, full-width lines and text lines, one per row, each numbered one
// joined into the cursor ring when the rows run out.
#include "layout/layout.h"
#include "panel/construct.h"
#include "lylocal.h"

// The field joins the ring of the layout (numbered fields only: SETLINK
// must find what it links).
static void link(BODY *b, FLD *placed) {
    if (placed != nullptr && placed->fieldNo != 0)
        b->firstNo = SETLINK(b->win, placed->fieldNo, b->firstNo, b->free);
}

void ly_bodyfields(BODY *b) {
    const s16 W = b->W;
    s16 promptCol = (s16)(b->widestPrompt + 3);
    s16 indent = (s16)(2 + (b->nInstr ? 2 : 0) + (b->nHead ? 2 : 0));
    if (indent + promptCol + b->widestField > W && indent + promptCol > W - 10)
        promptCol = (s16)(W - 10);
    s16 fieldCol;
    if (b->widestPrompt == 0)
        fieldCol = (modeFlags & MF_MFI) ? (s16)(indent - 2) : 4;
    else
        fieldCol = (s16)(indent + promptCol);
    if (fieldCol < 1)
        fieldCol = 1; // column 0 is the frame
    const s16 room = (s16)(W - fieldCol - 2);

    if (b->fieldCount + 1 < b->free)
        ly_skiprow(b);

    if (b->nHead > 0 && b->list == nullptr) {
        for (FLD *f = b->dmf->fields; f != nullptr && b->free > 0; f = f->next) {
            if (f->type != FK_HEADING)
                continue;
            pn_text(b->vp, b->next, (s16)(indent - 2), f->width, FK_HEADING, f->text);
            ly_skiprow(b);
        }
        if (b->free > 3)
            ly_skiprow(b);
    }

    bool pending = false;
    bool anchored = false;
    s16 anchorRow = 0, anchorCol = 0;
    for (FLD *f = b->dmf->fields; f != nullptr; f = f->next) {
        // A selection entry with an anchor lies over its anchor's row: it
        // needs no row of its own, so it is placed even when the rows have
        // run out (a list that fills the body keeps its entry).
        if (f->type == FK_ENTRY && f->fieldNo == FN_SELENTRY && (f->aux != nullptr || anchored)) {
            s16 row = f->aux != nullptr ? f->row : anchorRow;
            s16 col = f->aux != nullptr ? f->col : anchorCol;
            pn_field(b->vp, f->text, row, col, 1, f->width, FK_ENTRY, f->link, f->flags,
                     f->fieldNo, f->rightNo, f->leftNo, f->upNo, f->downNo, f->help);
            pending = false;
            continue;
        }
        if (b->free <= 0)
            continue; // only anchored entries are placed now
        switch (f->type) {
        case FK_PROMPT: {
            if (pending)
                ly_skiprow(b);
            pending = true;
            if (b->free <= 0)
                break;
            s16 lead, width;
            if (f->width + 3 > promptCol) {
                width = (s16)(promptCol - 3);
                lead = 3;
            } else {
                width = f->width;
                lead = (s16)(promptCol - f->width);
            }
            pn_text(b->vp, b->next, indent, width, FK_PROMPT, f->text);
            pn_text(b->vp, b->next, (s16)(indent + width), lead, FK_LEADER, "");
            break;
        }
        // A forms entry is an entry field of its own kind: it is
        // placed and narrowed as one, or its prompt would stand alone.
        case FK_FORMSENTRY:
        case FK_ENTRY: {
            s16 row = b->next, col = (s16)(fieldCol + 1);
            s16 width = f->width, hidden = 0;
            if (width + 1 > room) {
                hidden = (s16)(width - room + 1);
                width = (s16)(room - 1);
            }
            FLD *d = pn_field(b->vp, f->text, row, col, 1, width, f->type, f->link,
                              f->flags, f->fieldNo, f->rightNo, f->leftNo,
                              f->upNo, f->downNo, f->help);
            if (d != nullptr)
                d->hiddenChars = hidden;
            pending = false;
            ly_skiprow(b);
            link(b, d);
            break;
        }
        case FK_SCHOICE: case FK_MCHOICE: case FK_BCHOICE: case FK_MCHOICERUN: {
            s16 width = f->width <= room ? f->width : (s16)(room - 1);
            FLD *d = pn_field(b->vp, f->text, b->next, fieldCol, 1, width, f->type,
                              f->link, f->flags, f->fieldNo, f->rightNo,
                              f->leftNo, f->upNo, f->downNo, f->help);
            if (d != nullptr) {
                if (!(modeFlags & MF_MFI)) {
                    d->mnemPos = f->mnemPos;
                    d->mnemChar = f->mnemChar;
                } else if (f->flags & FF_GROUPHEAD) {
                    anchored = true;
                    anchorRow = d->row;
                    anchorCol = d->col;
                }
                d->numberChar = f->numberChar;
                d->accelKey = f->accelKey;
                if (f->type == FK_MCHOICERUN && f->link != nullptr && *f->link == 0)
                    *f->link = f->fieldNo;
            }
            ly_skiprow(b);
            link(b, d);
            break;
        }
        case FK_LINE: {
            FLD *d = pn_field(b->vp, f->text, b->next, 1, 1, W, FK_LINE, f->link, 0,
                              f->fieldNo, f->rightNo, f->leftNo, f->upNo,
                              f->downNo, f->help);
            pending = false;
            ly_skiprow(b);
            link(b, d);
            break;
        }
        case FK_TEXT: {
            s16 width = f->width + indent >= W ? (s16)(W - indent - 1) : f->width;
            pn_text(b->vp, b->next, indent, width, FK_TEXT, f->text);
            pending = false;
            ly_skiprow(b);
            break;
        }
        default:
            break;
        }
    }
}
