// RDPANEL: line ends, comments, dot commands, includes (by mode, by
// extension, nested, missing, cut names, cycles), the NUL after an
// unterminated last line, and counting against copying.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/library.h"
#include "core/modes.h"
#include "panel/panel.h"
#include "tests/support/world.h"

namespace {

// The text RDPANEL gives for member, after checking that counting and
// copying agree and that the library position is left where it was.
std::string rd(const char *member) {
    std::fseek(libFile, 123, SEEK_SET);
    u16 n = RDPANEL(member, nullptr);
    EXPECT_EQ(std::ftell(libFile), 123) << member;
    std::string buf(n + 2, '\x7f');
    buf[n] = buf[n + 1] = '\0';
    u16 m = RDPANEL(member, buf.data());
    EXPECT_EQ(n, m) << member;
    EXPECT_EQ(std::ftell(libFile), 123) << member;
    return buf.substr(0, n);
}

TEST(Rdpanel, LinesCommentsAndDotCommands) {
    rz_world(0);
    rz_library({
        {"CRLF.UIA", ":TEXT one\r\n:TEXT two\r\n"},
        {"CMT.UIA", ".* a comment\n:TEXT kept\n.*\n:TEXT end\n"},
        {"DOT.UIA", ".Xrest of line\n.\n:A\n  .* not at the start\n"},
        {"NOLF.UIA", ":TEXT a\n:TEXT last"},
        {"EMPTY.UIA", ""},
        {"FF.UIA", ":TEXT a\n\xff:TEXT never\n"},
        {"CRDOT.UIA", "\r.* comment after a CR\n:B\n"},
    });
    EXPECT_EQ(rd("CRLF.UIA"), ":TEXT one\n:TEXT two\n");
    EXPECT_EQ(rd("CMT.UIA"), ":TEXT kept\n:TEXT end\n");
    EXPECT_EQ(rd("DOT.UIA"), "rest of line\n:A\n  .* not at the start\n");
    EXPECT_EQ(rd("FF.UIA"), ":TEXT a\n");
    EXPECT_EQ(rd("CRDOT.UIA"), ":B\n");
    EXPECT_EQ(rd("EMPTY.UIA"), "");
    EXPECT_EQ(RDPANEL("MISSING.UIA", nullptr), 0);
    EXPECT_EQ(RDPANEL("crlf.uia", nullptr), 0); // names match exactly

    // the last line without a line feed gets a NUL that is not counted
    u16 n = RDPANEL("NOLF.UIA", nullptr);
    EXPECT_EQ(n, 18);
    char buf[32];
    std::memset(buf, 'z', sizeof buf);
    RDPANEL("NOLF.UIA", buf);
    EXPECT_EQ(std::string(buf, 18), ":TEXT a\n:TEXT last");
    EXPECT_EQ(buf[18], '\0');
}

TEST(Rdpanel, IncludesByModeAndName) {
    const RZMEMBERS members = {
        {"MAIN.UIA", ":A\n.I part\n:B\n.include PART.TXT\n.i  Deep\n:C\n"},
        {"PART.PCI", ":PCI\n"},
        {"PART.MFI", ":MFI\n"},
        {"PART.TXT", ":TXT\n"},
        {"DEEP.PCI", ":D1\n.Inc DEEPER\n:D2\n"},
        {"DEEPER.PCI", ":D3\n"},
    };
    rz_world(0);
    rz_library(members);
    EXPECT_EQ(rd("MAIN.UIA"), ":A\n:PCI\n:B\n:TXT\n:D1\n:D3\n:D2\n:C\n");
    rz_world(MF_MFI);
    rz_library(members);
    // DEEP.MFI is not in the library
    EXPECT_EQ(rd("MAIN.UIA"), ":A\n:MFI\n:B\n:TXT\n:C\n");
}

TEST(Rdpanel, BadIncludesContributeNothing) {
    rz_world(0);
    rz_library({
        {"NF.UIA", ":A\n.I NOWHERE\n:B\n"},
        {"NONAME.UIA", ":A\n.I\n:B\n.I 9X\n:C\n"},
        // cut after 11 characters: LONGNAME.PCI is looked up as LONGNAME.PC
        {"CUT.UIA", ".I LONGNAME.PCI\n:A\n.I LONGNAMEXYZ\n:B\n"},
        {"LONGNAME.PC", ":CUT\n"},
        {"LONGNAME.PCI", ":WHOLE\n"},
        {"CYC.UIA", ":A\n.I LOOP1\n:B\n"},
        {"LOOP1.PCI", ":L1\n.I LOOP2\n"},
        {"LOOP2.PCI", ":L2\n.I LOOP1\n.I CYC.UIA\n:L2END\n"},
        {"SELF.UIA", ":S\n.I SELF.UIA\n:T\n"},
    });
    EXPECT_EQ(rd("NF.UIA"), ":A\n:B\n");
    EXPECT_EQ(rd("NONAME.UIA"), ":A\n:B\nX\n:C\n");
    EXPECT_EQ(rd("CUT.UIA"), ":CUT\n:A\n:B\n");
    EXPECT_EQ(rd("CYC.UIA"), ":A\n:L1\n:L2\n:L2END\n:B\n");
    EXPECT_EQ(rd("SELF.UIA"), ":S\n:T\n");
}

TEST(Rdpanel, TextsThatWouldOutgrowTheCountAreCut) {
    // Every level includes the next twice: 2^12 copies of the last one.
    RZMEMBERS m;
    m.push_back({"BIG.UIA", ".I L0\n.I L0\n"});
    for (int i = 0; i < 12; i++) {
        std::string next = "L" + std::to_string(i + 1);
        m.push_back({"L" + std::to_string(i) + ".PCI", ".I " + next + "\n.I " + next + "\n"});
    }
    m.push_back({"L12.PCI", std::string(60, 'x') + "\n"});
    rz_world(0);
    rz_library(m);
    u16 n = RDPANEL("BIG.UIA", nullptr);
    EXPECT_EQ(n, 65524); // what guarded memory can still hold with the two NULs
    std::string text = rd("BIG.UIA");
    EXPECT_EQ(text.size(), 65524u);

    // and the parser can hold that much under guarded memory too
    rz_world(MF_GUARD);
    rz_library(m);
    rz_window(20, 60, 2, 5, "Test");
    EXPECT_EQ(MKPANEL("BIG"), -1); // "xxx..." is no tag
    EXPECT_EQ(panelErrCode, 6);
}

} // namespace
