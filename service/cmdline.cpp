// rerizud's command line, read by the platform before the program starts:
// the options set the settings of the binding, the operand names the panel
// library; --help, --version and usage errors end the process here.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "service/cmdline.h"
#include "service/settings.h"

#ifndef RZ_VERSION
#error "RZ_VERSION comes from the project's version"
#endif

// Turns the argument list into settings and a library name before the program starts, or ends the
// process with a status. svc_cmdline hands the arguments and the standard streams to
// svc_cmdline_read, which gives -1 when the program is to go on and an exit status otherwise.
// Options are looked up in VALUED and their values stored as text through svc_setting_give, while
// the operand is held back until the whole line has been accepted. Wrong input goes through
// usage_error, and arguments and paths are shown through put_visible.
static const char USAGE[] =
    "usage: rerizud [--mode FLAGS] [--script FILE] [--dump FILE] [LIBRARY]\n"
    "       rerizud --help | --version\n";

// The options that take a value, and the setting each one gives.
static const struct {
    // The entry for --mode must stay first: svc_cmdline_read knows it by index 0 when it checks
    // the value as a number.
    const char *name, *setting;
} VALUED[] = {
    {"--mode", "RERIZUD_MODE"},
    {"--script", "RERIZUD_SCRIPT"},
    {"--dump", "RERIZUD_DUMP"},
};

// An argument as it may be shown: bytes that would act on the terminal,
// and backslashes, as \xNN; cut after 200 bytes.
static void put_visible(FILE *to, const char *arg) {
    // Counts bytes of the argument, not characters written, so an escaped byte counts once. An
    // argument of exactly 200 bytes is shown whole; one of 201 shows 200 and then the dots.
    int n = 0;
    // Read as unsigned, since a byte above 0x7F in a signed char would be negative and pass the
    // test for control characters.
    for (const unsigned char *p = (const unsigned char *)arg; *p; p++, n++) {
        if (n == 200) {
            fputs("...", to);
            return;
        }
        if (*p < 0x20 || *p == 0x7F || *p == '\\')
            fprintf(to, "\\x%02x", *p);
        else
            fputc(*p, to);
    }
}

// One line naming what is wrong (what, then the argument), then the usage.
static int usage_error(FILE *err, const char *what, const char *arg, const char *after) {
    fprintf(err, "rerizud: %s", what);
    if (arg)
        put_visible(err, arg);
    fprintf(err, "%s\n%s", after ? after : "", USAGE);
    return 2;
}

static void put_place(FILE *out, int n, const char *what, const char *where) {
    fprintf(out, "  %d. %s", n, what);
    if (where) {
        fputs(": ", out);
        put_visible(out, where);
    }
    fputc('\n', out);
}

static void help(FILE *out) {
    fputs(USAGE, out);
    fputs("\n"
          "Shows the panels of a panel library in the terminal and carries out\n"
          "their rules; with an event script it runs without a terminal.\n"
          "\n"
          "Options:\n"
          "  --mode FLAGS   the mode flags word, decimal or 0x hexadecimal\n"
          "                 (as RERIZUD_MODE)\n"
          "  --script FILE  run headless from the event script FILE; - reads it\n"
          "                 from standard input (as RERIZUD_SCRIPT)\n"
          "  --dump FILE    write the headless screen dumps to FILE, not to\n"
          "                 standard output (as RERIZUD_DUMP)\n"
          "  -h, --help     print this help and exit\n"
          "  --version      print the version and exit\n"
          "\n"
          "The panel library is the first of these:\n",
          out);
    put_place(out, 1, "LIBRARY, when given", nullptr);
    // An empty RERIZUD_LIBRARY counts as unset here: the place is listed without a path.
    put_place(out, 2, "the file named by RERIZUD_LIBRARY, when set",
              getenv("RERIZUD_LIBRARY") && *getenv("RERIZUD_LIBRARY")
                  ? getenv("RERIZUD_LIBRARY")
                  : nullptr);
    put_place(out, 3, "RERIZUD.PAN in the current folder, in any case", nullptr);
    char places[2][SVC_PATHMAX];
    // The count returned must not exceed the two rows of places; the numbering goes on from 4.
    int n = svc_library_installed(places);
    for (int i = 0; i < n; i++)
        put_place(out, 4 + i, "the library installed with rerizud", places[i]);
    fputs("Files that panels name, and :SYSTEM commands, stay in the current\n"
          "folder.\n"
          "\n"
          "Exit status:\n"
          "    0  every window was closed\n"
          "    1  the opening screen was cancelled\n"
          "    2  a wrong command line, a bad line in the event script, or a\n"
          "       dump that cannot be written\n"
          "    3  an internal fault ended the program\n"
          "    4  a panel error the program cannot go on after\n"
          "   11  no window service: not a terminal and no script, a terminal\n"
          "       that cannot be set up, or a bad mode flags word or script\n"
          "   12  no panel library, or a file that is none\n"
          "   76  the main window could not be made\n"
          "  124  the event script ran out of events\n"
          "  129  the terminal closed while rerizud waited for a key\n"
          "128+n  ended by signal n from outside\n"
          "\n"
          "More in rerizud(1), and in rerizud-panels(5) for writing panels.\n",
          out);
}

// Never exits by itself and writes only to the streams it is given. Arguments are taken from left
// to right and the first error, help or version request ends the reading, so in "--bad --help" the
// unknown option is reported.
int svc_cmdline_read(int argc, char **argv, FILE *out, FILE *err) {
    svc_cmdline_forget();
    bool operandsOnly = false;
    const char *library = nullptr;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        // A lone "-" is an operand, and so is an empty argument, which would otherwise match no
        // option. After "--" even a second "--" lands here.
        if (operandsOnly || arg[0] != '-' || arg[1] == '\0') {
            if (library)
                return usage_error(err, "unexpected operand ", arg, nullptr);
            if (!*arg)
                return usage_error(err, "the library's name is empty", nullptr, nullptr);
            library = arg;
            continue;
        }
        if (strcmp(arg, "--") == 0) {
            operandsOnly = true;
            continue;
        }
        if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
            help(out);
            return 0;
        }
        if (strcmp(arg, "--version") == 0) {
            fprintf(out, "rerizud %s\n", RZ_VERSION);
            return 0;
        }
        // --name VALUE or --name=VALUE
        const char *eq = strchr(arg, '=');
        // Only the part before "=" is the name: "--mode=0x10" gives length 6 and value "0x10".
        // Comparing the lengths too keeps "--mod" and "--modes" from matching "--mode".
        size_t len = eq ? (size_t)(eq - arg) : strlen(arg);
        int k = -1;
        for (int j = 0; j < (int)(sizeof VALUED / sizeof VALUED[0]); j++)
            if (strlen(VALUED[j].name) == len && strncmp(arg, VALUED[j].name, len) == 0)
                k = j;
        if (k < 0) {
            if (eq && (strncmp(arg, "--help=", 7) == 0 || strncmp(arg, "--version=", 10) == 0))
                return usage_error(err, "option takes no value: ", arg, nullptr);
            return usage_error(err, "unknown option ", arg, nullptr);
        }
        const char *name = VALUED[k].name;
        // The next argument is taken whatever it looks like, which lets "--script -" name standard
        // input; i moves past it so that it is not read again as an operand.
        const char *value = eq ? eq + 1 : i + 1 < argc ? argv[++i] : nullptr;
        if (!value || !*value)
            return usage_error(err, "option ", name, " needs a value");
        if (svc_setting_given(VALUED[k].setting))
            return usage_error(err, "option ", name, " given twice");
        u16 mode;
        // The number is parsed only to reject a bad one early; the setting keeps the text, and the
        // binding parses it again.
        if (k == 0 && svc_parse_mode(value, &mode) != PM_OK)
            return usage_error(err, "--mode ", value,
                               " is no mode flags word (decimal, or hexadecimal with 0x, "
                               "up to 0xFFFF)");
        svc_setting_give(VALUED[k].setting, value);
    }
    // Passes null when there was no operand, which leaves the choice to the other places.
    svc_library_name(library);
    return -1;
}

void svc_cmdline(int argc, char **argv) {
    int status = svc_cmdline_read(argc, argv, stdout, stderr);
    if (status < 0)
        return;
    // Help that never arrived (a full disk, a closed pipe) is no success.
    if ((fflush(stdout) != 0 || ferror(stdout)) && status == 0) {
        fprintf(stderr, "rerizud: cannot write to standard output: %s\n", strerror(errno));
        // Only success is turned into 2; a usage error has that status already.
        status = 2;
    }
    exit(status);
}
