// SYSALLOC and SYSFREE: every block of the program comes from here. Under
// mode flag 0x0400 blocks are guarded: a header that points at the block
// itself and holds its size, and a guard byte after the data, so that
// foreign or double releases and overwritten ends are caught, and TOTALLOC
// counts what is held. A guarded release also refuses a block that a
// pointer of the dialog state still points into: it would dangle.
//
// Guarded block of a request of n bytes (n + 9 bytes in all):
//   0  4  low 32 bits of the block's own address
//   4  2  total size n + 9
//   6  2  unused
//   8  n  the caller's data, zero-filled
//   8+n 1 guard byte 0x55
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"

s32 TOTALLOC;

enum { HEADER = 8, GUARD = 0x55, OVERHEAD = 9 };

static u32 self_word(uintptr_t block) {
    return (u32)block;
}

#ifdef RZ_FAULTS
// Test builds: RERIZUD_FAILALLOC=N refuses the Nth request as if no memory
// were left, so that every way into the out-of-memory report can be
// walked; RERIZUD_FAILALLOC=count tells at the end how many there were.
static unsigned long core_requests, core_refuse_at;

static void core_tell_requests(void) {
    std::fprintf(stderr, "rerizud: %lu memory requests\n", core_requests);
}

static bool core_refused(void) {
    static bool read;
    if (!read) {
        read = true;
        const char *v = std::getenv("RERIZUD_FAILALLOC");
        if (v && std::strcmp(v, "count") == 0) {
            std::atexit(core_tell_requests);
        } else if (v && *v) {
            core_refuse_at = std::strtoul(v, nullptr, 10);
        }
    }
    core_requests++;
    return core_refuse_at != 0 && core_requests == core_refuse_at;
}
#else
static bool core_refused(void) {
    return false;
}
#endif

void *SYSALLOC(u16 size) {
    bool refused = core_refused();
    if (modeFlags & MF_GUARD) {
        u32 total = (u32)size + OVERHEAD;
        // The stored size is 16 bits wide.
        if (total > 0xFFFF)
            core_fatal(RN_SYSALLOC, ER_NOMEM, (u16)total, 0, nullptr);
        u8 *block = refused ? nullptr : (u8 *)std::malloc(total);
        if (!block)
            core_fatal(RN_SYSALLOC, ER_NOMEM, (u16)total, 0, nullptr);
        u32 self = self_word((uintptr_t)block);
        std::memcpy(block, &self, 4);
        u16 stored = (u16)total;
        std::memcpy(block + 4, &stored, 2);
        block[6] = block[7] = 0;
        std::memset(block + HEADER, 0, size);
        block[HEADER + size] = GUARD;
        TOTALLOC += (s32)total;
        return block + HEADER;
    }
    void *p = refused ? nullptr : std::calloc(size ? size : 1, 1);
    if (!p)
        core_fatal(RN_SYSALLOC, ER_NOMEM, size, 0, nullptr);
    return p;
}

void *SYSFREE(void *p, s16 routine, s16 code) {
    if (!p)
        core_fatal(RN_SYSFREE, ER_NULL, (u16)routine, (u16)code, nullptr);
    void *start = p;
    if (modeFlags & MF_GUARD) {
        u8 *block = (u8 *)p - HEADER;
        u32 self;
        u16 stored;
        std::memcpy(&self, block, 4);
        std::memcpy(&stored, block + 4, 2);
        TOTALLOC -= stored;
        if (self != self_word((uintptr_t)block))
            core_fatal((u16)routine, ER_FREE, (u16)code, 0, "FREE");
        if (stored < OVERHEAD || block[stored - 1] != GUARD) {
            // The data as a string, but never read past the block.
            char text[64];
            size_t n = stored > OVERHEAD ? stored - OVERHEAD : 0;
            if (n > sizeof text - 1)
                n = sizeof text - 1;
            std::memcpy(text, block + HEADER, n);
            text[n] = 0;
            s16 found = stored >= 1 ? (s16)(signed char)block[stored - 1] : 0;
            core_fatal((u16)routine, ER_FREE, (u16)code, (u16)found, text);
        }
        if (const char *name = core_pointsinto(p, (size_t)(stored - OVERHEAD)))
            core_fatal((u16)routine, ER_FREE, (u16)code, 0, name);
        start = block;
    }
    if (TOTALLOC < 0)
        core_fatal(RN_SYSFREE, ER_FREE, (u16)routine, (u16)code, "TOTALLOC < 0");
    std::free(start);
    return nullptr;
}
