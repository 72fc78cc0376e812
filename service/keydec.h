// The terminal's key decoder: a pure function from the bytes the terminal
// sent to the program's key codes and pointer reports, so that it can be
// tested without a terminal.
#pragma once

#include "service/types.h"

// KD_PASTE and KD_PASTE_END: the start and the end of a bracketed paste.
enum { KD_NONE = 0, KD_KEY, KD_MOUSE, KD_MORE, KD_PASTE, KD_PASTE_END };

struct KDMOUSE {
    u8 button;   // 0 the first button, 1 middle, 2 right, 3 none
    u8 press, release, motion, wheel;
    s16 row, col; // 0-based terminal cell
};

struct KDRESULT {
    int kind;    // KD_*
    int used;    // bytes taken (KD_NONE: bytes dropped)
    u16 key;
    KDMOUSE mouse;
};

// A sequence the terminal's description names for a key.
struct KDSEQ {
    char seq[16];
    u16 code;
};

// Decodes the first key or report of buf. With final clear, a buffer that
// may still grow into a longer sequence gives KD_MORE; with final set (the
// escape delay is over) what is there is taken as it is. utf8: multi-byte
// characters are UTF-8 (else Latin-1); characters map to code-page bytes.
void svc_key_decode(const unsigned char *buf, int len, bool final, const KDSEQ *seqs,
                    int nseqs, bool utf8, KDRESULT *out);

// Decodes the first character of buf inside a bracketed paste, as typed
// text that no byte can turn into another key (term_paste.cpp): KD_KEY
// with its code-page byte (0x20-0x7E, 0x80-0xFF); a line end (CR, LF or
// CR LF) and every other control character a blank; a character without
// such a byte, or a byte that is not UTF-8 where UTF-8 is expected, '?'.
// KD_PASTE_END at the paste's closing sequence; KD_MORE, with final clear,
// when buf may still grow into it or into a whole character.
void svc_paste_decode(const unsigned char *buf, int len, bool final, bool utf8, KDRESULT *out);
