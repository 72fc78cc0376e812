// rz-monkey: random events over every panel library the project ships, run
// headless, each run in a fresh folder of its own, judged by how the
// program ends. A failing run is shrunk and written out as an event script
// that replays it.
//
//   rz-monkey run    --rerizud P --pan T --source DIR [options]
//   rz-monkey replay --rerizud P --pan T --source DIR SCRIPT...
//   rz-monkey script --source DIR --seed S [--length MIN-MAX] --run I
//   rz-monkey libraries --source DIR
//   rz-monkey files --source DIR --files N FOLDER
//
// The libraries: the shipped panels, the guide's examples, and for each of
// their panels one library in which that panel is START. The modes: twelve
// combinations of mode flags, each also with guarded memory blocks.
//
// A run fails when it dies of a signal, when a sanitizer reports, when it
// does not end within --timeout seconds, or when its exit code is none of
// 0 (no window left), 1 (opening screen cancelled), 4 (a panel error that
// ends the program) and 124 (the script ran out). Each failure gets a line
// in FINDINGS/NOTES; the first --shrink of each kind are shrunk into
// FINDINGS/NAME.script (with the run's report in NAME.log), and the first
// 25 of each kind are kept whole in FINDINGS/raw/.
//
// A seed and a run number fix the script, its library, its mode and the
// shape of the files its panels edit: the same seed gives the same scripts
// on every machine, whatever the number of parallel jobs. A script's
// header names its library, mode and files, so that `replay` can run it
// again.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- random

// splitmix64: the same numbers everywhere, unlike the standard library's
// distributions, whose results are left to each implementation.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed) {}
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; n > 0
    uint32_t below(uint32_t n) { return (uint32_t)(next() % n); }
    int range(int lo, int hi) { return (int)(lo + (int64_t)below((uint32_t)((int64_t)hi - lo + 1))); }
    bool chance(int percent) { return below(100) < (uint32_t)percent; }
};

uint64_t mix(uint64_t a, uint64_t b) {
    Rng r(a * 0x2545F4914F6CDD1Dull ^ (b + 0x9E3779B97F4A7C15ull));
    r.next();
    return r.next();
}

// ---------------------------------------------------------------- modes

// Every mode combination that changes what the program does, each also
// with guarded memory blocks.
const uint16_t BASE_MODES[] = {0x0000, 0x0001, 0x0002, 0x0004, 0x0008, 0x0010,
                               0x0200, 0x0202, 0x0800, 0x1000, 0x0803, 0x1213};

std::vector<uint16_t> all_modes() {
    std::vector<uint16_t> m;
    for (uint16_t b : BASE_MODES) {
        m.push_back(b);
        m.push_back((uint16_t)(b | 0x0400));
    }
    return m;
}

std::string hex4(unsigned v) {
    char b[16];
    snprintf(b, sizeof b, "0x%04X", v & 0xFFFFu);
    return b;
}

// ---------------------------------------------------------------- libraries

struct LibraryPlan {
    std::string name;    // "shipped", "examples", "shipped-DETAILS", ...
    std::string folder;  // source folder of the members
    std::string start;   // member made START.UIA, or empty
    std::string files;   // folder copied into each working folder, or empty
};

std::vector<std::string> member_names(const std::string &folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file())
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool is_panel(const std::string &name) {
    return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".UIA") == 0;
}

std::string stem(const std::string &name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The shipped library, the guide's examples, and one library for each of
// their panels with that panel as START, so that every panel is reached,
// not only those START leads to.
std::vector<LibraryPlan> library_plans(const std::string &source) {
    std::vector<LibraryPlan> libs;
    struct Base {
        const char *name, *folder, *files;
    } bases[] = {{"shipped", "panels", ""},
                 {"examples", "docs/examples", "docs/examples/files"}};
    for (const Base &b : bases) {
        std::string folder = source + "/" + b.folder;
        std::string files = *b.files ? source + "/" + b.files : "";
        libs.push_back({b.name, folder, "", files});
        for (const std::string &m : member_names(folder))
            if (is_panel(m) && strcasecmp(m.c_str(), "START.UIA") != 0)
                libs.push_back({std::string(b.name) + "-" + stem(m), folder, m, files});
    }
    return libs;
}

// ---------------------------------------------------------------- scripts

struct Script {
    std::vector<std::string> lines;
    long events = 0;   // events the program is handed
};

struct KeyName {
    const char *name;
    int weight;
};

// The keys of the key-name table and the script's own names, weighted so
// that moving around is common and leaving is rare enough for runs to go
// deep.
std::vector<KeyName> key_names() {
    std::vector<KeyName> k = {
        {"Tab", 24}, {"Shift+Tab", 16}, {"Up", 24}, {"Down", 28}, {"Left", 20},
        {"Right", 20}, {"Enter", 28}, {"Space", 16}, {"Home", 8}, {"End", 8},
        {"PgUp", 8}, {"PgDn", 8}, {"Backspace", 10}, {"Del", 8}, {"Ins", 6},
        {"F10", 12}, {"F1", 10}, {"F2", 8}, {"F4", 4}, {"F5", 4}, {"F6", 6},
        {"F7", 4}, {"F8", 4}, {"F9", 4}, {"F11", 4}, {"Esc", 2}, {"F3", 2},
        {"F12", 2}, {"Quit", 1}, {"Mouse", 2}, {"Alt+Enter", 2}, {"Ctrl+Esc", 2},
        {"Alt+Esc", 2}, {"Shift+Esc", 2}, {"Ctrl+Left", 4}, {"Ctrl+Right", 4},
        {"Ctrl+Home", 2}, {"Ctrl+End", 2}, {"Ctrl+PgUp", 2}, {"Ctrl+PgDn", 2},
        {"Alt+Home", 2}, {"Alt+End", 2}, {"Alt+PgUp", 2}, {"Alt+PgDn", 2},
        {"Ctrl+Ins", 2}, {"Ctrl+Del", 2}, {"Alt+Ins", 2}, {"Alt+Del", 2},
        {"Ctrl+Tab", 2}, {"Alt+Tab", 2}, {"Ctrl+PrtSc", 2},
        // Ctrl and Alt with the cursor keys, Ctrl+Enter, Ctrl and Alt with
        // Backspace: keys without a script name.
        {"0x8D00", 2}, {"0x9100", 2}, {"0x9800", 2}, {"0xA000", 2},
        {"0x9B00", 2}, {"0x9D00", 2}, {"0x000A", 2}, {"0x007F", 2}, {"0x0E00", 2},
    };
    static const char *const fkeys[] = {
        "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24",
        "Ctrl+F1", "Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5", "Ctrl+F6", "Ctrl+F7",
        "Ctrl+F8", "Ctrl+F9", "Ctrl+F10", "Ctrl+F11", "Ctrl+F12",
        "Alt+F1", "Alt+F2", "Alt+F3", "Alt+F4", "Alt+F5", "Alt+F6", "Alt+F7",
        "Alt+F8", "Alt+F9", "Alt+F10", "Alt+F11", "Alt+F12"};
    for (const char *f : fkeys)
        k.push_back({f, 2});
    static char letters[2][26][8];
    for (int i = 0; i < 26; i++) {
        snprintf(letters[0][i], 8, "Ctrl+%c", 'A' + i);
        snprintf(letters[1][i], 8, "Alt+%c", 'A' + i);
        k.push_back({letters[0][i], 2});
        k.push_back({letters[1][i], 4}); // mnemonics and accelerators
    }
    static const char *const alts[] = {"Alt+0", "Alt+1", "Alt+2", "Alt+3", "Alt+4",
                                       "Alt+5", "Alt+6", "Alt+7", "Alt+8", "Alt+9",
                                       "Alt+,", "Alt+.", "Alt+;", "Alt+-", "Alt+=", "Alt+/"};
    for (const char *a : alts)
        k.push_back({a, 2});
    return k;
}

const std::vector<KeyName> &keys() {
    static const std::vector<KeyName> k = key_names();
    return k;
}

// The keys that leave a panel, and with the first panel the program.
bool leaves(const char *k) {
    static const char *const leave[] = {"Esc", "F12", "F3", "Quit", "Alt+X"};
    for (const char *l : leave)
        if (strcmp(k, l) == 0)
            return true;
    return false;
}

const char *pick_key(Rng &r) {
    static const int total = [] {
        int t = 0;
        for (const KeyName &k : keys())
            t += k.weight;
        return t;
    }();
    int x = (int)r.below((uint32_t)total);
    for (const KeyName &k : keys()) {
        if (x < k.weight)
            return k.name;
        x -= k.weight;
    }
    return "Tab";
}

struct Cell {
    int row, col;
};

// Rows and columns where windows have their frames, title lines, action
// bars and function-key areas in the presentations and window geometries
// of the shipped panels.
const int EDGE_ROWS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24};
const int EDGE_COLS[] = {0, 1, 2, 7, 8, 9, 14, 15, 16, 17, 22, 23, 42, 43, 62, 63, 64, 65, 70, 71, 72, 78, 79};

Cell pick_cell(Rng &r) {
    Cell c{r.range(0, 24), r.range(0, 79)};
    int how = (int)r.below(10);
    if (how < 3)
        c.row = EDGE_ROWS[r.below(sizeof EDGE_ROWS / sizeof *EDGE_ROWS)];
    else if (how < 5)
        c.col = EDGE_COLS[r.below(sizeof EDGE_COLS / sizeof *EDGE_COLS)];
    else if (how < 6) {
        c.row = EDGE_ROWS[r.below(sizeof EDGE_ROWS / sizeof *EDGE_ROWS)];
        c.col = EDGE_COLS[r.below(sizeof EDGE_COLS / sizeof *EDGE_COLS)];
    }
    return c;
}

// "R C", or now and then the pixel form, often at a cell's edges, where
// pixel hit tests round.
std::string where(Rng &r, Cell c, int rowHeight) {
    if (r.chance(12)) {
        int dy, dx;
        switch (r.below(4)) {
        case 0: dy = 0, dx = 0; break;
        case 1: dy = rowHeight - 1, dx = 7; break;
        case 2: dy = rowHeight / 2, dx = 4; break;
        default: dy = r.range(0, rowHeight - 1), dx = r.range(0, 7); break;
        }
        return "y=" + std::to_string(c.row * rowHeight + dy) + " x=" +
               std::to_string(c.col * 8 + dx);
    }
    return std::to_string(c.row) + " " + std::to_string(c.col);
}

Cell step(Rng &r, Cell c) {
    if (r.chance(15))
        return pick_cell(r);
    c.row = std::clamp(c.row + r.range(-3, 3), 0, 24);
    c.col = std::clamp(c.col + r.range(-6, 6), 0, 79);
    return c;
}

std::string random_text(Rng &r, int n, bool escapes) {
    static const char punct[] = ".,;:-_+*/=()[]<>!?'\"@#$%&~`^|{}";
    std::string t;
    for (int i = 0; i < n; i++) {
        int x = (int)r.below(100);
        if (escapes && x < 8)
            t += "\\n";
        else if (escapes && x < 10)
            t += "\\\\";
        else if (x < 55)
            t += (char)('a' + r.below(26));
        else if (x < 70)
            t += (char)('0' + r.below(10));
        else if (x < 82)
            t += (char)('A' + r.below(26));
        else if (x < 92)
            t += ' ';
        else
            t += punct[r.below(sizeof punct - 1)];
    }
    // A trailing blank of a paste would be cut off with the line's end
    // blanks; a typed one is kept.
    if (escapes)
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
    return t;
}

// A spreadsheet formula, sometimes a label, sometimes broken: cell
// references, numbers with points, parentheses and the four operators.
std::string formula(Rng &r, int depth = 0) {
    if (depth == 0 && r.chance(10))
        return "'" + random_text(r, r.range(1, 12), false);
    std::string t;
    int terms = r.range(1, 5);
    for (int i = 0; i < terms; i++) {
        if (i > 0 || r.chance(15))
            t += "+-*/"[r.below(4)];
        if (r.chance(10))
            t += ' ';
        int k = (int)r.below(10);
        if (k < 4) {
            t += (char)((r.chance(70) ? 'A' : 'a') + r.below(26));
            if (!r.chance(10))
                t += std::to_string(r.range(0, r.chance(90) ? 99 : 999));
        } else if (k < 7) {
            t += std::to_string(r.chance(80) ? r.range(0, 999) : r.range(0, 2147483647));
            if (r.chance(20))
                t += "." + std::to_string(r.range(0, 99));
        } else if (k < 9 && depth < 4) {
            t += "(" + formula(r, depth + 1);
            if (!r.chance(10))
                t += ")";
        } else {
            t += ".,=$%"[r.below(5)];
        }
    }
    return t;
}

// One run's events, about `target` of them. Paste lines are written as
// comments when the program does not take them yet, so that a seed gives
// the same lines either way.
Script generate(uint64_t seed, uint16_t mode, int target, bool paste) {
    Rng r(seed);
    Script s;
    int rh = (mode & 0x0001) ? 8 : 14;
    long budget = 0;
    auto add = [&](std::string line, long events) {
        s.lines.push_back(std::move(line));
        s.events += events;
        budget += events;
    };
    // Most runs go past the opening screen at once; some play with it.
    int open = (int)r.below(100);
    if (open < 85)
        add("key Enter", 1);
    else if (open < 92)
        add("click " + where(r, Cell{23, r.range(23, 42)}, rh), 2);
    // A third of the runs never press a key that leaves a panel, so that
    // they get deep into it.
    bool stay = r.chance(33);
    bool pressed = false;
    Cell at{12, 40};
    while (budget < target) {
        int x = (int)r.below(1000);
        if (x < 420) {
            const char *k = pick_key(r);
            while (stay && leaves(k))
                k = pick_key(r);
            add(std::string("key ") + k, 1);
        } else if (x < 460) {
            int c = r.range(1, 255);
            add("key " + hex4(stay && c == 0x1B ? 0x1C : c), 1);
        } else if (x < 470) {
            add("key " + hex4(r.below(0x10000)), 1);
        } else if (x < 530) {
            int n = r.range(1, 20);
            add("type " + random_text(r, n, false), n);
        } else if (x < 545) {
            // A formula, often through F6, which goes between a sheet's
            // cell and its Cell Contents line.
            bool f6 = r.chance(60);
            if (f6)
                add("key F6", 1);
            std::string f = formula(r);
            add("type " + f, (long)f.size());
            if (r.chance(80)) {
                static const char *const then[] = {"key F6", "key Enter", "key Down",
                                                   "key Tab", "key Right"};
                add(then[f6 ? r.below(5) : 1 + r.below(4)], 1);
            }
        } else if (x < 555) {
            // A choice's number, as the numbered presentation asks for it.
            std::string n = std::to_string(r.chance(85) ? r.range(1, 12) : r.range(0, 99999));
            add("type " + n, (long)n.size());
            if (r.chance(80))
                add("key Enter", 1);
        } else if (x < 558) {
            // Past the end of lines, fields and editors.
            int n = r.range(60, 300);
            add("type " + random_text(r, n, false), n);
        } else if (x < 560) {
            // A key held down: to the ends of lists, editors and sheets.
            static const char *const burst[] = {"Enter", "Down", "Up", "Right", "Left",
                                                "PgDn", "PgUp", "Tab", "Backspace", "Del",
                                                "Space", "Shift+Tab", "Ctrl+Right", "End"};
            const char *k = burst[r.below(sizeof burst / sizeof *burst)];
            int n = r.range(5, 120);
            for (int i = 0; i < n; i++)
                add(std::string("key ") + k, 1);
        } else if (x < 566) {
            // A few events again and again: what opens a window, a pop-up
            // or a panel, done until something runs out.
            std::vector<std::pair<std::string, long>> seq;
            for (int i = r.range(1, 4); i > 0; i--) {
                switch (r.below(4)) {
                case 0:
                case 1: {
                    const char *k = pick_key(r);
                    while (leaves(k))
                        k = pick_key(r);
                    seq.push_back({std::string("key ") + k, 1});
                    break;
                }
                case 2: seq.push_back({"click " + where(r, pick_cell(r), rh), 2}); break;
                default: seq.push_back({"key Enter", 1}); break;
                }
            }
            for (int n = r.range(3, 60); n > 0; n--)
                for (const auto &[line, events] : seq)
                    add(line, events);
        } else if (x < 680) {
            at = pick_cell(r);
            add("click " + where(r, at, rh), 2);
            pressed = false;
        } else if (x < 720) {
            at = pick_cell(r);
            add("dclick " + where(r, at, rh), 4);
            pressed = false;
        } else if (x < 780) {
            // A drag: press, moves (with a hold now and then), release.
            at = pick_cell(r);
            add("press " + where(r, at, rh), 1);
            int moves = r.range(1, 10);
            for (int i = 0; i < moves; i++) {
                at = step(r, at);
                add("move " + where(r, at, rh), 1);
                if (r.chance(15)) {
                    int n = r.range(1, 12);
                    add("hold " + std::to_string(n), n);
                }
            }
            pressed = !r.chance(90);
            if (!pressed)
                add("release " + where(r, at, rh), 1);
        } else if (x < 810) {
            // A hold in place: scroll-bar arrows repeat.
            at = pick_cell(r);
            add("press " + where(r, at, rh), 1);
            int n = r.range(1, 40);
            add("hold " + std::to_string(n), n);
            if (r.chance(20))
                at = step(r, at);
            add("release " + where(r, at, rh), 1);
            pressed = false;
        } else if (x < 840) {
            at = r.chance(50) ? step(r, at) : pick_cell(r);
            add("move " + where(r, at, rh), 1);
        } else if (x < 860) {
            at = pick_cell(r);
            pressed = r.chance(50) ? !pressed : pressed;
            add(std::string(pressed ? "press " : "release ") + where(r, at, rh), 1);
        } else if (x < 910) {
            at = pick_cell(r);
            // The wheel takes only the "R C" form.
            add(std::string("wheel ") + (r.chance(50) ? "up " : "down ") +
                    std::to_string(at.row) + " " + std::to_string(at.col), 1);
        } else if (x < 930) {
            add(r.chance(50) ? "insert on" : "insert off", 0);
        } else if (x < 955) {
            int n = r.range(1, 30);
            std::string t = random_text(r, n, true);
            if (t.empty())
                t = "x";
            long chars = 0;
            for (size_t i = 0; i < t.size(); i++, chars++)
                if (t[i] == '\\')
                    i++;
            if (paste) {
                add("paste " + t, chars);
            } else {
                s.lines.push_back("# paste " + t);
                budget += chars;
            }
        } else if (x < 960) {
            add(r.chance(70) ? "dump" : "dump codes", 0);
        } else {
            int n = r.range(1, 20);
            add("hold " + std::to_string(n), n);
        }
    }
    if (pressed && r.chance(50))
        add("release " + where(r, at, rh), 1);
    return s;
}

// ---------------------------------------------------------------- plan

// Which library and mode run number i uses: the first runs go through every
// library once, and every pair of library and mode comes once in each
// libraries x modes runs.
struct Plan {
    std::vector<LibraryPlan> libs;
    std::vector<uint16_t> modes;
    std::vector<size_t> libOrder, modeOrder;
    uint64_t seed;
    int minLen, maxLen;

    Plan(std::vector<LibraryPlan> l, uint64_t s, int lo, int hi)
        : libs(std::move(l)), modes(all_modes()), seed(s), minLen(lo), maxLen(hi) {
        Rng r(mix(seed, 0xC0FFEE));
        for (size_t i = 0; i < libs.size(); i++)
            libOrder.push_back(i);
        for (size_t i = 0; i < modes.size(); i++)
            modeOrder.push_back(i);
        shuffle(libOrder, r);
        shuffle(modeOrder, r);
    }
    static void shuffle(std::vector<size_t> &v, Rng &r) {
        for (size_t i = v.size(); i > 1; i--)
            std::swap(v[i - 1], v[r.below((uint32_t)i)]);
    }
    const LibraryPlan &lib(long i) const { return libs[libOrder[(size_t)i % libs.size()]]; }
    uint16_t mode(long i) const {
        size_t q = (size_t)i / libs.size(), p = (size_t)i % libs.size();
        return modes[modeOrder[(q + p) % modes.size()]];
    }
    uint64_t runSeed(long i) const { return mix(seed, (uint64_t)i); }
    int length(long i) const {
        Rng r(mix(runSeed(i), 0x1E46));
        return r.range(minLen, maxLen);
    }
    // The variant of the files its panels edit (0: as shipped).
    uint64_t files(long i) const {
        if (lib(i).files.empty())
            return 0;
        Rng r(mix(runSeed(i), 0xF11E));
        return r.chance(40) ? r.next() | 1 : 0;
    }
    Script script(long i, bool paste) const {
        return generate(runSeed(i), mode(i), length(i), paste);
    }
};

// ---------------------------------------------------------------- running

struct Config {
    std::string rerizud, pan, source, findings, scratch, corpus;
    long events = 1000000;
    uint64_t seed = 1;
    int jobs = 0;
    int timeout = 30;
    int minLen = 20, maxLen = 500;
    int shrinkPer = 2;     // failures of one kind shrunk
    int keepPer = 25;      // failures of one kind written at all
    bool quiet = false;
};

std::string read_file(const std::string &path, size_t limit = 4u << 20) {
    std::ifstream in(path, std::ios::binary);
    std::string s;
    if (!in)
        return s;
    s.resize(limit);
    in.read(s.data(), (std::streamsize)limit);
    s.resize((size_t)in.gcount());
    return s;
}

bool write_file(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return (bool)out;
}

std::string join_lines(const std::vector<std::string> &lines) {
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// A command of our own (the library tool); true when it ends with 0.
bool run_tool(const std::vector<std::string> &argv, std::string *output) {
    std::string log = fs::temp_directory_path().string() + "/rz-monkey-tool-" +
                      std::to_string(getpid()) + ".log";
    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        std::vector<char *> a;
        for (const std::string &s : argv)
            a.push_back(const_cast<char *>(s.c_str()));
        a.push_back(nullptr);
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execv(a[0], a.data());
        _exit(127);
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    if (output)
        *output = read_file(log);
    unlink(log.c_str());
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

struct Library {
    LibraryPlan plan;
    std::string dir;                    // holds RERIZUD.PAN and members/
    std::vector<std::string> members;   // names as packed
};

// The commands that panels give the shell, each read and found harmless
// (they run in the run's own folder with no terminal).
std::set<std::string> reviewed_commands(const std::string &source) {
    std::set<std::string> ok;
    std::ifstream in(source + "/tests/monkey/reviewed-commands");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            ok.insert(line);
    return ok;
}

// Refuses to run a library with a :SYSTEM command that nobody has read.
bool commands_reviewed(const std::string &folder, const std::set<std::string> &ok) {
    bool good = true;
    for (const std::string &m : member_names(folder)) {
        std::ifstream in(folder + "/" + m);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            n++;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            size_t lead = line.find_first_not_of(" \t");
            if (lead != std::string::npos && line.compare(lead, 2, ".*") == 0)
                continue; // a comment
            std::string up = line;
            for (char &c : up)
                c = (char)toupper((unsigned char)c);
            size_t at = up.find(":SYSTEM");
            if (at == std::string::npos)
                continue;
            std::string cmd = line.substr(at);
            if (!ok.count(cmd)) {
                fprintf(stderr,
                        "rz-monkey: %s/%s:%d runs a command nobody has reviewed:\n  %s\n"
                        "  Read it; when it is harmless in a scratch folder, add the line "
                        "to tests/monkey/reviewed-commands.\n",
                        folder.c_str(), m.c_str(), n, cmd.c_str());
                good = false;
            }
        }
    }
    return good;
}

std::optional<Library> build_library(const Config &cfg, const LibraryPlan &plan) {
    Library lib{plan, cfg.scratch + "/libs/" + plan.name, {}};
    std::error_code ec;
    fs::remove_all(lib.dir, ec);
    fs::create_directories(lib.dir + "/members", ec);
    for (const std::string &m : member_names(plan.folder)) {
        std::string as = m;
        if (!plan.start.empty()) {
            if (strcasecmp(m.c_str(), "START.UIA") == 0)
                continue;
            if (m == plan.start)
                as = "START.UIA";
        }
        fs::copy_file(plan.folder + "/" + m, lib.dir + "/members/" + as,
                      fs::copy_options::overwrite_existing, ec);
        if (ec) {
            fprintf(stderr, "rz-monkey: cannot copy %s: %s\n", m.c_str(), ec.message().c_str());
            return std::nullopt;
        }
        lib.members.push_back(as);
    }
    std::string out;
    if (!run_tool({cfg.pan, "build", lib.dir + "/members", "-o", lib.dir + "/RERIZUD.PAN"}, &out)) {
        fprintf(stderr, "rz-monkey: cannot pack library %s:\n%s", plan.name.c_str(), out.c_str());
        return std::nullopt;
    }
    return lib;
}

// The events that one script line hands the program.
long line_events(const std::string &l) {
    if (l.compare(0, 4, "key ") == 0 || l.compare(0, 5, "move ") == 0 ||
        l.compare(0, 6, "press ") == 0 || l.compare(0, 8, "release ") == 0 ||
        l.compare(0, 6, "wheel ") == 0)
        return 1;
    if (l.compare(0, 6, "click ") == 0)
        return 2;
    if (l.compare(0, 7, "dclick ") == 0)
        return 4;
    if (l.compare(0, 5, "type ") == 0)
        return (long)l.size() - 5;
    if (l.compare(0, 5, "hold ") == 0)
        return atol(l.c_str() + 5);
    if (l.compare(0, 6, "paste ") == 0) {
        long n = 0;
        for (size_t i = 6; i < l.size(); i++, n++)
            if (l[i] == '\\')
                i++;
        return n;
    }
    return 0;
}

long count_events(const std::vector<std::string> &lines) {
    long n = 0;
    for (const std::string &l : lines)
        n += line_events(l);
    return n;
}

struct Outcome {
    bool timedOut = false;
    int status = 0;     // wait status
    long reached = -1;  // events the program asked for, when measured
    std::string out, err;
};

struct Verdict {
    bool fail = false;
    int exitCode = -1;     // when it exited
    std::string kind;      // what makes two failures the same one
    std::string detail;    // one line for the note
};

std::string first_line(const std::string &s) {
    size_t nl = s.find('\n');
    return nl == std::string::npos ? s : s.substr(0, nl);
}

std::string trim(std::string s) {
    while (!s.empty() && isspace((unsigned char)s.back()))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && isspace((unsigned char)s[i]))
        i++;
    return s.substr(i);
}

// The first stack frame in the project's own code: "ROUTINE file:line".
std::string project_frame(const std::string &report, const std::string &source, size_t from,
                          const char *skip = nullptr) {
    std::istringstream in(report.substr(std::min(from, report.size())));
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.size() < 2 || t[0] != '#')
            continue;
        size_t in_at = t.find(" in ");
        if (in_at == std::string::npos)
            continue;
        std::string rest = t.substr(in_at + 4);
        size_t sp = rest.rfind(' ');
        if (sp == std::string::npos)
            continue;
        std::string loc = rest.substr(sp + 1), fn = rest.substr(0, sp);
        if (loc.compare(0, source.size() + 1, source + "/") != 0)
            continue;
        loc = loc.substr(source.size() + 1);
        if (loc.compare(0, 6, "tests/") == 0 || (skip && loc.find(skip) != std::string::npos))
            continue;
        size_t paren = fn.find('(');
        if (paren != std::string::npos && paren > 0)
            fn = fn.substr(0, paren);
        // file:line, without the column
        size_t c2 = loc.rfind(':'), c1 = c2 == std::string::npos ? c2 : loc.rfind(':', c2 - 1);
        if (c1 != std::string::npos)
            loc = loc.substr(0, c2);
        return fn + " " + loc;
    }
    return "";
}

std::string strip_digits(std::string s) {
    std::string t;
    for (char c : s)
        if (!isdigit((unsigned char)c) || t.empty() || t.back() != '#')
            t += isdigit((unsigned char)c) ? '#' : c;
    return t;
}

const char *signal_name(int sig) {
    const char *n = sigabbrev_np(sig);
    return n ? n : "?";
}

Verdict judge(const Outcome &o, const std::string &source) {
    Verdict v;
    const std::string &e = o.err;
    size_t at;
    if ((at = e.find("ERROR: AddressSanitizer: ")) != std::string::npos ||
        (at = e.find("ERROR: LeakSanitizer: ")) != std::string::npos) {
        std::string head = first_line(e.substr(at + 7));
        std::string what = head.substr(0, head.find(' ', head.find(": ") + 2));
        if (head.find("detected memory leaks") != std::string::npos)
            what = "LeakSanitizer: memory leak";
        else if (what.find("SEGV") != std::string::npos || head.find("on unknown address") != std::string::npos)
            what = head.substr(0, head.find(" on "));
        v.fail = true;
        // A leak is told by who asked for the memory, not by the routine
        // that all memory comes from.
        bool leak = what.compare(0, 5, "LeakS") == 0;
        v.kind = what + " in " + project_frame(e, source, at, leak ? "startup/memory.cpp" : nullptr);
        v.detail = trim(head);
    } else if ((at = e.find(": runtime error: ")) != std::string::npos) {
        size_t ls = e.rfind('\n', at);
        ls = ls == std::string::npos ? 0 : ls + 1;
        std::string line = trim(first_line(e.substr(ls)));
        std::string loc = e.substr(ls, at - ls);
        if (loc.compare(0, source.size() + 1, source + "/") == 0)
            loc = loc.substr(source.size() + 1);
        size_t c2 = loc.rfind(':');
        if (c2 != std::string::npos)
            loc = loc.substr(0, c2);
        std::string msg = first_line(e.substr(at + 17));
        v.fail = true;
        v.kind = "UBSan " + loc + ": " + strip_digits(msg.substr(0, 60));
        v.detail = line;
    } else if (e.find("Sanitizer") != std::string::npos && e.find("==ERROR") != std::string::npos) {
        v.fail = true;
        v.kind = "sanitizer report";
        v.detail = trim(first_line(e.substr(e.find("==ERROR"))));
    }
    if (v.fail)
        return v;
    if (o.timedOut) {
        v.fail = true;
        v.kind = "hang";
        v.detail = "no end within the time limit";
        return v;
    }
    if (WIFSIGNALED(o.status)) {
        v.fail = true;
        v.kind = std::string("signal SIG") + signal_name(WTERMSIG(o.status));
        v.detail = "killed by SIG" + std::string(signal_name(WTERMSIG(o.status)));
        return v;
    }
    v.exitCode = WIFEXITED(o.status) ? WEXITSTATUS(o.status) : -1;
    switch (v.exitCode) {
    case 0:   // no window left
    case 1:   // opening screen cancelled
    case 4:   // a panel error that ends the program
    case 124: // the script ran out
        return v;
    default:
        break;
    }
    v.fail = true;
    v.kind = "exit " + std::to_string(v.exitCode);
    if (v.exitCode == 3) {
        // The fatal report names the routine and the error.
        std::istringstream in(o.out);
        std::string line;
        while (std::getline(in, line))
            if (line.compare(0, 6, "Error ") == 0) {
                v.detail = trim(line);
                int routine = 0, error = 0;
                if (sscanf(line.c_str(), "Error %d %d", &routine, &error) == 2)
                    v.kind += ": fatal report, routine " + std::to_string(routine) +
                              " error " + std::to_string(error);
                break;
            }
    } else {
        v.detail = trim(first_line(e));
        v.kind += ": " + strip_digits(v.detail.substr(0, 60));
    }
    if (v.detail.empty())
        v.detail = "exit code " + std::to_string(v.exitCode);
    return v;
}

std::vector<std::string> child_env(const std::string &dir, const std::string &script, uint16_t mode) {
    std::vector<std::string> env;
    static const char *const drop[] = {"RERIZUD_", "ASAN_OPTIONS=", "UBSAN_OPTIONS=",
                                       "LSAN_OPTIONS=", "HOME=", "TMPDIR=", "TERM="};
    for (char **e = environ; *e; e++) {
        bool keep = true;
        for (const char *d : drop)
            if (strncmp(*e, d, strlen(d)) == 0)
                keep = false;
        if (keep)
            env.push_back(*e);
    }
    env.push_back("RERIZUD_SCRIPT=" + script);
    env.push_back("RERIZUD_MODE=" + hex4(mode));
    env.push_back("HOME=" + dir);
    env.push_back("TMPDIR=" + dir);
    env.push_back("TERM=dumb");
    env.push_back("ASAN_OPTIONS=detect_leaks=1:exitcode=86:hard_rss_limit_mb=1024:"
                  "detect_stack_use_after_return=1:strict_string_checks=1:"
                  "check_initialization_order=1:strict_init_order=1:"
                  "disable_coredump=1:handle_abort=1");
    env.push_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87");
    env.push_back("LSAN_OPTIONS=exitcode=88");
    return env;
}

// The files that panels edit, as shipped (variant 0), or changed in one of
// the ways that files on disk come: empty, missing, other line ends, no
// last line end, long or many lines, lines at the editor's limits, any
// bytes, mutated, a folder in the file's place, a link, another case.
// Everything stays inside the run's folder.
void lay_files(const std::string &from, const std::string &dir, uint64_t variant) {
    std::error_code ec;
    for (const std::string &f : member_names(from)) {
        std::string orig = read_file(from + "/" + f), text = orig;
        std::string path = dir + "/" + f;
        if (variant == 0) {
            write_file(path, orig);
            continue;
        }
        Rng r(mix(variant, std::hash<std::string>{}(f) & 0xFFFF));
        auto line = [&](int n) {
            std::string l;
            for (int i = 0; i < n; i++)
                l += (char)r.range(32, 126);
            return l;
        };
        switch (r.below(14)) {
        case 0: text.clear(); break;
        case 1: continue; // missing
        case 2: {
            text.clear();
            for (char c : orig)
                text += c == '\n' ? std::string("\r\n") : std::string(1, c);
            break;
        }
        case 3: {
            static const char *const ends[] = {"\n", "\r\n", "\r", "\n\r"};
            text.clear();
            for (char c : orig)
                text += c == '\n' ? std::string(ends[r.below(4)]) : std::string(1, c);
            break;
        }
        case 4:
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            if (r.chance(50))
                text += "\n" + line(r.range(1, 40));
            break;
        case 5:
            text.clear();
            for (int i = r.range(1, 12); i > 0; i--)
                text += line(r.range(70, 400)) + "\n";
            break;
        case 6:
            text.clear();
            for (int i = r.range(80, 400); i > 0; i--)
                text += line(r.range(0, 30)) + "\n";
            break;
        case 7:
            text.clear();
            for (int i = r.range(0, 2000); i > 0; i--)
                text += (char)r.below(256);
            break;
        case 8: text += "\n\n   \n\t\n"; break;
        case 9:
            for (int i = r.range(1, 10); i > 0; i--) {
                size_t at = text.empty() ? 0 : r.below((uint32_t)text.size());
                char b = (char)r.below(256);
                switch (r.below(3)) {
                case 0: if (!text.empty()) text[at] = b; break;
                case 1: text.insert(text.begin() + (long)at, b); break;
                default: if (!text.empty()) text.erase(at, 1); break;
                }
            }
            break;
        case 10: fs::create_directories(path, ec); continue;
        case 11:
            fs::create_directories(dir + "/.target", ec);
            write_file(dir + "/.target/" + f, orig);
            fs::create_symlink(".target/" + f, path, ec);
            continue;
        case 12: {
            std::string lower = f;
            for (char &c : lower)
                c = (char)tolower((unsigned char)c);
            path = dir + "/" + lower;
            break;
        }
        default:
            // At the file editor's limits: about 100 lines of about 79.
            text.clear();
            for (int i = r.range(98, 102); i > 0; i--)
                text += line(r.range(76, 81)) + (r.chance(90) ? "\n" : "\r\n");
            break;
        }
        write_file(path, text);
    }
}

std::atomic<long> folderCount{0};

// Set by SIGINT, SIGTERM or SIGHUP: the runs under way are ended, no new
// one starts, and the scratch folder is removed as usual.
volatile sig_atomic_t stopping = 0;

void on_stop(int) {
    stopping = 1;
}

// One run of the program on a script, in a folder of its own that holds
// the library, its panel sources (for the panel error editor) and the files
// its panels edit; the folder goes afterwards.
// With `measure`, a dump after every few lines tells how far the program
// read its script before it ended: dumps are no events, and the program
// reads a line only when it asks for its next event.
Outcome execute(const Config &cfg, const Library &lib, uint16_t mode,
                const std::vector<std::string> &lines, uint64_t files, bool measure = false) {
    Outcome o;
    long n = folderCount++;
    std::string base = cfg.scratch + "/runs/" + std::to_string(n);
    std::string dir = base + ".d", script = base + ".script";
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::copy_file(lib.dir + "/RERIZUD.PAN", dir + "/RERIZUD.PAN", ec);
    for (const std::string &m : lib.members)
        if (is_panel(m))
            fs::copy_file(lib.dir + "/members/" + m, dir + "/" + m, ec);
    if (!lib.plan.files.empty())
        lay_files(lib.plan.files, dir, files);
    std::string dumpPath = base + ".dump";
    std::vector<long> dumpAt; // events before each dump line
    if (measure) {
        std::vector<std::string> marked;
        long events = 0;
        for (size_t i = 0; i < lines.size(); i++) {
            marked.push_back(lines[i]);
            events += line_events(lines[i]);
            if (lines[i].compare(0, 4, "dump") == 0)
                dumpAt.push_back(events);
            if (i % 8 == 7) {
                marked.push_back("dump");
                dumpAt.push_back(events);
            }
        }
        write_file(script, join_lines(marked));
    } else {
        write_file(script, join_lines(lines));
    }
    std::string outPath = base + ".out", errPath = base + ".err";

    std::vector<std::string> env = child_env(dir, script, mode);
    if (measure)
        env.push_back("RERIZUD_DUMP=" + dumpPath);
    std::vector<char *> envp;
    for (std::string &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string prog = cfg.rerizud;
    char *argv[] = {prog.data(), nullptr};

    // posix_spawn, not fork: a sanitizer build of this driver maps much
    // memory, and copying its page tables for every run costs more than the
    // run.
    posix_spawn_file_actions_t fa;
    posix_spawnattr_t at;
    posix_spawn_file_actions_init(&fa);
    posix_spawnattr_init(&at);
    posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A process group of its own, so that a hung run goes with whatever it
    // started.
    posix_spawnattr_setpgroup(&at, 0);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, &at, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    if (pid > 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(cfg.timeout);
        int pause = 1;
        for (;;) {
            pid_t w = waitpid(pid, &o.status, WNOHANG);
            if (w == pid)
                break;
            if (w < 0 && errno != EINTR) {
                o.status = 0;
                break;
            }
            if (stopping || std::chrono::steady_clock::now() > deadline) {
                o.timedOut = true;
                kill(-pid, SIGKILL);
                while (waitpid(pid, &o.status, 0) < 0 && errno == EINTR) {
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            pause = std::min(pause * 2, 20);
        }
        // Whatever the run left behind in its process group (a command's
        // children) goes with it.
        kill(-pid, SIGKILL);
    } else {
        o.err = "rz-monkey: cannot start the program";
    }
    if (measure) {
        if (!o.timedOut && WIFEXITED(o.status) && WEXITSTATUS(o.status) == 124) {
            o.reached = count_events(lines);
        } else {
            // The dumps that were written: the program read that far.
            std::ifstream d(dumpPath);
            std::string l;
            size_t n = 0;
            while (std::getline(d, l))
                if (l.compare(0, 11, "--- screen ") == 0)
                    n++;
            o.reached = n == 0 ? 0 : dumpAt[std::min(n, dumpAt.size()) - 1];
        }
        unlink(dumpPath.c_str());
    }
    o.out = read_file(outPath);
    o.err += read_file(errPath);
    fs::remove_all(dir, ec);
    unlink(script.c_str());
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return o;
}

// ---------------------------------------------------------------- shrinking

// Drops events while the run still fails the same way: first everything
// after the shortest failing start, then ever smaller pieces, then single
// lines; typed texts and holds are cut down last.
std::vector<std::string> shrink(const Config &cfg, const Library &lib, uint16_t mode,
                                uint64_t files, std::vector<std::string> lines,
                                const std::string &kind, int *tries) {
    bool hang = kind == "hang";
    int budget = hang ? 30 : 600;
    auto fails = [&](const std::vector<std::string> &cand) {
        if (*tries >= budget || stopping)
            return false;
        ++*tries;
        Verdict v = judge(execute(cfg, lib, mode, cand, files), cfg.source);
        return v.fail && v.kind == kind;
    };
    // Comments change nothing.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string &l) { return l.empty() || l[0] == '#'; }),
                lines.end());
    // The shortest start that still fails.
    size_t lo = 0, hi = lines.size();
    while (lo + 1 < hi) {
        size_t mid = (lo + hi) / 2;
        if (fails(std::vector<std::string>(lines.begin(), lines.begin() + (long)mid)))
            hi = mid;
        else
            lo = mid;
    }
    lines.resize(hi);
    for (bool changed = true; changed && *tries < budget;) {
        changed = false;
        for (size_t chunk = std::max<size_t>(lines.size() / 2, 1); chunk >= 1; chunk /= 2) {
            for (size_t i = 0; i + 1 <= lines.size() && lines.size() > 1;) {
                std::vector<std::string> cand(lines.begin(), lines.begin() + (long)i);
                size_t end = std::min(lines.size(), i + chunk);
                cand.insert(cand.end(), lines.begin() + (long)end, lines.end());
                if (fails(cand)) {
                    lines = std::move(cand);
                    changed = true;
                } else {
                    i += chunk;
                }
            }
            if (chunk == 1)
                break;
        }
    }
    // Shorter typed texts, pastes and holds.
    for (size_t i = 0; i < lines.size() && *tries < budget; i++) {
        std::string &l = lines[i];
        bool text = l.compare(0, 5, "type ") == 0, held = l.compare(0, 5, "hold ") == 0;
        while ((text && l.size() > 6) || (held && atol(l.c_str() + 5) > 1)) {
            std::string shorter = text ? l.substr(0, 5 + (l.size() - 5) / 2)
                                       : "hold " + std::to_string(atol(l.c_str() + 5) / 2);
            std::vector<std::string> cand = lines;
            cand[i] = shorter;
            if (!fails(cand))
                break;
            lines = std::move(cand);
        }
    }
    return lines;
}

// ---------------------------------------------------------------- findings

struct Finding {
    long run;
    std::string library, verdict;
};

struct Shared {
    std::mutex lock;
    std::map<std::string, int> kinds;   // failures of each kind
    std::map<int, long> exits;          // exit codes of the runs that passed
    std::map<std::string, long> runsPerLib;
    long runs = 0, events = 0, reached = 0, failures = 0, shrinkRuns = 0;
    std::vector<std::string> notes;
};

std::string header(const std::string &verdict, const std::string &library, uint16_t mode,
                   uint64_t files, const std::string &origin) {
    return "# rz-monkey: " + verdict + "\n# library: " + library + "\n# mode: " + hex4(mode) +
           (files ? "\n# files: " + std::to_string(files) : std::string()) + "\n# " + origin +
           "\n";
}

struct Header {
    std::string library, verdict;
    uint16_t mode = 0;
    uint64_t files = 0;
    bool hasLibrary = false, hasMode = false;
};

Header read_header(const std::string &text) {
    Header h;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 11, "# library: ") == 0)
            h.library = trim(line.substr(11)), h.hasLibrary = true;
        else if (line.compare(0, 8, "# mode: ") == 0)
            h.mode = (uint16_t)strtoul(line.c_str() + 8, nullptr, 0), h.hasMode = true;
        else if (line.compare(0, 9, "# files: ") == 0)
            h.files = strtoull(line.c_str() + 9, nullptr, 10);
        else if (line.compare(0, 13, "# rz-monkey: ") == 0)
            h.verdict = trim(line.substr(12));
    }
    return h;
}

std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------- commands

[[noreturn]] void usage(int rc) {
    fputs("usage: rz-monkey run --rerizud PROGRAM --pan TOOL --source DIR [--events N]\n"
          "                     [--seed S] [--jobs J] [--findings DIR] [--timeout SEC]\n"
          "                     [--length MIN-MAX] [--shrink N] [--scratch DIR] [--replay DIR]\n"
          "                     [--quiet]\n"
          "       rz-monkey replay --rerizud PROGRAM --pan TOOL --source DIR SCRIPT...\n"
          "       rz-monkey script --source DIR [--seed S] [--length MIN-MAX] --run I\n"
          "       rz-monkey libraries --source DIR\n"
          "       rz-monkey files --source DIR --files N FOLDER\n",
          rc ? stderr : stdout);
    exit(rc);
}

std::string absolute(const std::string &p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return ec ? p : a.lexically_normal().string();
}

bool paste_taken(const Config &cfg, const Library &lib) {
    Outcome o = execute(cfg, lib, 0, {"paste x"}, 0);
    return !(WIFEXITED(o.status) && WEXITSTATUS(o.status) == 2 &&
             o.err.find("unknown command") != std::string::npos);
}

std::map<std::string, Library> build_libraries(const Config &cfg, const std::vector<LibraryPlan> &plans,
                                               bool *ok) {
    std::map<std::string, Library> libs;
    std::set<std::string> reviewed = reviewed_commands(cfg.source);
    std::set<std::string> folders;
    *ok = true;
    for (const LibraryPlan &s : plans)
        folders.insert(s.folder);
    for (const std::string &f : folders)
        if (!commands_reviewed(f, reviewed))
            *ok = false;
    if (!*ok)
        return libs;
    for (const LibraryPlan &s : plans) {
        std::optional<Library> l = build_library(cfg, s);
        if (!l) {
            *ok = false;
            return libs;
        }
        // Read-only, so that no run can change what the others use.
        for (const std::string &m : l->members)
            chmod((l->dir + "/members/" + m).c_str(), 0444);
        chmod((l->dir + "/RERIZUD.PAN").c_str(), 0444);
        libs.emplace(s.name, *l);
    }
    return libs;
}

std::string safe_name(std::string s) {
    for (char &c : s)
        if (!isalnum((unsigned char)c) && c != '-' && c != '.' && c != '_')
            c = '_';
    return s;
}

int replay_files(const Config &cfg, const std::map<std::string, Library> &libs,
                 const std::vector<std::string> &files, bool verbose) {
    int failed = 0;
    for (const std::string &f : files) {
        std::string text = read_file(f);
        Header h = read_header(text);
        auto it = libs.find(h.library);
        if (!h.hasLibrary || !h.hasMode || it == libs.end()) {
            printf("%s: no \"# library:\" line naming a library, or no \"# mode:\" line\n", f.c_str());
            failed++;
            continue;
        }
        Verdict v = judge(execute(cfg, it->second, h.mode, split_lines(text), h.files), cfg.source);
        if (v.fail) {
            printf("%s: FAILS: %s (%s)\n", f.c_str(), v.kind.c_str(), v.detail.c_str());
            failed++;
        } else if (verbose) {
            printf("%s: passes (exit %d)\n", f.c_str(), v.exitCode);
        }
    }
    return failed;
}

int cmd_run(Config &cfg, const std::vector<LibraryPlan> &plans) {
    bool ok;
    std::map<std::string, Library> libs = build_libraries(cfg, plans, &ok);
    if (!ok)
        return 2;
    Plan plan(plans, cfg.seed, cfg.minLen, cfg.maxLen);
    bool paste = paste_taken(cfg, libs.begin()->second);

    // The runs: as many as the event budget holds.
    long total = 0, nruns = 0;
    while (total < cfg.events)
        total += plan.script(nruns++, paste).events;

    std::error_code ec;
    fs::create_directories(cfg.findings, ec);
    fs::create_directories(cfg.findings + "/raw", ec);
    Shared sh;
    std::atomic<long> next{0};
    auto started = std::chrono::steady_clock::now();
    long step = std::max(nruns / 10, 1L);

    auto worker = [&]() {
        for (;;) {
            long i = next++;
            if (i >= nruns || stopping)
                return;
            const Library &lib = libs.at(plan.lib(i).name);
            uint16_t mode = plan.mode(i);
            Script s = plan.script(i, paste);
            uint64_t files = plan.files(i);
            Outcome first = execute(cfg, lib, mode, s.lines, files, true);
            if (stopping)
                return; // cut short: no verdict
            Verdict v = judge(first, cfg.source);
            int seen;
            {
                std::lock_guard<std::mutex> g(sh.lock);
                sh.runs++;
                sh.events += s.events;
                sh.reached += std::max(first.reached, 0L);
                sh.runsPerLib[lib.plan.name]++;
                if (!v.fail)
                    sh.exits[v.exitCode]++;
                else
                    sh.failures++;
                seen = v.fail ? ++sh.kinds[v.kind] : 0;
                if (!cfg.quiet && sh.runs % step == 0) {
                    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                    printf("monkey: %ld/%ld runs, %ld events, %ld failures, %.0f s\n", sh.runs,
                           nruns, sh.events, sh.failures, t);
                    fflush(stdout);
                }
            }
            if (!v.fail)
                continue;
            std::string name = "run" + std::to_string(i) + "-" + safe_name(lib.plan.name) + "-" +
                               hex4(mode).substr(2);
            std::string origin = "seed " + std::to_string(cfg.seed) + " run " + std::to_string(i) +
                                 " (rz-monkey script --seed " + std::to_string(cfg.seed) +
                                 " --length " + std::to_string(cfg.minLen) + "-" +
                                 std::to_string(cfg.maxLen) + " --run " + std::to_string(i) + ")";
            std::string file = "-";
            if (seen <= cfg.keepPer) {
                write_file(cfg.findings + "/raw/" + name + ".script",
                           header(v.kind, lib.plan.name, mode, files, origin) + join_lines(s.lines));
                file = "raw/" + name + ".script";
            }
            if (seen <= cfg.shrinkPer) {
                int tries = 0;
                std::vector<std::string> small = shrink(cfg, lib, mode, files, s.lines, v.kind, &tries);
                Outcome last = execute(cfg, lib, mode, small, files);
                Verdict lv = judge(last, cfg.source);
                std::string note = origin + ", shrunk from " + std::to_string(s.events) +
                                   " events to " + std::to_string(count_events(small)) + " in " +
                                   std::to_string(tries) + " runs";
                if (!(lv.fail && lv.kind == v.kind)) {
                    small = s.lines; // the shrunk one does not fail the same way again
                    note = origin + ", not shrunk: fails only now and then";
                }
                write_file(cfg.findings + "/" + name + ".script",
                           header(v.kind, lib.plan.name, mode, files, note) + join_lines(small));
                write_file(cfg.findings + "/" + name + ".log",
                           "exit status " + std::to_string(last.status) + "\n--- stderr\n" +
                               last.err + "--- stdout (last 4000 bytes)\n" +
                               last.out.substr(last.out.size() > 4000 ? last.out.size() - 4000 : 0));
                file = name + ".script";
                std::lock_guard<std::mutex> g(sh.lock);
                sh.shrinkRuns += tries + 1;
            }
            std::lock_guard<std::mutex> g(sh.lock);
            sh.notes.push_back(file + ": library " + lib.plan.name + ", mode " + hex4(mode) +
                               ", seed " + std::to_string(cfg.seed) + " run " + std::to_string(i) +
                               ", " + v.kind + " (" + v.detail + ")");
        }
    };
    int jobs = cfg.jobs > 0 ? cfg.jobs : (int)std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; j++)
        pool.emplace_back(worker);
    for (std::thread &t : pool)
        t.join();

    std::sort(sh.notes.begin(), sh.notes.end());
    write_file(cfg.findings + "/NOTES", join_lines(sh.notes));
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printf("monkey: seed %llu: %ld runs over %zu libraries x %zu modes, %ld events (%ld reached "
           "the program before it ended), %ld failures (%zu kinds), %.0f s%s\n",
           (unsigned long long)cfg.seed, sh.runs, plans.size(), plan.modes.size(), sh.events,
           sh.reached, sh.failures, sh.kinds.size(), secs,
           paste ? "" : "; the program takes no paste yet");
    std::string ends;
    for (auto &[code, n] : sh.exits)
        ends += " " + std::to_string(n) + " x exit " + std::to_string(code) + ",";
    if (!ends.empty())
        ends.pop_back();
    printf("monkey: passing runs ended:%s\n", ends.c_str());
    for (auto &[kind, n] : sh.kinds)
        printf("monkey: FAILURE %d x %s\n", n, kind.c_str());
    if (sh.failures)
        printf("monkey: findings written to %s (NOTES lists every failing run)\n", cfg.findings.c_str());
    else
        printf("monkey: no failures; notes in %s\n", cfg.findings.c_str());

    int replayFailed = 0;
    if (!cfg.corpus.empty()) {
        std::vector<std::string> files;
        for (const std::string &f : member_names(cfg.corpus))
            if (f.size() > 7 && f.compare(f.size() - 7, 7, ".script") == 0)
                files.push_back(cfg.corpus + "/" + f);
        replayFailed = replay_files(cfg, libs, files, false);
        printf("monkey: corpus %s: %zu scripts replayed, %d fail\n", cfg.corpus.c_str(), files.size(),
               replayFailed);
    }
    return sh.failures || replayFailed ? 1 : 0;
}

bool parse_length(const char *s, int *lo, int *hi) {
    return sscanf(s, "%d-%d", lo, hi) == 2 && *lo >= 1 && *hi >= *lo && *hi <= 1000000;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        usage(2);
    std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h")
        usage(0);
    Config cfg;
    long runNo = -1;
    uint64_t filesVariant = 0;
    std::vector<std::string> files;
    for (int i = 2; i < argc; i++) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fprintf(stderr, "rz-monkey: %s needs a value\n", a.c_str());
                usage(2);
            }
            return argv[++i];
        };
        if (a == "--rerizud")
            cfg.rerizud = absolute(value());
        else if (a == "--pan")
            cfg.pan = absolute(value());
        else if (a == "--source")
            cfg.source = absolute(value());
        else if (a == "--findings")
            cfg.findings = absolute(value());
        else if (a == "--scratch")
            cfg.scratch = absolute(value());
        else if (a == "--replay")
            cfg.corpus = absolute(value());
        else if (a == "--events")
            cfg.events = atol(value().c_str());
        else if (a == "--seed")
            cfg.seed = strtoull(value().c_str(), nullptr, 10);
        else if (a == "--jobs")
            cfg.jobs = atoi(value().c_str());
        else if (a == "--timeout")
            cfg.timeout = std::max(1, atoi(value().c_str()));
        else if (a == "--shrink")
            cfg.shrinkPer = std::max(0, atoi(value().c_str()));
        else if (a == "--files")
            filesVariant = strtoull(value().c_str(), nullptr, 10);
        else if (a == "--run")
            runNo = atol(value().c_str());
        else if (a == "--length") {
            if (!parse_length(value().c_str(), &cfg.minLen, &cfg.maxLen)) {
                fprintf(stderr, "rz-monkey: --length wants MIN-MAX\n");
                usage(2);
            }
        } else if (a == "--quiet")
            cfg.quiet = true;
        else if (a == "--help")
            usage(0);
        else if (!a.empty() && a[0] == '-') {
            fprintf(stderr, "rz-monkey: unknown option %s\n", a.c_str());
            usage(2);
        } else
            files.push_back(absolute(a));
    }
    if (cfg.source.empty())
        usage(2);
    std::vector<LibraryPlan> plans = library_plans(cfg.source);
    if (plans.size() < 2) {
        fprintf(stderr, "rz-monkey: no panels under %s\n", cfg.source.c_str());
        return 2;
    }
    if (cmd == "libraries") {
        for (const LibraryPlan &s : plans)
            printf("%s\n", s.name.c_str());
        return 0;
    }
    if (cmd == "files") {
        // The files a script's "# files:" line stands for, laid into a folder
        // to look at: rz-monkey files --source DIR --files N FOLDER
        if (files.size() != 1)
            usage(2);
        std::error_code ec;
        fs::create_directories(files[0], ec);
        lay_files(cfg.source + "/docs/examples/files", files[0], filesVariant);
        return 0;
    }
    if (cmd == "script") {
        if (runNo < 0)
            usage(2);
        Plan plan(plans, cfg.seed, cfg.minLen, cfg.maxLen);
        Script s = plan.script(runNo, true);
        printf("%s%s", header("generated", plan.lib(runNo).name, plan.mode(runNo), plan.files(runNo),
                              "seed " + std::to_string(cfg.seed) + " run " + std::to_string(runNo) +
                                  ", " + std::to_string(s.events) + " events").c_str(),
               join_lines(s.lines).c_str());
        return 0;
    }
    if (cmd != "run" && cmd != "replay")
        usage(2);
    // The runs inherit these: no core files, and a bound on what a runaway
    // program may write.
    struct rlimit core = {0, 0}, fsize = {256u << 20, 256u << 20};
    setrlimit(RLIMIT_CORE, &core);
    setrlimit(RLIMIT_FSIZE, &fsize);
    if (cfg.rerizud.empty() || cfg.pan.empty())
        usage(2);
    struct sigaction sa = {};
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    bool ownScratch = cfg.scratch.empty();
    if (ownScratch) {
        std::string tmpl = fs::temp_directory_path().string() + "/rz-monkey-XXXXXX";
        if (!mkdtemp(tmpl.data())) {
            perror("rz-monkey: mkdtemp");
            return 2;
        }
        cfg.scratch = tmpl;
    }
    std::error_code ec;
    fs::create_directories(cfg.scratch + "/runs", ec);
    if (cfg.findings.empty())
        cfg.findings = absolute("monkey-findings");
    int rc;
    if (cmd == "run") {
        rc = cmd_run(cfg, plans);
    } else {
        bool ok;
        std::map<std::string, Library> libs = build_libraries(cfg, plans, &ok);
        rc = !ok ? 2 : replay_files(cfg, libs, files, true) ? 1 : 0;
    }
    // The libraries were made read-only; give the scratch folder back whole.
    for (const auto &e : fs::recursive_directory_iterator(cfg.scratch, ec))
        chmod(e.path().c_str(), 0700);
    if (ownScratch)
        fs::remove_all(cfg.scratch, ec);
    if (stopping) {
        fprintf(stderr, "rz-monkey: stopped\n");
        return 130;
    }
    return rc;
}
