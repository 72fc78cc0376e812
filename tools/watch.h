// Where the words of a panel text come from. While check builds a panel,
// it watches the program's reader and tokenizer (panel.h's PANWATCH): each
// line of the text is traced to its member and line, each word GETTOKEN
// reads to its member, line and column, and each field and rule the
// parser makes to the word read just before it was made.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "tools/lint.h"

namespace pan {

struct Place {
    int member = -1;           // index in the sources; -1: no member's text
    unsigned line = 0, col = 0; // from 1
};

struct Word {
    std::string text;   // as GETTOKEN returned it
    char stop;          // the stop character it was read with
    bool atEnd;         // read at the end of the text (nothing was left)
    Place place;
};

struct IncludeMet {
    Place place;
    std::string name;   // the member looked for
    int found;          // its index, -1 none, -2 it would include itself
};

// A rule as the parser made it.
struct RuleMade {
    u8 flags, code;
    s16 value;
    std::string text;
    bool hasText;
    int word;           // index of the word read just before, -1 none
};

namespace watch {

// Watches the reader and tokenizer over these members (those installed as
// the program's library) until end.
void begin(const std::vector<Source> *sources);
void end();
// Forgets what was seen; before each panel is built.
void reset();
// Ties the fields and rules made since the last word to that word; after
// a panel is built.
void settle();

const std::vector<Word> &words();
const std::vector<IncludeMet> &includes();
const std::vector<RuleMade> &rules();
// Index of the word the logical field was made after, or -1.
int wordOf(const FLD *field);

// The source line of a place, from its column on, without its line end.
std::string lineFrom(const Place &at);
// The place of a member's line as a finding names it.
Place linePlace(int member, unsigned line);

} // namespace watch
} // namespace pan
