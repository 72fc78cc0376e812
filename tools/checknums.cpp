// Field numbers as the author wrote them: the parser keeps 16 bits of a
// number, so one past 32767 quietly becomes another; and a rule that
// tests a number no field of the panel has never holds (or, negated,
// always holds), without a word from the program.
#include <cstdlib>
#include <set>

#include "core/windows.h"
#include "panel/panel.h"
#include "tools/checkrun.h"

namespace pan {
namespace {

// The parts of a panel the walk in check_numbers can be in. A list or a text block is left for
// S_BODY again, as are the bar and the common area; S_RULES is never left.
enum Section { S_BODY, S_BAR, S_COMMON, S_RULES, S_LIST, S_TEXT };

// The length test keeps the ninth character readable: ':MCHOICE3' passes, a bare ':MCHOICE' or
// ':MCHOICE10' does not.
bool isChoice(const std::string &t) {
    return t == ":SCHOICE" || t == ":INACSCHOICE" || t == ":BCHOICE" ||
           t == ":INACMCHOICE" ||
           (t.size() == 9 && t.compare(0, 8, ":MCHOICE") == 0 && t[8] >= '1' &&
            t[8] <= '9');
}

bool numberedInBody(const std::string &t) {
    return isChoice(t) || t == ":ENTRY" || t == ":FORMSENTRY" ||
           t == ":SCRLSELFLD" || t == ":TEXTEDIT" || t == ":FILEEDIT" ||
           t == ":SPREADSHEET";
}

// The digits written after the tag on its own line, or "" when none.
std::string writtenNumber(const Word &tag) {
    // The line is taken from the tag's own place on, so the tag's length is the index just after
    // it.
    std::string line = watch::lineFrom(tag.place);
    size_t i = tag.text.size();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        i++;
    size_t from = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        i++;
    return line.substr(from, i - from);
}

// The 16-bit number the parser makes of the digits.
s16 parsed(const std::string &digits) {
    // Cut to 16 bits after each digit, so an overlong number wraps instead of overflowing: 65537
    // goes 6, 65, 655, 6553 and ends as 1, and 32768 ends as -32768.
    s16 n = 0;
    for (char c : digits)
        n = (s16)(n * 10 + (c - '0'));
    return n;
}

} // namespace

// Runs in two passes: the first gathers in have each number the panel's fields answer to, the
// second holds the conditions against it. check_panels calls it only once a panel has built with
// no line taken out, since a dropped field would make a good rule look wrong.
void check_numbers(CheckRun &run, const PanelSeen &seen) {
    const std::vector<Word> &w = seen.words;
    std::set<s16> have;
    Section in = S_BODY;
    s16 list = 0, listCount = 0;
    // One numbered tag without digits leaves have incomplete, so the second pass then reports
    // nothing.
    bool unsure = false;
    for (size_t i = 0; i < w.size(); i++) {
        const Word &word = w[i];
        if (word.stop != 0 || word.text.empty() || word.text[0] != ':')
            continue;
        const std::string &t = word.text;
        // Choices of a list carry no number of their own; they count up from the list's, the first
        // sharing it: after ':SCRLSELFLD 10' three choices give 10, 11 and 12. Any other tag ends
        // the list and goes on to be handled as a body tag.
        if (in == S_LIST) {
            if (t == ":SCHOICE" || t == ":INACCHOICE" || t == ":BCHOICE") {
                have.insert((s16)(list + listCount++));
                continue;
            }
            in = S_BODY;
        }
        if (in == S_TEXT) {
            if (t == ":ENDTEXT")
                in = S_BODY;
            continue;
        }
        bool numbered = false;
        switch (in) {
        case S_BODY:
            if (t == ":ACTIONBAR")
                in = S_BAR;
            else if (t == ":COMMON" || t == ":DLCOMMON")
                in = S_COMMON;
            else if (t == ":PROCESS")
                in = S_RULES;
            else if (t == ":CONSTANTTEXT")
                in = S_TEXT;
            else
                numbered = numberedInBody(t);
            break;
        case S_BAR:
            if (t == ":ENDACTIONBAR")
                in = S_BODY;
            else
                numbered = t == ":ACTION" || isChoice(t);
            break;
        case S_COMMON:
            if (t == ":ENDCOMMON")
                in = S_BODY;
            else
                numbered = t == ":ACTION" || t == ":LONGACTION";
            break;
        // Rules number no field, so nothing is collected there.
        default:
            break;
        }
        if (!numbered)
            continue;
        std::string digits = writtenNumber(word);
        if (digits.empty()) {
            unsure = true; // read from elsewhere, or none: NOFLDNUM's matter
            continue;
        }
        s16 n = parsed(digits);
        unsigned long written = std::strtoul(digits.c_str(), nullptr, 10);
        if (digits.size() > 5 || written > 32767)
            run.note(word.place, false, "the number " + digits + " after " + quote(t) +
                     " is more than 32767 and is read as " + std::to_string(n) +
                     "; give fields numbers from 1 to 31999", "NUMBER");
        else if (in == S_BODY && written >= 32000 && written <= 32005)
            run.note(word.place, false, "the number " + digits + " after " + quote(t) +
                     " is one of the program's own (32000 to 32005, for the "
                     "action bar and the function-key area); give fields "
                     "numbers from 1 to 31999", "NUMBER");
        // The wrapped number is stored, not the written one, because that is what the field ends
        // up with.
        have.insert(n);
        if (t == ":SCRLSELFLD") {
            in = S_LIST;
            list = n;
            listCount = 0;
        } else if (t == ":TEXTEDIT") {
            in = S_TEXT;
        } else if (t == ":SPREADSHEET") {
            // A spreadsheet also takes the 2574 numbers after its own: ':SPREADSHEET 100' covers
            // 100 to 2674.
            for (int c = 1; c <= 99 * 26; c++)
                have.insert((s16)(n + c));
        }
    }

    for (const RuleMade &r : seen.rules) {
        // Only conditions that test a field number count; a value of 0 is passed over.
        if (unsure || !(r.flags & RF_COND) || r.word < 0 ||
            (r.code != RC_SELECT && r.code != RC_DATA && r.code != RC_CURSOR) ||
            r.value == 0 || have.count(r.value))
            continue;
        // The rule's own tag: the last one read before it was made.
        size_t k = (size_t)r.word;
        // Steps back over arguments and other tags to the nearest word starting with ':IF',
        // stopping at index 0 at the latest.
        while (k > 0 && (w[k].stop != 0 || w[k].text.compare(0, 3, ":IF") != 0))
            k--;
        const Word &tag = w[k];
        bool negated = (r.flags & RF_NOT) != 0;
        run.note(tag.place, false,
                 "the panel has no field numbered " + std::to_string(r.value) +
                     ", so " + quote(tag.text) +
                     (negated ? " always holds" : " never holds") +
                     "; a rule tests the numbers of its own panel's fields, "
                     "choices and action bar",
                 "NOFIELD");
    }
}

} // namespace pan
