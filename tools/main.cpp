// rerizud-pan's command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/pan.h"

// Picks a subcommand by its name and exact argument count, hands the arguments to the matching
// function in namespace pan and returns that function's result as the exit status. A command line
// that fits no form prints the help to stderr and gives 2, the status that bad mode flags give
// too.
static int usage() {
    std::fprintf(stderr,
                 "usage: rerizud-pan build DIR -o FILE\n"
                 "       rerizud-pan list FILE\n"
                 "       rerizud-pan extract FILE DIR\n"
                 "       rerizud-pan check [--mode FLAGS] FILE\n");
    return 2;
}

int main(int argc, char **argv) {
    if (argc < 2)
        return usage();
    std::string cmd = argv[1];
    if (cmd == "build" && argc == 5 && std::strcmp(argv[3], "-o") == 0)
        return pan::build(argv[2], argv[4]);
    if (cmd == "list" && argc == 3)
        return pan::list(argv[2]);
    if (cmd == "extract" && argc == 4)
        return pan::extract(argv[2], argv[3]);
    if (cmd == "check" && (argc == 3 || argc == 5)) {
        unsigned long mode = 0;
        const char *file = argv[2];
        if (argc == 5) {
            if (std::strcmp(argv[2], "--mode") != 0)
                return usage();
            char *end = nullptr;
            // Base 0 takes decimal, hex and octal alike: 16, 0x10 and 020 all give 16.
            mode = std::strtoul(argv[3], &end, 0);
            // Refuses an empty argument, trailing characters as in 12x, and values above 16 bits,
            // because check narrows the flags to u16.
            if (!*argv[3] || *end || mode > 0xFFFF) {
                std::fprintf(stderr, "rerizud-pan: bad mode flags %s\n", argv[3]);
                return 2;
            }
            file = argv[4];
        }
        return pan::check(file, (unsigned)mode);
    }
    return usage();
}
