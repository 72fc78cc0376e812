// The scan of a body layout: what the panel's logical fields hold for the
// body viewport (title, instructions, headings, indicators, identifier,
// prompts, the list and the placeable fields).
#include "core/queries.h"
#include "lylocal.h"

FLD *ly_list(DMF *dmf) {
    for (FLD *f = dmf->fields; f != nullptr; f = f->next)
        if (f->aux != nullptr && f->type != 68)
            return f;
    return nullptr;
}

void ly_bodyscan(BODY *b) {
    for (FLD *f = b->dmf->fields; f != nullptr; f = f->next) {
        switch (f->type) {
        case 19:
            b->title = f;
            break;
        case 21:
            b->nInstr++;
            break;
        case 25:
            b->nHead++;
            break;
        case 42:
            b->rowInd = f;
            break;
        case 43:
            b->colInd = f;
            break;
        case 12:
            b->panelId = f;
            break;
        case 26:
            if (f->width > b->widestPrompt)
                b->widestPrompt = f->width;
            break;
        case 2: case 3: case 4: case 23: case 1: case 7: case 5: case 11:
            b->fieldCount++;
            if (f->width > b->widestField)
                b->widestField = f->width;
            break;
        default:
            break;
        }
    }
    FLD *list = ly_list(b->dmf);
    if (list != nullptr) {
        b->list = list;
        b->listTotal = (s16)(list->aux->rows + list->aux->extraRows);
        b->listWidth = list->width;
        b->listStride = list->aux->stride;
        b->listKind = QFLDTYPE(list);
    }
}
