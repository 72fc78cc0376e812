// Fuzz target of the terminal's key and mouse decoder: arbitrary bytes as
// the terminal would send them (escape sequences, SGR and old mouse
// reports, bracketed paste markers, UTF-8 and Latin-1), decoded twice:
// by svc_key_decode alone, held to what the terminal backend relies on,
// and by the backend's own input through a pipe, as keys and pointer
// events.
//
// What the backend relies on: a result takes no more bytes than there are
// and a key, report or paste mark at least one; "more to come" is never
// the answer once the escape delay is over, nor for a full input buffer
// (the backend would wait for bytes it has no room for); a paste types
// only characters; events stay on the screen.
//
// Input: byte 0: bit 0 UTF-8, bits 1-3 the number of sequences of the
// terminal's description that follow, bit 4 a terminal smaller than the
// screen. Each sequence: a length byte (1-15), its bytes after the ESC
// that starts it, two bytes of key code. The rest is the input.
//
// Built with -DRZ_FUZZ=ON (clang). Run with a corpus directory to fuzz, or
// with files to run each of them once:
//   fuzz_keys -dict=tests/fuzz/keys.dict tests/fuzz/corpus/keys
//   fuzz_keys tests/fuzz/corpus/keys/*
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "service/keydec.h"
#include "service/state.h"
#include "tests/support/world.h"

namespace {

enum : unsigned char { B_UTF8 = 0x01, B_SMALL = 0x10 };

int pipeIn = -1, pipeOut = -1;

[[noreturn]] void fail(const char *what, long a = 0, long b = 0) {
    std::fprintf(stderr, "fuzz_keys: %s (%ld, %ld)\n", what, a, b);
    std::abort();
}

void check_result(const KDRESULT &r, int len, bool final) {
    switch (r.kind) {
    case KD_MORE:
        if (final)
            fail("more to come after the escape delay", len);
        if (len >= (int)sizeof svcState.term.inbuf)
            fail("more to come for a full input buffer", len);
        return;
    case KD_KEY:
    case KD_MOUSE:
    case KD_PASTE:
    case KD_PASTE_END:
        if (r.used < 1 || r.used > len)
            fail("a key, report or paste mark takes a wrong count of bytes", r.used, len);
        break;
    case KD_NONE:
        if (r.used < 0 || r.used > len)
            fail("dropped bytes past the input", r.used, len);
        break;
    default:
        fail("an unknown kind of result", r.kind);
    }
    if (r.kind == KD_MOUSE && r.mouse.button > 3)
        fail("a report of a fifth button", r.mouse.button);
}

void decode(const unsigned char *in, int len, bool final, bool pasting, const KDSEQ *seqs,
            int nseqs, bool utf8, KDRESULT *r) {
    if (pasting)
        svc_paste_decode(in, len, final, utf8, r);
    else
        svc_key_decode(in, len, final, seqs, nseqs, utf8, r);
    check_result(*r, len, final);
    if (pasting && r->kind != KD_MORE && r->kind != KD_KEY && r->kind != KD_PASTE_END)
        fail("a paste gives something else than text or its end", r->kind);
    // Nothing pasted may act as Enter, Esc, Tab or another key.
    if (pasting && r->kind == KD_KEY && (r->key < 0x20 || r->key == 0x7F || r->key > 0xFF))
        fail("a paste types a key that is no character", r->key);
}

// Decodes as the backend does without waiting: everything there is,
// taken as final when it asks for more; inside a bracketed paste with the
// paste's decoder.
void decode_alone(const unsigned char *in, int n, const KDSEQ *seqs, int nseqs, bool utf8) {
    const int cap = (int)sizeof svcState.term.inbuf;
    bool pasting = false;
    for (int at = 0; at < n;) {
        int len = n - at < cap ? n - at : cap;
        KDRESULT r;
        decode(in + at, len, false, pasting, seqs, nseqs, utf8, &r);
        if (r.kind == KD_MORE) {
            // A prefix that is a key now is still taken as one.
            decode(in + at, len, true, pasting, seqs, nseqs, utf8, &r);
        }
        if (r.kind == KD_PASTE || r.kind == KD_PASTE_END)
            pasting = r.kind == KD_PASTE;
        at += r.used > 0 ? r.used : 1;
    }
}

void check_event(const SVCEV &ev) {
    if (ev.type == EVT_KEY)
        return;
    if (ev.row < 0 || ev.row >= SCR_ROWS || ev.col < 0 || ev.col >= SCR_COLS)
        fail("a pointer event off the screen", ev.row, ev.col);
}

// The backend's input: the bytes come through a pipe, in as many reads
// as the buffer needs.
void decode_backend(const unsigned char *in, int n, const KDSEQ *seqs, int nseqs, bool utf8,
                    bool small) {
    TERMSTATE &t = svcState.term;
    // What an input before this one left.
    t.inlen = 0;
    t.held = t.pressIgnored = 0;
    t.lastPressMs = t.lastEventMs = 0;
    t.lastPressRow = t.lastPressCol = 0;
    t.pasting = 0;
    t.pasteMs = 0;
    svcState.ptrRow = svcState.ptrCol = 0;
    t.infd = pipeIn;
    t.escDelay = 0;
    t.utf8 = utf8;
    t.small = small;
    std::memcpy(t.seqs, seqs, sizeof(KDSEQ) * (size_t)nseqs);
    t.nseqs = nseqs;
    if (write(pipeOut, in, (size_t)n) != n)
        fail("the pipe took less than the input", n);
    const int cap = (int)sizeof t.inbuf;
    for (int guard = 0;; guard++) {
        if (guard > 4 * n + 8)
            fail("the backend's input does not end", n);
        if (t.inlen == 0) {
            ssize_t got = read(pipeIn, t.inbuf, (size_t)cap);
            if (got <= 0)
                break;
            t.inlen = (int)got;
        }
        SVCEV ev;
        while (svc_term_take(&ev)) {
            check_event(ev);
            svcState.ptrRow = ev.row;
            svcState.ptrCol = ev.col;
        }
        if (t.inlen < 0 || t.inlen > cap)
            fail("the input buffer's length is out of bounds", t.inlen);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (pipeIn < 0) {
        int fds[2];
        if (pipe(fds) != 0 || fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0)
            std::abort();
        pipeIn = fds[0];
        pipeOut = fds[1];
        rz_world(0, "");
    }
    // A pipe holds 64 KiB; the rest of a longer input tells nothing new.
    if (size < 1 || size > 60000)
        return 0;
    unsigned char bits = data[0];
    size_t at = 1;
    KDSEQ seqs[8] = {};
    int nseqs = 0;
    for (int i = 0; i < ((bits >> 1) & 7); i++) {
        if (at >= size)
            break;
        size_t len = data[at++] % 15 + 1;
        if (at + len + 2 > size)
            break;
        // As the description's loader takes them: an ESC first, at most
        // 15 bytes, a code that is no 0.
        seqs[nseqs].seq[0] = 0x1B;
        size_t k = 1;
        for (size_t j = 0; j < len - 1; j++)
            if (data[at + j] != 0)
                seqs[nseqs].seq[k++] = (char)data[at + j];
        seqs[nseqs].seq[k] = 0;
        at += len - 1;
        seqs[nseqs].code = (u16)(data[at] | data[at + 1] << 8);
        at += 2;
        if (seqs[nseqs].code != 0)
            nseqs++;
    }
    const unsigned char *in = data + at;
    int n = (int)(size - at);
    bool utf8 = bits & B_UTF8;

    decode_alone(in, n, seqs, nseqs, utf8);
    decode_backend(in, n, seqs, nseqs, utf8, bits & B_SMALL);
    return 0;
}
