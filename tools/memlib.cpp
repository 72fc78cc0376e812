// The program's library directory over members held in memory, so that
// check can read a folder of sources, and try a member again with a line
// taken out, through the program's own readers, without writing a file.
#include <cstdio>
#include <cstring>

#include "core/library.h"
#include "core/memory.h"
#include "tools/lint.h"

namespace pan {

static std::string image;

void remove_library() {
    core_libclose();
}

void install_library(const std::vector<Source> &sources) {
    remove_library();
    image.clear();
    size_t n = sources.size() < (size_t)LIBENTRIES ? sources.size() : (size_t)LIBENTRIES;
    for (size_t i = 0; i < n; i++) {
        const Source &s = sources[i];
        libOffset[i] = (u32)image.size();
        libLength[i] = (u16)(s.data.size() & 0xFFFF);
        image += s.data.substr(0, libLength[i]);
        libName[i] = (char *)SYSALLOC((u16)(s.name.size() + 1));
        std::memcpy(libName[i], s.name.c_str(), s.name.size() + 1);
    }
    image += '\0'; // an empty library still needs a buffer to open
    libFile = fmemopen(image.data(), image.size(), "r");
    libCount = libFile != nullptr ? LIBENTRIES : 0;
}

} // namespace pan
