// Members that are named but missing. The program takes a missing member
// quietly: a panel or help panel becomes "Error 13: NAME.UIA", a message
// "Error 13: NAME.MSG", an include line is dropped. Besides the members
// the panels name, the program shows some of its own: the messages of the
// panel errors, the one of a failed command, the default help panel.
#include <cctype>

#include "core/modes.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tools/checkrun.h"

namespace pan {
namespace {

// The panel errors the parser reports (panel/parse.h), whose messages
// MKPANERR shows.
const s16 kReported[] = {5, 6, 7, 8, 9, 10, 11, 12, 15};

// Takes its argument by value, so the caller's string stays as it was. The cast to unsigned char
// matters because toupper is undefined for negative values, which is what code-page characters
// above 127 are where char is signed.
std::string upper(std::string s) {
    for (char &c : s)
        c = (char)std::toupper((unsigned char)c);
    return s;
}

// find_source gives an index into run.lib, and 0 is a valid one, so a member is absent only when
// the result is negative. The name must carry its extension.
bool has(const CheckRun &run, const std::string &name) {
    return find_source(run.lib, name) >= 0;
}

// A member that a panel names and the library lacks.
void missing(CheckRun &run, const Place &at, const std::string &member,
             const std::string &then) {
    // 'then' is the consequence the reader of the finding sees after the semicolon, so callers
    // pass a clause without a capital or a full stop.
    std::string text = "the library has no " + quote(member) + "; " + then;
    // The hint needs both tests: with 'help.UIA' written and HELP.UIA in the library it is added,
    // but a name already in upper case would only be offered itself.
    if (upper(member) != member && has(run, upper(member)))
        text += " (member names are upper case: " + quote(upper(member)) + ")";
    run.note(at, false, text, "NOMEMBER");
}

// Looks up the members named by the actions of the rules. Each rule keeps the index of the word it
// came from, and that word's place is where the finding goes.
void ruleRefs(CheckRun &run, const PanelSeen &seen) {
    for (const RuleMade &r : seen.rules) {
        // A negative word index would read outside seen.words, and a rule without text names
        // nothing. Conditions are left out because their codes are RC_ values, which must not be
        // compared with the RA_ cases below.
        if (r.word < 0 || !r.hasText || (r.flags & RF_COND))
            continue;
        const Place &at = seen.words[(size_t)r.word].place;
        switch (r.code) {
        case RA_PANEL:
            if (!has(run, r.text + ".UIA"))
                missing(run, at, r.text + ".UIA",
                        "the program shows 'Error 13: " + r.text + ".UIA' in its place");
            break;
        case RA_WINDOW:
        case RA_POPUP: {
            // The action's text is split by the program's own tokenizer, so the name checked is
            // the one the action would open: after row 5, column 10, height 8 and width 40, the
            // word HELP leads to a lookup of HELP.UIA.
            WindowPlace wp = window_place(r.text);
            if (wp.panel.empty())
                run.note(at, false, quote(r.text) + " names no panel after its "
                         "row, column, height and width", "NOMEMBER");
            else if (!has(run, wp.panel + ".UIA"))
                missing(run, at, wp.panel + ".UIA",
                        "the window shows 'Error 13: " + wp.panel + ".UIA'");
            break;
        }
        case RA_INFOMSG:
        case RA_WARNMSG:
        case RA_ACTMSG:
            // Nine characters or more are the message itself (POPUPMSG).
            if (r.text.size() >= 9) {
                // Length decides first: 'FILE SAVED' has 10 characters and is only measured, while
                // 'SAVED OK' has 8 and is looked up as a member. A text of exactly MSGWIDTH
                // characters still fits. This is the one finding here raised as an error.
                if (r.text.size() > MSGWIDTH)
                    run.note(at, true, "the message text is " +
                             std::to_string(r.text.size()) + " characters wide; a "
                             "message line holds at most " + std::to_string(MSGWIDTH) +
                             ", and the pop-up cuts off the rest",
                             "LONGMSG");
            } else if (!has(run, upper(r.text) + ".MSG")) {
                // The name is put in upper case before the lookup, so 'msg1' finds MSG1.MSG, and
                // the case hint in missing() does not arise for messages.
                std::string then = "the pop-up shows 'Error 13: " + upper(r.text) + ".MSG'";
                // Blanks or a dot: a text meant to be shown, too short to be one.
                if (r.text.find_first_of(" .,;:?") != std::string::npos)
                    then += "; a text of 8 characters or fewer is read as a "
                            "member name, so write a message text of 9 or more, "
                            "or a member";
                missing(run, at, upper(r.text) + ".MSG", then);
            }
            break;
        default:
            break;
        }
    }
}

// Finds help panels from the words alone: an option name has stop '=' and its value is the next
// word, with stop '/'. The bound is written i + 1 < size because size - 1 would wrap around for a
// panel with no words.
void helpRefs(CheckRun &run, const PanelSeen &seen) {
    const std::vector<Word> &w = seen.words;
    for (size_t i = 0; i + 1 < w.size(); i++) {
        // Only the first two characters count, as in check_options, so a longer spelling such as
        // '/HELP' is treated as /H too.
        if (w[i].stop != '=' || w[i].text.size() < 2 || w[i].text.compare(0, 2, "/H") != 0)
            continue;
        // An /H without a value names nothing to look up; check_options reports it.
        if (w[i + 1].stop != '/' || w[i + 1].text.empty())
            continue;
        // The help panel is looked for by the name as written.
        const std::string &name = w[i + 1].text;
        if (!has(run, name + ".UIA"))
            missing(run, w[i + 1].place, name + ".UIA",
                    "F1 there shows 'Error 13: " + name + ".UIA' in the help window");
    }
}

// 'found' tells the two failures apart: -1 for a member that is not there, -2 for one still being
// read further up. Other values need no finding.
void includeRefs(CheckRun &run, const PanelSeen &seen) {
    for (const IncludeMet &m : seen.includes) {
        if (m.found == -1)
            run.note(m.place, false, "the library has no " + quote(m.name) +
                     " to include; the line is dropped", "NOMEMBER");
        else if (m.found == -2)
            run.note(m.place, false, quote(m.name) + " is being read already: it "
                     "would include itself through this line, which is dropped",
                     "INCLUDE");
    }
}

} // namespace

// Goes over run.panels first, so check_panels must have filled it; with an empty list only the
// program's own members are looked for.
void check_refs(CheckRun &run) {
    for (const PanelSeen &seen : run.panels) {
        ruleRefs(run, seen);
        helpRefs(run, seen);
        includeRefs(run, seen);
    }

    struct Own {
        std::string member, when;
    };
    // These members depend on the mode, and no panel names them. They therefore have no place in a
    // member, and a missing one is reported against run.where as a warning.
    std::vector<Own> own;
    for (s16 code : kReported)
        own.push_back({std::string(PANERRID[code]) + ".MSG",
                       std::string("the program shows it for a panel error ") +
                           PANERRID[code]});
    own.push_back({"SYSERR.MSG", "the program shows it when a ':SYSTEM' command fails"});
    if (run.mode & MF_MFI)
        own.push_back({std::string(MFIHELP) + ".UIA",
                       "F1 shows it where a field has no help panel of its own"});
    else
        own.push_back({std::string(DEFHELP) + ".UIA",
                       "F1 shows it where a field has no help panel of its own"});
    if (run.mode & MF_ERREDIT)
        own.push_back({"PDFHELP.UIA", "the error editor's help panel"});
    for (const Own &o : own)
        if (!has(run, o.member))
            run.report->warning(run.where, "the library has no " + quote(o.member) +
                                "; " + o.when + ", as 'Error 13: " + o.member + "'",
                                "NOMEMBER");
}

void check_start(CheckRun &run) {
    // Kept as an index because 0 is a valid position; it also gives the file for the error about
    // an empty START.UIA.
    int start = find_source(run.lib, "START.UIA");
    if (start < 0)
        run.report->error(run.where, "the library has no 'START.UIA', the panel "
                          "the program opens first", "NOSTART");
    else if (RDPANEL("START.UIA", nullptr) == 0)
        run.report->error(run.lib[(size_t)start].file, "START.UIA holds no panel "
                          "text; the program opens it first and shows 'Error 13: "
                          "START.UIA'", "NOSTART");
    for (const Source &s : run.lib) {
        // The size test keeps size() - 4 from wrapping around for short names, and it leaves out a
        // member called just '.UIA'.
        bool panel = s.name.size() > 4 && s.name.compare(s.name.size() - 4, 4, ".UIA") == 0;
        // START.UIA is skipped because the code above has already reported it as an error.
        if (panel && s.name != "START.UIA" && RDPANEL(s.name.c_str(), nullptr) == 0)
            run.report->warning(s.file, "holds no panel text; the program shows "
                                "'Error 13: " + s.name + "' in its place", "EMPTY");
    }
}

} // namespace pan
