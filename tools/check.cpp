// rerizud-pan check: builds every panel member of a library with the
// program's own parser, headless, in a window of the main window's size,
// and reports each faulty panel; and reports message members with lines
// wider than a message pop-up shows, which would end the program.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/event.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/names.h"
#include "core/svc.h"
#include "core/windows.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/testing.h"
#include "startup/startup.h"
#include "tools/pan.h"

namespace pan {

// The lines of a message member as a pop-up shows them. What is wrong is
// appended to report.
static int check_message(int entry, std::string &report) {
    char *text = msgMember(entry);
    int faulty = 0, line = 1;
    for (const char *p = text; line <= MSGLINES; line++) {
        const char *lf = std::strchr(p, '\n');
        size_t width = lf != nullptr ? (size_t)(lf - p) : std::strlen(p);
        if (width > MSGWIDTH) {
            char note[160];
            std::snprintf(note, sizeof note,
                          "%s line %d is %zu characters wide; a message "
                          "line holds at most %d\n",
                          libName[entry], line, width, (int)MSGWIDTH);
            report += note;
            faulty = 1;
        }
        if (lf == nullptr)
            break;
        p = lf + 1;
    }
    SYSFREE(text, RN_POPUPMSG, 0);
    return faulty;
}

int check(const std::string &file, unsigned mode) {
    if (SVCTESTBIND(&svc, "", (u16)mode) != 0) {
        std::fprintf(stderr, "rerizud-pan: cannot start the window service\n");
        return 2;
    }
    modeFlags = (u16)mode;
    if (modeFlags & MF_MFI)
        cancelLabel = " F12=Cancel";
    if (modeFlags & MF_ROW8)
        rowHeight = 8;
    if (LIBOPEN(file.c_str()) != 0) {
        std::fprintf(stderr, "rerizud-pan: %s is no panel library\n",
                     file.c_str());
        return 2;
    }

    // The names first: building a panel may load others' members.
    std::vector<std::string> panels;
    for (int i = 0; i < LIBENTRIES; i++) {
        const char *name = libName[i];
        size_t n = name ? std::strlen(name) : 0;
        if (n > 4 && std::strcmp(name + n - 4, ".UIA") == 0)
            panels.emplace_back(name, n - 4);
    }

    // A message too wide to show ends the program when a panel error
    // shows it; while the panels are built such members are kept out of
    // reach, so that the error is reported and the check goes on.
    int faulty = 0;
    std::string messages;
    std::vector<std::pair<int, char *>> hidden;
    for (int i = 0; i < LIBENTRIES; i++) {
        const char *name = libName[i];
        size_t n = name ? std::strlen(name) : 0;
        if (n > 4 && std::strcmp(name + n - 4, ".MSG") == 0 &&
            check_message(i, messages)) {
            faulty++;
            hidden.emplace_back(i, libName[i]);
            libName[i] = nullptr;
        }
    }

    for (const std::string &name : panels) {
        WINDOW *w = MKMAINWIN();
        if (!w) {
            std::fprintf(stderr, "rerizud-pan: no window for %s\n", name.c_str());
            return 2;
        }
        mainWindow = topWindow = currentWindow = activeWindow = w;
        panelErrCode = 0;
        if (MKPANEL(name.c_str()) != 0) {
            s16 code = panelErrCode;
            const char *id = code >= 0 && code < 22 ? PANERRID[code] : "?";
            std::printf("%s.UIA line %u error %d %s\n", name.c_str(),
                        (unsigned)lineCounter, code, id);
            faulty++;
        }
        while (WINDOW *top = svc.TOPWIN(254, 255))
            RMWINDOW(top);
        mainWindow = nullptr;
    }
    for (const auto &[i, name] : hidden)
        libName[i] = name;
    std::fputs(messages.c_str(), stdout);
    return faulty ? 1 : 0;
}

} // namespace pan
