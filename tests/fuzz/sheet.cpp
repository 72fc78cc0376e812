// Fuzz target of the spreadsheet's formulas: a spreadsheet panel is laid
// out, arbitrary texts and values go into its cells, and its display
// fields calculate (SSCALC) and show them while the grid scrolls; SSPARSE
// also runs alone on arbitrary 18-byte formulas over the same cells.
// Formulas refer to any cell, nest groups as deep as 18 bytes allow and
// carry numbers of any size; nothing may read past the formula or the
// cells, overflow or divide by zero.
//
// Input: byte 0 the mode (bit 0 MFI, bit 1 rows of 8 pixels, bit 2
// guarded memory), byte 1 the window's height, byte 2 the width and the
// spreadsheet's rows, then operations, each an op byte and its operands:
//   0 I I T*18   the text of cell I (0..2573) is T
//   1 I I V*4    the value of cell I is V
//   2 F D        grid field F scrolls in direction D (u, d, l, r, other)
//   3 F          grid field F calculates its cell
//   4 T*18       SSPARSE on formula T over the cells
//   5            the window is drawn again
//
// Built with -DRZ_FUZZ=ON (clang). Run with a corpus directory to fuzz, or
// with files to run each of them once:
//   fuzz_sheet -dict=tests/fuzz/sheet.dict tests/fuzz/corpus/sheet
//   fuzz_sheet tests/fuzz/corpus/sheet/*
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/records.h"
#include "core/upcalls.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "sheet/sheet.h"
#include "tests/fuzz/workdir.h"
#include "tests/support/world.h"

namespace {

std::string library;

[[noreturn]] void fail(const char *what, long a = 0, long b = 0) {
    std::fprintf(stderr, "fuzz_sheet: %s (%ld, %ld)\n", what, a, b);
    std::abort();
}

// START over an in-memory library file, as fuzz_mkpanel has it.
void setlibrary(const std::string &text) {
    library = text;
    libOffset[0] = 0;
    libLength[0] = (u16)text.size();
    libName[0] = (char *)SYSALLOC(10);
    std::memcpy(libName[0], "START.UIA", 10);
    library += '\0';
    libCount = LIBENTRIES;
    libFile = fmemopen(library.data(), library.size(), "rb");
}

// The display fields that show cells of the spreadsheet (grid), and the
// others that scroll it (its scroll bars), which SSCALC must leave alone.
void cell_fields(WINDOW *w, char *cells, std::vector<FLD *> &grid,
                 std::vector<FLD *> &others) {
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next)
        for (FLD *f = vp->fields; f != nullptr; f = f->next) {
            if (f->aux == nullptr || f->aux->data != cells)
                continue;
            if (f->text >= cells && f->text < cells + SS_BLOCK)
                grid.push_back(f);
            else
                others.push_back(f);
        }
}

s32 parse(const unsigned char *formula) {
    std::memcpy(ssWork, formula, SS_TEXT);
    ssPos = 0;
    s32 v = SSPARSE();
    if (ssPos < 0 || ssPos > SS_TEXT)
        fail("SSPARSE left its read position outside the formula", ssPos);
    return v;
}

bool entered = false;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (!entered) {
        rz_fuzz_workdir();
        entered = true;
    }
    if (size < 3)
        return 0;
    u16 mode = 0;
    if (data[0] & 1) mode |= MF_MFI;
    if (data[0] & 2) mode |= MF_ROW8;
    if (data[0] & 4) mode |= MF_GUARD;
    s16 height = (s16)(6 + data[1] % 20);
    s16 width = (s16)(20 + data[2] % 61);

    rz_world(mode);
    char panel[64];
    std::snprintf(panel, sizeof panel, ":SPREADSHEET %d\n", 1 + data[2] % 99);
    setlibrary(panel);
    s32 start = TOTALLOC;
    bool labels = rowLabels != nullptr;
    WINDOW *w = rz_window(height, width, 0, 0, "Sheet");
    if (MKPANEL("START") != 0 || w->dmfStack == nullptr || w->dmfStack->fields == nullptr)
        fail("the spreadsheet panel was not built");
    SIZEXIT();
    FLD *logical = w->dmfStack->fields;
    if (logical->type != 68)
        fail("the panel's field is no spreadsheet", logical->type);
    char *cells = logical->text;
    std::vector<FLD *> shown, others;
    cell_fields(w, cells, shown, others);
    ssCells = cells;

    const unsigned char *p = data + 3, *end = data + size;
    auto left = [&]() { return (size_t)(end - p); };
    while (p < end) {
        unsigned char op = *p++ % 6;
        if (op == 0 && left() >= 2 + SS_TEXT) {
            unsigned i = (unsigned)(p[0] | p[1] << 8) % (SS_ROWS * SS_COLS);
            std::memcpy(cells + (size_t)i * SS_CELL + 1, p + 2, SS_TEXT);
            p += 2 + SS_TEXT;
        } else if (op == 1 && left() >= 6) {
            unsigned i = (unsigned)(p[0] | p[1] << 8) % (SS_ROWS * SS_COLS);
            std::memcpy(cells + (size_t)i * SS_CELL + SS_VALUE, p + 2, 4);
            p += 6;
        } else if (op == 2 && left() >= 2) {
            if (!shown.empty())
                DOSCROLL((char)p[1], shown[p[0] % shown.size()]);
            p += 2;
        } else if (op == 3 && left() >= 1) {
            if (!shown.empty()) {
                ssCells = nullptr; // SSCALC sets it from the field
                SSCALC(shown[p[0] % shown.size()]);
                if (ssCells != cells)
                    fail("SSCALC worked on other cells");
            }
            p += 1;
        } else if (op == 4 && left() >= SS_TEXT) {
            ssCells = cells;
            parse(p);
            p += SS_TEXT;
        } else if (op == 5) {
            WINRDRAW();
        } else {
            break;
        }
    }
    for (FLD *f : shown)
        SSCALC(f);
    for (FLD *f : others) {
        ssCells = nullptr;
        SSCALC(f);
        if (ssCells != nullptr)
            fail("SSCALC calculated through a field that shows no cell", f->type);
    }
    WINRDRAW();
    rz_closeall();

    if (mode & MF_GUARD) {
        s32 expect = start;
        if (!labels && rowLabels != nullptr)
            expect += 99 * 4 + 9 + 26 * 11 + 1 + 9;
        if (TOTALLOC != expect)
            fail("blocks left behind", TOTALLOC, expect);
    }
    return 0;
}
