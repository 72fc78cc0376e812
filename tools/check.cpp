// rerizud-pan check: a linter for panel libraries and folders of panel
// sources. Every panel is built with the program's own parser and laid out
// with its own layout, headless, and every finding is placed at the line
// and column of the source it comes from.
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "core/event.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/names.h"
#include "core/svc.h"
#include "core/windows.h"
#include "core/modes.h"
#include "core/svc.h"
#include "panel/panel.h"
#include "service/testing.h"
#include "tools/args.h"
#include "tools/checkrun.h"
#include "tools/pan.h"

namespace fs = std::filesystem;

namespace pan {

// A library or folder of sources is read, installed as the program's own library and run through a
// series of checks that gather findings in one Report. check_command turns the command line into a
// mode and a files folder, then check sets up the window service, changes the current folder and
// runs the passes. The service, mode flags and current folder are process-wide state, so the order
// of setup and teardown matters. Findings are printed once, at the end, or at once if the sources
// cannot be read.
const char kCheckHelp[] =
    "Checks the library FILE, or the folder DIR of panel sources as build\n"
    "would pack it, and prints one line per finding, sorted by file and line:\n"
    "  FILE:LINE:COL: error|warning: what is wrong [ID]\n"
    "In a folder FILE is the source file, with its own lines and columns\n"
    "(columns count characters); in a library it is LIBRARY(MEMBER), with the\n"
    "member's own lines. A finding about the library or a member as a whole\n"
    "has no line. Included lines are placed in the member they come from.\n"
    "\n"
    "Errors are what the program refuses or cannot go on after: each panel\n"
    "error, with the id of its message (BADTAG, NOFLDNUM, NORBRACK, ...);\n"
    "a missing or empty START.UIA; a library cut short; message lines too\n"
    "wide to show; sources that build refuses. After a panel error the line\n"
    "is taken out and the panel built again, so every error is found.\n"
    "Warnings are what the program does quietly: members named but missing\n"
    "(panels, messages, includes, help panels, and the messages and help\n"
    "panels the program shows itself), windows off the screen or without a\n"
    "size, fields a window has no room for, unknown options and /K key\n"
    "names, a panel without :ENDPANEL, an argument read from the next line.\n"
    "\n"
    "  --mode FLAGS  check under these mode flags (decimal or 0x...)\n"
    "  --files DIR   the folder :FILEEDIT files lie in; without it no file\n"
    "                is looked for and each :FILEEDIT is a warning, so the\n"
    "                result never depends on the current folder\n"
    "Exit status 1 when there is an error, 0 with warnings only.\n";

namespace {

// The folder :FILEEDIT files are opened in while the panels are built.
struct FilesFolder {
    // A descriptor for the folder the process started in, used to return there; -1 while none is
    // held.
    int back = -1;
    // Set only when a temporary folder was made here, so the destructor cannot delete a folder the
    // user named.
    std::string empty;

    bool enter(const std::string &dir) {
        back = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::string to = dir;
        if (to.empty()) {
            // None given: an empty folder of our own, where nothing is found.
            const char *tmp = std::getenv("TMPDIR");
            std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/rz-check-XXXXXX";
            // mkdtemp writes the generated name over the X's, so it needs a writable buffer ending
            // in a null byte.
            std::vector<char> name(tmpl.begin(), tmpl.end());
            name.push_back('\0');
            if (mkdtemp(name.data()) == nullptr)
                return false;
            empty = to = name.data();
        }
        return chdir(to.c_str()) == 0;
    }

    // Runs on every return from check once the object exists, also after enter has failed. It
    // steps back to the old folder before removing the temporary one, so the process is not left
    // in a deleted folder.
    ~FilesFolder() {
        if (back >= 0) {
            if (fchdir(back) != 0)
                std::perror("rerizud-pan check");
            close(back);
        }
        if (!empty.empty()) {
            // It may hold the empty stand-ins of :FILEEDIT files.
            std::error_code ec;
            // The error_code form is used so that a failed removal does not throw out of the
            // destructor.
            fs::remove_all(empty, ec);
        }
    }
};

} // namespace

static int check(const std::string &path, unsigned mode, bool filesGiven,
                 const std::string &files, const std::string &filesShown) {
    Report report;
    CheckRun run;
    run.where = path;
    run.mode = mode;
    run.filesGiven = filesGiven;
    run.filesDir = filesShown;
    run.report = &report;
    // Read before the current folder changes below, so a relative path still means the folder the
    // user started in.
    if (!read_sources(path, run.lib, report)) {
        report.print(stdout);
        return 1;
    }

    // The cast loses nothing: parse_mode refuses values above 0xFFFF. Failures in this setup
    // return 2, apart from the 1 that findings give.
    if (SVCTESTBIND(&svc, "", (u16)mode) != 0) {
        std::fprintf(stderr, "rerizud-pan check: cannot start the window service\n");
        return 2;
    }
    // The error editor would open the panel's file in the current folder.
    modeFlags = (u16)(mode & ~MF_ERREDIT);
    // cancelLabel and rowHeight are globals of their own beside modeFlags, so they are set to
    // match before any check pass runs.
    if (modeFlags & MF_MFI)
        cancelLabel = " F12=Cancel";
    if (modeFlags & MF_ROW8)
        rowHeight = 8;

    // Lives until check returns, so all the passes run inside the chosen folder.
    FilesFolder folder;
    if (!folder.enter(filesGiven ? files : "")) {
        std::fprintf(stderr, "rerizud-pan check: cannot use the folder %s\n",
                     filesGiven ? files.c_str() : "for :FILEEDIT files");
        return 2;
    }

    // The library stays installed through every pass, check_messages included, and is removed only
    // after the windows are closed. The passes between watch::begin and watch::end are the ones
    // watched.
    install_library(run.lib);
    check_start(run);
    find_wide_messages(run);
    watch::begin(&run.lib);
    check_tabs(run);
    check_panels(run);
    check_refs(run);
    check_fit(run);
    watch::end();
    close_windows();
    check_messages(run);
    remove_library();

    report.print(stdout);
    // Warnings alone leave the status at 0.
    return report.errors() ? 1 : 0;
}

int check_command(int argc, char **argv) {
    Args args;
    int rc = parse_args(argc, argv, {{"--mode", true}, {"--files", true}},
                        {"FILE|DIR"}, args);
    // Help, version or a usage error has already been dealt with; only -1 goes on.
    if (rc >= 0)
        return rc;
    unsigned mode = 0;
    // Without --mode the flags stay 0.
    if (args.has("--mode") && !parse_mode(args.value("--mode"), mode))
        return usage_error(argv[0], "bad mode flags " + args.value("--mode"));
    std::string files, shown = args.value("--files");
    if (args.has("--files")) {
        std::error_code ec;
        // An empty value such as "--files=" is refused here too. That matters because FilesFolder
        // takes an empty name to mean that none was given.
        if (!fs::is_directory(shown, ec))
            return usage_error(argv[0], "--files " + shown + " is not a folder");
        files = fs::absolute(shown, ec).string();
    }
    // files is the absolute path to change into, shown the folder as the user typed it. parse_args
    // has made sure there is exactly one operand.
    return check(args.operands[0], mode, args.has("--files"), files, shown);
}

} // namespace pan
