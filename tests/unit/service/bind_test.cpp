// Binding from the environment: the mode flags word, the script (a file, a
// pipe, a device or standard input), the dump file, and the bindings that
// must fail with one line on standard error; scripts and dumps that cannot
// be read or written while the run goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "service/testing.h"
#include "tests/unit/service/svcfix.h"

namespace {

SVCTAB t;

// The binding reads the process environment, so the variables are cleared before and after each
// test. Otherwise the tester's own settings or the test before would decide the result.
class Bind : public ::testing::Test {
  protected:
    std::string script = tempPath("rz_bind_script");
    std::string dump = tempPath("rz_bind_dump");
    void SetUp() override {
        unsetenv("RERIZUD_MODE");
        unsetenv("RERIZUD_SCRIPT");
        unsetenv("RERIZUD_DUMP");
        std::ofstream(script) << "dump\nkey F3\n";
    }
    void TearDown() override {
        unsetenv("RERIZUD_MODE");
        unsetenv("RERIZUD_SCRIPT");
        unsetenv("RERIZUD_DUMP");
        std::remove(script.c_str());
        std::remove(dump.c_str());
        // Leaves the table bound to an empty test script, so nothing stays tied to the files just
        // removed.
        SVCTESTBIND(&t, "", 0);
    }
    // Binds; returns CX, with the error output in err.
    u16 bind(u16 *ax, std::string *err = nullptr) {
        u16 dx = 0;
        // The capture covers the binding call alone and is ended before anything is checked, so
        // that failure messages do not land in the captured text.
        testing::internal::CaptureStderr();
        u16 cx = SVCINT10(&t, 36, ax, &dx);
        std::string e = testing::internal::GetCapturedStderr();
        if (err)
            *err = e;
        return cx;
    }
};

TEST_F(Bind, TheModeWordInDecimalOrHexadecimal) {
    setenv("RERIZUD_SCRIPT", script.c_str(), 1);
    // 65535 is the largest value the word can hold, and an empty variable counts as 0, not as
    // malformed.
    struct Case {
        const char *mode;
        u16 want;
    } cases[] = {{"0x0203", 0x0203}, {"0X1", 1}, {"12", 12}, {"65535", 0xFFFF}, {"", 0}};
    for (const Case &k : cases) {
        setenv("RERIZUD_MODE", k.mode, 1);
        // A value no row expects, so a binding that left AX unwritten would be noticed, above all
        // for the row that wants 0.
        u16 ax = 0xDEAD;
        EXPECT_EQ(bind(&ax), 0) << k.mode;
        EXPECT_EQ(ax, k.want) << k.mode;
        EXPECT_NE(t.GETEVENT, nullptr);
    }
}

TEST_F(Bind, AMalformedModeWordFailsWithOneLineSayingWhy) {
    setenv("RERIZUD_SCRIPT", script.c_str(), 1);
    // Each text breaks one rule: no digits after the prefix, a trailing letter, a sign, a blank
    // inside. 0x10000 is the first value past 16 bits and must be refused, not cut to 0.
    const char *bad[] = {"abc", "0x", "12a", "-1", "0x10000", "70000", "0x 1"};
    for (const char *m : bad) {
        setenv("RERIZUD_MODE", m, 1);
        u16 ax;
        std::string err;
        EXPECT_NE(bind(&ax, &err), 0) << m;
        EXPECT_NE(err.find("RERIZUD_MODE"), std::string::npos) << m;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << m;
    }
}

TEST_F(Bind, AnUnreadableScriptOrNoTerminalFails) {
    u16 ax;
    std::string err;
    setenv("RERIZUD_SCRIPT", "/no/such/script", 1);
    EXPECT_NE(bind(&ax, &err), 0);
    // The message must name the path, so that the user can tell which setting is wrong.
    EXPECT_NE(err.find("/no/such/script"), std::string::npos);

    // No script, and standard input is not a terminal.
    unsetenv("RERIZUD_SCRIPT");
    // Standard input is swapped for /dev/null because the test itself may be run from a terminal,
    // where the binding could succeed. The saved descriptor puts it back.
    int saved = dup(0);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    close(null);
    EXPECT_NE(bind(&ax, &err), 0);
    dup2(saved, 0);
    close(saved);
    EXPECT_NE(err.find("terminal"), std::string::npos);

    // The binding call itself must ask for 36 entry points.
    u16 dx;
    EXPECT_NE(SVCINT10(&t, 35, &ax, &dx), 0);
}

TEST_F(Bind, TheScriptFromStandardInputAndTheDumpFile) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const char text[] = "dump\nkey F3\n";
    // The text is far smaller than a pipe's buffer, so it can be written whole before anyone
    // reads. The count leaves out the closing null byte.
    ASSERT_EQ(write(fds[1], text, sizeof text - 1), (ssize_t)(sizeof text - 1));
    // With the last write end closed, the reader meets the end of the input after the script
    // instead of waiting for more.
    close(fds[1]);
    int saved = dup(0);
    dup2(fds[0], 0);
    close(fds[0]);
    // The stream remembers an end of file from earlier reads, and changing the descriptor beneath
    // it does not reset that.
    clearerr(stdin);

    setenv("RERIZUD_SCRIPT", "-", 1);
    setenv("RERIZUD_DUMP", dump.c_str(), 1);
    u16 ax;
    EXPECT_EQ(bind(&ax), 0);
    INEVENT e{};
    // One call works through the dump line and comes back with the key after it, so the screen is
    // already dumped when F3 arrives.
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.keyCode, 0x3D00);
    dup2(saved, 0);
    close(saved);
    clearerr(stdin);
    SVCTESTBIND(&t, "", 0); // closes the dump file
    std::string d = slurp(dump);
    // rfind from position 0 can match only at the very start, so nothing may come before the
    // header.
    EXPECT_EQ(d.rfind("--- screen 1 cursor off beeps 0\n", 0), 0u);
    EXPECT_NE(d.find("rerizud"), std::string::npos); // the opening screen
}

// A folder is no script, named or as standard input: the binding fails
// and says why, rather than the run ending as if the script were empty.
TEST_F(Bind, AFolderIsNoScript) {
    u16 ax;
    std::string err;
    std::string folder = ::testing::TempDir();
    setenv("RERIZUD_SCRIPT", folder.c_str(), 1);
    EXPECT_NE(bind(&ax, &err), 0);
    EXPECT_NE(err.find("it is a folder"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);

    int saved = dup(0);
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    dup2(dir, 0);
    close(dir);
    setenv("RERIZUD_SCRIPT", "-", 1);
    EXPECT_NE(bind(&ax, &err), 0);
    dup2(saved, 0);
    close(saved);
    clearerr(stdin);
    EXPECT_NE(err.find("standard input: it is a folder"), std::string::npos) << err;
}

// Named pipes and devices are read as scripts too.
TEST_F(Bind, AScriptFromANamedPipeOrADevice) {
    std::string fifo = tempPath("rz_bind_fifo");
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int w = open(fifo.c_str(), O_RDWR); // a writer, so that opening it does not wait
    ASSERT_GE(w, 0);
    ASSERT_EQ(write(w, "key F3\n", 7), 7);
    setenv("RERIZUD_SCRIPT", fifo.c_str(), 1);
    u16 ax;
    EXPECT_EQ(bind(&ax), 0);
    INEVENT e{};
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.keyCode, 0x3D00);
    SVCTESTBIND(&t, "", 0);
    close(w);
    std::remove(fifo.c_str());

    setenv("RERIZUD_SCRIPT", "/dev/null", 1);
    EXPECT_EQ(bind(&ax), 0);
}

// Runs the bound script to its end in a child, as the program would.
void run_bound() {
    u16 ax, dx;
    if (SVCINT10(&t, 36, &ax, &dx) != 0)
        std::exit(11);
    for (;;) {
        INEVENT e{};
        t.GETEVENT(&e, 0);
    }
}

using BindDeath = Bind;

TEST_F(BindDeath, AnEndlessLineIsAFaultyLineNotAGrowingOne) {
    setenv("RERIZUD_SCRIPT", "/dev/zero", 1);
    EXPECT_EXIT(run_bound(), ::testing::ExitedWithCode(2),
                "script line 1: the line is longer than 65536 bytes");
    std::ofstream(script, std::ios::binary) << "key F3\nkey Enter" << '\0' << "x\n";
    setenv("RERIZUD_SCRIPT", script.c_str(), 1);
    EXPECT_EXIT(run_bound(), ::testing::ExitedWithCode(2), "script line 2: the line holds a NUL byte");
}

// A dump that cannot be written ends the run at the line that asked for
// it, with one line saying why: a full device, a folder, standard output.
TEST_F(BindDeath, ADumpThatCannotBeWrittenEndsTheRun) {
    std::ofstream(script) << "key F3\ndump\n";
    setenv("RERIZUD_SCRIPT", script.c_str(), 1);
    setenv("RERIZUD_DUMP", "/dev/full", 1);
    EXPECT_EXIT(run_bound(), ::testing::ExitedWithCode(2),
                "script line 2: the dump cannot be written: /dev/full: No space left on device");
    std::string folder = ::testing::TempDir();
    setenv("RERIZUD_DUMP", folder.c_str(), 1);
    EXPECT_EXIT(run_bound(), ::testing::ExitedWithCode(2),
                "script line 2: the dump cannot be written: .*: Is a directory");
    unsetenv("RERIZUD_DUMP");
    EXPECT_EXIT(
        {
            if (!std::freopen("/dev/full", "w", stdout))
                std::exit(99);
            run_bound();
        },
        ::testing::ExitedWithCode(2), "script line 2: the dump cannot be written: standard output");
}

} // namespace
