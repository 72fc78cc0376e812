// The findings of a check: kept in the order they were made, printed once
// each, sorted by file and place so that an editor can step through them.
#include <algorithm>
#include <tuple>

#include "tools/lint.h"
#include "tools/names.h"

namespace pan {

void Report::add(const std::string &file, unsigned line, unsigned col,
                 bool error, const std::string &text, const std::string &id) {
    Finding f;
    f.file = file;
    f.line = line;
    f.col = line != 0 ? col : 0;
    f.error = error;
    f.text = text;
    f.id = id;
    for (const Finding &g : all_)
        if (g.file == f.file && g.line == f.line && g.col == f.col &&
            g.error == f.error && g.text == f.text && g.id == f.id)
            return;
    all_.push_back(std::move(f));
}

bool Report::errors() const {
    for (const Finding &f : all_)
        if (f.error)
            return true;
    return false;
}

void Report::print(std::FILE *to) const {
    std::vector<const Finding *> order;
    for (const Finding &f : all_)
        order.push_back(&f);
    std::stable_sort(order.begin(), order.end(), [](const Finding *a, const Finding *b) {
        return std::tie(a->file, a->line, a->col) < std::tie(b->file, b->line, b->col);
    });
    for (const Finding *f : order) {
        std::string where = visible(f->file);
        if (f->line != 0) {
            where += ":" + std::to_string(f->line);
            if (f->col != 0)
                where += ":" + std::to_string(f->col);
        }
        std::fprintf(to, "%s: %s: %s [%s]\n", where.c_str(),
                     f->error ? "error" : "warning", f->text.c_str(), f->id.c_str());
    }
}

} // namespace pan
