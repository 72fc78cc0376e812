// The guide's list of key names is the program's key-name table, written
// out: the test renders the table and holds it against the lines between the
// guide's two markers, so neither can change without the other.
// RZ_UPDATE=1 writes the rendered list into the guide instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "panel/panel.h"

namespace {

const char BEGIN[] = "<!-- key names: begin -->\n";
const char END[] = "<!-- key names: end -->\n";

// A name as the guide writes it: printable ASCII as it is, any other byte
// (the arrow keys are named by code page 437 arrows) as \xNN.
std::string shown(const char *name) {
    std::string out;
    for (const unsigned char *p = (const unsigned char *)name; *p; p++) {
        if (*p >= 0x20 && *p < 0x7F) {
            out += (char)*p;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", *p);
            out += hex;
        }
    }
    return out;
}

std::string rendered() {
    std::string out = "| name | code |\n| --- | --- |\n";
    for (int i = 0; KEYNAMES[i].name; i++) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%04X", KEYNAMES[i].code);
        out += "| `" + shown(KEYNAMES[i].name) + "` | " + code + " |\n";
    }
    return out;
}

TEST(KeynamesGuide, TheGuideListsTheTableInItsOrder) {
    const char *src = std::getenv("RZ_SOURCE");
    ASSERT_NE(src, nullptr) << "RZ_SOURCE names the source tree";
    std::string path = std::string(src) + "/docs/panels.md";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string guide = ss.str();

    size_t b = guide.find(BEGIN);
    ASSERT_NE(b, std::string::npos) << "no begin marker in " << path;
    b += sizeof BEGIN - 1;
    size_t e = guide.find(END, b);
    ASSERT_NE(e, std::string::npos) << "no end marker in " << path;

    std::string want = rendered();
    const char *update = std::getenv("RZ_UPDATE");
    if (update && std::string(update) == "1") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << guide.substr(0, b) << want << guide.substr(e);
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    EXPECT_EQ(guide.substr(b, e - b), want)
        << "the key names in " << path << " differ from the program's table; "
           "run this test with RZ_UPDATE=1 to write them";
}

} // namespace
