// What the parser reads other than the author meant, without a word: a
// panel without :ENDPANEL, an argument taken from the next line, a list
// ended by a word that is then lost, an editor area that runs to the end.
// And the options of each field, which the parser skips when it does not
// know them.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/windows.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/keycodes.h"
#include "tools/checkrun.h"

namespace pan {
namespace {

// Stop 0 marks a plain word. The same characters inside a quoted text or an option value are no
// tag.
bool tagWord(const Word &w, const char *tag) {
    return w.stop == 0 && w.text == tag;
}

// The tags that may follow one another in a ':SCRLSELFLD' list without ending it.
bool choiceTag(const std::string &t) {
    return t == ":SCHOICE" || t == ":INACCHOICE" || t == ":BCHOICE";
}

// Whether word i is read as the argument of the tag before it, on the
// tag's own line when there is one.
bool argumentWord(const std::vector<Word> &w, size_t i) {
    // Also protects the callers, which read w[i - 1] once this function has returned true.
    if (i == 0)
        return false;
    const Word &prev = w[i - 1];
    if (w[i].stop == '"')
        return true;
    if (w[i].stop == '/' && tagWord(prev, ":FILEEDIT"))
        return true;
    return w[i].stop == 0 && (tagWord(prev, ":IFKEY") || tagWord(prev, ":IFNOTKEY"));
}

} // namespace

bool exit_key(u16 code) {
    // The dialog takes these before it looks at the exit keys: F7 and F8
    // page as PgUp and PgDn, F13 steps the function-key area.
    if (code == KEY_F7 || code == KEY_F8 || code == KEY_F13)
        return false;
    // A zero ends the table, so code 0 is never an exit key.
    for (const u16 *k = EXITKEYS; *k != 0; k++)
        if (*k == code)
            return true;
    return false;
}

// Replays the parser's reading in one pass over the words. 'list' and 'text' hold the index of the
// word that opened the area, or -1; while one is open, tags such as ':PROCESS' are not taken as
// tags. What is still open or unseen at the end is reported after the loop.
void check_words(CheckRun &run, const PanelSeen &seen) {
    const std::vector<Word> &w = seen.words;
    bool ended = false, rules = false;
    int list = -1, text = -1; // the open list and editor area
    for (size_t i = 0; i < w.size(); i++) {
        // argumentWord has to be tested first, as it rules out i = 0 before w[i - 1] is read. The
        // member is compared as well as the line, since an include can put two neighbouring words
        // on equal line numbers of different members.
        if (argumentWord(w, i) && !w[i].atEnd && w[i].place.member >= 0 &&
            (w[i].place.member != w[i - 1].place.member ||
             w[i].place.line != w[i - 1].place.line))
            run.note(w[i].place, false,
                     quote(w[i - 1].text) + " takes " + quote(w[i].text) +
                         " from the next line as its argument; write the "
                         "argument on the tag's own line", "NEXTLINE");
        // From here on only plain words count; quoted texts and options neither open nor close an
        // area.
        if (w[i].stop != 0)
            continue;
        // Choice tags keep the list open, and any other plain word closes it. That word is used
        // up: a ':PROCESS' straight after the last choice ends the list and does not set 'rules',
        // so the missing section is reported too.
        if (list >= 0) {
            if (choiceTag(w[i].text))
                continue;
            if (!w[i].text.empty() && w[i].text[0] == '/' && !w[i].atEnd)
                run.note(w[i].place, false,
                         "the elements of a ':SCRLSELFLD' list take no options: " +
                             quote(w[i].text) + " ends the list and is dropped, "
                             "and what follows is read as the panel body; take "
                             "the option out", "NOENDSELFLD");
            else if (w[i].text != ":ENDSELFLD" && !w[i].atEnd)
                run.note(w[i].place, false,
                         "the list of ':SCRLSELFLD' ends at " + quote(w[i].text) +
                             ", which is then dropped; end the list with "
                             "':ENDSELFLD'", "NOENDSELFLD");
            list = -1;
            continue;
        }
        // Everything up to ':ENDTEXT' is content, so an ':ENDPANEL' among the lines does not count
        // as the end of the panel.
        if (text >= 0) {
            if (w[i].text == ":ENDTEXT")
                text = -1;
            continue;
        }
        if (w[i].text == ":ENDPANEL")
            ended = true;
        else if (w[i].text == ":PROCESS")
            rules = true;
        else if (w[i].text == ":SCRLSELFLD")
            list = (int)i;
        else if (w[i].text == ":TEXTEDIT" || w[i].text == ":CONSTANTTEXT")
            text = (int)i;
    }
    // A key that stays inside the dialog never reaches the rules.
    for (const RuleMade &r : seen.rules) {
        // Only conditions on a key matter here. The word index is checked before it is used below
        // to find the key's name and place.
        if (!(r.flags & RF_COND) || r.code != RC_KEY || r.word < 0 ||
            exit_key((u16)r.value))
            continue;
        const Word &name = w[(size_t)r.word];
        // The same key has opposite effects: a rule with ':IFKEY F7' can never fire, while
        // ':IFNOTKEY F7' is true for each key that reaches the rules.
        bool negated = (r.flags & RF_NOT) != 0;
        run.note(name.place, false,
                 quote(name.text) + " stays inside the dialog and never reaches "
                 "the rules, so " + (negated ? "':IFNOTKEY' holds for every key "
                 "that does" : "':IFKEY' never holds") + "; the rules see Enter, "
                 "Esc, function keys and Ctrl or Alt with a letter", "BADKEY");
    }
    // 'text' still holds the index of the opening tag, which gives the place. An open
    // ':CONSTANTTEXT' gets no finding.
    if (text >= 0 && w[(size_t)text].text == ":TEXTEDIT")
        run.note(w[(size_t)text].place, false,
                 "':TEXTEDIT' has no ':ENDTEXT'; its lines run to the end of the "
                 "panel", "NOENDTEXT");
    // In a faulty panel the :PROCESS or :ENDPANEL line may be one taken
    // out: the errors come first.
    if (!rules && !seen.faulty && seen.member >= 0)
        run.note(watch::linePlace(seen.member, line_count(run.lib[(size_t)seen.member].data)),
                 false,
                 "the panel has no ':PROCESS' section, so it has no rules at all: "
                 "F3, Esc and F12 beep and nothing leaves it; end it with "
                 "':PROCESS' and ':ENDPANEL', which gets the rule ':IFKEY F3 "
                 ":QUIT'", "NOPROCESS");
    // Tested apart from ':PROCESS', so a panel that lacks both gets both findings. The place is
    // the member's last line, as there is no word to point at.
    if (!ended && !seen.faulty && seen.member >= 0)
        run.note(watch::linePlace(seen.member, line_count(run.lib[(size_t)seen.member].data)),
                 false,
                 "the panel has no ':ENDPANEL'; without it the program adds "
                 "neither the F3 rule nor the function-key area a panel gets "
                 "by default", "NOENDPANEL");
}

// Compares the options as written with the fields the parser made from them, so the panel's window
// must still be open. After close_windows there is no current window and the step does nothing.
void check_options(CheckRun &run, const PanelSeen &seen) {
    WINDOW *win = currentWindow;
    if (win == nullptr || win->dmfStack == nullptr)
        return;
    // The fields in the order they were made, with the word each followed.
    std::vector<std::pair<int, FLD *>> made;
    // wordOf ties a field to the index of a word in seen.words, which lets the loop below find the
    // field an option belongs to.
    for (FLD *f = win->dmfStack->fields; f != nullptr; f = f->next)
        made.emplace_back(watch::wordOf(f), f);

    const std::vector<Word> &w = seen.words;
    for (size_t i = 0; i < w.size(); i++) {
        if (w[i].stop != '=')
            continue;
        const std::string &word = w[i].text;
        const Place &at = w[i].place;
        if (word.empty())
            continue;
        // A word in option position that lacks the slash gets one finding and no further checks.
        if (word[0] != '/') {
            run.note(at, false, quote(word) + " after the options is no option "
                     "and is skipped; an option starts with '/'", "OPTION");
            continue;
        }
        // A lone '/' gives '\0' here and ends up among the unknown options.
        char letter = word.size() > 1 ? word[1] : '\0';
        if (letter == 'D')
            continue;
        // The value is a word of its own, and only when its stop is '/'. Otherwise the next word
        // belongs to something else and the value counts as empty.
        bool hasValue = i + 1 < w.size() && w[i + 1].stop == '/';
        std::string value = hasValue ? w[i + 1].text : "";
        FLD *field = nullptr;
        // The last field made before the option wins, so the list must stay in order: with fields
        // after words 3 and 9, an option at word 7 belongs to the first and one at word 12 to the
        // second. A negative index belongs to no word and is passed over.
        for (const auto &[after, f] : made)
            if (after >= 0 && after < (int)i)
                field = f;
        switch (letter) {
        case 'M': {
            // The test for an empty value comes first, and the cast keeps isdigit defined for
            // characters above 127.
            if (value.empty() || !std::isdigit((unsigned char)value[0])) {
                run.note(at, false, quote(word) + " needs a number: the place of "
                         "the mnemonic in the text, from 1", "OPTION");
                break;
            }
            unsigned long n = std::strtoul(value.c_str(), nullptr, 10);
            // A mnemPos of 0 means the field has no mnemonic. With /M=0 that is what was asked
            // for, so only other numbers are reported, and only when a field is there to look at.
            if (n != 0 && field != nullptr && field->mnemPos == 0)
                run.note(at, false, quote(word + "=" + value) + " lies beyond the "
                         "end of the text, which then has no mnemonic", "OPTION");
            break;
        }
        case 'H':
            if (value.empty())
                run.note(at, false, quote(word) + " names no help panel", "OPTION");
            break;
        case 'T':
            // Only the first letter counts, in either case. The empty test must stay in front:
            // strchr also finds the terminating zero, so an empty value would pass as known.
            if (value.empty() || std::strchr("UuNnRr", value[0]) == nullptr)
                run.note(at, false, "unknown " + quote(word + "=" + value) +
                         "; /T takes U (upper case), N (digits only) or R "
                         "(right-aligned)", "OPTION");
            break;
        case 'K': {
            // A null field means that no field came before the option, which is handled like one
            // of the wrong type.
            if (field == nullptr || (field->type != FK_PULLSCHOICE && field->type != FK_PULLMCHOICE)) {
                run.note(at, false, quote(word) + " works only on the choices of "
                         "a pull-down; here it is skipped", "OPTION");
                break;
            }
            int found = 0;
            // 'found' and not the code says whether the name is known; the code is used only once
            // the name has been found.
            u16 code = pn_keylook(value.c_str(), &found);
            Place vat = hasValue ? w[i + 1].place : at;
            if (!found) {
                // Empty when no name lies within two edits, and the message then leaves out the
                // suggestion.
                std::string best = closest(value, key_names());
                run.note(vat, false, "unknown key name " + quote(value) + " in " +
                         quote(word) + (best.empty() ? "" : " (did you mean " +
                         quote(best) + "?)") + "; the choice gets no accelerator",
                         "BADKEY");
            } else if (code == 0x001B || code == 0x000D || code == 0x8600) {
                // Tested before exit_key, because a key that ends a dialog step would pass that
                // test and still be no use as an accelerator.
                run.note(vat, false, quote(value) + " opens, leaves or cancels the "
                         "pull-down and cannot be an accelerator; the choice gets "
                         "none", "BADKEY");
            } else if (!exit_key(code)) {
                run.note(vat, false, quote(value) + " stays inside the dialog and "
                         "never reaches an accelerator; take a key that ends a "
                         "dialog step, such as a function key or Ctrl or Alt with "
                         "a letter", "BADKEY");
            }
            break;
        }
        default:
            run.note(at, false, "unknown option " + quote(word) + "; the options "
                     "are /M=n, /H=NAME, /T=U|N|R, /K=KEY and /D", "OPTION");
            break;
        }
    }
}

void check_tabs(CheckRun &run) {
    for (size_t m = 0; m < run.lib.size(); m++) {
        const std::string &name = run.lib[m].name;
        // Members with other extensions, and names of four characters or fewer, are not looked at.
        std::string ext = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (ext != ".UIA" && ext != ".PCI" && ext != ".MFI" && ext != ".MSG")
            continue;
        const std::string &data = run.lib[m].data;
        unsigned line = 1;
        // The <= lets a last line without a newline be read, and an empty member gets one harmless
        // pass. The loop ends because start becomes size + 1 after the last line.
        for (size_t start = 0; start <= data.size(); line++) {
            size_t end = data.find('\n', start);
            if (end == std::string::npos)
                end = data.size();
            // The search may run past this line, so the position counts only when it lies before
            // 'end'; npos fails that test as well. At most one tab a line is reported, the first.
            size_t tab = data.find('\t', start);
            // Lines that begin with '.*' are comments and never shown, except in a .MSG member,
            // where they get no such exemption.
            bool comment = ext != ".MSG" && data.compare(start, 2, ".*") == 0;
            if (tab < end && !comment)
                run.note(Place{(int)m, line, (unsigned)(tab - start + 1)}, false,
                         ext == ".MSG"
                             ? "a tab character: the pop-up shows it as "
                               "'\xE2\x97\x8B'; write blanks"
                             : "a tab character: between a tag and its words it "
                               "parts them as a blank does, but in a text the "
                               "screen shows it as '\xE2\x97\x8B'; write blanks",
                         "TAB");
            start = end + 1;
        }
    }
}

} // namespace pan
