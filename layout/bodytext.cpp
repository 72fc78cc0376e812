// The title line and the instructions of a body layout.
#include "panel/construct.h"
#include "lylocal.h"

// Rows the fields and the list still need below the texts.
static s16 available(const BODY *b) {
    // The list counts as 4 rows whatever its length: 20 free rows with 3 fields and a list leave
    // 13.
    return (s16)(b->free - b->fieldCount - (b->list ? 4 : 0));
}

static void titleLine(BODY *b) {
    b->lastText = 0;
    s16 avail = available(b);
    if (avail <= 0)
        return;
    if (b->nInstr + b->nHead + b->fieldCount < avail)
        ly_skiprow(b);
    const s16 W = b->W, len = b->title->width;
    s16 x = (s16)(W / 2 - len / 2);
    if (x < 1)
        x = 1;
    if (len + 2 < W)
        pn_text(b->vp, b->next, (s16)(x + 2), len, FK_TITLE, b->title->text);
    else
        pn_text(b->vp, b->next, x, (s16)(W - 2), FK_TITLE, b->title->text);
    if (b->panelId != nullptr) {
        s16 idLen = b->panelId->width;
        if (idLen + 1 < x)
            pn_text(b->vp, b->next, 2, idLen, FK_PANELID, b->panelId->text);
        else if (x > 2)
            pn_text(b->vp, b->next, 2, (s16)(x - 2), FK_PANELID, b->panelId->text);
    }
    b->lastText = b->next;
    ly_skiprow(b);
}

static void instructions(BODY *b) {
    s16 avail = available(b);
    if (avail <= 0)
        return;
    if (b->nInstr + b->nHead + b->fieldCount < avail) {
        ly_skiprow(b);
        avail--;
    }
    const s16 W = b->W;
    for (FLD *f = b->dmf->fields; f != nullptr && avail > 0; f = f->next) {
        if (f->type != FK_INSTRUCT)
            continue;
        s16 width = f->width + 2 >= W ? (s16)(W - 2) : f->width;
        pn_text(b->vp, b->next, 2, width, FK_INSTRUCT, f->text);
        b->lastText = b->next;
        ly_skiprow(b);
        avail--;
    }
}

void ly_bodytext(BODY *b) {
    if (b->title != nullptr)
        titleLine(b);
    else if (b->panelId != nullptr)
        pn_text(b->vp, b->next, 2, b->panelId->width, FK_PANELID, b->panelId->text);
    if (b->nInstr > 0)
        instructions(b);
}
