// Outputs are cut into the console lines before the first dump and one
// part per dump (its header line, 25 rows, the code rows of `dump codes`,
// then console lines up to the next dump); parts are held against each
// other in order, and lines within a part by their place in it.
#include "tools/screendiff.h"

#include <algorithm>
#include <cctype>

namespace pan {

namespace {

constexpr size_t kRows = 25;
constexpr size_t kCodeWidth = 160;

struct Part {
    std::vector<std::string> lines;   // for a dump, lines[0] is its header
};

struct Output {
    std::vector<Part> parts;          // parts[0]: before the first dump
    bool final_line_end = true;
};

bool is_header(const std::string &line) {
    return line.compare(0, 11, "--- screen ") == 0;
}

Output cut(const std::string &text) {
    Output o;
    o.parts.emplace_back();
    size_t at = 0;
    while (at < text.size()) {
        size_t lf = text.find('\n', at);
        std::string line = text.substr(at, lf == std::string::npos ? lf : lf - at);
        if (is_header(line))
            o.parts.emplace_back();
        o.parts.back().lines.push_back(line);
        if (lf == std::string::npos) {
            o.final_line_end = false;
            break;
        }
        at = lf + 1;
    }
    return o;
}

bool is_code_row(const std::string &line) {
    return line.size() == kCodeWidth &&
           std::all_of(line.begin(), line.end(), [](char c) {
               return std::isdigit((unsigned char)c) || (c >= 'a' && c <= 'f');
           });
}

// The characters of a line, each as its bytes, so that marks stand under
// the cells a terminal shows.
std::vector<std::string> characters(const std::string &line) {
    std::vector<std::string> out;
    for (size_t i = 0; i < line.size();) {
        size_t n = 1;
        unsigned char b = (unsigned char)line[i];
        if (b >= 0xC0)
            while (i + n < line.size() && n < 4 &&
                   ((unsigned char)line[i + n] & 0xC0) == 0x80)
                n++;
        out.push_back(line.substr(i, n));
        i += n;
    }
    return out;
}

std::string marks(const std::string &a, const std::string &b) {
    std::vector<std::string> ca = characters(a), cb = characters(b);
    std::string m;
    for (size_t i = 0; i < std::max(ca.size(), cb.size()); i++)
        m += i < ca.size() && i < cb.size() && ca[i] == cb[i] ? ' ' : '^';
    while (!m.empty() && m.back() == ' ')
        m.pop_back();
    return m;
}

// The screen columns that the marks stand under; a cell's code is two
// digits.
std::string columns(const std::string &m, bool codes) {
    size_t first = m.find('^'), last = m.rfind('^');
    if (first == std::string::npos)
        return "";
    if (codes)
        first /= 2, last /= 2;
    if (first == last)
        return ", column " + std::to_string(first);
    return ", columns " + std::to_string(first) + "-" + std::to_string(last);
}

// What a line of a part is called: the dump's header, a screen row, a row
// of attribute codes, or a console line.
std::string line_name(size_t part, size_t line, const Part *e, const Part *a) {
    if (part == 0)
        return "output line " + std::to_string(line + 1) + " before the first screen";
    std::string screen = "screen " + std::to_string(part);
    if (line == 0)
        return screen + " header";
    // Rows and columns count from 0, as the script's and the header's do.
    if (line <= kRows)
        return screen + " row " + std::to_string(line - 1);
    auto codes = [&](const Part *p) {
        return p && p->lines.size() > line && is_code_row(p->lines[line]);
    };
    if (line <= 2 * kRows && (codes(e) || codes(a)))
        return screen + " codes row " + std::to_string(line - kRows - 1);
    return "output line " + std::to_string(line - kRows) + " after " + screen;
}

} // namespace

std::vector<std::string> screen_difference(const std::string &expected,
                                           const std::string &actual,
                                           size_t max_lines) {
    std::vector<std::string> out;
    if (expected == actual)
        return out;
    Output e = cut(expected), a = cut(actual);
    size_t more = 0;
    auto say = [&](std::vector<std::string> lines) {
        if (out.size() + lines.size() > max_lines) {
            more++;
            return;
        }
        out.insert(out.end(), lines.begin(), lines.end());
    };
    size_t parts = std::max(e.parts.size(), a.parts.size());
    if (e.parts.size() != a.parts.size())
        say({"  the run made " + std::to_string(a.parts.size() - 1) +
             " screens, " + std::to_string(e.parts.size() - 1) + " expected"});
    for (size_t p = 0; p < parts; p++) {
        const Part *ep = p < e.parts.size() ? &e.parts[p] : nullptr;
        const Part *ap = p < a.parts.size() ? &a.parts[p] : nullptr;
        if (p > 0 && !ap) {
            say({"  screen " + std::to_string(p) + ": expected, not made"});
            continue;
        }
        if (p > 0 && !ep) {
            say({"  screen " + std::to_string(p) + ": made, not expected"});
            continue;
        }
        size_t n = std::max(ep->lines.size(), ap->lines.size());
        for (size_t l = 0; l < n; l++) {
            const std::string *el = l < ep->lines.size() ? &ep->lines[l] : nullptr;
            const std::string *al = l < ap->lines.size() ? &ap->lines[l] : nullptr;
            if (el && al && *el == *al)
                continue;
            std::string name = line_name(p, l, ep, ap);
            if (el && al && p > 0 && l > 0 && l <= 2 * kRows)
                name += columns(marks(*el, *al), name.find("codes") != std::string::npos);
            std::vector<std::string> lines = {"  " + name + ":"};
            lines.push_back("    expected " + (el ? *el : "(no such line)"));
            lines.push_back("    actual   " + (al ? *al : "(no such line)"));
            if (el && al)
                lines.push_back("             " + marks(*el, *al));
            say(lines);
        }
    }
    if (out.empty() && more == 0 && e.final_line_end != a.final_line_end)
        say({e.final_line_end ? "  the output lacks the line end that ends the expected one"
                              : "  the output ends with a line end; the expected one does not"});
    if (more)
        out.push_back("  ... and " + std::to_string(more) + " more differing lines");
    return out;
}

} // namespace pan
