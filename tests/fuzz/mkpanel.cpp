// Fuzz target of the panel parser: arbitrary bytes become the panel START
// and two include members, MKPANEL builds START into a window (optionally
// laid out), and everything is released again, so that crashes, sanitizer
// reports and blocks left behind show.
//
// Input: byte 0 selects the mode flags (see MODEBITS), bytes 1 and 2 the
// window's height and width; the rest is split at 0x01 bytes into START.UIA,
// A.PCI/A.MFI and B.PCI/B.MFI.
//
// Built with -DRZ_FUZZ=ON (clang). Run with a corpus directory to fuzz, or
// with files to run each of them once:
//   fuzz_mkpanel -max_total_time=600 -dict=tests/fuzz/mkpanel.dict tests/fuzz/corpus/mkpanel
//   fuzz_mkpanel tests/fuzz/corpus/mkpanel/*
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "tests/fuzz/workdir.h"
#include "tests/support/world.h"

namespace {

enum : u8 {
    B_MFI = 0x01, B_BIGTEXT = 0x02, B_GUARD = 0x04, B_ERREDIT = 0x08,
    B_LAYOUT = 0x10, B_ROW8 = 0x20, B_MORE = 0x40,
};

std::string library;            // the member texts, back to back

// The library directory over an in-memory file.
void setlibrary(const std::vector<std::string> &parts) {
    static const char *const names[][2] = {
        {"START.UIA", nullptr}, {"A.PCI", "A.MFI"}, {"B.PCI", "B.MFI"}};
    library.clear();
    int entry = 0;
    for (size_t p = 0; p < 3; p++) {
        const std::string &text = p < parts.size() ? parts[p] : std::string();
        for (const char *name : names[p]) {
            if (name == nullptr)
                continue;
            libOffset[entry] = (u32)library.size();
            libLength[entry] = (u16)text.size();
            size_t len = std::strlen(name);
            libName[entry] = (char *)SYSALLOC((u16)(len + 1));
            std::memcpy(libName[entry], name, len + 1);
            library += text;
            entry++;
        }
    }
    library += '\0'; // fmemopen wants a buffer of at least one byte
    libCount = LIBENTRIES;
    libFile = fmemopen(library.data(), library.size(), "rb");
}

bool entered = false;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (!entered) {
        // files the error editor and file edit areas may open live here
        rz_fuzz_workdir();
        entered = true;
    }
    if (size < 3)
        return 0;
    u8 bits = data[0];
    u16 mode = 0;
    if (bits & B_MFI) mode |= MF_MFI;
    if (bits & B_BIGTEXT) mode |= MF_BIGTEXT;
    if (bits & B_GUARD) mode |= MF_GUARD;
    if (bits & B_ERREDIT) mode |= MF_ERREDIT;
    if (bits & B_ROW8) mode |= MF_ROW8;
    if (bits & B_MORE) mode |= MF_CHARMARKS;
    s16 height = (s16)(3 + data[1] % 23);
    s16 width = (s16)(12 + data[2] % 69);

    std::vector<std::string> parts(1);
    for (size_t i = 3; i < size; i++) {
        if (data[i] == 0x01 && parts.size() < 3)
            parts.emplace_back();
        else
            parts.back() += (char)data[i];
    }

    rz_world(mode);
    if (mode & MF_ERREDIT) {
        FILE *f = std::fopen("START.UIA", "wb");
        if (f != nullptr) {
            std::fwrite(parts[0].data(), 1, parts[0].size(), f);
            std::fclose(f);
        }
    }
    setlibrary(parts);
    s32 start = TOTALLOC;
    bool labels = rowLabels != nullptr;
    rz_window(height, width, 1, 0, "Fuzz");
    s16 result = MKPANEL("START");
    if (result == 0 && (bits & B_LAYOUT))
        SIZEXIT();
    rz_closeall();

    // Under guarded memory every block must be back, but the shared
    // spreadsheet labels made on the way.
    if (mode & MF_GUARD) {
        s32 expect = start;
        if (!labels && rowLabels != nullptr)
            expect += 99 * 4 + 9 + 26 * 11 + 1 + 9;
        if (TOTALLOC != expect) {
            std::fprintf(stderr, "TOTALLOC %d, expected %d\n", (int)TOTALLOC, (int)expect);
            std::abort();
        }
    }
    return 0;
}

#ifdef RZ_REPLAY_MAIN
// Without libFuzzer: run each file named on the command line once.
int main(int argc, char **argv) {
    for (int i = 1; i < argc; i++) {
        FILE *f = std::fopen(argv[i], "rb");
        if (f == nullptr)
            return 2;
        std::string bytes;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.append(buf, n);
        std::fclose(f);
        LLVMFuzzerTestOneInput((const unsigned char *)bytes.data(), bytes.size());
    }
    return 0;
}
#endif
