// rerizud-pan show: the screen a panel makes, without a terminal. The
// panel is built in the main window as the program builds START, with the
// program's own routines over the headless backend, and the main loop runs
// on the given keys; when they are used up the screen is printed as a
// headless dump prints it, in colour when standard output is a terminal.
// The run happens in a child process, since the program ends itself (exit
// code 124) when its script has no event left.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/script.h"
#include "service/testing.h"
#include "startup/startup.h"
#include "tools/args.h"
#include "tools/lint.h"
#include "tools/names.h"
#include "tools/pan.h"

namespace pan {

const char kShowHelp[] =
    "Prints the screen the panel MEMBER (START or START.UIA) of LIBRARY makes\n"
    "in the main window, as the program shows START, without a terminal: a\n"
    "header line '--- screen 1 cursor R C beeps B' and the 25 rows of 80\n"
    "characters, as a headless dump writes them; in colour (the terminal's\n"
    "palette) when standard output is a terminal and NO_COLOR is not set.\n"
    "LIBRARY is a library file or a folder of sources as build packs it.\n"
    "  --mode FLAGS  show under these mode flags (decimal or 0x...)\n"
    "  --files DIR   the folder :FILEEDIT files are read from (default: the\n"
    "                current folder, as for the program)\n"
    "  --keys KEY... after these keys (names as the event script's 'key'\n"
    "                takes them: Enter, Down, F10, Alt+X, 0x4800, ...); this\n"
    "                option comes last\n"
    ":SYSTEM commands are not run and :FILESAVE writes nothing: both act as\n"
    "if they had succeeded. Nothing is written but standard output.\n"
    "Exit status 1 when the panel or the keys end the program, 2 for a usage\n"
    "error or an unknown key name.\n";

namespace {

int screenFd = -1;
bool colour = false;

// PC colours (blue 1, green 2, cyan 3, red 4, ...) as ANSI colour numbers.
const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string sgr(u8 attr, bool underline, bool reverse) {
    int fg = attr & 0x0F, bg = attr >> 4 & 0x0F;
    std::string s = "\x1b[0";
    s += ";" + std::to_string(fg >= 8 ? 90 + kAnsi[fg - 8] : 30 + kAnsi[fg]);
    s += ";" + std::to_string(bg >= 8 ? 100 + kAnsi[bg - 8] : 40 + kAnsi[bg]);
    if (underline)
        s += ";4";
    if (reverse)
        s += ";7";
    return s + "m";
}

// The dump, each cell coloured as the terminal's palette colours it.
std::string coloured(const std::string &dump) {
    size_t nl = dump.find('\n');
    std::string header = dump.substr(0, nl);
    int crow = -1, ccol = -1;
    std::sscanf(header.c_str(), "--- screen %*u cursor %d %d", &crow, &ccol);
    std::string out = header + "\n";
    for (int r = 0; r < 25; r++) {
        std::string row = SVCROWTEXT(r), last;
        size_t at = 0;
        for (int c = 0; c < 80 && at < row.size(); c++) {
            size_t len = 1;
            while (at + len < row.size() && ((unsigned char)row[at + len] & 0xC0) == 0x80)
                len++;
            const SVCCELL *cell = SVCCELLAT(r, c);
            std::string code = sgr((u8)svc.MAPCOLOR(cell->code, cell->kind),
                                   (cell->marks & CM_UNDERLINE) != 0,
                                   r == crow && c == ccol);
            if (code != last)
                out += code;
            last = code;
            out += row.substr(at, len);
            at += len;
        }
        out += "\x1b[0m\n";
    }
    return out;
}

void writeScreen() {
    if (screenFd < 0)
        return;
    std::string dump = SVCDUMPTEXT();
    if (colour)
        dump = coloured(dump);
    for (size_t at = 0; at < dump.size();) {
        ssize_t n = write(screenFd, dump.data() + at, dump.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        at += (size_t)n;
    }
    close(screenFd);
    screenFd = -1;
}

// Rules that would run a command or write a file act as :TRACE, which does
// nothing: a preview changes nothing outside itself.
void harmless() {
    for (WINDOW *w = svc.TOPWIN(254, 255); w != nullptr; w = w->below)
        for (DMF *d = w->dmfStack; d != nullptr; d = d->prevFlow)
            for (DMP *r = d->rules; r != nullptr; r = r->next)
                if (!(r->flags & RF_COND) && (r->code == RA_SYSTEM || r->code == RA_FILESAVE))
                    r->code = RA_TRACE;
}

[[noreturn]] void runChild(const std::vector<Source> &lib, const std::string &panel,
                           unsigned mode, const std::string &script) {
    if (SVCTESTBIND(&svc, script.c_str(), (u16)mode) != 0) {
        std::fprintf(stderr, "rerizud-pan show: cannot start the window service\n");
        _exit(70);
    }
    modeFlags = (u16)mode;
    if (modeFlags & MF_MFI)
        cancelLabel = " F12=Cancel";
    if (modeFlags & MF_ROW8)
        rowHeight = 8;
    install_library(lib);
    std::atexit(writeScreen);

    // As PROGMGR builds START, then the main loop.
    WINDOW *w = st_mkmainwin();
    if (w == nullptr)
        std::exit(76);
    mainWindow = topWindow = currentWindow = activeWindow = w;
    MKPANEL(panel.c_str());
    SIZEXIT();
    for (;;) {
        activeWindow = svc.TOPWIN(254, 255);
        if (!activeWindow)
            std::exit(0);
        currentWindow = activeWindow;
        topWindow = activeWindow->owner ? activeWindow->owner : activeWindow;
        activeWindow->winFlags &= (u16)~WF_SERVICE;
        redrawWindow = 1;
        harmless();
        PROCESS();
    }
}

} // namespace

int show_command(int argc, char **argv) {
    // Everything after --keys is a key name.
    int split = argc;
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--keys") == 0) {
            split = i;
            break;
        }
    Args args;
    int rc = parse_args(split, argv, {{"--mode", true}, {"--files", true}},
                        {"LIBRARY", "MEMBER"}, args);
    if (rc >= 0)
        return rc;
    if (split < argc && split + 1 == argc)
        return usage_error(argv[0], "--keys needs a key name");
    unsigned mode = 0;
    if (args.has("--mode") && !parse_mode(args.value("--mode"), mode))
        return usage_error(argv[0], "bad mode flags " + args.value("--mode"));
    std::string script;
    for (int i = split + 1; i < argc; i++) {
        u16 code;
        if (std::strchr(argv[i], '\n') != nullptr || argv[i][0] == '\0' ||
            !svc_script_key(argv[i], &code))
            return usage_error(argv[0], "not a key name: " + visible(argv[i]));
        script += std::string("key ") + argv[i] + "\n";
    }

    std::string panel = args.operands[1];
    for (char &c : panel)
        c = (char)std::toupper((unsigned char)c);
    if (panel.size() > 4 && panel.compare(panel.size() - 4, 4, ".UIA") == 0)
        panel.resize(panel.size() - 4);
    Report report;
    std::vector<Source> lib;
    bool ok = read_sources(args.operands[0], lib, report);
    if (report.errors() || !ok) {
        report.print(stderr);
        if (!ok)
            return 1;
    }
    if (find_source(lib, panel + ".UIA") < 0) {
        std::fprintf(stderr, "rerizud-pan show: %s has no member %s.UIA\n",
                     visible(args.operands[0]).c_str(), visible(panel).c_str());
        return 1;
    }

    const char *noColour = std::getenv("NO_COLOR");
    colour = isatty(1) && !(noColour && *noColour);
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("rerizud-pan show");
        return 1;
    }
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("rerizud-pan show");
        return 1;
    }
    if (pid == 0) {
        close(fds[0]);
        screenFd = fds[1];
        // The program's own console output is no part of the screen.
        dup2(2, 1);
        if (args.has("--files") && chdir(args.value("--files").c_str()) != 0) {
            std::fprintf(stderr, "rerizud-pan show: cannot enter %s\n",
                         args.value("--files").c_str());
            _exit(71);
        }
        runChild(lib, panel, mode, script);
    }
    close(fds[1]);
    std::string screen;
    char buf[4096];
    for (;;) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        screen.append(buf, (size_t)n);
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    switch (code) {
    case 124: // the keys are used up: this is the screen after them
        std::fwrite(screen.data(), 1, screen.size(), stdout);
        return 0;
    case 2:
        std::fprintf(stderr, "rerizud-pan show: a name after --keys is no key name\n");
        return 2;
    case 0:
        std::fprintf(stderr, "rerizud-pan show: the keys closed every window\n");
        return 1;
    case 70:
    case 71:
        return 1;
    default:
        std::fprintf(stderr, "rerizud-pan show: the program ended with exit code %d\n",
                     code);
        return 1;
    }
}

} // namespace pan
