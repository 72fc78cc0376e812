// Message members, judged by the lines a pop-up shows (the pop-up's own
// reader): a line wider than a pop-up holds is cut; lines past the
// twentieth, and what follows a NUL byte, are not shown.
#include <cstring>

#include "core/library.h"
#include "core/memory.h"
#include "core/names.h"
#include "process/process.h"
#include "tools/checkrun.h"

namespace pan {
namespace {

bool isMessage(const std::string &name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".MSG") == 0;
}

// The width of each line the pop-up shows of member i.
std::vector<size_t> shownLines(int i) {
    std::vector<size_t> widths;
    char *text = pr_msgmember(i);
    for (const char *p = text;;) {
        const char *lf = std::strchr(p, '\n');
        widths.push_back(lf != nullptr ? (size_t)(lf - p) : std::strlen(p));
        if (lf == nullptr)
            break;
        p = lf + 1;
    }
    SYSFREE(text, RN_POPUPMSG, 0);
    return widths;
}

} // namespace

void find_wide_messages(CheckRun &run) {
    run.hidden.clear();
    for (size_t i = 0; i < run.lib.size() && i < (size_t)LIBENTRIES; i++) {
        if (!isMessage(run.lib[i].name))
            continue;
        std::vector<size_t> widths = shownLines((int)i);
        for (size_t k = 0; k < widths.size() && k < MSGLINES; k++)
            if (widths[k] > MSGWIDTH) {
                run.hidden.push_back(run.lib[i].name);
                break;
            }
    }
}

void check_messages(CheckRun &run) {
    install_library(run.lib);
    for (size_t i = 0; i < run.lib.size() && i < (size_t)LIBENTRIES; i++) {
        const Source &s = run.lib[i];
        if (!isMessage(s.name))
            continue;
        std::vector<size_t> widths = shownLines((int)i);
        for (size_t k = 0; k < widths.size() && k < MSGLINES; k++)
            if (widths[k] > MSGWIDTH)
                run.report->add(s.file, (unsigned)k + 1, MSGWIDTH + 1, true,
                                "the line is " + std::to_string(widths[k]) +
                                    " characters wide; a message line holds at most " +
                                    std::to_string(MSGWIDTH) +
                                    ", and the pop-up cuts off the rest",
                                "LONGMSG");
        if (widths.size() > MSGLINES)
            run.report->add(s.file, MSGLINES + 1, 1, false,
                            "a message shows at most " + std::to_string(MSGLINES) +
                                " lines; this one and those after it are not shown",
                            "MSGLINES");
        // The reader stops at an end-of-file byte and leaves out a final
        // line end.
        const std::string &d = s.data;
        size_t end = d.find('\xFF');
        size_t taken = !d.empty() && d.back() == '\n' ? d.size() - 1 : d.size();
        size_t nul = d.find('\0');
        if (nul != std::string::npos && nul + 1 < taken && (end == std::string::npos || nul < end)) {
            unsigned line = 1, col = 1;
            for (size_t k = 0; k < nul; k++) {
                if (d[k] == '\n') {
                    line++;
                    col = 1;
                } else {
                    col++;
                }
            }
            run.report->add(s.file, line, col, false,
                            "a NUL byte ends the message here; what follows is not shown",
                            "MSGEND");
        }
    }
}

} // namespace pan
