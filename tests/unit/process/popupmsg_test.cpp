// POPUPMSG: named and direct messages, the member's text, the line and
// width limits, the buttons, the anchor, and the window it makes.
#include <gtest/gtest.h>

#include <string>

#include "service/testing.h"
#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

// The line fields' texts, each as wide as its field, ending in "|".
std::string shown(WINDOW *w) {
    // Each text is copied by the field's width instead of up to a terminator, so a NUL byte
    // survives: an empty first line, one column wide, comes out as NUL followed by "|". Only the
    // first viewport is read, which keeps the button texts out of the result.
    std::string out;
    for (FLD *f = w->viewports->fields; f != nullptr; f = f->next)
        out += std::string(f->text, (size_t)f->width) + "|";
    return out;
}

// Collects the fields of the key viewports in list order; the button test relies on that order to
// find Enter at index 0 and Help at index 1. Without a key area the vector is empty.
std::vector<FLD *> buttons(WINDOW *w) {
    std::vector<FLD *> out;
    for (VPB *v = w->viewports; v != nullptr; v = v->next)
        if (v->kind == VK_KEYS)
            for (FLD *f = v->fields; f != nullptr; f = f->next)
                out.push_back(f);
    return out;
}

// Fills line i with one letter, wrapping after z, so a lost or swapped line shows up in a
// comparison. No line end follows the last line: lines(2, 3) is "aaa\nbbb", and callers that want
// a final one add it themselves.
std::string lines(int n, int width) {
    std::string s;
    for (int i = 0; i < n; i++) {
        if (i > 0)
            s += '\n';
        s += std::string((size_t)width, (char)('a' + i % 26));
    }
    return s;
}

// Builds a fresh world for each call, so a window pointer from an earlier call must not be used
// after the next one. The returned window is whatever POPUPMSG left active.
WINDOW *message(u16 mode, s16 type, const std::string &arg) {
    rz_world(mode);
    rz_library({{"HELLO.MSG", "Hello there\r\nSecond line\n"},
                {"EMPTY.MSG", ""},
                {"ONE.MSG", "X"},
                {"NOEND.MSG", "The command failed."},
                {"CRLF.MSG", "One\r\nTwo\r\n"},
                {"BLANKEND.MSG", "Text\n\n"},
                {"WIDE.MSG", std::string(80, 'w') + "\nshort\n"},
                {"NOHELP2.MSG", "No help for this\n"},
                {"EIGHTCHR.MSG", "Eight\n"},
                {"MANY.MSG", lines(25, 10) + "\n"}});
    rz_window(20, 70, 2, 5, "UNDER");
    POPUPMSG(type, arg.c_str());
    return activeWindow;
}

// Built from a count and a character because the literal "\0" would convert to an empty string,
// and the byte would be missing from the expected texts.
const std::string NUL(1, '\0');

// The first n lines of lines(n, width) as shown() gives them.
std::string shown_lines(int n, int width) {
    std::string s;
    for (int i = 0; i < n; i++)
        s += std::string((size_t)width, (char)('a' + i % 26)) + "|";
    return s;
}

// With the buttons shown, the height is the number of lines plus 4 and the width is the widest
// line plus 6, at least 24. "The command failed." has 19 characters and gives 25; "Hello there"
// has 11 and gives the minimum of 24.
struct Text {
    const char *what;
    std::string arg;
    std::string lines;  // as shown() gives them
    s16 height, width;
};

// Blank lines count for the height even though they make no field: "first line\n\nthird" is three
// lines, so the height is 7 with two fields. BLANKEND likewise loses one line end, keeps two lines
// and gets height 6. A blank first line is the exception and does get a field.
const Text texts[] = {
    {"a member: its final line end and carriage returns are dropped", "hello",
     "Hello there|Second line|", 6, 24},
    {"a member without a final line end keeps its last character", "NOEND",
     "The command failed.|", 5, 25},
    {"a final carriage return and line end", "CRLF", "One|Two|", 6, 24},
    {"only the final line end goes, a blank line before it stays", "BLANKEND",
     "Text|", 6, 24},
    {"an 8-character name is a name", "EIGHTCHR", "Eight|", 5, 24},
    {"an 8-character name without member", "ABCDEFGH",
     "Error 13: ABCDEFGH.MSG|", 5, 28},
    {"9 characters are the text itself", "Nine char", "Nine char|", 5, 24},
    {"an empty member shows an empty text", "EMPTY", NUL + "|", 5, 24},
    {"a member of one byte shows it", "ONE", "X|", 5, 24},
    {"an empty first line still starts the buffer", "\nafter a blank line",
     NUL + "|after a blank line|", 6, 24},
    {"an empty line inside gets no field", "first line\n\nthird",
     "first line|third|", 7, 24},
    {"25 lines show their first 20", "MANY", [] {
         std::string s;
         for (int i = 0; i < 20; i++)
             s += std::string(10, (char)('a' + i)) + "|";
         return s;
     }(), 24, 24},
    {"the widest line sets the width", lines(2, 30), lines(1, 30) + "|" +
     std::string(30, 'b') + "|", 6, 36},
    {"74 columns fit", std::string(74, 'x'), std::string(74, 'x') + "|", 5, 80},
    {"a wider text is cut to 74 columns", std::string(80, 'x'),
     std::string(74, 'x') + "|", 5, 80},
    {"so is a wider line of a member", "WIDE", std::string(74, 'w') + "|short|", 6, 80},
};

TEST(Popupmsg, TextsAndWindowSizes) {
    for (const Text &t : texts) {
        SCOPED_TRACE(t.what);
        WINDOW *w = message(0, MT_INFO, t.arg);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(w), t.lines);
        EXPECT_EQ(w->height, t.height);
        EXPECT_EQ(w->width, t.width);
        // The service's own flag bits are masked out, so only the bits asked for when the window
        // was made are compared.
        EXPECT_EQ(w->winFlags & ~WF_SERVICE, 0x32);
        EXPECT_EQ(w->kind, 4);
        // The first line's field holds the buffer that PROCESS releases.
        ASSERT_NE(w->viewports->fields, nullptr);
        // Row 0 is the frame and row 1 stays blank, so the text starts on row 2.
        EXPECT_EQ(w->viewports->fields->row, 2);
    }
}

// MT_WARN would give kind 5 if the member existed; the error text that replaces a missing one
// comes as kind 4. The name is given in lower case and reported in upper case.
TEST(Popupmsg, MissingMembersAreInformationWhateverTheType) {
    WINDOW *w = message(0, MT_WARN, "nosuch");
    EXPECT_EQ(shown(w), "Error 13: NOSUCH.MSG|");
    EXPECT_EQ(w->kind, 4);
}

// Outside the MFI presentation the field type is 23 for each message type; inside it the first
// three types get 27, 28 and 29, while MT_SYSTEM keeps 23. The beep counts are per message, which
// works because each row starts with a new world.
TEST(Popupmsg, KindsFieldTypesAndBeeps) {
    struct {
        u16 mode;
        s16 type, kind, fieldType;
        unsigned beeps;
    } rows[] = {
        {0, MT_INFO, 4, 23, 0},       {0, MT_WARN, 5, 23, 1},
        {0, MT_ACTION, 6, 23, 1},     {0, MT_SYSTEM, 4, 23, 0},
        {MF_MFI, MT_INFO, 4, 27, 0},  {MF_MFI, MT_WARN, 5, 28, 1},
        {MF_MFI, MT_ACTION, 6, 29, 1}, {MF_MFI, MT_SYSTEM, 4, 23, 0},
    };
    for (auto r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " type " << r.type);
        WINDOW *w = message(r.mode, r.type, "HELLO");
        EXPECT_EQ(w->kind, r.kind);
        EXPECT_EQ(w->viewports->fields->type, r.fieldType);
        EXPECT_EQ(SVCBEEPCOUNT(), r.beeps);
    }
}

TEST(Popupmsg, EnterAndHelpButtonsShareThePopupButtonWord) {
    WINDOW *w = message(0, MT_INFO, "HELLO");
    std::vector<FLD *> b = buttons(w);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_STREQ(b[0]->text, " Enter");
    EXPECT_STREQ(b[1]->text, " F1=Help");
    EXPECT_EQ(b[0]->row, 4);   // lines + 2
    EXPECT_EQ(b[0]->col, 1);
    // A button is one column wider than its text: " Enter" has 6 characters and takes columns 1 to
    // 7, so Help starts at column 8.
    EXPECT_EQ(b[0]->width, 7);
    EXPECT_EQ(b[1]->col, 8);
    EXPECT_EQ(b[1]->width, 9);
    for (FLD *f : b) {
        EXPECT_EQ(f->type, 9);
        EXPECT_EQ(f->flags, FF_ENTERSEL);
        EXPECT_EQ((void *)f->link, (void *)&popupButton);
    }
    // Left and right form a ring over the buttons, while up and down lead back to the same button
    // because there is only one row of them.
    EXPECT_EQ(b[0]->fieldNo, 1);
    EXPECT_EQ(b[0]->rightNo, 2);
    EXPECT_EQ(b[0]->leftNo, 2);
    EXPECT_EQ(b[0]->upNo, 1);
    EXPECT_EQ(b[1]->fieldNo, 2);
    EXPECT_EQ(b[1]->rightNo, 1);
    EXPECT_EQ(b[1]->downNo, 2);
    // The focus is on the message's first line.
    EXPECT_EQ(w->cursorRow, 2);
    EXPECT_EQ(w->cursorCol, 2);

    // With a single button the ring closes on itself, so left and right must both name button 1
    // and not a missing button 2.
    w = message(0, MT_INFO, "NOHELP2");
    b = buttons(w);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_STREQ(b[0]->text, " Enter");
    EXPECT_EQ(b[0]->rightNo, 1);
    EXPECT_EQ(b[0]->leftNo, 1);
}

// In every form of the key area each line lies inside the frame: on a row
// above the bottom frame row, and the buttons too when there are any.
TEST(Popupmsg, EveryLineAndButtonIsInsideTheFrame) {
    for (s16 area : {2, 1, 0}) {
        for (const char *arg : {"ONE", "HELLO", "MANY"}) {
            SCOPED_TRACE(testing::Message() << "key area " << area << ", " << arg);
            rz_world(0);
            rz_library({{"HELLO.MSG", "Hello there\r\nSecond line\n"},
                        {"ONE.MSG", "One line\n"},
                        {"MANY.MSG", lines(25, 10) + "\n"}});
            rz_window(20, 70, 2, 5, "UNDER");
            // Has to be set after rz_world and before POPUPMSG, whose layout depends on it.
            keyAreaMode = area;
            POPUPMSG(MT_INFO, arg);
            WINDOW *w = activeWindow;
            int n = 0;
            for (VPB *v = w->viewports; v != nullptr; v = v->next) {
                // The bottom frame is on row height - 1, so a viewport may end just above it but
                // not cover it. The same bound holds for the fields' rows and, with the width, for
                // their right ends.
                EXPECT_LE(v->row + v->height, w->height - 1);
                for (FLD *f = v->fields; f != nullptr; f = f->next) {
                    EXPECT_GE(f->row, 1);
                    EXPECT_LT(f->row, w->height - 1) << f->text;
                    EXPECT_LE(f->col + f->width, w->width - 1) << f->text;
                    n++;
                }
            }
            EXPECT_EQ(buttons(w).size(), area != 0 ? 2u : 0u);
            // MANY has 25 lines, but only the first 20 are shown, and the expected height follows
            // the shown ones.
            s16 lineCount = std::string(arg) == "ONE" ? 1 : arg[0] == 'H' ? 2 : 20;
            EXPECT_EQ(n, lineCount + (area != 0 ? 2 : 0));
            // Frame, blank row, lines, buttons row, frame.
            EXPECT_EQ(w->height, lineCount + (area != 0 ? 4 : 3));
            // A pop-up's row counts from its owner's, so both are added to get the screen row.
            // MANY with buttons is 24 rows high and therefore passes only if it starts at the very
            // top.
            EXPECT_LE(w->row + w->owner->row + w->height, 24);
        }
    }
}

TEST(Popupmsg, WithoutAKeyAreaThereAreNoButtons) {
    rz_world(0);
    rz_library({{"HELLO.MSG", "Hello there\r\nSecond line\n"}});
    rz_window(20, 70, 2, 5, "UNDER");
    keyAreaMode = 0;
    POPUPMSG(MT_INFO, "HELLO");
    WINDOW *w = activeWindow;
    EXPECT_EQ(w->height, 5);  // lines + 3
    ASSERT_NE(w->viewports, nullptr);
    EXPECT_EQ(w->viewports->next, nullptr);
    EXPECT_TRUE(buttons(w).empty());
}

TEST(Popupmsg, OpensBelowTheFieldUnderTheCursorAndOwnedByTheTopWindow) {
    rz_world(0);
    rz_library({{"HELLO.MSG", "Hello\n"}});
    WINDOW *under = rz_window(20, 70, 2, 5, "UNDER");
    MKDMFLOW("P");
    MKVIEWPT(1, 1, 18, 68, 0, 0, 0);
    static char text[] = "Field";
    FLD *f = MKTEXTFD(6, 10, 5, 23, text);
    // The cursor stands one column inside the field, which covers columns 10 to 14. The anchor
    // must still be the field's start, column 10, and not the cursor's column.
    under->cursorRow = 6;
    under->cursorCol = 11;

    POPUPMSG(MT_INFO, "HELLO");
    WINDOW *w = activeWindow;
    EXPECT_EQ(currentWindow, w);
    EXPECT_EQ(w->owner, under);
    EXPECT_EQ(w->anchorField, f);
    EXPECT_EQ(w->anchorRow, 6);
    EXPECT_EQ(w->anchorCol, 10);
    EXPECT_EQ(w->row, 7);
    EXPECT_EQ(w->col, 10);

    // Without a field under the cursor it stays where the service put it.
    under->cursorRow = 15;
    // The first message is still open and active, so the window below has to be made active again
    // for its cursor to be the one looked at.
    activeWindow = under;
    POPUPMSG(MT_INFO, "HELLO");
    EXPECT_EQ(activeWindow->anchorField, nullptr);
}

// A member of nearly 64 KiB shows its first lines alike in both kinds
// of memory: the guarded block's 16-bit size must not end the program.
TEST(Popupmsg, AMemberOfNearlySixtyFourKilobytesShowsItsFirstLinesInEitherMemory) {
    // The member's size is 5957 * 10 letters plus 5956 line ends between them, 65,526 bytes, and
    // nine more line ends bring it to 65,535. One further byte would no longer fit in 16 bits.
    for (u16 mode : {(u16)0, (u16)MF_GUARD}) {
        SCOPED_TRACE(mode);
        rz_world(mode);
        // 65,535 bytes: the largest length the directory keeps.
        rz_library({{"HUGE.MSG", lines(5957, 10) + std::string(9, '\n')}});
        rz_window(20, 70, 2, 5, "UNDER");
        POPUPMSG(MT_INFO, "HUGE");
        ASSERT_NE(activeWindow, nullptr);
        EXPECT_EQ(shown(activeWindow), shown_lines(20, 10));
        rz_closeall();
    }
}

// Wider than a pop-up can hold is no reason to end the program: the line
// is cut and the program goes on.
TEST(Popupmsg, SeventyFiveColumnsAreCutNotFatal) {
    rz_world(0);
    rz_window(20, 70, 2, 5, "UNDER");
    std::string wide(75, 'x');
    POPUPMSG(MT_INFO, wide.c_str());
    WINDOW *w = activeWindow;
    ASSERT_TRUE(w->winFlags & WF_MSGPOPUP);
    EXPECT_EQ(shown(w), std::string(74, 'x') + "|");
    EXPECT_EQ(w->width, 80);
    // A window of 80 columns fills the screen's width, so its column and its owner's must cancel
    // out to 0.
    EXPECT_EQ(w->col + w->owner->col, 0);
}

} // namespace
