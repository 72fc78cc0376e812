// The scan of a body layout: what the panel's logical fields hold for the
// body viewport (title, instructions, headings, indicators, identifier,
// prompts, the list and the placeable fields).
#include "core/queries.h"
#include "lylocal.h"

FLD *ly_list(DMF *dmf) {
    for (FLD *f = dmf->fields; f != nullptr; f = f->next)
        if (f->aux != nullptr && f->type != FK_SHEETCELL)
            return f;
    return nullptr;
}

void ly_bodyscan(BODY *b) {
    for (FLD *f = b->dmf->fields; f != nullptr; f = f->next) {
        switch (f->type) {
        case FK_TITLE:
            b->title = f;
            break;
        case FK_INSTRUCT:
            b->nInstr++;
            break;
        case FK_HEADING:
            b->nHead++;
            break;
        case FK_ROWPOS:
            b->rowInd = f;
            break;
        case FK_COLPOS:
            b->colInd = f;
            break;
        case FK_PANELID:
            b->panelId = f;
            break;
        case FK_PROMPT:
            if (f->width > b->widestPrompt)
                b->widestPrompt = f->width;
            break;
        case FK_FORMSENTRY: case FK_ENTRY: case FK_SCHOICE: case FK_TEXT:
        case FK_LINE: case FK_MCHOICE: case FK_BCHOICE: case FK_MCHOICERUN:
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
