// The release of one panel and its viewports, shared by RMWINDOW and
// RMDMFLOW so that both follow the same ownership rules: display fields
// and layout arrays belong to the viewport, section arrays to their logical
// field, and the default help names are shared texts that nobody owns.
#include <cassert>
#include <cstring>

#include "core/dmstate.h"
#include "core/memory.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "prlocal.h"

WINDOW *procWindow;
DMF *procPanel;

void pr_rmpanel(DMF *dmf, VPB *viewports, s16 routine, const RMCODES *c) {
    assert(dmf == nullptr || std::memcmp(dmf->eye, "DMF", 4) == 0);

    // The arrays of the viewport list are walked here, before the section
    // arrays among them are released with their fields.
    for (VPB *v = viewports; v != nullptr; v = v->next) {
        assert(std::memcmp(v->eye, "VPB", 4) == 0);
        RMFIELDS(v);
        ly_rmarrays(v, dmf);
    }

    if (dmf != nullptr) {
        if (dmf->name != nullptr)
            SYSFREE(dmf->name, routine, c->name);
        dmf->name = nullptr;
        FLD *f = dmf->fields;
        while (f != nullptr) {
            FLD *next = f->next;
            assert(std::memcmp(f->eye, "FLD", 4) == 0);
            if (rowLabels != nullptr && f->text == rowLabels)
                rowLabels = nullptr;
            core_fieldgoing(f);
            if (f->text != nullptr)
                SYSFREE(f->text, routine, c->text);
            if (pn_ownsarray(f))
                SYSFREE(f->aux, routine, c->array);
            if (f->help != nullptr && f->help != DEFHELP && f->help != MFIHELP)
                SYSFREE(f->help, routine, c->help);
            SYSFREE(f, routine, c->field);
            f = next;
        }
        dmf->fields = nullptr;
        DMP *r = dmf->rules;
        while (r != nullptr) {
            DMP *next = r->next;
            if (r->text != nullptr)
                SYSFREE(r->text, routine, c->ruleText);
            SYSFREE(r, routine, c->rule);
            r = next;
        }
        dmf->rules = nullptr;
    }

    VPB *v = viewports;
    while (v != nullptr) {
        VPB *next = v->next;
        core_viewportgoing(v);
        SYSFREE(v, routine, c->viewport);
        v = next;
    }

    if (dmf != nullptr) {
        if (dmf == procPanel)
            procPanel = nullptr;
        SYSFREE(dmf, routine, c->dmf);
    }
}
