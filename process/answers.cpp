// The answers of a panel for its commands, taken when its dialog ended and
// before any action of the rule changes the panel: the panel's name, the
// key, the selected single choice, the selected multiple choices and the
// text of each entry field. Only the environment carries them.
#include <cstdio>
#include <cstring>

#include "core/kinds.h"
#include "core/memory.h"
#include "core/names.h"
#include "core/records.h"
#include "service/keycodes.h"
#include "answers.h"

// The pointer list is one block, whose size is a 16-bit word.
enum { MOST_FIELDS = 8000 };

static bool is_entry(const FLD *f) {
    return core_isentry(f->type) && f->fieldNo > 0 && f->fieldNo < FN_SYSTEM &&
           f->text != nullptr;
}

// The first entry field of the panel with number n.
static const FLD *first_entry(const DMF *d, s16 n) {
    for (const FLD *f = d->fields; f != nullptr; f = f->next)
        if (is_entry(f) && f->fieldNo == n)
            return f;
    return nullptr;
}

// The key table's name of a key, as :IFKEY writes it; "" when it has none.
static const char *key_name(u16 key) {
    for (const SVCKEY &k : SVCKEYS)
        if ((k.flags & KT_NAME) && k.code == key)
            return k.name;
    return "";
}

// Appends number n to the list at out (room bytes, null: only counted);
// returns the length it adds.
static size_t put_number(char *out, size_t at, size_t room, long n) {
    char num[16];
    int len = std::snprintf(num, sizeof num, at > 0 ? " %ld" : "%ld", n);
    if (out != nullptr && at + (size_t)len < room)
        std::memcpy(out + at, num, (size_t)len + 1);
    return (size_t)len;
}

// The numbers of the selected multiple choices, in the panel's order: the
// choices whose group's word holds their number, and the cells of a list
// that carry the mark.
static size_t choices(const DMF *d, char *out, size_t room) {
    size_t at = 0;
    for (const FLD *f = d->fields; f != nullptr; f = f->next) {
        if ((f->type == FK_MCHOICE || f->type == FK_MCHOICERUN) && f->link != nullptr &&
            f->fieldNo != 0 &&
            *f->link == f->fieldNo) {
            at += put_number(out, at, room, f->fieldNo);
        } else if (f->type == FK_CELL && f->ext != nullptr && f->aux != nullptr &&
                   f->text != nullptr && f->aux->stride > 0) {
            // A list of push buttons, whose cells can be marked.
            const ARR *a = f->aux;
            long cells = (long)(a->rows + a->extraRows) * (a->cols + a->extraCols);
            for (long k = 0; k < cells; k++)
                if (f->text[a->stride * k] == FK_MARKED)
                    at += put_number(out, at, room, a->firstNo + k);
        }
    }
    return at;
}

static char *block(size_t len) {
    if (len > 0xFFFE)
        len = 0xFFFE;
    return (char *)SYSALLOC((u16)(len + 1));
}

// "NAME=" and the first v bytes of value, cut to what a block holds.
static char *entry(const char *name, const char *value, size_t v) {
    size_t n = std::strlen(name);
    if (n + v > 0xFFFE)
        v = 0xFFFE - n;
    char *e = block(n + v);
    std::memcpy(e, name, n);
    std::memcpy(e + n, value, v);
    return e;
}

static char *entry(const char *name, const char *value) {
    return entry(name, value, std::strlen(value));
}

char **pr_answers(const DMF *d, u16 key) {
    int fields = 0;
    for (const FLD *f = d != nullptr ? d->fields : nullptr; f != nullptr; f = f->next)
        if (is_entry(f) && first_entry(d, f->fieldNo) == f && fields < MOST_FIELDS)
            fields++;

    char **list = (char **)SYSALLOC((u16)((fields + 6) * sizeof(char *)));
    int n = 0;
    list[n++] = entry("RERIZUD_FIELD_*", "");
    list[n++] = entry("RERIZUD_PANEL=", d != nullptr && d->name != nullptr ? d->name : "");
    list[n++] = entry("RERIZUD_KEY=", key_name(key));
    char num[16] = "";
    if (d != nullptr && d->singleSel != 0)
        std::snprintf(num, sizeof num, "%d", d->singleSel);
    list[n++] = entry("RERIZUD_CHOICE=", num);

    static const char CHOICES[] = "RERIZUD_CHOICES=";
    size_t len = d != nullptr ? choices(d, nullptr, 0) : 0;
    char *c = block(sizeof CHOICES - 1 + len);
    std::memcpy(c, CHOICES, sizeof CHOICES - 1);
    if (d != nullptr)
        choices(d, c + sizeof CHOICES - 1, len + 1);
    list[n++] = c;

    for (const FLD *f = d != nullptr ? d->fields : nullptr; f != nullptr && n < fields + 5;
         f = f->next) {
        if (!is_entry(f) || first_entry(d, f->fieldNo) != f)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "RERIZUD_FIELD_%d=", f->fieldNo);
        // Trailing blanks are the field's room, not the answer.
        size_t v = std::strlen(f->text);
        while (v > 0 && f->text[v - 1] == ' ')
            v--;
        list[n++] = entry(name, f->text, v);
    }
    list[n] = nullptr;
    return list;
}

void pr_dropanswers(char **answers) {
    if (answers == nullptr)
        return;
    for (char **a = answers; *a != nullptr; a++)
        SYSFREE(*a, RN_PROCESS, 5);
    SYSFREE(answers, RN_PROCESS, 6);
}
