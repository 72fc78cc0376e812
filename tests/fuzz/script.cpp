// Fuzz target of the event script reader: arbitrary text is the script of
// the headless backend, read from memory as the tests bind it or from a
// file as RERIZUD_SCRIPT is, and its events are taken through GETEVENT
// and the key read without echo until the script ends. A script may end
// only as the program ends on one: exit code 124 when it runs out, 2 on a
// faulty line; the pointer must stay on the screen whatever it says.
//
// The program's exit is linked to a stand-in here (-Wl,--wrap=exit) that
// comes back to the target while it runs a script.
//
// Input: byte 0 selects how the script is read and the mode (see the
// B_ bits), the rest is the script.
//
// Built with -DRZ_FUZZ=ON (clang). Run with a corpus directory to fuzz, or
// with files to run each of them once:
//   fuzz_script -close_fd_mask=3 -dict=tests/fuzz/script.dict tests/fuzz/corpus/script
//   fuzz_script tests/fuzz/corpus/script/*
#include <setjmp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/event.h"
#include "core/modes.h"
#include "core/svc.h"
#include "service/dos.h"
#include "service/state.h"
#include "tests/fuzz/workdir.h"
#include "tests/support/world.h"

extern "C" [[noreturn]] void __real_exit(int code);

namespace {

enum : unsigned char {
    B_FILE = 0x01, B_ROW8 = 0x02, B_MFI = 0x04, B_DUMPFILE = 0x08,
    B_GETCH = 0x10, B_WINDOW = 0x20,
};
// Events taken from one script at most: `hold 999999` alone is a million.
enum { MAXEVENTS = 1 << 16 };

jmp_buf back;
bool armed = false;
int exitCode = 0;
bool entered = false;

[[noreturn]] void fail(const char *what, long a = 0, long b = 0) {
    std::fprintf(stderr, "fuzz_script: %s (%ld, %ld)\n", what, a, b);
    std::abort();
}

void check_pointer(void) {
    int rh = svcState.rowHeight;
    if (svcState.ptrRow < 0 || svcState.ptrRow >= SCR_ROWS || svcState.ptrCol < 0 ||
        svcState.ptrCol >= SCR_COLS)
        fail("the pointer left the screen", svcState.ptrRow, svcState.ptrCol);
    if (svcState.ptrY < 0 || svcState.ptrY >= SCR_ROWS * rh || svcState.ptrX < 0 ||
        svcState.ptrX >= SCR_COLS * 8)
        fail("the pointer's pixels left the screen", svcState.ptrY, svcState.ptrX);
}

} // namespace

// The program ends through exit(); while a script runs that brings the
// target back with the code.
extern "C" [[noreturn]] void __wrap_exit(int code) {
    if (armed) {
        armed = false;
        exitCode = code;
        longjmp(back, 1);
    }
    __real_exit(code);
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (!entered) {
        rz_fuzz_workdir();
        // Dumps go to standard output.
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            std::abort();
        entered = true;
    }
    if (size < 1)
        return 0;
    unsigned char bits = data[0];
    std::string text((const char *)data + 1, size - 1);
    u16 mode = 0;
    if (bits & B_ROW8) mode |= MF_ROW8;
    if (bits & B_MFI) mode |= MF_MFI;

    if (bits & B_FILE) {
        rz_world(mode, "");
        FILE *f = std::fopen("script", "wb");
        if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size() ||
            std::fclose(f) != 0)
            std::abort();
        svcState.script.file = std::fopen("script", "r");
        if (svcState.script.file == nullptr)
            std::abort();
        svcState.script.fileOwned = 1;
    } else {
        rz_world(mode, text.c_str()); // up to the first NUL, as a C string
    }
    if (bits & B_DUMPFILE) {
        svcState.script.dump = std::fopen("dump", "w");
        svcState.script.dumpOwned = svcState.script.dump != nullptr;
    }
    if (bits & B_WINDOW) {
        WINDOW *w = rz_window(10, 40, 5, 20, "Fuzz");
        inputEvent.activeWindow = inputEvent.topWindow = w;
    }

    volatile int events = 0;
    exitCode = -1;
    armed = true;
    if (setjmp(back) == 0) {
        for (; events < MAXEVENTS; events = events + 1) {
            if ((bits & B_GETCH) && events % 3 == 2)
                DOSGETCH();
            else
                svc.GETEVENT(&inputEvent, modeFlags);
            check_pointer();
        }
        armed = false;
    }
    if (events < MAXEVENTS && exitCode != 124 && exitCode != 2)
        fail("the script ended with another exit code", exitCode, events);
    check_pointer();
    return 0;
}
