// What the steps of a check share: placing a finding, the library with the
// messages that would end the program kept out of reach, and the words of
// the messages.
#include <algorithm>
#include <cctype>

#include <cstring>

#include "core/event.h"
#include "core/library.h"
#include "core/memory.h"
#include "core/svc.h"
#include "core/windows.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tools/checkrun.h"
#include "tools/cp437.h"

namespace pan {

// A place whose member index is outside the library is dropped without a finding, so callers may
// pass on places that belong to no member.
void CheckRun::note(const Place &at, bool error, const std::string &text,
                    const std::string &id) {
    if (at.member < 0 || (size_t)at.member >= lib.size())
        return;
    report->add(lib[(size_t)at.member].file, at.line, at.col, error, text, id);
}

// The pointer goes into run.panels, so it holds only until that vector grows or is changed. Names
// are compared with case, and null means no such panel.
const PanelSeen *CheckRun::panel(const std::string &name) const {
    for (const PanelSeen &p : panels)
        if (p.name == name)
            return &p;
    return nullptr;
}

// install_library has to come first, since it sets up the name table that the loop then thins out.
void install_checked(CheckRun &run) {
    install_library(run.lib);
    for (int i = 0; i < LIBENTRIES; i++) {
        // Empty slots must be passed over: comparing a std::string with a null pointer is
        // undefined.
        if (libName[i] == nullptr)
            continue;
        if (std::find(run.hidden.begin(), run.hidden.end(), libName[i]) != run.hidden.end()) {
            SYSFREE(libName[i], 0, 0);
            // Without this the slot would keep a pointer to freed memory for the next walk over
            // the table.
            libName[i] = nullptr;
        }
    }
}

void close_windows() {
    // The top window is asked for again after each removal, until there is none.
    while (WINDOW *top = svc.TOPWIN(254, 255))
        RMWINDOW(top);
    // These would otherwise still point at removed windows; check_options relies on currentWindow
    // being null when no panel is open.
    mainWindow = topWindow = currentWindow = activeWindow = nullptr;
}

std::string quote(const std::string &word) {
    return "'" + cp437_to_utf8(word) + "'";
}

static std::string lower(const std::string &s) {
    std::string out = s;
    for (char &c : out)
        c = (char)std::tolower((unsigned char)c);
    return out;
}

// Edit distance with a single row: row[j] is the cost of turning the first i characters of a into
// the first j of b, and diag saves the value that row[j - 1] had before this pass overwrote it.
// Two swapped letters count as 2, so 'ecs' is 2 from 'esc'.
static size_t distance(const std::string &a, const std::string &b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); j++)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); i++) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); j++) {
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string closest(const std::string &word, const std::vector<std::string> &names) {
    std::string w = lower(word), best;
    // Starting at 3 with a strict comparison admits at most two edits, and the earlier name wins a
    // tie.
    size_t bestDist = 3;
    for (const std::string &n : names) {
        size_t d = distance(w, lower(n));
        if (d < bestDist) {
            bestDist = d;
            best = n;
        }
    }
    return best;
}

const std::vector<std::string> &key_names() {
    static std::vector<std::string> names;
    // Filled on the first call and unchanged after, so the returned reference stays good.
    if (names.empty()) {
        // Names of one code-page character (the arrows) are no help.
        for (int i = 0; KEYNAMES[i].name != nullptr; i++)
            if (std::strlen(KEYNAMES[i].name) > 1)
                names.push_back(KEYNAMES[i].name);
    }
    return names;
}

WindowPlace window_place(const std::string &text) {
    // The program's own tokenizer, unwatched: this is no panel text.
    const PANWATCH *keep = panWatch;
    panWatch = nullptr;
    // The tokenizer wants a writable, null-terminated buffer, so it gets a copy.
    std::vector<char> t(text.begin(), text.end());
    t.push_back('\0');
    char buf[TOKBUF], word[TOKBUF];
    WindowPlace wp;
    char *p = t.data();
    p = GETNUM(p, buf, &wp.row);
    p = GETNUM(p, buf, &wp.col);
    p = GETNUM(p, buf, &wp.height);
    p = GETNUM(p, buf, &wp.width);
    p = GETTOKEN(p, word, 0, 1);
    wp.panel = word;
    GETTEXT(p, buf, 0, 0);
    wp.title = buf;
    // Every way out must pass here, or the watch would stay off for the panels built later.
    panWatch = keep;
    return wp;
}

unsigned line_count(const std::string &data) {
    unsigned n = (unsigned)std::count(data.begin(), data.end(), '\n');
    if (!data.empty() && data.back() != '\n')
        n++;
    return n == 0 ? 1 : n;
}

} // namespace pan
