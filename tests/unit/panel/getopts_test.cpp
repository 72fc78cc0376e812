// GETOPTS: mnemonic offsets by field kind, help names, entry types,
// accelerators, default choices, and options that stay on their line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/modes.h"
#include "panel/panel.h"
#include "tests/support/world.h"

namespace {

// Runs GETOPTS on one option string for one field and keeps the results for the checks. The Opts
// constructor starts from a zeroed field, sets the global modeFlags just for the call and copies
// the unread rest of the options. The destructor frees the help name, so it must be read while the
// Opts lives. The tests are tables whose rows each get an Opts of their own, so no result carries
// over.
struct Opts {
    FLD f{};
    char text[64];
    std::string rest;
    Opts(s16 type, const char *fieldText, const char *options, u16 mode = 0) {
        modeFlags = mode;
        std::strcpy(text, fieldText);
        f.type = type;
        f.text = text;
        std::string o = options;
        // The rest is copied because the returned pointer leads into o, which ends with the
        // constructor.
        rest = GETOPTS(o.data(), &f);
        modeFlags = 0;
    }
    ~Opts() {
        if (f.help)
            SYSFREE(f.help, 0, 0);
    }
};

TEST(Getopts, MnemonicCountsFromTheVisibleText) {
    struct {
        s16 type;
        const char *text;
        const char *opt;
        u16 mode;
        s16 pos;
        char ch;
    } cases[] = {
        {4, "  xx. Apple ", "/M=1", 0, 6, 'a'},
        {7, "  xx. Pear ", "/M=3", 0, 8, 'a'},
        {8, " Exit ", "/M=2", 0, 2, 'x'},
        {5, " Push ", "/M=1", 0, 1, 'p'},
        {58, " Multi ", "/M=1", 0, 1, 'm'},
        {57, " 1. Open ", "/M=1", 0, 4, 'o'},
        {57, "  1. Open ", "/M=1", MF_MFI, 5, 'o'},
        {23, "Some text", "/M=2", 0, 7, 'x'},
        {4, "  xx. Ab ", "/M=9", 0, 0, 0},      // beyond the text: dropped
        {8, " Exit ", "/M=0", 0, 0, 0},
        {8, " Exit ", "/m=4", 0, 4, 't'},
        {4, "  xx. Ab ", "/M=40000", 0, 0, 0},  // wraps negative: dropped
    };
    // The position is the length of the kind's prefix plus the number less 1: "  xx. Apple " has 6
    // characters before the A, so /M=1 gives 6. Kind 23 counts from 6 too, though its text has no
    // prefix: /M=2 gives 7, the x.
    for (const auto &c : cases) {
        Opts o(c.type, c.text, c.opt, c.mode);
        EXPECT_EQ(o.f.mnemPos, c.pos) << c.text << c.opt;
        EXPECT_EQ(o.f.mnemChar, c.ch) << c.text << c.opt;
    }
}

TEST(Getopts, FlagsHelpAndAccelerators) {
    rz_world(0);
    struct {
        s16 type;
        const char *opt;
        u16 flags;
        const char *help;
        u16 accel;
    } cases[] = {
        {4, "/D", FF_DEFAULT, nullptr, 0},
        {4, "/Default", FF_DEFAULT, nullptr, 0},
        {3, "/T=U", FF_UPPER, nullptr, 0},
        {3, "/t=number", FF_DIGITS, nullptr, 0},
        {3, "/T=R", FF_RIGHT, nullptr, 0},
        {3, "/T=X", 0, nullptr, 0},
        {3, "/T=Upper/H=MyHelp", FF_UPPER, "MyHelp", 0},
        {3, "/h=first /H=second", 0, "second", 0},
        {57, "/K=Ctrl+S", 0, nullptr, 0x0113},
        {58, "/K=Alt+X", 0, nullptr, 0x2D00},
        {57, "/K=Enter", 0, nullptr, 0},
        {57, "/K=Esc", 0, nullptr, 0},
        {57, "/K=F12", 0, nullptr, 0},
        {57, "/K=ctrl+s", 0, nullptr, 0},
        {4, "/K=F5", 0, nullptr, 0},
        {4, "junk = /D /X=1", FF_DEFAULT, nullptr, 0},
        {3, "/M 2 /T=N", FF_DIGITS, nullptr, 0},
    };
    for (const auto &c : cases) {
        Opts o(c.type, "  xx. Text ", c.opt);
        EXPECT_EQ(o.f.flags, c.flags) << c.opt;
        if (c.help) {
            EXPECT_STREQ(o.f.help, c.help) << c.opt;
        } else {
            EXPECT_EQ(o.f.help, nullptr) << c.opt;
        }
        // Enter, Esc and F12 are names in the key table, yet give a field of kind 57 no
        // accelerator; Ctrl+S does, 0x0101 + 18 = 0x0113.
        EXPECT_EQ(o.f.accelKey, c.accel) << c.opt;
    }
}

TEST(Getopts, NeverReadsPastItsLine) {
    rz_world(0);
    struct {
        const char *opt;
        const char *rest;
    } cases[] = {
        {"/H\n:TEXT x", "\n:TEXT x"},
        {"/M=\n:SCHOICE 1 y", "\n:SCHOICE 1 y"},
        {"/H= \t\n:X", "\n:X"},
        {"/T=N .* /T=U\n:X", "\n:X"},
        {"/D\n/T=U", "\n/T=U"},
        {"  \t", ""},
    };
    for (const auto &c : cases) {
        Opts o(3, " ", c.opt);
        EXPECT_EQ(o.rest, c.rest) << c.opt;
        EXPECT_EQ(o.f.help, nullptr) << c.opt;
        // Only this bit is tested, as /T=N and /D may set others. It would be set if the /T=U
        // after ".*" or the one on the next line were read.
        EXPECT_EQ(o.f.flags & FF_UPPER, 0) << c.opt;
    }
}

} // namespace
