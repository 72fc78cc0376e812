// RDPANEL, the panel text reader: finds a member of the panel library,
// reads it through the library's open file and hands back one clean text:
// carriage returns removed, comment lines (".*") dropped, include lines
// (".I name") replaced by the members they name, other dot commands
// dropped. Called once to count and once to copy.
#include <cstdio>
#include <cstring>

#include "core/library.h"
#include "core/modes.h"
#include "panel/panel.h"

// The text and the two NUL bytes MKPANEL adds must fit the largest block
// that guarded memory can describe (its header holds the size plus 9 in 16
// bits); a longer text is cut there, the same way in the counting and the
// copying run.
enum : u32 { RDCAP = 0xFFFF - 9 - 2 };
// Work budget over one text, includes included: reading stops once this
// many bytes were taken from the file, so that includes that branch into
// each other many times over cannot stall the program.
enum : u32 { RDBUDGET = 16u * 0x10000u };

struct RDCHAIN {            // the members being read, innermost first
    int index;
    const RDCHAIN *outer;
};

struct RDSTATE {
    char *dest;             // null when only counting
    u32 count;              // bytes produced, at most RDCAP
    u32 taken;              // bytes taken from the file, all members
};

// One member being read: its bytes come through a buffer of its own, each
// refill seeking to where the member goes on, since an include between two
// refills reads elsewhere in the same file.
enum : u32 { RDCHUNK = 2048 };
struct RDMEMBER {
    u32 next;               // file offset of the bytes after the buffer
    u32 left;               // bytes of the member not yet in the buffer
    u32 size;               // bytes in the buffer
    u32 at;                 // reading position in the buffer
    bool done;
    u32 line, col;          // where the next byte stands in the member
    unsigned char text[RDCHUNK];
};

static bool refill(RDMEMBER *m) {
    if (m->left == 0 || std::fseek(libFile, (long)m->next, SEEK_SET) != 0)
        return false;
    size_t got = std::fread(m->text, 1, m->left < RDCHUNK ? m->left : RDCHUNK, libFile);
    if (got == 0)
        return false; // the file ends before the member does
    m->next += (u32)got;
    m->left -= (u32)got;
    m->size = (u32)got;
    m->at = 0;
    return true;
}

// The next byte of the member, refilling its buffer at the end; -1 once
// the member has ended.
static inline int take(RDSTATE *st, RDMEMBER *m) {
    if (m->done || st->taken >= RDBUDGET || (m->at >= m->size && !refill(m))) {
        m->done = true;
        return -1;
    }
    int c = m->text[m->at++];
    st->taken++;
    if (c == 0xFF) { // the end-of-file value ends the member
        m->done = true;
        return -1;
    }
    if (c == '\n') {
        m->line++;
        m->col = 0;
    } else {
        m->col++;
    }
    return c;
}

static void put(RDSTATE *st, int c) {
    if (st->count >= RDCAP)
        return;
    if (st->dest != nullptr)
        st->dest[st->count] = (char)c;
    st->count++;
}

// A line that ends without its line feed is followed by a NUL that does
// not count.
static void putend(RDSTATE *st) {
    if (st->dest != nullptr && st->count < RDCAP + 2)
        st->dest[st->count] = '\0';
}

// Copies the bytes that follow up to the next line feed, carriage return
// or end-of-file value (what take and put would do one by one).
static void copyrun(RDSTATE *st, RDMEMBER *m) {
    u32 limit = m->size;
    if (RDBUDGET - st->taken < limit - m->at)
        limit = m->at + (RDBUDGET - st->taken);
    const unsigned char *from = m->text + m->at;
    size_t n = limit - m->at;
    static const int stops[] = {'\n', '\r', 0xFF};
    for (int stop : stops) {
        const void *hit = std::memchr(from, stop, n);
        if (hit != nullptr)
            n = (size_t)((const unsigned char *)hit - from);
    }
    u32 end = m->at + (u32)n;
    u32 room = st->count < RDCAP ? RDCAP - st->count : 0;
    u32 put = (u32)n < room ? (u32)n : room;
    if (st->dest != nullptr)
        std::memcpy(st->dest + st->count, m->text + m->at, put);
    st->count += put;
    st->taken += (u32)n;
    m->col += (u32)n;
    m->at = end;
}

static void rdmember(RDSTATE *st, int index, const RDCHAIN *outer);

static void include(RDSTATE *st, RDMEMBER *m, const RDCHAIN *chain) {
    const u32 line = m->line;
    // the rest of the command word, then blanks up to the name
    int c = take(st, m);
    while (c >= 0 && c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r')
        c = take(st, m);
    while (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r')
        c = take(st, m);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return; // no name: the byte is dropped, a new line starts after it

    char name[16];
    int n = 0;
    while (c >= 0 && c != '\n') {
        if (c != '\r') {
            if (n == 11)
                break; // the name is cut; the rest of its line is dropped
            name[n++] = (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : (char)c;
        }
        c = take(st, m);
    }
    while (c >= 0 && c != '\n')
        c = take(st, m);
    name[n] = '\0';
    const char *dot = std::strchr(name, '.');
    if (dot == nullptr || dot[1] == '\0')
        std::strcat(name, (modeFlags & MF_MFI) ? ".MFI" : ".PCI");

    int index = core_libfind(name);
    for (const RDCHAIN *p = chain; index >= 0 && p != nullptr; p = p->outer)
        if (p->index == index)
            index = -2; // a member that includes itself would never end
    if (panWatch != nullptr && st->dest != nullptr)
        panWatch->include(chain->index, line, name, index);
    if (index < 0)
        return;
    rdmember(st, index, chain);
}

static void rdmember(RDSTATE *st, int index, const RDCHAIN *outer) {
    long keep = std::ftell(libFile);
    RDCHAIN chain = {index, outer};
    RDMEMBER m;
    m.next = libOffset[index];
    m.left = libLength[index];
    m.size = m.at = 0;
    m.done = false;
    m.line = 1;
    m.col = 0;

    for (;;) {
        u32 line = m.line, col = m.col; // of the byte taken next
        int c = take(st, &m);
        if (c == '\r') {
            col = m.col;
            c = take(st, &m);
        }
        if (c < 0)
            break;
        if (c != '.') {
            // an ordinary line; plain runs of it are copied whole
            if (panWatch != nullptr && st->dest != nullptr)
                panWatch->line(st->dest, st->count, index, line, col);
            while (c >= 0 && c != '\n') {
                if (c != '\r')
                    put(st, c);
                copyrun(st, &m);
                c = take(st, &m);
            }
            if (c == '\n')
                put(st, '\n');
            else
                putend(st);
            continue;
        }
        c = take(st, &m);
        if (c == '*') {
            while (c >= 0 && c != '\n')
                c = take(st, &m);
        } else if (c == 'I' || c == 'i') {
            include(st, &m, &chain);
        }
        // any other command letter is dropped with its dot
    }
    if (keep >= 0)
        std::fseek(libFile, keep, SEEK_SET);
}

u16 RDPANEL(const char *name, char *dest) {
    if (libFile == nullptr || name == nullptr)
        return 0;
    int index = core_libfind(name);
    if (index < 0)
        return 0;
    RDSTATE st = {dest, 0, 0};
    rdmember(&st, index, nullptr);
    return (u16)st.count;
}
