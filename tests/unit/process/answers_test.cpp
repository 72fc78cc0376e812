// The answers a :SYSTEM command finds in its environment: the panel's name,
// the key, each entry field's text without its trailing blanks, the single
// and multiple choices, taken before the rule's first action; nothing left
// over from the program's own environment; and every block given back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "process/answers.h"
#include "service/testing.h"
#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

const char *const FORM =
    ":PANELTITLE Answers\n"
    ":ENTRY 1 Name[          ]\n"
    ":ENTRY 5 Town[Paris     ]\n"
    ":FORMSENTRY 8 Note[  two  words   ]\n"
    ":SCHOICE 3 Red\n"
    ":SCHOICE 4 Blue\n"
    ":MCHOICE1 6 Milk\n"
    ":MCHOICE2 7 Sugar\n"
    ":PROCESS\n"
    ":IFKEY F5 :SYSTEM \"env > ENV.TXT\"\n"
    ":IFKEY F4 :QUIT :SYSTEM \"env > GONE.TXT\"\n"
    ":IFKEY Alt+X :PANEL BARE :SYSTEM 'env > FORMX.TXT'\n"
    ":ENDPANEL\n";

// The RERIZUD_ variables of an env listing.
std::map<std::string, std::string> answersIn(const std::string &file) {
    std::ifstream f(rz_folder() + "/" + file);
    std::map<std::string, std::string> vars;
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("RERIZUD_", 0) == 0 && line.find('=') != std::string::npos)
            vars[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return vars;
}

WINDOW *form(const char *script) {
    rz_world(MF_GUARD, script);
    rz_library({{"FORM.UIA", FORM}, {"BARE.UIA", ":TEXT Nothing to answer\n:PROCESS\n"
                               ":IFKEY F5 :SYSTEM 'env > BARE.TXT'\n:ENDPANEL\n"}});
    WINDOW *w = rz_window(16, 50, 4, 15, "MAIN");
    mainWindow = w;
    EXPECT_EQ(MKPANEL("FORM"), 0);
    SIZEXIT();
    return w;
}

void mainLoop(void) {
    activeWindow = currentWindow = svc.TOPWIN(254, 255);
    redrawWindow = 1;
    PROCESS();
}

class Answers : public ::testing::Test {
  protected:
    void TearDown() override {
        unsetenv("RERIZUD_FIELD_2");
        unsetenv("RERIZUD_PANEL");
    }
};

TEST_F(Answers, TheCommandFindsThePanelsAnswers) {
    // Left over from whoever started the program: never the panel's.
    setenv("RERIZUD_FIELD_2", "stale", 1);
    setenv("RERIZUD_PANEL", "OUTER", 1);
    // Esc reaches no rule: the dialog ends after the command.
    WINDOW *w = form("type Ann  \nkey F5\nkey Esc\nkey F4\n");
    s32 start = TOTALLOC;
    mainLoop(); // "Ann  " typed into field 1, then F5
    std::map<std::string, std::string> want = {
        {"RERIZUD_PANEL", "FORM"},      {"RERIZUD_KEY", "F5"},
        {"RERIZUD_CHOICE", ""},         {"RERIZUD_CHOICES", ""},
        {"RERIZUD_FIELD_1", "Ann"},     {"RERIZUD_FIELD_5", "Paris"},
        {"RERIZUD_FIELD_8", "  two  words"},
    };
    EXPECT_EQ(answersIn("ENV.TXT"), want);
    EXPECT_EQ(TOTALLOC, start);

    // Chosen, then F4: the panel goes before the command runs, and the
    // command still gets its answers.
    w->dmfStack->singleSel = 4;
    w->dmfStack->groupSel[0] = 6;
    w->dmfStack->groupSel[1] = 7;
    mainLoop();
    want["RERIZUD_KEY"] = "F4";
    want["RERIZUD_CHOICE"] = "4";
    want["RERIZUD_CHOICES"] = "6 7";
    EXPECT_EQ(answersIn("GONE.TXT"), want);
    EXPECT_EQ(svc.TOPWIN(254, 255), nullptr); // its window went with it
    EXPECT_STREQ(getenv("RERIZUD_FIELD_2"), "stale"); // the program's own stays
}

TEST_F(Answers, TheRulesPanelAnswersAndTheNextPanelHasItsOwn) {
    form("key Alt+X\nkey F5\nkey Esc\n");
    mainLoop();
    std::map<std::string, std::string> want = {
        {"RERIZUD_PANEL", "FORM"}, {"RERIZUD_KEY", "Alt+X"},
        {"RERIZUD_CHOICE", ""},    {"RERIZUD_CHOICES", ""},
        {"RERIZUD_FIELD_1", ""},   {"RERIZUD_FIELD_5", "Paris"},
        {"RERIZUD_FIELD_8", "  two  words"},
    };
    // The rule belongs to FORM: its answers, though BARE is shown by then.
    EXPECT_EQ(answersIn("FORMX.TXT"), want);
    // BARE's own command: no field of FORM's is left over.
    mainLoop();
    want = {{"RERIZUD_PANEL", "BARE"}, {"RERIZUD_KEY", "F5"}, {"RERIZUD_CHOICE", ""},
            {"RERIZUD_CHOICES", ""}};
    EXPECT_EQ(answersIn("BARE.TXT"), want);
    rz_closeall();

    char **none = pr_answers(nullptr, 0x001B);
    std::string all;
    for (char **a = none; *a; a++)
        all += std::string(*a) + "\n";
    EXPECT_EQ(all, "RERIZUD_FIELD_*\nRERIZUD_PANEL=\nRERIZUD_KEY=Esc\nRERIZUD_CHOICE=\n"
                   "RERIZUD_CHOICES=\n");
    pr_dropanswers(none);
}

TEST_F(Answers, TheMarkedChoicesOfAListCountOnFromItsNumber) {
    rz_world(MF_GUARD, "");
    rz_library({{"LIST.UIA", ":SCRLSELFLD 20\n:BCHOICE Alpha\n:BCHOICE Beta\n:BCHOICE Gamma\n"
                             ":ENDSELFLD\n:MCHOICE1 9 Lone\n:PROCESS\n:IFKEY F3 :QUIT\n"
                             ":ENDPANEL\n"}});
    WINDOW *w = rz_window(16, 50, 4, 15, "MAIN");
    ASSERT_EQ(MKPANEL("LIST"), 0);
    SIZEXIT();
    s32 start = TOTALLOC;
    FLD *list = w->dmfStack->fields;
    ASSERT_EQ(list->type, 0);
    ASSERT_NE(list->ext, nullptr);
    const ARR *a = list->aux;
    list->text[a->stride * 0] = 6; // Alpha and Gamma ticked
    list->text[a->stride * 2] = 6;
    w->dmfStack->groupSel[0] = 9;
    w->dmfStack->singleSel = 21;
    char **got = pr_answers(w->dmfStack, 0x000D);
    std::string all;
    for (char **p = got; *p; p++)
        all += std::string(*p) + "\n";
    EXPECT_EQ(all, "RERIZUD_FIELD_*\nRERIZUD_PANEL=LIST\nRERIZUD_KEY=Enter\n"
                   "RERIZUD_CHOICE=21\nRERIZUD_CHOICES=20 22 9\n");
    pr_dropanswers(got);
    EXPECT_EQ(TOTALLOC, start);
    rz_closeall();
}

} // namespace
