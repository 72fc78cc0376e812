// Drawing some fields of a window on their own so that they come out as a
// redraw of all its fields would leave them: the fields are drawn in the
// order DRAWFLDS draws them, and a field that lies over one drawn before
// it (the MFI selection entry over the first choice's number place) is
// drawn again after it. The spreadsheet's contents line shows the text of
// the cell it names, and a label typed there shows in that cell too: the
// cell comes along.
#include "core/queries.h"
#include "layout/layout.h"
#include "lylocal.h"

namespace {

struct Box {
    s16 row, col, height, width;
};

bool over(const Box &b, const FLD *f) {
    return f->row < b.row + b.height && b.row < f->row + f->height &&
           f->col < b.col + b.width && b.col < f->col + f->width;
}

Box around(const Box &a, const Box &b) {
    s16 top = a.row < b.row ? a.row : b.row, left = a.col < b.col ? a.col : b.col;
    s16 bottom = a.row + a.height > b.row + b.height ? (s16)(a.row + a.height)
                                                     : (s16)(b.row + b.height);
    s16 right = a.col + a.width > b.col + b.width ? (s16)(a.col + a.width)
                                                  : (s16)(b.col + b.width);
    return Box{top, left, (s16)(bottom - top), (s16)(right - left)};
}

// The contents line: the spreadsheet field laid out beside the grid.
bool contentsLine(const FLD *f) {
    return f->type == FK_SHEETCELL && f->aux != nullptr && f->link != nullptr;
}

// The grid cell a contents line names.
struct Named {
    const ARR *grid;
    s16 number;
};

bool named(const FLD *f, const Named *n, int count) {
    if (f->type >= FK_PARTS || f->fieldNo == 0)
        return false;
    for (int i = 0; i < count; i++)
        if (f->aux == n[i].grid && QFLDNUM((FLD *)f) == n[i].number)
            return true;
    return false;
}

} // namespace

void ly_drawsome(WINDOW *w, bool (*pick)(const FLD *f, const void *ctx), const void *ctx) {
    if (w == nullptr)
        return;
    // One pass in the order of DRAWFLDS. The cell a contents line names is
    // picked up on the way: the grid's viewport comes after the body's,
    // which holds the line (viewports are kept in the order they are made).
    enum { NAMED = 4, BOXES = 32 };
    Named cells[NAMED];
    int ncells = 0;
    Box drawn[BOXES];
    int nboxes = 0;
    Box all = {0, 0, 0, 0}; // around every box: most fields lie outside it
    bool many = false;      // more drawn than kept: draw every later field
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next)
        for (FLD *f = vp->fields; f != nullptr; f = f->next) {
            bool picked = pick(f, ctx);
            bool draw = picked || many || (ncells > 0 && named(f, cells, ncells));
            if (!draw && nboxes > 0 && over(all, f))
                for (int i = 0; i < nboxes && !draw; i++)
                    draw = over(drawn[i], f);
            if (!draw)
                continue;
            DRWFIELD(w, f);
            if (picked && ncells < NAMED && contentsLine(f))
                cells[ncells++] = Named{f->aux, *f->link};
            if (nboxes == BOXES) {
                many = true;
                continue;
            }
            Box b = {ly_drawn.row, ly_drawn.col, ly_drawn.height, ly_drawn.width};
            drawn[nboxes++] = b;
            all = nboxes == 1 ? b : around(all, b);
        }
}

static bool isField(const FLD *f, const void *ctx) {
    return f == ctx;
}

void ly_drawfield(WINDOW *w, FLD *f) {
    if (f == nullptr)
        return;
    ly_drawsome(w, isField, f);
}
