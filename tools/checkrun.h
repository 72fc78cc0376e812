// One run of rerizud-pan check: the members (with the lines a panel error
// was found on taken out, so that the rest can be checked too), what was
// seen of each panel, and the steps that add findings.
#pragma once

#include <string>
#include <vector>

#include "tools/lint.h"
#include "tools/watch.h"

namespace pan {

// What building one panel showed.
struct PanelSeen {
    std::string name;        // "START"
    int member = -1;
    bool built = false;      // built without error, once faulty lines were out
    bool faulty = false;     // lines were taken out to build it
    std::vector<Word> words;
    std::vector<IncludeMet> includes;
    std::vector<RuleMade> rules;
};

struct CheckRun {
    std::string where;              // the folder or library as given
    std::vector<Source> lib;
    unsigned mode = 0;
    bool filesGiven = false;
    std::string filesDir;           // as given, for the messages
    std::vector<std::string> hidden; // message members kept out of reach
    std::vector<PanelSeen> panels;
    Report *report = nullptr;

    // A finding at a place of a member (the member's file when the place
    // has no line).
    void note(const Place &at, bool error, const std::string &text,
              const std::string &id);
    const PanelSeen *panel(const std::string &name) const;
};

// Sets up the program's library over run.lib, with the message members
// of run.hidden out of reach.
void install_checked(CheckRun &run);
// Removes every window.
void close_windows();

// The steps of a check, in the order they run.
void find_wide_messages(CheckRun &run); // those kept out of reach
void check_start(CheckRun &run);     // START, and panels with no text
void check_tabs(CheckRun &run);       // tabs, which a text shows as a glyph
void check_panels(CheckRun &run);     // panel errors, found and taken out
void check_words(CheckRun &run, const PanelSeen &seen);  // silent misreadings
void check_options(CheckRun &run, const PanelSeen &seen); // while the panel lives
void check_numbers(CheckRun &run, const PanelSeen &seen); // field numbers, in rules too
void check_refs(CheckRun &run);       // members named but missing
void check_fit(CheckRun &run);        // windows, and what fits in them
void check_messages(CheckRun &run);   // message members as a pop-up shows them

// 'word' in UTF-8, quoted, for a message.
std::string quote(const std::string &word);
// The closest of the names to word (case aside, at most two edits), or "".
std::string closest(const std::string &word, const std::vector<std::string> &names);
// The key names of the program's table that can be typed.
const std::vector<std::string> &key_names();
// Row, column, height, width and panel of a :WINDOW or :POPUP text, read
// as the action reads it.
struct WindowPlace {
    s16 row = 0, col = 0, height = 0, width = 0;
    std::string panel, title;
};
WindowPlace window_place(const std::string &text);
// Whether the key ends a dialog step, so that rules and accelerators can
// see it.
bool exit_key(u16 code);
// Lines of a member, for places at its end.
unsigned line_count(const std::string &data);

} // namespace pan
