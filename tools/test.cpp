// rerizud-pan test: screen tests for panel authors. Each test folder holds
// an event script and the output it must make; the program runs it
// headless in a fresh folder, and what differs is shown screen by screen.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "tools/args.h"
#include "tools/files.h"
#include "tools/pan.h"
#include "tools/run.h"
#include "tools/screendiff.h"

namespace fs = std::filesystem;

namespace pan {

const char kTestHelp[] =
    "Runs each test folder DIR: packs its panels, runs rerizud headless on\n"
    "its event script in a fresh temporary folder, and holds the output\n"
    "(screen dumps and console lines) and the exit code against what the\n"
    "test expects. One line per test, ok or FAILED; for a failure each\n"
    "screen row that differs, expected above actual, with ^ under the\n"
    "columns that differ. A DIR that is no test folder is a folder of\n"
    "tests: each of its folders that is one runs, in name order.\n"
    "\n"
    "A test folder holds:\n"
    "  script      the event script (RERIZUD_SCRIPT)\n"
    "  expect      the output it must make\n"
    "  panels/     the member sources of its library; or\n"
    "  RERIZUD.PAN a library file; neither: --library, or no library\n"
    "  mode        optional: mode flags (RERIZUD_MODE), decimal or 0x...\n"
    "  exit        optional: the exit code it must end with (default 0)\n"
    "  files/      optional: copied into the working folder first\n"
    "  check       optional: a program run in the working folder after\n"
    "              the run; the test fails when it fails\n"
    "  noscript    optional: run without a script, input not a terminal\n"
    "  env         optional: lines NAME=VALUE added to the program's\n"
    "              environment (not the four settings the test makes)\n"
    "\n"
    "  --program FILE   the rerizud to run (default: $RERIZUD_PROGRAM, else\n"
    "                   the rerizud beside rerizud-pan)\n"
    "  --library FILE   the library of tests that bring none\n"
    "  --add-mode FLAGS run every test with these mode flags added to its own\n"
    "  --timeout SECS   end a run after SECS seconds (default 30)\n"
    "  --update         write each test's expect and exit from this run\n"
    "                   instead of comparing (look at the screens first);\n"
    "                   check programs are not run\n"
    "Exit status 1 when any test failed.\n";

namespace {

// add_mode_given is kept apart from add_mode because --add-mode 0 is a valid request that leaves
// the flags at 0, and the verdict line must still show the mode then.
struct Options {
    std::string program, library;
    unsigned add_mode = 0;
    bool add_mode_given = false;
    bool update = false;
    int timeout = 30;
};

// The reader's error text is dropped here, so callers learn only yes or no and word the fault
// themselves.
bool read_file(const fs::path &path, std::string &text) {
    std::string err;
    return read_plain_file(path.string(), text, err);
}

// Blanks and line ends go from both ends only. For "  0x10\r\n" b is 2 and the last kept character
// is at 5, so 4 characters are taken. Once b is found, the search from the back must find
// something too.
std::string trimmed(const std::string &s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// One of the three files is enough. A folder with only expect therefore counts as a test, and
// run() reports its lacking script instead of the folder being passed over.
bool is_test(const fs::path &dir) {
    std::error_code ec;
    for (const char *f : {"script", "expect", "noscript"})
        if (fs::is_regular_file(dir / f, ec))
            return true;
    return false;
}

// The rerizud beside this program, which is how both are installed and
// built.
std::string program_beside_me() {
    // readlink writes no closing zero, so one byte is held back for the one set below. When the
    // link cannot be read, the bare name goes back and program_path looks it up in PATH.
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "rerizud";
    self[n] = 0;
    return (fs::path(self).parent_path() / "rerizud").string();
}

// The program as a path that holds in another working folder: a bare
// name is looked up in PATH, as a shell would.
std::string program_path(const std::string &name) {
    // A name with a slash is not searched for, only made absolute against the present folder,
    // since each run starts in a folder of its own.
    if (name.find('/') != std::string::npos)
        return fs::absolute(name).string();
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // The bound is <= so that an empty last entry still gets its turn: "/bin:" gives "/bin" and
    // then "", and an empty entry means the present folder. An unset PATH is taken as one such
    // empty entry.
    for (size_t at = 0; at <= dirs.size();) {
        size_t colon = dirs.find(':', at);
        std::string dir = dirs.substr(at, colon == std::string::npos ? colon : colon - at);
        fs::path p = fs::absolute(fs::path(dir.empty() ? "." : dir) / name);
        if (access(p.c_str(), X_OK) == 0)
            return p.string();
        if (colon == std::string::npos)
            break;
        at = colon + 1;
    }
    // Found nowhere: the name goes back as it came, and test_command's access check decides on it.
    return name;
}

// The first lines of a file, each after lead.
std::vector<std::string> file_lines(const fs::path &path, const char *lead,
                                    int max) {
    // An unreadable file gives no lines and no fault, so callers can ask for output that may not
    // exist.
    std::vector<std::string> lines;
    std::string text;
    if (!read_file(path, text))
        return lines;
    size_t at = 0;
    // A last line without a newline counts as a line, and a closing newline adds no empty one.
    // With max 20, a file of 20 lines gives 20 entries, and one of 21 gives 20 and then "...".
    for (int n = 0; at < text.size() && n < max; n++) {
        size_t lf = text.find('\n', at);
        lines.push_back(lead + text.substr(at, lf == std::string::npos ? lf : lf - at));
        at = lf == std::string::npos ? text.size() : lf + 1;
    }
    if (at < text.size())
        lines.push_back(std::string(lead) + "...");
    return lines;
}

void print_lines(const std::vector<std::string> &lines) {
    for (const std::string &line : lines)
        std::printf("  %s\n", line.c_str());
}

// A temporary folder that goes when the test is over.
struct TempFolder {
    // Empty when the folder could not be made; run() tests for that before using it. The object
    // owns the folder, so it must not be copied: the first copy to go would remove it under the
    // other.
    fs::path path;
    TempFolder() {
        const char *tmp = std::getenv("TMPDIR");
        std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/rz-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // buffer, and templ holds the real path afterwards.
        if (mkdtemp(templ.data()))
            path = templ;
    }
    ~TempFolder() {
        // The error code form keeps remove_all from throwing out of a destructor for a failed
        // removal; what cannot be removed is left behind.
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
};

class Test {
  public:
    Test(const fs::path &dir, const Options &opt) : dir_(dir), opt_(opt) {}
    // Runs it and prints its line; true when it passed.
    bool run();

  private:
    bool prepare(const fs::path &work);
    bool read_env(std::map<std::string, std::optional<std::string>> &settings);
    // Lines that begin with two blanks are shown as they are, others
    // indented under the verdict.
    bool fail(const std::string &why) {
        // Returning false lets a caller record the fault and give up in one statement, as in
        // "return fail(...)" or "ok = fail(...)". The comparing part of run() ignores the result
        // and gathers several faults.
        faults_.push_back(why);
        return false;
    }
    void print_verdict(bool ok, const char *word);
    bool update(const std::string &out, int status);

    fs::path dir_;
    // Held by reference, so the options must outlive the test; test_command keeps them for its
    // whole loop.
    const Options &opt_;
    unsigned mode_ = 0;
    std::vector<std::string> faults_;
    fs::path err_file_;
};

// Fills the working folder and settles mode_. The library goes in first and files/ after it, so a
// RERIZUD.PAN within files/ replaces the one put there before.
bool Test::prepare(const fs::path &work) {
    std::error_code ec;
    fs::create_directory(work, ec);
    if (ec)
        return fail("cannot make its working folder: " + ec.message());
    if (fs::is_directory(dir_ / "panels", ec)) {
        if (build((dir_ / "panels").string(), (work / "RERIZUD.PAN").string()) != 0)
            return fail("its panels could not be packed");
    } else {
        // The test's own library goes before the one from --library. With neither, lib is empty
        // and the folder simply gets no library.
        fs::path lib = fs::exists(dir_ / "RERIZUD.PAN", ec) ? dir_ / "RERIZUD.PAN"
                                                            : fs::path(opt_.library);
        if (!lib.empty() && !fs::copy_file(lib, work / "RERIZUD.PAN", ec))
            return fail("cannot copy the library " + lib.string() + ": " + ec.message());
    }
    if (fs::is_directory(dir_ / "files", ec)) {
        // Links are copied as links, not as what they point to, so a relative one is resolved from
        // the working folder.
        fs::copy(dir_ / "files", work,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks |
                     fs::copy_options::overwrite_existing,
                 ec);
        if (ec)
            return fail("cannot copy its files/: " + ec.message());
    }
    std::string text;
    if (fs::exists(dir_ / "mode", ec)) {
        if (!read_file(dir_ / "mode", text) || !parse_mode(trimmed(text), mode_))
            return fail("its mode file holds no mode flags");
    }
    // Added flags are joined to the test's own, never put in their place: 0x0010 with 0x0004 added
    // runs as 0x0014.
    mode_ |= opt_.add_mode;
    return true;
}

// The env file's NAME=VALUE lines (blank lines and # comments skipped) go
// into the program's environment; the settings the test itself makes
// cannot be given there.
bool Test::read_env(std::map<std::string, std::optional<std::string>> &settings) {
    std::string text;
    std::error_code ec;
    if (!fs::exists(dir_ / "env", ec))
        return true;
    if (!read_file(dir_ / "env", text))
        return fail("cannot read its env file");
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); n++) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The trimmed line is only used for this test, so "  # note" is skipped, but a setting
        // with blanks before its name is refused below.
        if (trimmed(line).empty() || trimmed(line)[0] == '#')
            continue;
        // The line is split at the first =, so A=b=c sets A to "b=c". Without one, name becomes
        // the whole line and good is false from the start.
        size_t eq = line.find('=');
        std::string name = line.substr(0, eq);
        bool good = eq != std::string::npos && !name.empty() &&
                    !std::isdigit((unsigned char)name[0]);
        for (char c : name)
            good = good && (std::isalnum((unsigned char)c) || c == '_');
        if (!good)
            return fail("env line " + std::to_string(n) + " is no NAME=VALUE");
        if (name == "RERIZUD_MODE" || name == "RERIZUD_SCRIPT" || name == "RERIZUD_DUMP" ||
            name == "RERIZUD_LIBRARY")
            return fail("env line " + std::to_string(n) + ": " + name +
                        " is set by the test itself");
        // A later line for the same name wins. "A=" stores an empty string, which is still a
        // value, unlike the nullopt run() uses.
        settings[name] = line.substr(eq + 1);
    }
    return true;
}

void Test::print_verdict(bool ok, const char *word) {
    std::printf("%s %s", word, dir_.c_str());
    if (opt_.add_mode_given)
        std::printf(" (mode 0x%04x)", mode_);
    std::printf("\n");
    // Faults that bring their own two blanks, such as the check program's output, keep their
    // indent; the others get one here.
    for (const std::string &f : faults_)
        std::printf("%s%s\n", f.compare(0, 2, "  ") == 0 ? "" : "  ", f.c_str());
    if (!ok)
        print_lines(file_lines(err_file_, "stderr: ", 20));
}

bool Test::update(const std::string &out, int status) {
    std::string err, old, old_exit;
    read_file(dir_ / "expect", old);
    read_file(dir_ / "exit", old_exit);
    std::string old_code = trimmed(old_exit);
    // The comparison with the old files is made before they are overwritten below. A blank exit
    // file counts as 0, matching how a test without one is judged.
    bool same = old == out &&
                (old_code.empty() ? "0" : old_code) == std::to_string(status);
    if (!write_file((dir_ / "expect").string(), out, err))
        return fail("cannot write " + (dir_ / "expect").string() + ": " + err);
    std::error_code ec;
    // Status 0 is the default, so a leftover exit file is removed instead of written; status 3
    // writes "3" and a newline.
    if (status == 0)
        fs::remove(dir_ / "exit", ec);
    else if (!write_file((dir_ / "exit").string(), std::to_string(status) + "\n", err))
        return fail("cannot write " + (dir_ / "exit").string() + ": " + err);
    std::printf("%s %s (exit %d)%s\n", same ? "unchanged" : "updated",
                dir_.c_str(), status, same ? "" : "; look at it before you keep it");
    print_lines(file_lines(err_file_, "stderr: ", 20));
    return true;
}

// ok gates the stages in turn: folder, script, expected values, prepare(), the run, then update or
// comparison. After the first fault the later stages are skipped, but a verdict is still printed
// while tmp holds the error output it shows.
bool Test::run() {
    TempFolder tmp;
    bool ok = !tmp.path.empty() || fail("cannot make a temporary folder");
    fs::path work = tmp.path / "work";
    // The captured output lies beside work, not in it, so neither the program nor the check
    // program finds it among its files.
    err_file_ = tmp.path / "err";
    std::error_code ec;
    bool noscript = fs::is_regular_file(dir_ / "noscript", ec);
    if (ok && !noscript && !fs::is_regular_file(dir_ / "script", ec))
        ok = fail("no script");
    std::string expect, exit_text;
    if (ok && !opt_.update && !read_file(dir_ / "expect", expect))
        ok = fail("no expect file (--update writes one)");
    // Without an exit file this 0 stands as the expected code.
    long want_exit = 0;
    if (ok && read_file(dir_ / "exit", exit_text)) {
        std::string code = trimmed(exit_text);
        char *end = nullptr;
        want_exit = std::strtol(code.c_str(), &end, 10);
        // The whole trimmed text must be a number: "3" passes, while "3x" leaves end on the x and
        // is refused.
        if (code.empty() || *end)
            ok = fail("its exit file holds no exit code");
    }
    ok = ok && prepare(work);

    Ended ended;
    if (ok) {
        Run r;
        r.program = opt_.program;
        r.folder = work.string();
        r.out_file = (tmp.path / "out").string();
        r.err_file = err_file_.string();
        r.timeout_seconds = opt_.timeout;
        // The test's own settings are assigned after the env file's, so the map ends with the
        // test's values for those four names. mode_ is final by now, since prepare() has run.
        ok = read_env(r.settings);
        r.settings["RERIZUD_MODE"] = std::to_string(mode_);
        r.settings["RERIZUD_DUMP"] = std::nullopt;
        // The working folder's library, or none: never one installed.
        r.settings["RERIZUD_LIBRARY"] = "RERIZUD.PAN";
        r.settings["RERIZUD_SCRIPT"] = std::nullopt;
        // The path is made absolute because the program starts in work, where a relative one would
        // lead elsewhere.
        if (!noscript)
            r.settings["RERIZUD_SCRIPT"] = fs::absolute(dir_ / "script").string();
        std::string err;
        // read_env has already recorded its fault, so the program is just not started.
        if (!ok)
            ;
        else if (!run_program(r, ended, err))
            ok = fail("cannot run " + opt_.program + ": " + err);
        else if (ended.timed_out)
            ok = fail("did not end within " + std::to_string(opt_.timeout) + " seconds");
    }
    std::string out;
    if (ok)
        read_file(tmp.path / "out", out);
    // Updating ends here, before the comparison and the check program. update() prints its own
    // line on success, so print_verdict is needed only when writing failed.
    if (ok && opt_.update) {
        ok = update(out, ended.status);
        if (!ok)
            print_verdict(false, "FAILED");
        return ok;
    }
    if (ok) {
        // A wrong exit code does not stop the comparison: code, screens and check are all tried,
        // and their faults appear together under one verdict.
        if (ended.status != want_exit)
            fail("exit code " + std::to_string(ended.status) + ", expected " +
                 std::to_string(want_exit));
        for (const std::string &line : screen_difference(expect, out, 60))
            faults_.push_back(line);
        fs::path check = dir_ / "check";
        // access alone would also accept a folder that can be entered, hence the second test.
        if (access(check.c_str(), X_OK) == 0 && fs::is_regular_file(check, ec)) {
            Run c;
            c.program = fs::absolute(check).string();
            // The check starts in the same folder after the program has ended, so it can look at
            // the files the run left there.
            c.folder = work.string();
            c.out_file = (tmp.path / "check.out").string();
            c.err_file = (tmp.path / "check.err").string();
            c.timeout_seconds = opt_.timeout;
            Ended done;
            std::string err;
            if (!run_program(c, done, err))
                fail("cannot run the check program: " + err);
            else if (done.status != 0) {
                fail(done.timed_out ? "the check program took too long"
                                    : "the check program failed (exit " +
                                          std::to_string(done.status) + ")");
                // The lead's four blanks make print_verdict show these lines as they are, set
                // deeper than the fault they belong to.
                for (const char *f : {".out", ".err"})
                    for (const std::string &line :
                         file_lines(tmp.path / ("check" + std::string(f)), "    check: ", 20))
                        faults_.push_back(line);
            }
        }
        // Every fault of the comparison went into faults_, so an empty list is what passing means.
        ok = faults_.empty();
    }
    print_verdict(ok, ok ? "ok" : "FAILED");
    return ok;
}

// The tests an operand names: itself, or the test folders in it.
std::vector<fs::path> tests_of(const std::string &operand) {
    // An operand that is itself a test is not searched for further tests inside it.
    fs::path dir = operand;
    if (is_test(dir))
        return {dir};
    std::vector<fs::path> tests;
    // With the error code, a folder that is missing or cannot be opened gives an empty list rather
    // than an exception, and test_command reports it as a failure.
    std::error_code ec;
    // Only the folders directly inside are looked at; tests nested deeper must be named through
    // their own parent.
    for (const auto &ent : fs::directory_iterator(dir, ec))
        if (ent.is_directory(ec) && is_test(ent.path()))
            tests.push_back(ent.path());
    // The iterator promises no order, so sorting keeps reports alike from run to run.
    std::sort(tests.begin(), tests.end());
    return tests;
}

} // namespace

// Settles the options and the program once, then runs the tests one after another. A failed test
// does not stop the rest; it only makes the exit status 1.
int test_command(int argc, char **argv) {
    Args args;
    int rc = parse_args(argc, argv,
                        {{"--program", true}, {"--library", true},
                         {"--add-mode", true}, {"--timeout", true},
                         {"--update", false}},
                        {"DIR..."}, args);
    // A result of 0 or more is the command's final exit status; only a negative one means go on.
    if (rc >= 0)
        return rc;
    Options opt;
    opt.update = args.has("--update");
    opt.library = args.value("--library");
    const char *env = std::getenv("RERIZUD_PROGRAM");
    // The order is --program, then a RERIZUD_PROGRAM that is not empty, then the neighbour of this
    // program.
    opt.program = args.has("--program") ? args.value("--program")
                  : env && *env         ? env
                                        : program_beside_me();
    if (args.has("--add-mode")) {
        if (!parse_mode(args.value("--add-mode"), opt.add_mode))
            return usage_error(argv[0], "bad mode flags " + args.value("--add-mode"));
        opt.add_mode_given = true;
    }
    if (args.has("--timeout")) {
        std::string secs = args.value("--timeout");
        char *end = nullptr;
        long t = std::strtol(secs.c_str(), &end, 10);
        // The upper bound of 86400 seconds, one day, also keeps the value within int for the cast
        // below.
        if (secs.empty() || *end || t < 1 || t > 86400)
            return usage_error(argv[0], "bad timeout " + secs);
        opt.timeout = (int)t;
    }
    // Resolved before the first run, while relative names still refer to the caller's folder. The
    // check after it reports an unusable program once instead of failing each test with it.
    opt.program = program_path(opt.program);
    if (access(opt.program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "rerizud-pan test: cannot run %s: %s\n",
                     opt.program.c_str(), std::strerror(errno));
        return 1;
    }
    int tests = 0, failed = 0;
    for (const std::string &operand : args.operands) {
        std::vector<fs::path> found = tests_of(operand);
        if (found.empty()) {
            std::printf("FAILED %s\n  no test here: no script, expect or "
                        "noscript, and no folder with one\n",
                        operand.c_str());
            // An operand without tests counts as a failed test, so a mistyped folder cannot end
            // with status 0.
            tests++, failed++;
            continue;
        }
        for (const fs::path &dir : found) {
            tests++;
            if (!Test(dir, opt).run())
                failed++;
            // Flushed after each test so that progress shows at once even when the output goes to
            // a file or pipe.
            std::fflush(stdout);
        }
    }
    // A single test's verdict says it all, so the totals appear only from two on.
    if (tests > 1)
        std::printf("%d tests, %d failed\n", tests, failed);
    return failed ? 1 : 0;
}

} // namespace pan
