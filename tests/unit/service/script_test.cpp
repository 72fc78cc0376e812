// The headless event script: each command and the events it gives, the
// lines that are skipped, a faulty line (exit 2 naming it, after the dumps
// before it) and the end of the script (exit 124).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "panel/panel.h"
#include "service/testing.h"
#include "tests/unit/service/svcfix.h"

namespace {

// One service table for the whole file. SVCTESTBIND fills it for a script, and GETEVENT then takes
// that script's events one by one, so whatever a test reads through it afterwards, such as
// GETSHIFT, belongs to the script bound last.
SVCTAB t;

// The event fields that the tests compare: row and col count cells, y and x count pixels. events()
// fills it by position, so the order of the members must match its braces.
struct Ev {
    u16 flags, key;
    s16 row, col, y, x;
    u16 button;
};

// Binds the script and takes its first n events. n must not exceed what the script gives, because
// asking past the end exits the whole test program with 124.
std::vector<Ev> events(const char *script, int n, u16 mode = 0) {
    EXPECT_EQ(SVCTESTBIND(&t, script, mode), 0);
    std::vector<Ev> out;
    for (int i = 0; i < n; i++) {
        INEVENT e{};
        t.GETEVENT(&e, 0);
        out.push_back({e.eventFlags, e.keyCode, e.pointerRow, e.pointerCol, e.pointerY,
                       e.pointerX, e.buttonState});
    }
    return out;
}

// A name the script does not know ends the process with exit 2 instead of failing the expectation
// below.
u16 key_of(const std::string &name) {
    std::string script = "key " + name + "\n";
    std::vector<Ev> e = events(script.c_str(), 1);
    EXPECT_EQ(e[0].flags, EV_KEY) << name;
    return e[0].key;
}

TEST(Script, KeyNames) {
    // Case does not matter, and 0x with hex digits is the code itself. Ctrl with a letter is
    // 0x0100 plus the letter's place, so Z, the 26th, gives 0x011A. The single byte 0x1B is the
    // left arrow of code page 437, not Esc, and é becomes its byte there, 0x82.
    struct Case {
        const char *name;
        u16 code;
    } cases[] = {
        {"Enter", 0x000D}, {"Esc", 0x001B}, {"Quit", 0x001B}, {"Alt+Enter", 0xA600},
        {"Shift+Esc", 0x1C00}, {"Mouse", 0x0000}, {"Tab", 0x0009},
        {"Shift+Tab", 0x0F00}, {"Ctrl+Tab", 0x9400}, {"Home", 0x4700},
        {"PgDn", 0x5100}, {"Ctrl+PgUp", 0x8400}, {"Alt+End", 0x9F00},
        {"Del", 0x5300}, {"Alt+Ins", 0xA200}, {"F1", 0x3B00}, {"F10", 0x4400},
        {"F11", 0x8500}, {"F12", 0x8600}, {"F13", 0x5400}, {"F22", 0x5D00},
        {"F23", 0x8700}, {"F24", 0x8800}, {"Ctrl+F1", 0x5E00}, {"Ctrl+F12", 0x8A00},
        {"Alt+F10", 0x7100}, {"Alt+F11", 0x8B00}, {"Ctrl+A", 0x0101},
        {"Ctrl+Z", 0x011A}, {"Ctrl+PrtSc", 0x7200}, {"Alt+A", 0x1E00},
        {"Alt+M", 0x3200}, {"Alt+X", 0x2D00}, {"Alt+1", 0x7800}, {"Alt+9", 0x8000},
        {"Alt+0", 0x8100}, {"Alt+,", 0x3300}, {"Alt+;", 0x2900}, {"Alt+/", 0x3500},
        {"\x18", 0x4800}, {"\x1B", 0x4B00}, {"Ctrl+\x1A", 0x7400},
        {"Up", 0x4800}, {"Down", 0x5000}, {"Left", 0x4B00}, {"Right", 0x4D00},
        {"Backspace", 0x0008}, {"Space", 0x0020}, {"0x1C00", 0x1C00}, {"0x5", 0x0005},
        {"↓", 0x5000}, {"enter", 0x000D}, {"ctrl+c", 0x0103}, {"x", 'x'}, {"é", 0x82},
    };
    for (const Case &k : cases)
        EXPECT_EQ(key_of(k.name), k.code) << k.name;
}

// Scripts name keys as the key-name table of the panel language does, so
// that a rule's key can be written into a script as it stands.
TEST(Script, EveryNameOfTheKeyNameTableIsAScriptKey) {
    std::string script;
    int n = 0;
    // The table ends at a null name; n counts the lines written, so exactly as many events are
    // asked for.
    for (const KEYNAME *k = KEYNAMES; k->name != nullptr; k++, n++)
        script += std::string("key ") + k->name + "\n";
    std::vector<Ev> e = events(script.c_str(), n);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(e[i].flags, EV_KEY) << KEYNAMES[i].name;
        EXPECT_EQ(e[i].key, KEYNAMES[i].code) << KEYNAMES[i].name;
    }
}

TEST(Script, TypeGivesOneKeyPerCharacterAfterTheFirstBlank) {
    // Only the first blank separates, so the second is typed. The # does not start a comment here,
    // and the two UTF-8 bytes of é make one key: five keys, then Enter.
    std::vector<Ev> e = events("type  aé#1\nkey Enter\n", 6);
    const u16 want[] = {' ', 'a', 0x82, '#', '1', 0x0D};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(e[i].flags, EV_KEY) << i;
        EXPECT_EQ(e[i].key, want[i]) << i;
    }
}

// A paste types its text as the terminal's paste does: \n is a line end
// (a blank, as every control character), \\ a backslash, and no byte of it
// is Enter, Esc or Tab.
TEST(Script, PasteTypesItsTextAndNoKeyOfIt) {
    const char *script = "paste Alice Smith\\nOslo\\\\\\x\tz\x1b[201~\xc3\xa9\xe2\x82\xac\xe2\x99\xaa\n"
                         "key F3\n";
    const u16 want[] = {'A', 'l', 'i', 'c', 'e', ' ', 'S', 'm', 'i', 't', 'h', ' ',
                        'O', 's', 'l', 'o', '\\', '\\', 'x', ' ', 'z', ' ', '[', '2',
                        '0', '1', '~', 0x82, '?', '?', 0x3D00};
    const int n = (int)(sizeof want / sizeof want[0]);
    std::vector<Ev> e = events(script, n);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(e[i].flags, EV_KEY) << i;
        EXPECT_EQ(e[i].key, want[i]) << i;
    }
    // An empty paste types nothing.
    e = events("paste\npaste \nkey F3\n", 1);
    EXPECT_EQ(e[0].key, 0x3D00);
}

// The longest line is 65,536 bytes without its line end (LF or CR LF).
TEST(Script, ALineOfTheLongestLengthIsRead) {
    for (const char *end : {"\n", "\r\n"}) {
        std::string script = "# " + std::string(65534, 'x') + end + "key F3\n";
        std::vector<Ev> e = events(script.c_str(), 1);
        EXPECT_EQ(e[0].key, 0x3D00) << testing::PrintToString(end);
    }
}

TEST(Script, PointerCommandsInCellsAndPixels) {
    std::vector<Ev> e = events("move 3 4\n"
                               "press 3 4\n"
                               "release 5 6\n"
                               "click 5 6\n"
                               "dclick 7 8\n"
                               "move y=100 x=333\n"
                               "press y=100 x=333\n",
                               10);
    // cell centres: y = row * 14 + 7, x = col * 8 + 4
    EXPECT_EQ(e[0].flags, EV_MOVED);
    EXPECT_EQ(e[0].y, 3 * 14 + 7);
    EXPECT_EQ(e[0].x, 4 * 8 + 4);
    EXPECT_EQ(e[1].flags, EV_PRESS); // same cell: no move bit
    EXPECT_EQ(e[1].button, 1);
    // The release is at another cell than the press, so one event carries both bits, with the
    // button already up.
    EXPECT_EQ(e[2].flags, EV_RELEASE | EV_MOVED);
    EXPECT_EQ(e[2].button, 0);
    EXPECT_EQ(e[2].row, 5);
    EXPECT_EQ(e[3].flags, EV_PRESS);
    EXPECT_EQ(e[4].flags, EV_RELEASE);
    // A dclick gives four events: the first press brings the move from 5 6 to 7 8, and only the
    // second press has the double bit.
    EXPECT_EQ(e[5].flags, EV_PRESS | EV_MOVED);
    EXPECT_EQ(e[5].row, 7);
    EXPECT_EQ(e[6].flags, EV_RELEASE);
    EXPECT_EQ(e[7].flags, EV_PRESS | EV_DOUBLE);
    EXPECT_EQ(e[8].flags, EV_RELEASE);
    // pixels as written; the cell is y / 14, x / 8
    EXPECT_EQ(e[9].flags, EV_MOVED);
    // 100 / 14 is 7 and 333 / 8 is 41. The pixels stay as written and are not set to the cell
    // centre, which would be 105 and 332.
    EXPECT_EQ(e[9].row, 7);
    EXPECT_EQ(e[9].col, 41);
    EXPECT_EQ(e[9].y, 100);
    EXPECT_EQ(e[9].x, 333);
    for (const Ev &x : e)
        EXPECT_EQ(x.key, 0); // pointer events carry no key

    // Rows of 8 pixels.
    e = events("press y=190 x=181\nmove 2 0\n", 2, 0x0001);
    // 190 / 8 is 23; with rows of 14 pixels it would be row 13.
    EXPECT_EQ(e[0].row, 23);
    EXPECT_EQ(e[0].col, 22);
    EXPECT_EQ(e[1].y, 2 * 8 + 4);
}

TEST(Script, WheelNotchesAtAPlace) {
    std::vector<Ev> e = events("wheel down 6 9\nwheel up 6 9\n", 2);
    // The first notch also brings the pointer to 6 9; the second finds it there and has no move
    // bit.
    EXPECT_EQ(e[0].flags, EV_WHEELDOWN | EV_MOVED);
    EXPECT_EQ(e[0].row, 6);
    EXPECT_EQ(e[0].col, 9);
    EXPECT_EQ(e[0].button, 0);
    EXPECT_EQ(e[0].key, 0);
    EXPECT_EQ(e[1].flags, EV_WHEELUP);
}

TEST(Script, HoldRepeatsWithTheButtonHeldStill) {
    std::vector<Ev> e = events("press 10 10\nhold 3\nrelease 10 10\n", 5);
    // Event 0 is the press. Each count of hold then gives an event without flags whose button is
    // still down.
    for (int i = 1; i <= 3; i++) {
        EXPECT_EQ(e[i].flags, 0) << i;
        EXPECT_EQ(e[i].button, 1) << i;
        EXPECT_EQ(e[i].row, 10) << i;
    }
    EXPECT_EQ(e[4].flags, EV_RELEASE);
}

TEST(Script, BlankAndCommentLinesAndInsertGiveNoEvent) {
    // Six lines give one event: the tab before the key and the blanks and carriage return after it
    // are dropped, while insert only changes the state read below.
    std::vector<Ev> e = events("\n   \n# a comment\n  # another\ninsert on\n\tkey F3  \r\n", 1);
    EXPECT_EQ(e[0].key, 0x3D00);
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0x80);
}

// Runs the script until its end in a child; its standard output goes to
// out so that the parent can read the dumps written before the end.
void run_to_end(const char *script, const std::string &out) {
    // Exit 99 differs from the 2 and 124 the tests expect, so a file that cannot be opened never
    // passes for a proper end.
    if (!std::freopen(out.c_str(), "w", stdout))
        std::exit(99);
    SVCTESTBIND(&t, script, 0);
    // The loop has no way out of its own: GETEVENT ends the process at a faulty line or at the end
    // of the script.
    for (;;) {
        INEVENT e{};
        t.GETEVENT(&e, 0);
    }
}

using ScriptDeath = ::testing::Test;

TEST(ScriptDeath, AFaultyLineEndsTheRunWithExitTwoNamingTheLine) {
    std::string out = tempPath("rz_script_out.txt");
    struct Case {
        const char *script;
        const char *line;
    } cases[] = {
        {"dump\nkey Enter\n\nfly away\n", "script line 4"},
        {"key NoSuchKey\n", "script line 1"},
        {"# c\nmove 25 0\n", "script line 2"},
        {"press 1\n", "script line 1"},
        {"click y=5 x=640\n", "script line 1"},
        {"hold x\n", "script line 1"},
        {"insert maybe\n", "script line 1"},
        {"dump everything\n", "script line 1"},
        {"wheel sideways 3 3\n", "script line 1"},
        {"wheel up\n", "script line 1"},
        {"key 0x12345\n", "script line 1"},
        {"paste \xe2\x82\xac\n# ok\ntype \xe2\x82\xac\n", "script line 3"}, // €
    };
    for (const Case &k : cases) {
        EXPECT_EXIT(run_to_end(k.script, out), ::testing::ExitedWithCode(2), k.line)
            << k.script;
    }
    // A character the code page lacks is named, not the half-coded text.
    EXPECT_EXIT(run_to_end("type Zo\xC3\xAB \xC3\xB8\n", out), ::testing::ExitedWithCode(2),
                "script line 1: character without a code-page byte: U\\+00F8\n");
    // The dump before the faulty line was written.
    EXPECT_EXIT(run_to_end("dump\nkey Enter\n\nfly away\n", out),
                ::testing::ExitedWithCode(2), "script line 4: unknown command: fly");
    EXPECT_EQ(slurp(out).rfind("--- screen 1 ", 0), 0u);
}

// A line past the limit ends the run as soon as the limit is passed,
// never held whole.
TEST(ScriptDeath, ALineLongerThanTheLimitIsAFaultyLine) {
    std::string out = tempPath("rz_script_long.txt");
    std::string longer = "key Enter\n# " + std::string(65535, 'x') + "\nkey F3\n";
    EXPECT_EXIT(run_to_end(longer.c_str(), out), ::testing::ExitedWithCode(2),
                "script line 2: the line is longer than 65536 bytes");
    std::string crs = "key Enter\n#" + std::string(65537, '\r') + "\n";
    EXPECT_EXIT(run_to_end(crs.c_str(), out), ::testing::ExitedWithCode(2),
                "script line 2: the line is longer than 65536 bytes");
}

TEST(ScriptDeath, TheEndOfTheScriptEndsTheRunWithExit124AfterTheDumps) {
    std::string out = tempPath("rz_script_end.txt");
    EXPECT_EXIT(run_to_end("key Enter\nkey Esc\ndump\n", out),
                ::testing::ExitedWithCode(124), "");
    std::string s = slurp(out);
    EXPECT_EQ(s.rfind("--- screen 1 cursor off beeps 0\n", 0), 0u);
    // One line end for the header and 25 more, as many as the screen has rows.
    EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 26);
}

} // namespace
