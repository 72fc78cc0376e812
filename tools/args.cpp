// The command line's shared reading, help and usage errors.
#include "tools/args.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "tools/names.h"

#ifndef RZ_VERSION
#error "RZ_VERSION comes from the project's version"
#endif

namespace pan {

// Command lines are split into options and operands by parse_args, which also answers --help and
// --version and turns mistakes into usage errors. A command goes on only when it returns -1, and
// otherwise ends with the status returned. Usage and help texts come from the commands() table,
// looked up by name through find_command. An option given with an empty value still counts as
// given, so value returns "" for it and not the fallback.
std::string Args::value(const std::string &name, const std::string &none) const {
    auto it = options.find(name);
    return it == options.end() ? none : it->second;
}

const Command *find_command(const std::string &name) {
    for (const Command &c : commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

static void print_usage(const char *command, std::FILE *to) {
    // A null or unknown name falls back to the usage of the whole tool.
    const Command *c = command ? find_command(command) : nullptr;
    if (c) {
        std::fprintf(to, "usage: rerizud-pan %s\n", c->usage);
        return;
    }
    const char *lead = "usage:";
    for (const Command &cmd : commands()) {
        std::fprintf(to, "%-6s rerizud-pan %s\n", lead, cmd.usage);
        // The lead is padded to six characters, so later lines align under the first one's
        // command.
        lead = "";
    }
    std::fprintf(to, "       rerizud-pan --help | --version\n");
}

void print_help(const char *command, std::FILE *to) {
    print_usage(command, to);
    const Command *c = command ? find_command(command) : nullptr;
    if (c) {
        // No newline is added, so a command's help text must end with its own.
        std::fprintf(to, "\n%s", c->help);
        return;
    }
    std::fprintf(to, "\nBuilds, reads, checks and tests rerizud panel libraries.\n\n");
    for (const Command &cmd : commands())
        std::fprintf(to, "  %-9s %s\n", cmd.name, cmd.summary);
    std::fprintf(to,
                 "\n'rerizud-pan COMMAND --help' tells more of each command.\n"
                 "Exit status: 0 done, 1 the command ran and found a fault or\n"
                 "failed, 2 a usage error.\n");
}

void print_version() {
    std::printf("rerizud-pan %s\n", RZ_VERSION);
}

int usage_error(const char *command, const std::string &what) {
    if (command)
        std::fprintf(stderr, "rerizud-pan %s: %s\n", command, what.c_str());
    else
        std::fprintf(stderr, "rerizud-pan: %s\n", what.c_str());
    print_usage(command, stderr);
    return 2;
}

bool parse_mode(const std::string &text, unsigned &mode) {
    // As the program reads them: a leading 0 is no octal.
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // "0x" alone is too short to count as hex; it is read as decimal and refused at the x.
    const char *digits = text.c_str() + (hex ? 2 : 0);
    char *end = nullptr;
    errno = 0;
    unsigned long v = std::strtoul(digits, &end, hex ? 16 : 10);
    // strtoul would accept leading blanks and a sign, so the first character must be a digit. This
    // also refuses empty text. 65535 passes, 65536 does not, and mode is left untouched on
    // failure.
    if (!std::isxdigit((unsigned char)digits[0]) || (!hex && !std::isdigit((unsigned char)digits[0])) ||
        *end || errno || v > 0xFFFF)
        return false;
    mode = (unsigned)v;
    return true;
}

int parse_args(int argc, char **argv, std::initializer_list<Option> options,
               std::initializer_list<const char *> operands, Args &out) {
    const char *cmd = argv[0];
    bool only_operands = false;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        // A lone "-" and an empty argument are operands, as is everything after "--".
        if (only_operands || arg.size() < 2 || arg[0] != '-') {
            out.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            only_operands = true;
            continue;
        }
        // Arguments are taken in order, so a usage error before --help wins, and a --help standing
        // as an option's value is not seen here.
        if (arg == "--help" || arg == "-h") {
            print_help(cmd, stdout);
            return 0;
        }
        if (arg == "--version") {
            print_version();
            return 0;
        }
        std::string name = arg, value;
        bool inline_value = false;
        // Only long options take a value after "=", split at the first one: "--files=a=b" gives
        // "a=b". "-o=x" stays whole and is looked up under that name.
        size_t eq = arg.find('=');
        if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inline_value = true;
        }
        const Option *opt = nullptr;
        for (const Option &o : options)
            if (name == o.name)
                opt = &o;
        if (!opt)
            return usage_error(cmd, "unknown option " + visible(name));
        if (opt->takes_value && !inline_value) {
            if (i + 1 >= argc)
                return usage_error(cmd, "option " + name + " needs a value");
            value = argv[++i];
        } else if (!opt->takes_value && inline_value) {
            return usage_error(cmd, "option " + name + " takes no value");
        }
        // Spellings are counted apart, so a command with both a short and a long form must check
        // for the pair itself.
        if (out.options.count(name))
            return usage_error(cmd, "option " + name + " given twice");
        out.options[name] = value;
    }
    // A last name written NAME... stands for one or more.
    size_t want = operands.size();
    bool more = want > 0 && std::strstr(operands.end()[-1], "...") != nullptr;
    // Operands fill the names in order, so the count given is the index of the first unfilled
    // name: one given for two wanted names the second.
    if (out.operands.size() < want)
        return usage_error(cmd, std::string("missing ") +
                                    operands.begin()[out.operands.size()]);
    if (!more && out.operands.size() > want)
        return usage_error(cmd, "unexpected operand " +
                                    visible(out.operands[want]));
    return -1;
}

} // namespace pan
