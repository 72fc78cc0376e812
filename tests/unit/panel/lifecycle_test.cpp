// What a panel holds goes back when its window goes: every block of every
// section, under guarded memory.
#include <string>

#include "tests/unit/panel/panelfix.h"

namespace {

typedef PanelTest Lifecycle;

const char *EVERYTHING =
    ":PANELTITLE All of it\n"
    ":ACTIONBAR\n:ACTION 1 File/M=1\n:SCHOICE 11 Open/H=OHELP\n:MCHOICE1 12 M\n"
    ":ENDACTIONBAR\n"
    ":INSTRUCT Do it\n:HEADING Col\n"
    ":SCHOICE 2 One/H=ONE\n:SCHOICE 3 Two\n:MCHOICE2 4 A\n:MCHOICE2 5 B\n"
    ":ENTRY 6 Name [    ]/H=NHELP\n"
    ":SCRLSELFLD 20/H=L\n:SCHOICE x\n:BCHOICE y\n:ENDSELFLD\n"
    ":CONSTANTTEXT\nconst\n:ENDTEXT\n"
    ":TEXTEDIT 30\nedit\n:ENDTEXT\n"
    ":SPREADSHEET 40\n"
    ":DLCOMMON\n:ACTION 32000 F1=Help\n:ENDCOMMON\n"
    ":PROCESS\n:IFKEY Enter :AND :IFSELECT 2 :PANEL NEXT\n:IFDATA 6 X :SYSTEM \"ls\"\n"
    ":ENDPANEL\n";

TEST_F(Lifecycle, RemovingTheWindowGivesEverythingBack) {
    for (u16 mode : {(u16)MF_GUARD, (u16)(MF_GUARD | MF_MFI)}) {
        ASSERT_EQ(build(EVERYTHING, mode), 0);
        rz_closeall(); // the shared spreadsheet labels are made once and stay
        s32 start = TOTALLOC;
        win = rz_window(20, 60, 2, 5, "Test");
        ASSERT_EQ(MKPANEL("T"), 0);
        ASSERT_EQ(MKPANEL("NOPE"), 0); // the Error 13 panel on top
        SIZEXIT();
        EXPECT_GT(TOTALLOC, start);
        rz_closeall();
        EXPECT_EQ(TOTALLOC, start) << mode;
    }
}

TEST_F(Lifecycle, AFaultyPanelLeavesNothingBehind) {
    const char *faulty[] = {
        ":SCRLSELFLD 2\n:SCHOICE a\n:SCHOICE\n:ENDSELFLD\n",
        ":TEXT a\n:FILEEDIT 3 NOSUCH.TXT/H=X\n",
        ":CONSTANTTEXT\nline\n",
        ":ACTIONBAR\n:ACTION 1 File/H=FH\n:SCHOICE 2\n",
        ":PROCESS\n:IFKEY Enter :PANEL X\n:IFKEY nokey :QUIT\n",
        ":SPREADSHEET 4\n:ENTRY 5 P[x]/H=E\n:BOGUS\n",
    };
    for (const char *text : faulty) {
        rz_world(MF_GUARD);
        rz_library({{"T.UIA", text}});
        s32 start = TOTALLOC;
        win = rz_window(20, 60, 2, 5, "Test");
        ASSERT_EQ(MKPANEL("T"), -1) << text;
        rz_closeall();
        // labels made by a spreadsheet before the fault stay
        s32 labels = rowLabels != nullptr ? 99 * 4 + 26 * 11 + 1 + 2 * 9 : 0;
        EXPECT_EQ(TOTALLOC, start + labels) << text;
    }
}

} // namespace
