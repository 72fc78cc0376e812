// The DOS layer: names found regardless of case, files written over the
// one found or created as named, commands and their exit status with the
// headless redirection, console output in order with the dumps, and the
// key read without echo.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "service/dos.h"
#include "service/testing.h"
#include "tests/unit/service/svcfix.h"

namespace {

SVCTAB t;

// The stream is closed when the function returns, so the text is in the file before the caller
// looks for it.
void spit(const std::string &path, const std::string &text) {
    std::ofstream f(path);
    f << text;
}

// Every test runs inside a new directory of its own. The names can then be relative, and the files
// that commands leave behind go away with it.
class Dos : public ::testing::Test {
  protected:
    std::string dir, old;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be an array that can be
        // changed.
        char tmpl[] = "/tmp/rz-dos-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // Has to be taken before the change of directory, as TearDown returns to it.
        old = cwd;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
    }
    void TearDown() override {
        // Leave the directory first, then delete it.
        ASSERT_EQ(chdir(old.c_str()), 0);
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

TEST_F(Dos, NamesAreFoundRegardlessOfCase) {
    spit("Notes.txt", "hello");
    mkdir("Sub", 0755);
    spit("Sub/Data.Txt", "inner");
    // Each part of a path is matched by itself: for SUB/NEW.TXT the directory takes its real
    // spelling, Sub, while the file that does not exist keeps the name as given. A backslash
    // separates parts like a slash.
    struct Case {
        const char *name, *path;
    } cases[] = {
        {"NOTES.TXT", "Notes.txt"},
        {"notes.txt", "Notes.txt"},
        {"Notes.txt", "Notes.txt"},
        {"SUB/DATA.TXT", "Sub/Data.Txt"},
        {"SUB\\DATA.TXT", "Sub/Data.Txt"},
        {"MISSING.TXT", "MISSING.TXT"},
        {"SUB/NEW.TXT", "Sub/NEW.TXT"},
    };
    for (const Case &k : cases) {
        char out[64];
        EXPECT_STREQ(DOSPATH(k.name, out, sizeof out), k.path) << k.name;
    }
    FILE *f = DOSOPEN("NOTES.TXT", "rb");
    ASSERT_NE(f, nullptr);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 5, f), 5u);
    std::fclose(f);
    EXPECT_STREQ(buf, "hello");
    // A result that does not fit is refused, not cut.
    char small[5];
    // "Notes.txt" needs 10 bytes with its null, and there are 5.
    EXPECT_EQ(DOSPATH("NOTES.TXT", small, sizeof small), nullptr);
    EXPECT_EQ(DOSOPEN("NOPE.TXT", "r"), nullptr);
}

TEST_F(Dos, AFileWrittenReplacesTheOneFoundOrIsCreatedAsNamed) {
    spit("Notes.txt", "old text");
    FILE *f = DOSOPEN("NOTES.TXT", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    std::fclose(f);
    EXPECT_EQ(slurp("Notes.txt"), "new");
    // No second file may appear under the upper-case name; the old one was written over and keeps
    // its spelling.
    EXPECT_NE(access("NOTES.TXT", F_OK), 0);

    f = DOSOPEN("FRESH.TXT", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(access("FRESH.TXT", F_OK), 0);
}

TEST_F(Dos, CommandsGiveTheirStatusAndReachNeitherScriptNorDumps) {
    EXPECT_EQ(DOSSYSTEM("true"), 0);
    EXPECT_EQ(DOSSYSTEM("exit 3"), 3);
    EXPECT_NE(DOSSYSTEM("no-such-command-anywhere 2>/dev/null"), 0);
    // The shell kills itself here and so has no exit status of its own to pass on; the result must
    // still not be 0.
    EXPECT_NE(DOSSYSTEM("kill -9 $$"), 0);
    // Headless: output to /dev/null, input from /dev/null.
    testing::internal::CaptureStdout();
    // With nothing to read, read fails and seen.txt is not made. The semicolon lets the last echo
    // run all the same, and ran.txt proves that the command got that far.
    EXPECT_EQ(DOSSYSTEM("echo leaked; read x && echo got-input > seen.txt; echo done > ran.txt"), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    EXPECT_EQ(slurp("ran.txt"), "done\n");
    EXPECT_NE(access("seen.txt", F_OK), 0);
}

TEST_F(Dos, ConsoleOutputAndDumpsKeepTheirOrder) {
    // Replaces the empty script bound in SetUp. Each GETEVENT below makes one dump and then
    // returns the Enter that follows it.
    ASSERT_EQ(SVCTESTBIND(&t, "dump\nkey Enter\ndump\nkey Enter\n", 0), 0);
    testing::internal::CaptureStdout();
    DOSPRINT("Error %d\n", 12);
    INEVENT e{};
    t.GETEVENT(&e, 0);
    DOSPRINT("between\n");
    t.GETEVENT(&e, 0);
    DOSPRINT("after");
    std::string out = testing::internal::GetCapturedStdout();
    // A text that is not found gives npos, the largest value, which breaks one of the comparisons
    // below. Only for the last text would npos pass, so that one is checked by itself.
    size_t a = out.find("Error 12\n"), d1 = out.find("--- screen 1"),
           b = out.find("between\n"), d2 = out.find("--- screen 2"), c = out.find("after");
    ASSERT_NE(c, std::string::npos);
    EXPECT_EQ(a, 0u);
    EXPECT_LT(a, d1);
    EXPECT_LT(d1, b);
    EXPECT_LT(b, d2);
    EXPECT_LT(d2, c);
}

TEST_F(Dos, GetchTakesTheNextKeyOfTheScriptOrReturnsAtOnce) {
    // The mouse move before the key is passed over, and the used-up script gives -1 instead of
    // waiting.
    ASSERT_EQ(SVCTESTBIND(&t, "move 3 3\nkey 0x0041\n", 0), 0);
    EXPECT_EQ(DOSGETCH(), 0x41);
    EXPECT_EQ(DOSGETCH(), -1);
}

// EXPECT_EXIT runs each call in a child process, so ending the program does not end the test run.
// The message is looked for on standard error.
TEST(DosDeath, ExitAndAbort) {
    EXPECT_EXIT(DOSEXIT(7), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(DOSABORT(), ::testing::ExitedWithCode(3), "\nAbnormal program termination\n");
}

} // namespace
