// The command line every rerizud-pan command shares: its options and
// operands, --help and --version, and the one form of a usage error.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace pan {

// A command of the tool: its entry and what --help says of it. The table
// of them is main.cpp's.
struct Command {
    const char *name;
    int (*run)(int argc, char **argv);   // argv[0] is the command's name
    const char *usage;                   // after "rerizud-pan ", one line
    const char *summary;                 // one line, for the tool's --help
    const char *help;                    // the command's --help, after usage
};
std::span<const Command> commands();
const Command *find_command(const std::string &name);

// An option a command takes: "--name" or "-n", with a value or without.
struct Option {
    const char *name;
    bool takes_value;
};

struct Args {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;   // given ones, by name

    bool has(const std::string &name) const { return options.count(name) != 0; }
    std::string value(const std::string &name, const std::string &none = "") const;
};

// Reads a command's arguments; argv[0] is the command's name. --help and
// --version are understood everywhere; "--" ends the options. Returns -1
// to go on, or the status to end with: 0 after --help or --version, 2
// after a usage error. operands names the ones the command wants, in
// order; a last one written NAME... takes one or more.
int parse_args(int argc, char **argv, std::initializer_list<Option> options,
               std::initializer_list<const char *> operands, Args &out);

// Says what is wrong with a command line in one line, then the command's
// usage (the whole tool's when command is null), on standard error.
// Returns 2, the status of a usage error.
int usage_error(const char *command, const std::string &what);

// Reads mode flags, decimal or 0x hexadecimal, into 16 bits.
bool parse_mode(const std::string &text, unsigned &mode);

// The usage lines and help of one command, or of the whole tool when
// command is null, as printed for --help.
void print_help(const char *command, std::FILE *to);
void print_version();

} // namespace pan
