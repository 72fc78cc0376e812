// What fits: each panel is laid out by the program's own layout, SIZEXIT,
// in each window it can be shown in, and what the layout could not place
// is reported. START is shown in the main window; a :PANEL or
// :REPLACEPANEL rule shows its panel in the window of the panel the rule
// belongs to; :WINDOW and :POPUP make the window their action makes; a
// help panel is shown in the help window. Panels nothing opens are laid out
// in the main window. The windows are made by the program's own actions,
// so their form cannot drift from what a user sees.
#include <cstring>
#include <map>
#include <set>

#include "core/event.h"
#include "core/modes.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "startup/startup.h"
#include "tools/checkrun.h"

namespace pan {
namespace {

enum Opener { O_MAIN, O_WINDOW, O_POPUP, O_HELP };

// A way a window is opened: the action and its text, and the panel the
// action builds first.
struct Ctx {
    Opener kind = O_MAIN;
    std::string text;   // :WINDOW or :POPUP text; a help panel's name
    std::string first;
    Place at;           // the rule or option that opens it
};

const int SCREEN_ROWS = 25, SCREEN_COLS = 80;

bool fullScreenWindow(const WindowPlace &wp, unsigned mode) {
    bool help = wp.title.compare(0, 4, "HELP") == 0 || wp.title.compare(0, 4, "Help") == 0;
    return (mode & (MF_MFI | MF_CUA)) != 0 && !help;
}

std::string keyOf(const Ctx &c, unsigned mode) {
    switch (c.kind) {
    case O_MAIN:
        return "M";
    case O_WINDOW: {
        WindowPlace wp = window_place(c.text);
        if (fullScreenWindow(wp, mode))
            return "WF";
        return "W " + std::to_string(wp.height) + " " + std::to_string(wp.width) +
               (wp.title.compare(0, 4, "HELP") == 0 || wp.title.compare(0, 4, "Help") == 0
                    ? " help" : "");
    }
    case O_POPUP: {
        WindowPlace wp = window_place(c.text);
        return "P " + std::to_string(wp.height) + " " + std::to_string(wp.width);
    }
    case O_HELP:
        return "H " + c.text;
    }
    return "";
}

// A rule's action for the program's own routines to carry out.
struct Action {
    DMP rule{};
    std::vector<char> text;
    explicit Action(const std::string &t, u8 code) : text(t.begin(), t.end()) {
        text.push_back('\0');
        rule.code = code;
        rule.text = text.data();
    }
};

// Builds a panel into the active window and lays it out, as a :PANEL
// action does.
void build(const std::string &panel) {
    if (MKPANEL(panel.c_str()) == 0)
        SIZEXIT();
}

// Opens the window and builds panel in it: the window, or null when the
// panel could not be built there.
WINDOW *open(const Ctx &c, const std::string &panel) {
    close_windows();
    watch::reset();
    panelErrCode = 0;
    switch (c.kind) {
    case O_MAIN: {
        WINDOW *w = st_mkmainwin();
        if (w == nullptr)
            return nullptr;
        mainWindow = topWindow = currentWindow = activeWindow = w;
        build(panel);
        break;
    }
    case O_WINDOW: {
        Action a(c.text, RA_WINDOW);
        pr_actwindow(&a.rule);
        break;
    }
    case O_POPUP: {
        Action a(c.text, RA_POPUP);
        pr_actpopup(&a.rule);
        break;
    }
    case O_HELP: {
        FLD f{};
        std::vector<char> name(c.text.begin(), c.text.end());
        name.push_back('\0');
        f.help = name.data();
        MKHELP(&f);
        break;
    }
    }
    WINDOW *w = activeWindow;
    if (panel != (c.kind == O_MAIN ? panel : c.first) && w != nullptr && panelErrCode == 0) {
        watch::reset();
        build(panel);
        w = activeWindow;
    }
    if (panelErrCode != 0 || w == nullptr || w->dmfStack == nullptr ||
        w->dmfStack->name == nullptr || panel != w->dmfStack->name)
        return nullptr;
    watch::settle();
    return w;
}

std::string trimmed(const char *s) {
    std::string t = s != nullptr ? s : "";
    size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// What a field is, in the words of a finding; "" for what the check does
// not follow (pull-down lines, position lines, fields the program adds).
std::string what(const FLD *f, const FLD *prev, const std::string &tag) {
    if (f->fieldNo == FN_SELENTRY || f->fieldNo == FN_PULLENTRY)
        return "";
    switch (f->type) {
    case FK_TITLE: return "the title " + quote(trimmed(f->text));
    case FK_INSTRUCT: return "the instruction " + quote(trimmed(f->text));
    case FK_HEADING: return "the heading " + quote(trimmed(f->text));
    case FK_TEXT: return "the text " + quote(trimmed(f->text));
    case FK_PANELID: return "the panel id " + quote(trimmed(f->text));
    case FK_PROMPT: return "the prompt " + quote(trimmed(f->text));
    case FK_FORMSENTRY:
    case FK_ENTRY:
        return "entry field " + std::to_string(f->fieldNo) +
               (prev != nullptr && prev->type == FK_PROMPT ? " " + quote(trimmed(prev->text)) : "");
    case FK_SCHOICE:
    case FK_MCHOICE:
    case FK_BCHOICE: {
        // Without the number the numbering pass wrote in front.
        std::string t = trimmed(f->text);
        size_t d = t.find_first_not_of("0123456789");
        if (d != std::string::npos && d > 0 && t[d] == '.')
            t = trimmed(t.c_str() + d + 1);
        return "choice " + std::to_string(f->fieldNo) + " " + quote(t);
    }
    case FK_CELL:
        return f->aux != nullptr ? "the " + quote(tag) + " area" +
                                       (f->fieldNo != 0 ? " " + std::to_string(f->fieldNo) : "")
                                 : "";
    case FK_SHEETCELL: return "the spreadsheet " + std::to_string(f->fieldNo);
    case FK_BARCHOICE:
        // The MFI presentation leaves the help choice out: F1 is help.
        if (f->fieldNo == FN_HELP && (modeFlags & MF_MFI))
            return "";
        return "the action bar choice " + quote(trimmed(f->text));
    case FK_KEYCHOICE:
    case FK_LONGKEY:
        if (f->fieldNo == FN_CANCEL && std::strcmp(f->text, " F12=Cancel ") == 0 &&
            tag != ":ACTION")
            return ""; // the key area's own choice
        return "the function key " + quote(trimmed(f->text));
    default:
        return "";
    }
}

// Columns up to the last one that is not blank: choices are padded to the
// widest of their group.
s16 inked(const FLD *f) {
    s16 n = 0;
    for (s16 i = 0; f->text != nullptr && i < f->width && f->text[i] != '\0'; i++)
        if (f->text[i] != ' ')
            n = (s16)(i + 1);
    return n;
}

std::string windowName(const Ctx &c, const WINDOW *w) {
    std::string size = std::to_string(w->height) + " x " + std::to_string(w->width);
    switch (c.kind) {
    case O_MAIN: return "the main window (" + size + ")";
    case O_WINDOW: return "the " + size + " window of ':WINDOW \"" + c.text + "\"'";
    case O_POPUP: return "the " + size + " pop-up of ':POPUP \"" + c.text + "\"'";
    case O_HELP: return "the " + size + " help window";
    }
    return "";
}

void inspect(CheckRun &run, const Ctx &c, WINDOW *w, const PanelSeen &seen) {
    std::map<const char *, s16> shown;     // text shown, and its widest display
    std::set<const char *> arrays;         // data shown through a layout array
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        for (FLD *d = vp->fields; d != nullptr; d = d->next)
            if (d->text != nullptr && shown[d->text] < d->width)
                shown[d->text] = d->width;
        for (ARR *a = vp->arrays; a != nullptr; a = a->next)
            arrays.insert(a->data);
    }
    const std::vector<Word> &words = watch::words();
    std::string where = windowName(c, w);
    struct Note {
        Place at;
        std::string text;
    };
    std::vector<Note> notes;
    int looked = 0, missed = 0;
    const FLD *prev = nullptr;
    for (FLD *f = w->dmfStack->fields; f != nullptr; prev = f, f = f->next) {
        int k = watch::wordOf(f);
        if (k < 0 || (size_t)k >= words.size())
            continue;
        const Word &tag = words[(size_t)k];
        // A prompt is told with its entry field.
        if (f->type == FK_PROMPT && f->next != nullptr && (f->next->type == FK_FORMSENTRY || f->next->type == FK_ENTRY) &&
            watch::wordOf(f->next) == k)
            continue;
        std::string name = what(f, prev, tag.text);
        if (name.empty())
            continue;
        bool isArray = f->type == FK_SHEETCELL || (f->type == FK_CELL && f->aux != nullptr);
        bool placed = false;
        if (isArray) {
            for (VPB *vp = w->viewports; vp != nullptr && !placed; vp = vp->next)
                for (ARR *a = vp->arrays; a != nullptr && !placed; a = a->next)
                    placed = a->data == f->text && a != f->aux;
        } else {
            placed = shown.count(f->text) != 0;
        }
        bool choice = f->type == FK_SCHOICE || f->type == FK_MCHOICE || f->type == FK_BCHOICE;
        looked++;
        if (!placed) {
            missed++;
            notes.push_back({tag.place, name + " is not shown: " + where +
                                            " has no room for it" +
                                            (choice ? ", so it cannot be chosen" : "")});
        } else if (!isArray && f->type != FK_FORMSENTRY && f->type != FK_ENTRY && f->type != FK_BARCHOICE &&
                   f->type != FK_KEYCHOICE && f->type != FK_LONGKEY && shown[f->text] < inked(f)) {
            notes.push_back({tag.place, name + " is cut to " +
                                            std::to_string(shown[f->text]) + " of its " +
                                            std::to_string(inked(f)) + " columns in " + where});
        }
    }
    // A window with room for nothing at all is one finding, at its opener.
    if (looked > 0 && missed == looked && c.at.member >= 0) {
        run.note(c.at, false, "the " + std::to_string(w->height) + " x " +
                 std::to_string(w->width) + " window opened here has room for "
                 "nothing of " + quote(seen.name + ".UIA"), "NOROOM");
        return;
    }
    for (const Note &n : notes)
        run.note(n.at, false, n.text, "NOROOM");
}

// A :WINDOW or :POPUP that places its window off the screen (the program
// moves it onto the screen), or gives it no size. owner is the window the rule's panel is shown in.
void geometry(CheckRun &run, const RuleMade &r, const Place &at, const WINDOW *owner) {
    WindowPlace wp = window_place(r.text);
    bool popup = r.code == RA_POPUP;
    const char *tag = popup ? "':POPUP'" : "':WINDOW'";
    if (!popup && fullScreenWindow(wp, run.mode))
        return; // the presentation makes it full screen
    if (wp.height <= 0 || wp.width <= 0) {
        run.note(at, false, std::string(tag) + " gives its window no size (" +
                 std::to_string(wp.height) + " x " + std::to_string(wp.width) +
                 "); the program opens none and says so", "GEOMETRY");
        return;
    }
    s16 row = wp.row, col = wp.col;
    if (popup) {
        if (row == 0 && col == 0) {
            // Placed at the cursor's field: only its size can be too much.
            if (wp.height > SCREEN_ROWS || wp.width > SCREEN_COLS)
                run.note(at, false, std::string(tag) + " makes a " +
                         std::to_string(wp.height) + " x " + std::to_string(wp.width) +
                         " window, larger than the screen (25 x 80); the program makes it"
                         " as large as the screen", "OFFSCREEN");
            return;
        }
        // Its place counts from the window that owns it.
        const WINDOW *top = owner != nullptr && owner->owner != nullptr ? owner->owner : owner;
        if (top != nullptr) {
            row = (s16)(row + top->row);
            col = (s16)(col + top->col);
        }
    }
    if (row < 0 || col < 0 || row + wp.height > SCREEN_ROWS || col + wp.width > SCREEN_COLS)
        run.note(at, false, std::string(tag) + " puts its " + std::to_string(wp.height) +
                 " x " + std::to_string(wp.width) + " window at row " +
                 std::to_string(row) + ", column " + std::to_string(col) +
                 " of the screen, where part of it is off the screen (25 x 80); the"
                 " program moves it onto the screen", "OFFSCREEN");
}

struct Walk {
    CheckRun &run;
    std::set<std::string> seenPairs;
    std::set<std::string> reached;
    std::vector<std::pair<Ctx, std::string>> todo;

    void add(const Ctx &c, const std::string &panel) {
        if (run.panel(panel) == nullptr)
            return;
        if (seenPairs.insert(keyOf(c, run.mode) + "|" + panel).second)
            todo.emplace_back(c, panel);
    }

    void visit(const Ctx &c, const std::string &panel) {
        reached.insert(panel);
        const PanelSeen *seen = run.panel(panel);
        WINDOW *w = open(c, panel);
        if (w != nullptr) {
            inspect(run, c, w, *seen);
            for (const RuleMade &r : seen->rules)
                if ((r.code == RA_WINDOW || r.code == RA_POPUP) && r.hasText && r.word >= 0 &&
                    !(r.flags & RF_COND))
                    geometry(run, r, seen->words[(size_t)r.word].place, w);
        }
        close_windows();
        for (const RuleMade &r : seen->rules) {
            if (!r.hasText || (r.flags & RF_COND))
                continue;
            if (r.code == RA_PANEL) {
                add(c, r.text);
            } else if (r.word < 0) {
                continue;
            } else if (r.code == RA_WINDOW || r.code == RA_POPUP) {
                Ctx n;
                n.kind = r.code == RA_WINDOW ? O_WINDOW : O_POPUP;
                n.text = r.text;
                n.first = window_place(r.text).panel;
                n.at = seen->words[(size_t)r.word].place;
                add(n, n.first);
            }
        }
        const std::vector<Word> &wd = seen->words;
        for (size_t i = 0; i + 1 < wd.size(); i++)
            if (wd[i].stop == '=' && wd[i].text.compare(0, 2, "/H") == 0 &&
                wd[i + 1].stop == '/' && !wd[i + 1].text.empty()) {
                Ctx n;
                n.kind = O_HELP;
                n.text = n.first = wd[i + 1].text;
                n.at = wd[i + 1].place;
                add(n, n.first);
            }
    }

    void run_all() {
        while (!todo.empty()) {
            auto [c, panel] = todo.front();
            todo.erase(todo.begin());
            visit(c, panel);
        }
    }
};

} // namespace

void check_fit(CheckRun &run) {
    install_checked(run);
    Walk walk{run, {}, {}, {}};
    walk.add(Ctx{}, "START");
    Ctx help;
    help.kind = O_HELP;
    help.text = help.first = (run.mode & MF_MFI) ? MFIHELP : DEFHELP;
    walk.add(help, help.first);
    walk.run_all();
    for (const PanelSeen &p : run.panels) {
        if (!p.built || walk.reached.count(p.name))
            continue;
        walk.add(Ctx{}, p.name);
        walk.run_all();
    }
}

} // namespace pan
