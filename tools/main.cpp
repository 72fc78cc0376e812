// rerizud-pan's command line: one entry per command. A command reads its
// own arguments with parse_args (tools/args.h), so that --help, --version
// and usage errors are alike everywhere.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/args.h"
#include "tools/names.h"
#include "tools/pan.h"

namespace pan {

static const Command kCommands[] = {
    {"build", build_command, "build DIR -o FILE",
     "pack the member files of a folder into a library", kBuildHelp},
    {"list", list_command, "list FILE",
     "name, size and offset of each member", kListHelp},
    {"extract", extract_command, "extract [--raw] FILE DIR",
     "write every member back as a file", kExtractHelp},
    {"check", check_command, "check [--mode FLAGS] [--files DIR] FILE|DIR",
     "report every fault of a library or a folder of sources", kCheckHelp},
    {"show", show_command, "show [--mode FLAGS] [--files DIR] LIBRARY MEMBER [--keys KEY...]",
     "print the screen a panel makes", kShowHelp},
    {"test", test_command, "test [OPTIONS] DIR...",
     "run screen tests: event scripts against expected screens", kTestHelp},
};

std::span<const Command> commands() {
    return kCommands;
}

} // namespace pan

static int run(int argc, char **argv) {
    if (argc < 2)
        return pan::usage_error(nullptr, "no command given");
    std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        pan::print_help(nullptr, stdout);
        return 0;
    }
    if (first == "--version") {
        pan::print_version();
        return 0;
    }
    const pan::Command *cmd = pan::find_command(first);
    if (!cmd)
        return pan::usage_error(nullptr, (first[0] == '-' ? "unknown option "
                                                           : "unknown command ") +
                                             pan::visible(first));
    return cmd->run(argc - 1, argv + 1);
}

int main(int argc, char **argv) {
    int rc = run(argc, argv);
    // A listing or a report that never arrived (a full disk, a closed pipe)
    // is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "rerizud-pan: cannot write to standard output: %s\n",
                     std::strerror(errno));
        if (rc == 0)
            rc = 1;
    }
    return rc;
}
