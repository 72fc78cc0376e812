// DIALMGR returns the key of the cycle that ended it, as the cycle's steps
// turned it (a function-key choice's key, a window operation, a click),
// and leaves that key in the event record only when it returns.
#include "tests/unit/dialog/fixture.h"

namespace {

const char *const PANEL = ":PANELTITLE Keys\n"
                          ":ENTRY 1 Name [    ]\n"
                          ":COMMON\n"
                          ":ACTION 1 F1=Help\n"
                          ":ACTION 2 F3=Exit\n"
                          ":ENDCOMMON\n"
                          ":PROCESS\n"
                          ":IFKEY F3 :QUIT\n"
                          ":ENDPANEL\n";

// The panel in a main window at row 4, column 15, 16 x 50 (its title line
// is screen row 5), with the dialog's exit keys.
WINDOW *openMain(const std::string &script) {
    rz_world(0, script.c_str());
    rz_library({{"START.UIA", PANEL}});
    WINDOW *w = rz_window(16, 50, 4, 15, "Keys");
    EXPECT_EQ(MKPANEL("START"), 0);
    SIZEXIT();
    return w;
}

// The screen cell of the function-key choice " F3=Exit", as "row col".
std::string exitChoiceCell(void) {
    WINDOW *w = openMain("");
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f->type == 9 && f->text && std::strncmp(f->text, " F3=Exit", 8) == 0) {
                s16 r = f->row, c = (s16)(f->col + 2);
                ABSCOORD(w, &r, &c);
                return std::to_string(r) + " " + std::to_string(c);
            }
    ADD_FAILURE() << "no F3=Exit choice";
    return "0 0";
}

} // namespace

TEST(Dialmgr, ReturnsTheCyclesKeyAndLeavesItInTheRecord) {
    const std::string cell = exitChoiceCell();
    struct {
        const char *what;
        std::string script;
        u16 key;
    } cases[] = {
        {"an exit key", "key F3\n", 0x3D00},
        {"F7 pages and the dialog goes on", "key F7\nkey F3\n", 0x3D00},
        {"Enter on a function-key choice is its key", "key F6\nkey Right\nkey Enter\n",
         0x3D00},
        // The service's record holds no key for a press on the title line.
        {"a window operation", "press 5 15\nmove 7 20\nrelease 7 20\n", 0x0001},
        {"a click on a function-key choice", "press " + cell + "\nrelease " + cell + "\n",
         0x3D00},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openMain(c.script);
        EXPECT_EQ(DIALMGR(EXITKEYS), c.key);
        EXPECT_EQ(keyCode, c.key);
    }
}

TEST(Dialmgr, WithNoWindowTheKeyIsAWindowOperation) {
    rz_world(0);
    keyCode = 0x3D00;
    EXPECT_EQ(DIALMGR(EXITKEYS), 0x0001);
    EXPECT_EQ(keyCode, 0x0001);
}
