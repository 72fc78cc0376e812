// Panel errors: every panel is built with the program's own parser, in the
// main window, as the program builds it. The parser stops at the first
// error; the line the error lies on is then taken out (made a comment line,
// which the reader drops) and the panel built again, until it builds or
// the error is one no line can be blamed for. So each error of a panel is
// found, each on its own line.
#include <fcntl.h>
#include <unistd.h>

#include "core/event.h"
#include "core/windows.h"
#include "panel/panel.h"
#include "startup/startup.h"
#include "tools/checkrun.h"

namespace pan {
namespace {

// The tags of each part of a panel, for the suggestion after an unknown one.
const std::vector<std::string> kBodyTags = {
    ":ENDPANEL", ":PANELTITLE", ":PANELID", ":INSTRUCT", ":HEADING", ":TEXT",
    ":PROMPT", ":ENTRY", ":FORMSENTRY", ":SCHOICE", ":INACSCHOICE",
    ":MCHOICE1", ":MCHOICE2", ":MCHOICE3", ":MCHOICE4", ":MCHOICE5",
    ":MCHOICE6", ":MCHOICE7", ":MCHOICE8", ":MCHOICE9", ":INACMCHOICE",
    ":BCHOICE", ":ROWSLI", ":COLSLI", ":SCRLSELFLD", ":CONSTANTTEXT",
    ":TEXTEDIT", ":FILEEDIT", ":SPREADSHEET", ":ACTIONBAR", ":COMMON",
    ":DLCOMMON", ":PROCESS",
};
const std::vector<std::string> kBarTags = {
    ":ENDACTIONBAR", ":ACTION", ":SCHOICE", ":MCHOICE1", ":MCHOICE2",
    ":MCHOICE3", ":MCHOICE4", ":MCHOICE5", ":MCHOICE6", ":MCHOICE7",
    ":MCHOICE8", ":MCHOICE9", ":BCHOICE", ":BLANKLINE",
};
const std::vector<std::string> kCommonTags = {":ENDCOMMON", ":ACTION", ":LONGACTION"};
const std::vector<std::string> kRuleTags = {
    ":ENDPANEL", ":IFKEY", ":IFNOTKEY", ":IFSELECT", ":IFNOTSELECT", ":IFDATA",
    ":IFNOTDATA", ":IFCURSOR", ":IFNOTCURSOR", ":ELSE", ":AND", ":PANEL",
    ":REPLACEPANEL", ":WINDOW", ":POPUP", ":INFOMSG", ":WARNMSG", ":ACTMSG",
    ":QUIT", ":CANCEL", ":RETURN", ":ENDWINDOW", ":ENDPROGRAM", ":FILESAVE",
    ":SYSTEM", ":TRACE",
};

enum Part { P_BODY, P_BAR, P_COMMON, P_RULES, P_LIST, P_TEXT };

struct Within {
    Part part = P_BODY;
    int opener = -1;        // the word that opened it
    int choices = 0;        // choices of a list so far
    bool action = false;    // an :ACTION of the action bar so far
};

// The part of the panel the words before upto leave the parser in.
Within within(const std::vector<Word> &words, size_t upto) {
    Within in;
    for (size_t i = 0; i < upto; i++) {
        const Word &w = words[i];
        if (w.stop != 0)
            continue;
        const std::string &t = w.text;
        Within open;
        open.opener = (int)i;
        switch (in.part) {
        case P_BODY:
            if (t == ":ACTIONBAR")
                open.part = P_BAR, in = open;
            else if (t == ":COMMON" || t == ":DLCOMMON")
                open.part = P_COMMON, in = open;
            else if (t == ":PROCESS")
                open.part = P_RULES, in = open;
            else if (t == ":SCRLSELFLD")
                open.part = P_LIST, in = open;
            else if (t == ":CONSTANTTEXT" || t == ":TEXTEDIT")
                open.part = P_TEXT, in = open;
            break;
        case P_BAR:
            if (t == ":ENDACTIONBAR")
                in = Within{};
            else if (t == ":ACTION")
                in.action = true;
            break;
        case P_COMMON:
            if (t == ":ENDCOMMON")
                in = Within{};
            break;
        case P_RULES:
            if (t == ":ENDPANEL")
                in = Within{};
            break;
        case P_LIST:
            if (t == ":SCHOICE" || t == ":INACCHOICE" || t == ":BCHOICE")
                in.choices++;
            else
                in = Within{};
            break;
        case P_TEXT:
            if (t == ":ENDTEXT")
                in = Within{};
            break;
        }
    }
    return in;
}

std::string didYouMean(const std::string &word, const std::vector<std::string> &names) {
    std::string best = closest(word, names);
    return best.empty() ? "" : " (did you mean " + quote(best) + "?)";
}

// What a line holds after the word at its place, up to the options.
std::string textAfter(const Word &w) {
    std::string rest = watch::lineFrom(w.place);
    rest = rest.size() > w.text.size() ? rest.substr(w.text.size()) : "";
    rest = rest.substr(0, rest.find('/'));
    size_t a = rest.find_first_not_of(" \t");
    return a == std::string::npos ? "" : rest.substr(a);
}

// A panel error placed and told: where, what, and the line to take out
// so that the rest can be checked (none when no line can be blamed).
struct Told {
    Place at;
    bool error = true;
    std::string text;
    Place drop;
    std::string standIn;    // a :FILEEDIT file to make empty, in place of a drop
    Place section;          // the opener of a section left without its end tag
};

bool isIn(const std::vector<std::string> &tags, const std::string &word) {
    for (const std::string &t : tags)
        if (t == word)
            return true;
    return false;
}

// A tag of the body or the rules met inside the action bar or the
// function-key area: the section above it lacks its end tag.
bool unended(Told &t, const Word &e, const Word *opener, const char *end) {
    if (opener == nullptr || !(isIn(kBodyTags, e.text) || isIn(kRuleTags, e.text)))
        return false;
    t.section = opener->place;
    t.at = opener->place;
    t.text = quote(opener->text) + " has no " + quote(end) + ": " + quote(e.text) +
             " on line " + std::to_string(e.place.line) + " and every line after "
             "it are read as part of it; end the section with " + quote(end);
    return true;
}

// The last tag word read at or before word i: the one a faulty argument
// belongs to.
int tagBefore(const std::vector<Word> &words, int i) {
    for (int k = i; k >= 0; k--)
        if (words[(size_t)k].stop == 0 && !words[(size_t)k].text.empty() &&
            words[(size_t)k].text[0] == ':')
            return k;
    return -1;
}

Told tell(const CheckRun &run, s16 code, const std::vector<Word> &words) {
    Told t;
    if (words.empty()) {
        t.text = "the panel cannot be built";
        return t;
    }
    const int last = (int)words.size() - 1;
    const Word &e = words.back();
    const Within in = within(words, words.size() - 1);
    const Word *opener = in.opener >= 0 ? &words[(size_t)in.opener] : nullptr;
    int tagAt = tagBefore(words, last);
    const Word &tag = tagAt >= 0 ? words[(size_t)tagAt] : e;
    t.at = e.place;
    t.drop = e.place;

    switch (code) {
    case PE_BADTAG:
        if (e.atEnd && e.text.empty()) {
            t.drop = Place{};
            if (opener != nullptr && in.part == P_TEXT) {
                t.at = opener->place;
                t.text = quote(opener->text) + " has no ':ENDTEXT'; every "
                         "line after it is taken as its text";
            } else {
                t.text = "the panel text ends before its section does; end "
                         "each section with its end tag";
            }
        } else if (in.part == P_RULES && e.text == ":AND") {
            t.text = "':AND' follows no condition; it joins two conditions, "
                     "as in ':IFKEY Enter :AND :IFSELECT 2'";
        } else if (in.part == P_RULES) {
            t.text = "unknown tag " + quote(e.text) + " in the process rules" +
                     didYouMean(e.text, kRuleTags) +
                     "; rules are conditions such as ':IFKEY' and actions such "
                     "as ':PANEL', up to ':ENDPANEL'";
        } else if (in.part == P_BAR && unended(t, e, opener, ":ENDACTIONBAR")) {
        } else if (in.part == P_COMMON && unended(t, e, opener, ":ENDCOMMON")) {
        } else if (in.part == P_BAR) {
            t.text = "unknown tag " + quote(e.text) + " in the action bar" +
                     didYouMean(e.text, kBarTags) +
                     "; it holds ':ACTION' choices and their pull-down lines, "
                     "up to ':ENDACTIONBAR'";
        } else if (in.part == P_COMMON) {
            t.text = "unknown tag " + quote(e.text) + " in the function-key area" +
                     didYouMean(e.text, kCommonTags) +
                     "; it holds ':ACTION' and ':LONGACTION' up to ':ENDCOMMON'";
        } else if (in.part == P_TEXT) {
            t.text = "unknown tag " + quote(e.text) + didYouMean(e.text, kBodyTags) +
                     "; " + quote(opener->text) + " keeps at most 100 lines, and "
                     "the lines after them are read as tags";
        } else if (e.text == ":ENDSELFLD" || e.text == ":ENDTEXT" ||
                   e.text == ":ENDACTIONBAR" || e.text == ":ENDCOMMON") {
            // An end tag the body meets: its section ended before it, or
            // never began.
            t.text = quote(e.text) + " ends no section here: the section it "
                     "would end ended before it (a word the section does not "
                     "take ends it) or never began";
        } else if (isIn(kRuleTags, e.text)) {
            // Told once: each rule after it is read in the body as well.
            t.section = watch::linePlace(e.place.member, 0);
            t.text = quote(e.text) + " is a process rule, and the body holds it: "
                     "no ':PROCESS' comes before it; rules follow ':PROCESS'";
        } else {
            t.text = "unknown tag " + quote(e.text) + didYouMean(e.text, kBodyTags) +
                     "; each line of a panel starts with a tag such as ':TEXT' "
                     "or ':ENTRY'";
        }
        break;
    case PE_NOFLDNUM:
        t.at = t.drop = tag.place;
        t.text = quote(tag.text) + " has no field number; write one from 1 up "
                 "after the tag, as in " + quote(tag.text + " 1");
        break;
    case PE_NOPROMPT:
        t.at = t.drop = tag.place;
        t.text = quote(tag.text) + " has no prompt; write it between the field "
                 "number and the '[' of the initial text";
        break;
    case PE_NOLBRACK:
        t.at = t.drop = tag.place;
        t.text = quote(tag.text) + " has no '['; its initial text goes in "
                 "brackets after the prompt, as in 'Name[    ]'";
        break;
    case PE_NORBRACK:
        t.at = t.drop = tag.place;
        t.text = quote(tag.text) + " has no ']' on its line to end the initial "
                 "text";
        {
            // A ']' past the length a word may have is never reached.
            std::string line = watch::lineFrom(tag.place);
            size_t open = line.find('['), close = line.find(']', open);
            if (open != std::string::npos && close != std::string::npos)
                t.text = quote(tag.text) + " has its ']' beyond the " +
                         std::to_string(TOKBUF - 2) + " characters a word holds, "
                         "where it is not read; make the initial text shorter";
        }
        break;
    case PE_NOFLD:
        t.at = t.drop = tag.place;
        t.text = quote(tag.text) + " cannot be joined to the numbered fields "
                 "before it; give each field a number of its own";
        break;
    case PE_NOFLDDAT:
        if (in.part == P_LIST && opener != nullptr) {
            bool choice = e.text == ":SCHOICE" || e.text == ":INACCHOICE" ||
                          e.text == ":BCHOICE";
            if (choice && in.choices >= 49) {
                t.drop = Place{};
                t.text = "a ':SCRLSELFLD' list holds at most 49 choices; this "
                         "is the 50th";
            } else if (choice && textAfter(e).empty()) {
                t.text = quote(e.text) + " has no text";
            } else if (choice || e.atEnd) {
                // The list ran into the end of the panel text.
                t.at = opener->place;
                t.drop = Place{};
                t.text = "':SCRLSELFLD' has no ':ENDSELFLD'; end the list of "
                         "choices with it";
            } else {
                t.at = opener->place;
                t.drop = Place{};
                t.text = "':SCRLSELFLD' has no choices; list them with "
                         "':SCHOICE' before ':ENDSELFLD'";
            }
        } else if (in.part == P_BAR && !in.action && e.text != ":ACTION") {
            t.text = quote(e.text) + " comes before the first ':ACTION'; a "
                     "pull-down line belongs to the ':ACTION' above it";
        } else if (e.atEnd && e.text.empty()) {
            t.at = t.drop = tag.place;
            t.text = quote(tag.text) + " has nothing after it; the panel text "
                     "ends where its argument should be";
        } else {
            t.at = t.drop = tag.place;
            t.text = quote(tag.text) + " has no text; write it after the tag" +
                     std::string(tag.text == ":SCHOICE" || tag.text == ":ACTION"
                                     ? " and its number" : "");
        }
        break;
    case PE_OPENERR:
        t.at = t.drop = e.place;
        if (e.text.empty()) {
            t.at = t.drop = tag.place;
            t.text = "':FILEEDIT' names no file; write its name after the "
                     "field number";
        } else if (run.filesGiven) {
            t.text = "cannot open the ':FILEEDIT' file " + quote(e.text) + " in " +
                     run.filesDir;
        } else {
            t.error = false;
            t.text = "the ':FILEEDIT' file " + quote(e.text) + " was not looked "
                     "for; --files DIR says where such files lie, and without "
                     "it the program shows an error in place of this panel";
            t.standIn = e.text;
        }
        break;
    case PE_BADKEYNM: {
        // The name may itself look like a tag, when the line had none.
        int k = tagBefore(words, last - 1);
        const Word &tag = k >= 0 ? words[(size_t)k] : e;
        t.drop = tag.place;
        t.text = "unknown key name " + quote(e.text) + " after " + quote(tag.text) +
                 didYouMean(e.text, key_names()) +
                 "; key names are written exactly, as in 'Enter', 'F3', 'Alt+X'";
        if (e.place.line != tag.place.line)
            t.text += " (the name is read from the next line: the tag's own has none)";
        break;
    }
    default:
        t.text = "the panel cannot be built";
        break;
    }
    return t;
}

// Makes line of data a comment line, which the reader drops; the bytes
// keep their places, so no other line moves.
bool dropLine(std::string &data, unsigned line) {
    size_t start = 0;
    for (unsigned l = 1; l < line; l++) {
        start = data.find('\n', start);
        if (start == std::string::npos)
            return false;
        start++;
    }
    size_t end = data.find('\n', start);
    if (end == std::string::npos)
        end = data.size();
    if (end == start || data.compare(start, 2, ".*") == 0)
        return false;
    data[start] = '.';
    if (end - start >= 2)
        data[start + 1] = '*';
    return true;
}

// Makes the empty file name in the current folder (check's own, when no
// --files is given); false when the name is no plain file name of it or
// the file is there already.
bool standIn(const std::string &name) {
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return false;
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

enum { MOST_ERRORS = 100 };

} // namespace

void check_panels(CheckRun &run) {
    std::vector<std::string> names;
    for (const Source &s : run.lib)
        if (s.name.size() > 4 && s.name.compare(s.name.size() - 4, 4, ".UIA") == 0)
            names.push_back(s.name.substr(0, s.name.size() - 4));

    for (const std::string &name : names) {
        PanelSeen seen;
        std::vector<Place> unendedTold;
        seen.name = name;
        seen.member = find_source(run.lib, name + ".UIA");
        for (int tries = 0;; tries++) {
            install_checked(run);
            close_windows();
            WINDOW *w = st_mkmainwin();
            if (w == nullptr)
                break;
            mainWindow = topWindow = currentWindow = activeWindow = w;
            watch::reset();
            panelErrCode = 0;
            s16 rc = MKPANEL(name.c_str());
            s16 code = panelErrCode;
            if (rc == 0)
                watch::settle();
            seen.words = watch::words();
            seen.includes = watch::includes();
            seen.rules = watch::rules();
            if (rc == 0) {
                seen.built = true;
                check_words(run, seen);
                check_options(run, seen);
                if (!seen.faulty)
                    check_numbers(run, seen);
                break;
            }
            Told t = tell(run, code, seen.words);
            const char *id = code >= 0 && code < 22 ? PANERRID[code] : "?";
            Place at = t.at.member >= 0 ? t.at : watch::linePlace(seen.member, 0);
            // A section without its end tag is told once, not at each line
            // that falls into it.
            bool told = false;
            for (const Place &p : unendedTold)
                told = told || (p.member == t.section.member && p.line == t.section.line &&
                                p.col == t.section.col);
            if (t.section.member >= 0)
                unendedTold.push_back(t.section);
            if (!told)
                run.note(at, t.error, t.text, id);
            if (tries + 1 == MOST_ERRORS) {
                run.note(watch::linePlace(seen.member, 0), true,
                         "more errors than these; the rest were not looked for",
                         "ERRORS");
                break;
            }
            // Without --files the panel is built over an empty file of that
            // name, in check's own empty folder, so that the rest of its
            // line and of the panel is checked too.
            if (!t.standIn.empty() && standIn(t.standIn))
                continue;
            Place d = t.drop;
            if (d.member < 0 || d.line == 0 ||
                !dropLine(run.lib[(size_t)d.member].data, d.line))
                break;
            seen.faulty = true;
        }
        close_windows();
        run.panels.push_back(std::move(seen));
    }
}

} // namespace pan
