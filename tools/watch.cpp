// The watcher of the program's reader and tokenizer (see watch.h). The
// text a panel is built from is the reader's: comment lines dropped,
// includes put in, carriage returns taken out; each line of it keeps the
// member, line and column it began at, so a word's offset in the text
// leads back to the source.
#include "tools/watch.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "core/windows.h"
#include "panel/panel.h"

namespace pan {
namespace {

struct LineStart {
    uint32_t at;
    int member;
    uint32_t line, col;   // col from 0, in the member's bytes
};

struct State {
    const std::vector<Source> *sources = nullptr;
    const char *text = nullptr;          // the text being read
    std::vector<LineStart> lines;
    std::vector<Word> words;
    std::vector<IncludeMet> includes;
    std::vector<RuleMade> rules;
    std::unordered_map<const void *, int> madeAfter;  // fields and rules
    std::map<int, std::vector<size_t>> lineStarts;    // by member
};

State st;

const std::vector<size_t> &starts(int member) {
    auto it = st.lineStarts.find(member);
    if (it != st.lineStarts.end())
        return it->second;
    std::vector<size_t> &v = st.lineStarts[member];
    const std::string &d = (*st.sources)[(size_t)member].data;
    v.push_back(0);
    for (size_t i = 0; i < d.size(); i++)
        if (d[i] == '\n')
            v.push_back(i + 1);
    return v;
}

// The member's column of the byte delta bytes into a text line that began
// at col of the member's line (carriage returns never reached the text).
unsigned column(int member, uint32_t line, uint32_t col, uint32_t delta) {
    if (st.sources == nullptr || member < 0 || (size_t)member >= st.sources->size())
        return 0;
    const std::vector<size_t> &v = starts(member);
    if (line == 0 || line > v.size())
        return 0;
    const std::string &d = (*st.sources)[(size_t)member].data;
    size_t begin = v[line - 1], p = begin + col;
    while (p < d.size() && d[p] != '\n' && (delta > 0 || d[p] == '\r')) {
        if (d[p] != '\r')
            delta--;
        p++;
    }
    return (unsigned)(p - begin + 1);
}

Place placeAt(uint32_t at) {
    Place pl;
    if (st.lines.empty())
        return pl;
    auto it = std::upper_bound(st.lines.begin(), st.lines.end(), at,
                               [](uint32_t a, const LineStart &l) { return a < l.at; });
    if (it == st.lines.begin())
        return pl;
    --it;
    pl.member = it->member;
    pl.line = it->line;
    pl.col = column(it->member, it->line, it->col, at - it->at);
    return pl;
}

bool watching() {
    return st.sources != nullptr && panelErrCode == 0;
}

// Fields and rules of the panel being built that are new since the last
// word are tied to it.
void tie() {
    WINDOW *w = currentWindow;
    if (!watching() || w == nullptr || w->dmfStack == nullptr)
        return;
    int last = (int)st.words.size() - 1;
    for (FLD *f = w->dmfStack->fields; f != nullptr; f = f->next)
        st.madeAfter.emplace(f, last);
    for (DMP *r = w->dmfStack->rules; r != nullptr; r = r->next) {
        if (!st.madeAfter.emplace(r, last).second)
            continue;
        RuleMade m;
        m.flags = r->flags;
        m.code = r->code;
        m.value = r->value;
        m.hasText = r->text != nullptr;
        if (m.hasText)
            m.text = r->text;
        m.word = last;
        st.rules.push_back(std::move(m));
    }
}

void onLine(const char *text, u32 at, int member, u32 line, u32 col) {
    if (st.sources == nullptr)
        return;
    if (text != st.text) {
        st.text = text;
        st.lines.clear();
    }
    st.lines.push_back({at, member, line, col});
}

void onInclude(int member, u32 line, const char *name, int found) {
    if (!watching())
        return;
    IncludeMet m;
    m.place = watch::linePlace(member, line);
    m.name = name;
    m.found = found;
    st.includes.push_back(std::move(m));
}

void onToken(const char *at, const char *word, char stop) {
    if (!watching())
        return;
    tie();
    Word w;
    w.text = word;
    w.stop = stop;
    w.atEnd = *at == '\0';
    uintptr_t base = (uintptr_t)st.text, pos = (uintptr_t)at;
    if (st.text != nullptr && pos >= base && pos - base <= 0x10000)
        w.place = placeAt((uint32_t)(pos - base));
    st.words.push_back(std::move(w));
}

const PANWATCH kWatch = {onLine, onInclude, onToken};

} // namespace

namespace watch {

void begin(const std::vector<Source> *sources) {
    st = State{};
    st.sources = sources;
    panWatch = &kWatch;
}

void end() {
    panWatch = nullptr;
    st = State{};
}

void reset() {
    st.text = nullptr;
    st.lines.clear();
    st.words.clear();
    st.includes.clear();
    st.rules.clear();
    st.madeAfter.clear();
}

void settle() {
    tie();
}

const std::vector<Word> &words() {
    return st.words;
}

const std::vector<IncludeMet> &includes() {
    return st.includes;
}

const std::vector<RuleMade> &rules() {
    return st.rules;
}

int wordOf(const FLD *field) {
    auto it = st.madeAfter.find(field);
    return it == st.madeAfter.end() ? -1 : it->second;
}

std::string lineFrom(const Place &at) {
    if (st.sources == nullptr || at.member < 0 || (size_t)at.member >= st.sources->size())
        return "";
    const std::vector<size_t> &v = starts(at.member);
    if (at.line == 0 || at.line > v.size())
        return "";
    const std::string &d = (*st.sources)[(size_t)at.member].data;
    size_t from = v[at.line - 1] + (at.col > 0 ? at.col - 1 : 0);
    size_t end = d.find('\n', from);
    std::string s = d.substr(from, end == std::string::npos ? std::string::npos : end - from);
    while (!s.empty() && s.back() == '\r')
        s.pop_back();
    return s;
}

Place linePlace(int member, unsigned line) {
    Place p;
    p.member = member;
    p.line = line;
    p.col = 0;
    return p;
}

} // namespace watch
} // namespace pan
