// A command's environment and text: the program's variables take the place
// of the inherited ones of their names or take them away, values and text
// reach the command in the locale's encoding, a value never runs as part
// of the command, and no file the program opened reaches the command.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "service/command.h"
#include "service/cp437.h"
#include "service/dos.h"
#include "service/testing.h"
#include "tests/unit/service/svcfix.h"

namespace {

// Tests what a command started by the program receives: its environment, its text, its open files
// and the encoding of all this. The CommandEnv tests call the building functions directly and
// compare their results. The Command tests run real commands through DOSSYSTEM in a temporary
// folder and read back the files these write. The last test sets the locale variables, on which
// the choice of encoding rests, and restores them afterwards. This table is bound anew for each
// Command test.
SVCTAB t;

// Both lists must end in a null pointer, which is added here so that the cases need not carry it.
// The strings are copied out before the environment is freed, and a null result gives an empty
// list.
std::vector<std::string> envOf(std::vector<const char *> base, std::vector<const char *> vars,
                               bool utf8) {
    base.push_back(nullptr);
    vars.push_back(nullptr);
    char **env = svc_command_env(const_cast<char *const *>(base.data()), vars.data(), utf8);
    std::vector<std::string> out;
    for (char **e = env; e && *e; e++)
        out.push_back(*e);
    svc_command_env_free(env);
    return out;
}

// An entry in vars has three forms: NAME=value sets, NAME alone removes, and a name ending in *
// removes by prefix. RERIZUD_FIELD_* takes RERIZUD_FIELD_1 but leaves RERIZUD_FIELD and
// RERIZUD_FIELDS, which lack the last underscore. Order matters in the results: inherited
// variables keep theirs, and set ones come after them, even when they replace one that stood
// first.
TEST(CommandEnv, TheProgramsVariablesTakeThePlaceOfTheInheritedOnes) {
    struct Case {
        const char *what;
        std::vector<const char *> base, vars;
        std::vector<std::string> want;
    } cases[] = {
        {"nothing added", {"HOME=/h", "PATH=/bin"}, {}, {"HOME=/h", "PATH=/bin"}},
        {"a new one", {"HOME=/h"}, {"RERIZUD_KEY=F3"}, {"HOME=/h", "RERIZUD_KEY=F3"}},
        {"one of the same name", {"RERIZUD_KEY=old", "HOME=/h"}, {"RERIZUD_KEY=Enter"},
         {"HOME=/h", "RERIZUD_KEY=Enter"}},
        {"an empty value is set", {"RERIZUD_CHOICE=4"}, {"RERIZUD_CHOICE="},
         {"RERIZUD_CHOICE="}},
        {"a name alone takes it away", {"A=1", "B=2"}, {"A"}, {"B=2"}},
        {"a prefix takes all that begin with it",
         {"RERIZUD_FIELD_1=a", "RERIZUD_FIELD_77=b", "RERIZUD_FIELD=c", "RERIZUD_FIELDS=d",
          "XRERIZUD_FIELD_1=e"},
         {"RERIZUD_FIELD_*", "RERIZUD_FIELD_2=new"},
         {"RERIZUD_FIELD=c", "RERIZUD_FIELDS=d", "XRERIZUD_FIELD_1=e", "RERIZUD_FIELD_2=new"}},
        {"names are whole names", {"RERIZUD_KEYS=x", "RERIZUD_KE=y"}, {"RERIZUD_KEY=F1"},
         {"RERIZUD_KEYS=x", "RERIZUD_KE=y", "RERIZUD_KEY=F1"}},
        {"the last of one name counts", {}, {"A=1", "A=2"}, {"A=2"}},
        {"a value may hold = and anything else", {}, {"A=x=y; $(z) `w`"},
         {"A=x=y; $(z) `w`"}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(envOf(k.base, k.vars, false), k.want) << k.what;
}

TEST(CommandEnv, ValuesAreGivenInTheLocalesEncoding) {
    // 0x82 é, 0xB0 ░, 0x01 ☺, 0x09 ○: a field's bytes as they show.
    const char *var = "RERIZUD_FIELD_1=Caf\x82 \xB0\x01\x09!";
    EXPECT_EQ(envOf({}, {var}, true),
              std::vector<std::string>{"RERIZUD_FIELD_1=Caf\xC3\xA9 \xE2\x96\x91\xE2\x98\xBA"
                                       "\xE2\x97\x8B!"});
    EXPECT_EQ(envOf({}, {var}, false), std::vector<std::string>{var});
    // Inherited variables are the environment's own: never recoded.
    EXPECT_EQ(envOf({"NAME=\x82"}, {}, true), std::vector<std::string>{"NAME=\x82"});
    // A command's own tabs and line ends stay; its other bytes are recoded.
    char *text = svc_command_text("printf '\x82\\n'\techo\n", true);
    // The tab stays a tab here, whereas the same byte 0x09 in a variable's value became a circle
    // above. Recoding it in a command would break the separation of its words.
    EXPECT_STREQ(text, "printf '\xC3\xA9\\n'\techo\n");
    free(text);
}

// The size counts the closing NUL, and the return value is the length of the whole converted text,
// even when it was cut. For a and 0x82 with size 3, the full text needs 1 + 2 + 1 = 4 bytes, so
// only a is written, but 3 is returned.
TEST(CommandEnv, UTF8IsCutBeforeACharacterThatDoesNotFit) {
    struct Case {
        const char *in;
        size_t size;
        const char *want;
        size_t whole;
    } cases[] = {
        {"ab", 10, "ab", 2},
        {"ab", 2, "a", 2},
        {"a\x82", 3, "a", 3},   // é needs two bytes and the NUL
        {"a\x82" "b", 4, "a\xC3\xA9", 4},
        {"\xB0z", 3, "", 4},    // ░ is three bytes: nothing after it either
        {"", 1, "", 0},
    };
    for (const Case &k : cases) {
        char out[16];
        // The filler makes a write beyond the given size visible: the byte just after it must
        // still be X. The largest size used is 10, so that byte lies inside the array.
        memset(out, 'X', sizeof out);
        EXPECT_EQ(svc_cp437_utf8(k.in, out, k.size, true), k.whole) << k.in;
        EXPECT_STREQ(out, k.want) << k.in;
        EXPECT_EQ(out[k.size], 'X') << "wrote past the buffer: " << k.in;
    }
    // With no buffer and size 0 the call only measures: two characters of two bytes each give 4.
    EXPECT_EQ(svc_cp437_utf8("\x82\x82", nullptr, 0, true), 4u);
}

// Each test works in its own new folder, so relative file names in commands and checks meet there.
// The old folder must be entered again before the new one is deleted.
class Command : public ::testing::Test {
  protected:
    std::string dir, old;
    void SetUp() override {
        char tmpl[] = "/tmp/rz-cmd-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old = cwd;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
    }
    void TearDown() override {
        unsetenv("RERIZUD_FIELD_9");
        ASSERT_EQ(chdir(old.c_str()), 0);
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

TEST_F(Command, AValueReachesTheCommandOnlyAsData) {
    // Set in the program's own environment, so that the prefix entry below has something to take
    // away from the command.
    setenv("RERIZUD_FIELD_9", "stale", 1);
    // The quotes would close a string in the shell and the rest would create files, if the value
    // were ever pasted into the command text.
    const char *hostile = "RERIZUD_FIELD_1=\"; touch pwned1; $(touch pwned2) `touch pwned3` '";
    const char *vars[] = {"RERIZUD_FIELD_*", hostile, "RERIZUD_KEY=Enter", nullptr};
    // The form with -gone gives gone only when the variable is unset; an empty one would print
    // nothing. This shows that the stale field was removed and not merely blanked.
    EXPECT_EQ(DOSSYSTEM("printf '%s|%s|%s\\n' \"$RERIZUD_FIELD_1\" \"$RERIZUD_KEY\" "
                        "\"${RERIZUD_FIELD_9-gone}\" > got.txt",
                        vars),
              0);
    EXPECT_EQ(slurp("got.txt"),
              "\"; touch pwned1; $(touch pwned2) `touch pwned3` '|Enter|gone\n");
    // A touch that ran would have left its file in the current folder.
    for (const char *f : {"pwned1", "pwned2", "pwned3"})
        EXPECT_NE(access(f, F_OK), 0) << f;
    // The program's own environment is left as it was.
    EXPECT_STREQ(getenv("RERIZUD_FIELD_9"), "stale");
    EXPECT_EQ(getenv("RERIZUD_FIELD_1"), nullptr);
}

// The shell must take -x as a command name. That command fails with its message discarded, and the
// echo after the semicolon still runs and gives the status 0.
TEST_F(Command, ACommandThatBeginsWithADashIsNoOption) {
    EXPECT_EQ(DOSSYSTEM("-x 2>/dev/null; echo ran > ran.txt"), 0);
    EXPECT_EQ(slurp("ran.txt"), "ran\n");
}

TEST_F(Command, TheProgramsFilesStayClosedToIt) {
    FILE *f = DOSOPEN("OPEN.TXT", "w");
    ASSERT_NE(f, nullptr);
    int fd = fileno(f);
    // The word open is written only if the descriptor exists in the command. The second echo
    // always runs, which proves that the check took place and makes the status 0.
    std::string cmd = "[ -e /proc/self/fd/" + std::to_string(fd) + " ] && echo open > fd.txt; "
                      "echo checked >> fd.txt";
    EXPECT_EQ(DOSSYSTEM(cmd.c_str()), 0);
    EXPECT_EQ(slurp("fd.txt"), "checked\n");
    std::fclose(f);
}

} // namespace

// The locale by its settings: installed ones as the C library reads them,
// and a UTF-8 name this system lacks (a bare container) taken at its word.
TEST(Locale, UTF8ByTheSettingThatDecides) {
    // The first non-empty setting decides, in the order LC_ALL, LC_CTYPE, LANG. With LC_ALL=C a
    // UTF-8 name in LANG is not looked at, and the answer is false.
    struct Case {
        const char *all, *ctype, *lang;
        bool utf8;
    } cases[] = {
        {"", "", "C.UTF-8", true},
        {"", "", "C", false},
        {"", "", "xx_QQ.UTF-8", true},
        {"", "", "xx_QQ.utf8", true},
        {"", "", "xx_QQ.UTF-8@euro", true},
        {"", "", "xx_QQ.ISO-8859-1", false},
        {"", "", "xx_QQ", false},
        {"", "xx_QQ.UTF-8", "C", true},
        {"C", "", "xx_QQ.UTF-8", false},
        {"xx_QQ.UTF-8", "", "C", true},
    };
    const char *names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::string saved[3];
    // Keeps an unset variable apart from an empty one, since both are saved as an empty string.
    bool had[3];
    for (int i = 0; i < 3; i++) {
        const char *v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    for (const Case &k : cases) {
        setenv("LC_ALL", k.all, 1);
        setenv("LC_CTYPE", k.ctype, 1);
        setenv("LANG", k.lang, 1);
        EXPECT_EQ(svc_locale_utf8(), k.utf8)
            << "LC_ALL=" << k.all << " LC_CTYPE=" << k.ctype << " LANG=" << k.lang;
    }
    // The variables belong to the whole process, so tests that run later would otherwise see the
    // last case's locale.
    for (int i = 0; i < 3; i++) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
