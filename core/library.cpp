// The panel library directory: RERIZUD.PAN is opened once at start-up, its
// directory is read into memory, and the file stays open for the readers,
// which seek into it for each member.
#include <cstring>

#include "core/library.h"
#include "core/memory.h"
#include "service/cmdline.h"
#include "service/dos.h"

FILE *libFile;
s16 libCount;
u32 libOffset[LIBENTRIES];
u16 libLength[LIBENTRIES];
char *libName[LIBENTRIES];

enum { ENTRY_SIZE = 44, NAME_AT = 8, EXT_AT = 16, SIZE_AT = 23 };

// Copies up to max bytes of a blank-padded directory field.
static size_t copy_padded(char *out, const u8 *field, size_t max) {
    size_t n = 0;
    while (n < max && field[n] != ' ' && field[n] != 0) {
        out[n] = (char)field[n];
        n++;
    }
    return n;
}

// The platform says which file stands for RERIZUD.PAN.
s16 core_libload(void) {
    return core_libopen(svc_library());
}

void core_libclose(void) {
    for (int i = 0; i < LIBENTRIES; i++) {
        if (libName[i])
            SYSFREE(libName[i], 0, 0);
        libName[i] = nullptr;
        libOffset[i] = 0;
        libLength[i] = 0;
    }
    if (libFile)
        std::fclose(libFile);
    libFile = nullptr;
    libCount = 0;
}

// A library refused part way leaves nothing behind: no open file, no
// names, so that nothing can find members of half a directory.
static s16 refuse(void) {
    core_libclose();
    return 12;
}

s16 core_libopen(const char *path) {
    libFile = DOSOPEN(path, "rb");
    if (!libFile)
        return 12;

    u8 word[2];
    if (std::fread(word, 1, 2, libFile) != 2)
        return refuse();
    libCount = (s16)(word[0] | word[1] << 8);
    if (libCount != LIBENTRIES)
        return refuse();

    // The length of the file bounds every member, so that no reader is
    // sent past its end.
    long fileSize = -1;
    if (std::fseek(libFile, 0, SEEK_END) == 0)
        fileSize = std::ftell(libFile);
    if (fileSize < 0 || std::fseek(libFile, 2, SEEK_SET) != 0)
        return refuse();
    // Offsets are 32 bits: what lies beyond cannot be reached.
    if ((unsigned long long)fileSize > 0xFFFFFFFFull)
        fileSize = (long)0xFFFFFFFFull;

    // Sizes of up to 4 GB each add up past 32 bits: the running offset is
    // kept wide, and a member that starts past the end starts at the end.
    unsigned long long running = 2 + (unsigned long long)ENTRY_SIZE * (u32)libCount;
    bool cut = false; // told once: every entry after the first also runs past
    for (int i = 0; i < libCount; i++) {
        u8 entry[ENTRY_SIZE];
        // A directory that ends early is no library.
        if (std::fread(entry, 1, ENTRY_SIZE, libFile) != ENTRY_SIZE)
            return refuse();
        u32 size = (u32)entry[SIZE_AT] | (u32)entry[SIZE_AT + 1] << 8 |
                   (u32)entry[SIZE_AT + 2] << 16 | (u32)entry[SIZE_AT + 3] << 24;
        libOffset[i] = (u32)(running < (unsigned long long)fileSize ? running : fileSize);
        libLength[i] = (u16)(size & 0xFFFF);

        char name[8 + 1 + 3 + 1];
        size_t n = copy_padded(name, entry + NAME_AT, 8);
        name[n++] = '.';
        n += copy_padded(name + n, entry + EXT_AT, 3);
        name[n] = 0;

        if (running + size > (unsigned long long)fileSize) {
            u32 room = (u32)(fileSize - libOffset[i]);
            if (room < libLength[i])
                libLength[i] = (u16)room;
            if (!cut)
                DOSPRINT("RERIZUD.PAN: member %s runs past the end of the file\n",
                         name);
            cut = true;
        }
        running += size;

        char *copy = (char *)SYSALLOC((u16)(n + 1));
        std::memcpy(copy, name, n + 1);
        libName[i] = copy;
    }
    return 0;
}

int core_libfind(const char *name) {
    if (!libFile || libCount != LIBENTRIES)
        return -1;
    for (int i = 0; i < LIBENTRIES; i++)
        if (libName[i] && std::strcmp(libName[i], name) == 0)
            return i;
    return -1;
}
