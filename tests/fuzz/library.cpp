// Fuzz target of the library loader: arbitrary bytes are RERIZUD.PAN, and
// core_libload reads its directory (count, entries, sizes, names). A
// library it takes must describe only bytes inside the file; one it
// refuses must leave nothing open or held. Every member it takes is then read as the
// program reads members, panel text with its includes and message text, so
// that offsets and lengths past the file, names of any bytes and includes
// across members all get used. (Building panels is fuzz_mkpanel's part.)
//
// Built with -DRZ_FUZZ=ON (clang). Run with a corpus directory to fuzz, or
// with files to run each of them once:
//   fuzz_library -max_len=90000 -dict=tests/fuzz/library.dict tests/fuzz/corpus/library
//   fuzz_library tests/fuzz/corpus/library/*
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tests/fuzz/workdir.h"
#include "tests/support/world.h"

namespace {

[[noreturn]] void fail(const char *what, long a = 0, long b = 0) {
    std::fprintf(stderr, "fuzz_library: %s (%ld, %ld)\n", what, a, b);
    std::abort();
}

bool entered = false;

void enter(void) {
    rz_fuzz_workdir();
    // The loader tells of members that run past the end on the console.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    entered = true;
}

// Reads member i as RDPANEL's two runs do; the copy must say what the
// count said and stay inside its block.
void read_panel(int i) {
    u16 count = RDPANEL(libName[i], nullptr);
    char *text = (char *)SYSALLOC((u16)(count + 2));
    u16 copied = RDPANEL(libName[i], text);
    if (copied != count)
        fail("RDPANEL copied another length than it counted", count, copied);
    SYSFREE(text, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (!entered)
        enter();
    rz_world(MF_GUARD);
    FILE *f = std::fopen("RERIZUD.PAN", "wb");
    if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();

    s16 result = core_libload();
    if (result != 0) {
        if (result != 12)
            fail("core_libload gave an unknown result", result);
        if (libFile != nullptr)
            fail("a refused library stays open");
        if (TOTALLOC != 0)
            fail("a refused library keeps blocks", TOTALLOC);
        for (int i = 0; i < LIBENTRIES; i++)
            if (libName[i] != nullptr)
                fail("a refused library keeps a name", i);
        return 0;
    }

    if (libFile == nullptr || libCount != LIBENTRIES)
        fail("a library taken without its file or count", libCount);
    for (int i = 0; i < LIBENTRIES; i++) {
        if (libName[i] == nullptr)
            fail("an entry without a name", i);
        if (std::strlen(libName[i]) > 12)
            fail("a name longer than 8.3", i);
        if ((unsigned long long)libOffset[i] + libLength[i] > size)
            fail("a member past the end of the file", i, (long)libOffset[i]);
    }

    for (int i = 0; i < LIBENTRIES; i++) {
        // RDPANEL finds members by name: the first of equal names.
        if (core_libfind(libName[i]) != i)
            continue;
        read_panel(i);
        char *msg = pr_msgmember(i);
        if (std::strlen(msg) > libLength[i])
            fail("a message longer than its member", i);
        SYSFREE(msg, 0, 0);
    }

    return 0;
}
