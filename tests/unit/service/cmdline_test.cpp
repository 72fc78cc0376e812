// The command line the platform reads before the program starts: the
// options over the settings, the library operand, help and version on
// standard output, usage errors as one line and the usage; and the
// order in which the panel library is looked for.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "service/cmdline.h"
#include "service/settings.h"
#include "service/testing.h"
#include "tests/unit/service/svcfix.h"

namespace {

// Tests how the command line is read and which panel library it leads to. Failing and informative
// command lines go through readLine, which catches both output streams and the status in one Read.
// Tests that look at the settings afterwards call svc_cmdline_read themselves, because the values
// point into the arguments, which must outlive the checks. A status of -1 means the program may go
// on; 0 and 2 end it. Settings and environment are shared by the whole process, so the fixture
// clears both around the tests.
struct Read {
    int status;
    std::string out, err;
};

// Reads a command line (without the program's name) as the platform does.
Read readLine(std::vector<std::string> args) {
    // Stands in as argv[0], so callers list only the real arguments.
    args.insert(args.begin(), "rerizud");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    // argv ends with a null pointer as in main, and the count passed below leaves it out.
    argv.push_back(nullptr);
    // Two separate files let a test prove that nothing went to the wrong stream.
    FILE *out = tmpfile(), *err = tmpfile();
    Read r;
    r.status = svc_cmdline_read((int)args.size(), argv.data(), out, err);
    // Each file is rewound first, since its position is at the end after writing, and then read in
    // blocks until fread returns 0.
    for (auto [f, s] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        rewind(f);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            s->append(buf, n);
        fclose(f);
    }
    // The values point into args, which end here.
    svc_cmdline_forget();
    return r;
}

// Without a line end, find gives npos and the whole string is returned.
std::string firstLine(const std::string &s) {
    return s.substr(0, s.find('\n'));
}

class Cmdline : public ::testing::Test {
  protected:
    // Settings from the developer's own environment would otherwise leak into the expected values.
    void SetUp() override {
        for (const char *v : {"RERIZUD_MODE", "RERIZUD_SCRIPT", "RERIZUD_DUMP", "RERIZUD_LIBRARY"})
            unsetenv(v);
    }
    // SetUp is called again only to unset the variables. Forgetting the command line here also
    // covers a test that stopped early at a failed ASSERT.
    void TearDown() override {
        SetUp();
        svc_cmdline_forget();
    }
};

// The first line of the error must match exactly and the usage must follow it with nothing in
// between. An empty value counts as missing, whether written as --mode= or as a separate empty
// argument, while an empty operand has its own message.
TEST_F(Cmdline, UsageErrorsNameWhatIsWrongThenGiveTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char *line;
    } cases[] = {
        {{"--bogus"}, "rerizud: unknown option --bogus"},
        {{"-x"}, "rerizud: unknown option -x"},
        {{"--mode"}, "rerizud: option --mode needs a value"},
        {{"--mode="}, "rerizud: option --mode needs a value"},
        {{"--script", ""}, "rerizud: option --script needs a value"},
        {{"--dump"}, "rerizud: option --dump needs a value"},
        {{"--mode", "abc"}, "rerizud: --mode abc is no mode flags word (decimal, or "
                            "hexadecimal with 0x, up to 0xFFFF)"},
        {{"--mode", "0x10000"}, "rerizud: --mode 0x10000 is no mode flags word (decimal, or "
                                "hexadecimal with 0x, up to 0xFFFF)"},
        {{"--script", "a", "--script=b"}, "rerizud: option --script given twice"},
        {{"A.PAN", "B.PAN"}, "rerizud: unexpected operand B.PAN"},
        {{""}, "rerizud: the library's name is empty"},
        {{"--help=yes"}, "rerizud: option takes no value: --help=yes"},
        // Bytes that would act on the terminal are shown, not sent.
        {{"--\x1b[2J"}, "rerizud: unknown option --\\x1b[2J"},
        {{"--a\\b"}, "rerizud: unknown option --a\\x5cb"},
    };
    for (const Case &k : cases) {
        Read r = readLine(k.args);
        EXPECT_EQ(r.status, 2) << k.line;
        EXPECT_EQ(r.out, "") << k.line;
        EXPECT_EQ(firstLine(r.err), k.line);
        // Everything after the first line end. If there were none, npos + 1 wraps to 0 and the
        // whole text would be compared, so the check would fail.
        EXPECT_EQ(r.err.substr(r.err.find('\n') + 1),
                  "usage: rerizud [--mode FLAGS] [--script FILE] [--dump FILE] [LIBRARY]\n"
                  "       rerizud --help | --version\n")
            << k.line;
    }
}

TEST_F(Cmdline, HelpAndVersionGoToStandardOutput) {
    for (const char *h : {"--help", "-h"}) {
        // Help takes effect where it stands: the valid option before it does no harm, and the
        // unknown one after it raises no error.
        Read r = readLine({"--mode", "2", h, "--bogus"});
        EXPECT_EQ(r.status, 0) << h;
        EXPECT_EQ(r.err, "") << h;
        EXPECT_EQ(firstLine(r.out),
                  "usage: rerizud [--mode FLAGS] [--script FILE] [--dump FILE] [LIBRARY]");
        for (const char *part : {"--mode FLAGS", "--script FILE", "--dump FILE", "--version",
                                 "1. LIBRARY", "2. the file named by RERIZUD_LIBRARY",
                                 "3. RERIZUD.PAN in the current folder",
                                 "4. the library installed with rerizud: /", "124  the event"})
            EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
    Read v = readLine({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, std::string("rerizud ") + RZ_VERSION + "\n");
}

// The escape byte in the path must come out as the four characters \x1b, so that printing help
// cannot send a control sequence to the terminal.
TEST_F(Cmdline, HelpNamesTheLibraryTheSettingNames) {
    setenv("RERIZUD_LIBRARY", "/srv/forms/\x1b[0mORDER.PAN", 1);
    Read r = readLine({"--help"});
    EXPECT_NE(r.out.find("2. the file named by RERIZUD_LIBRARY, when set: "
                         "/srv/forms/\\x1b[0mORDER.PAN\n"),
              std::string::npos)
        << r.out;
}

TEST_F(Cmdline, OptionsSetTheSettingsOverTheEnvironment) {
    // This value would be refused as a mode word, so the reading below succeeds only if the option
    // hides it.
    setenv("RERIZUD_MODE", "not a number", 1);
    setenv("RERIZUD_SCRIPT", "from-env", 1);
    setenv("RERIZUD_DUMP", "dump-env", 1);
    // Uses both ways of giving a value, joined with = and as the next argument, and gives no
    // --dump, so that the fallback to the environment shows.
    std::vector<std::string> args = {"rerizud", "--mode=0x0002", "--script", "keys.txt",
                                     "LIB.PAN"};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    ASSERT_EQ(svc_cmdline_read((int)argv.size(), argv.data(), stdout, stderr), -1);
    EXPECT_STREQ(svc_setting("RERIZUD_MODE"), "0x0002");
    EXPECT_STREQ(svc_setting("RERIZUD_SCRIPT"), "keys.txt");
    EXPECT_STREQ(svc_setting("RERIZUD_DUMP"), "dump-env"); // not given: the environment's
    EXPECT_STREQ(svc_library(), "LIB.PAN");
    // Forgetting drops the options, and the same lookup falls through to the environment again.
    svc_cmdline_forget();
    EXPECT_STREQ(svc_setting("RERIZUD_SCRIPT"), "from-env");
    setenv("RERIZUD_DUMP", "", 1);
    EXPECT_EQ(svc_setting("RERIZUD_DUMP"), nullptr); // empty counts as unset
}

// After a bare -- even an argument that looks like an option is the library operand, so --help
// prints nothing and reading returns -1.
TEST_F(Cmdline, DoubleDashEndsTheOptions) {
    std::vector<std::string> args = {"rerizud", "--", "--help"};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    ASSERT_EQ(svc_cmdline_read(3, argv.data(), stdout, stderr), -1);
    EXPECT_STREQ(svc_library(), "--help");
}

// Goes from the weakest source to the strongest, adding one at a time without removing the earlier
// ones. Each step thus proves that the new source wins over those already there: the current
// folder, then the setting, then the name given.
TEST_F(Cmdline, TheLibraryIsLookedForInItsOrder) {
    char tmpl[] = "/tmp/rz-lib-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // A new, empty folder guarantees that no panel library lies in the current one at the start.
    ASSERT_EQ(chdir(dir.c_str()), 0);

    const char *path;
    char places[2][SVC_PATHMAX];
    int n = svc_library_installed(places);
    bool installed = false;
    for (int i = 0; i < n; i++)
        installed = installed || access(places[i], F_OK) == 0;
    if (!installed) { // a library installed on this machine would be found
        EXPECT_EQ(svc_library_find(&path), LIB_NONE);
        EXPECT_STREQ(path, "RERIZUD.PAN");
    }
    std::ofstream("rerizud.Pan") << "x";
    EXPECT_EQ(svc_library_find(&path), LIB_HERE);
    EXPECT_STREQ(path, "rerizud.Pan"); // in whatever case it was written
    // An empty setting counts as unset, so the file in the current folder is still found.
    setenv("RERIZUD_LIBRARY", "", 1);
    EXPECT_EQ(svc_library_find(&path), LIB_HERE);
    setenv("RERIZUD_LIBRARY", "/nowhere/FORMS.PAN", 1);
    EXPECT_EQ(svc_library_find(&path), LIB_SETTING);
    EXPECT_STREQ(path, "/nowhere/FORMS.PAN"); // named: used even when missing
    svc_library_name("OTHER.PAN");
    EXPECT_EQ(svc_library_find(&path), LIB_NAMED);
    EXPECT_STREQ(path, "OTHER.PAN");

    // The name and the setting are dropped, and the old folder is entered again before the
    // temporary one is removed.
    svc_cmdline_forget();
    unsetenv("RERIZUD_LIBRARY");
    ASSERT_EQ(chdir(cwd), 0);
    std::string rm = "rm -rf '" + dir + "'";
    ASSERT_EQ(std::system(rm.c_str()), 0);
}

TEST_F(Cmdline, TheInstalledLibraryLiesUnderTheConfiguredPrefix) {
    char places[2][SVC_PATHMAX];
    int n = svc_library_installed(places);
    ASSERT_GE(n, 1);
    // The test programs do not run from a bin folder: only the configured
    // place is left.
    EXPECT_EQ(n, 1);
    // Only the end of the path and its leading slash are checked, as the prefix depends on how the
    // build was configured.
    std::string p = places[n - 1];
    EXPECT_EQ(p.substr(p.size() - strlen("/rerizud/RERIZUD.PAN")), "/rerizud/RERIZUD.PAN");
    EXPECT_EQ(p[0], '/');
}

} // namespace
