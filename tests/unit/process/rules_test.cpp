// The rule evaluation of PROCESS: first match, :AND chains, :ELSE, negated
// conditions, the Esc/F12 equivalence, help on a choice in the MFI
// presentation, the prefix compare of :IFDATA and the cursor test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "process/prlocal.h"
#include "tests/support/world.h"

namespace {

enum : u16 { ENTER = 0x000D, ESC = 0x001B, F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00,
             F12 = 0x8600 };

// One record of a panel's rule list, in the order of MKRULE's arguments. A record with RF_COND is
// a condition; one without it is an action belonging to the conditions before it.
struct R {
    u8 flags, code;
    s16 value;
    const char *text;
};
// RF_AND stands on the earlier condition and joins it to the one that follows, so the last
// condition of a chain normally goes without it.
const u8 C = RF_COND, N = RF_COND | RF_NOT, CA = RF_COND | RF_AND;

// The cast keeps the 16 bits but can change the sign: F12, 0x8600, is stored as -31232. A
// comparison with the key must therefore be made on 16 bits, or F12 would not match.
R key(u16 k, u8 f = C) { return {f, RC_KEY, (s16)k, nullptr}; }
R sel(s16 n, u8 f = C) { return {f, RC_SELECT, n, nullptr}; }
R data(s16 n, const char *t, u8 f = C) { return {f, RC_DATA, n, t}; }
R cur(s16 n, u8 f = C) { return {f, RC_CURSOR, n, nullptr}; }
R orelse() { return {C, RC_ELSE, 0, nullptr}; }
// The name serves as a label: the table recognises the rule that won by the text of its first
// action.
R act(const char *name) { return {0, RA_PANEL, 0, name}; }

// Choices 1, 2 and 3 on rows 3 to 5; entry fields 7 ("ABCD") and 8 ("A").
// It stays the current panel, so MKRULE appends to d.
struct Panel {
    WINDOW *w;
    DMF *d;
    // Indexed by choice number, so element 0 is not used.
    FLD *choice[4];

    explicit Panel(u16 mode) {
        rz_world(mode);
        w = rz_window(20, 60, 2, 5, "RULES");
        d = MKDMFLOW("P");
        MKVIEWPT(1, 1, 18, 58, 0, 0, 0);
        static char texts[4][12] = {"", " 1. One", " 2. Two", " 3. Three"};
        // The three choices share the panel's singleSel word, which holds the number of the
        // selected one. Choice n goes on row n + 2.
        for (s16 n = 1; n <= 3; n++)
            choice[n] = MKFIELD(texts[n], (s16)(n + 2), 2, 1, 10, 4, &d->singleSel,
                                0, n, 0, 0, 0, 0, nullptr);
        // Static, so that the texts outlive the constructor, since the tests use the fields after
        // it returns.
        static char abcd[] = "ABCD", a[] = "A";
        MKFIELD(abcd, 7, 2, 1, 4, 3, nullptr, 0, 7, 0, 0, 0, 0, nullptr);
        MKFIELD(a, 8, 2, 1, 1, 3, nullptr, 0, 8, 0, 0, 0, 0, nullptr);
    }
    // Sets both the window's cursor position and the current field, because the cursor test reads
    // one or the other depending on the presentation. A test that wants them to differ changes
    // currentField afterwards.
    void cursorOn(s16 n) {
        w->cursorRow = choice[n]->row;
        w->cursorCol = choice[n]->col;
        currentField = choice[n];
    }
};

struct Case {
    const char *what;
    u16 mode;
    std::vector<R> rules;
    u16 key;
    s16 selected;  // choice whose number the selection word holds, 0 none
    s16 cursor;    // choice under the cursor
    const char *want; // first action's text; "" holds without actions;
                      // null: no rule holds
};

const std::vector<R> F1F2 = {key(F1), key(F2), act("X")};
// With choice 2 selected and Enter pressed, the first condition fails and the joined key condition
// must be skipped with it. Tested on its own it would hold and run A instead of B.
const std::vector<R> CHAIN = {sel(3, CA), key(ENTER), act("A"), orelse(), act("B")};
const std::vector<R> HELPCHAIN = {sel(3, CA), key(F1), act("A"), orelse(), act("B")};

// Esc and F12 stand for each other only in the positive test: :IFNOTKEY Esc compares exactly and
// so holds for F12. A missing field fails a positive condition and satisfies a negated one. For
// :IFDATA the rule's text must be a prefix of the field's, so "AB" matches "ABCD" but not "A".
const Case cases[] = {
    {"F2 reaches the action after an empty F1 rule", 0, F1F2, F2, 0, 1, "X"},
    {"F1 holds and has no action", 0, F1F2, F1, 0, 1, ""},
    {"no rule takes F3", 0, F1F2, F3, 0, 1, nullptr},
    {"IFKEY Esc holds for F12", 0, {key(ESC), act("A")}, F12, 0, 1, "A"},
    {"IFKEY F12 holds for Esc", 0, {key(F12), act("A")}, ESC, 0, 1, "A"},
    {"IFNOTKEY Esc holds for F12", 0, {key(ESC, N), act("A")}, F12, 0, 1, "A"},
    {"IFNOTKEY Esc fails for Esc", 0, {key(ESC, N), act("A")}, ESC, 0, 1, nullptr},
    {"first holding rule wins", 0, {key(ENTER), act("A"), orelse(), act("B")},
     ENTER, 0, 1, "A"},
    {"AND chain holds", 0, CHAIN, ENTER, 3, 1, "A"},
    {"AND chain: other choice skips past the joined key", 0, CHAIN, ENTER, 2, 1, "B"},
    {"AND chain: other key", 0, CHAIN, F3, 3, 1, "B"},
    {"three joined conditions hold", 0,
     {sel(3, CA), key(ENTER, CA), cur(3), act("A"), orelse(), act("B")}, ENTER, 3, 3,
     "A"},
    {"three joined: the last fails", 0,
     {sel(3, CA), key(ENTER, CA), cur(3), act("A"), orelse(), act("B")}, ENTER, 3, 2,
     "B"},
    {"MFI: F1 on an unselected choice 3 runs its chain", MF_MFI, HELPCHAIN, F1, 0, 3,
     "A"},
    {"MFI: F1 with the cursor elsewhere", MF_MFI, HELPCHAIN, F1, 0, 2, "B"},
    {"no help on a choice outside MFI", 0, HELPCHAIN, F1, 0, 3, "B"},
    {"IFNOTDATA on a missing field", 0, {data(9, "X", N), act("A")}, ENTER, 0, 1, "A"},
    {"IFDATA AB against ABCD", 0, {data(7, "AB"), act("A")}, ENTER, 0, 1, "A"},
    {"IFDATA AB against A", 0, {data(8, "AB"), act("A")}, ENTER, 0, 1, nullptr},
    {"IFNOTDATA AB against A", 0, {data(8, "AB", N), act("A")}, ENTER, 0, 1, "A"},
    {"IFDATA on a missing field", 0, {data(9, "X"), act("A")}, ENTER, 0, 1, nullptr},
    {"IFSELECT of the selected choice", 0, {sel(2), act("A")}, ENTER, 2, 1, "A"},
    {"IFSELECT of an unselected choice", 0, {sel(2), act("A")}, ENTER, 3, 1, nullptr},
    {"IFNOTSELECT of a missing field", 0, {sel(9, N), act("A")}, ENTER, 0, 1, "A"},
    {"IFNOTSELECT of the selected choice", 0, {sel(3, N), act("A")}, ENTER, 3, 1,
     nullptr},
    {"IFCURSOR on the cursor's field", 0, {cur(2), act("A")}, ENTER, 0, 2, "A"},
    {"IFNOTCURSOR on the cursor's field", 0, {cur(2, N), act("A")}, ENTER, 0, 2,
     nullptr},
    {"IFNOTCURSOR elsewhere", 0, {cur(2, N), act("A")}, ENTER, 0, 3, "A"},
    {"ELSE takes any key", 0, {key(F2), act("A"), orelse(), act("B")}, 0x4100, 0, 1,
     "B"},
    {"a panel without rules", 0, {}, ENTER, 0, 1, nullptr},
    {"unknown condition codes never hold", 0, {{C, 9, 0, nullptr}, act("A")}, ENTER,
     0, 1, nullptr},
    {"an AND mark on the last condition", 0, {key(ENTER, CA)}, ENTER, 0, 1, nullptr},
};

TEST(RuleEvaluation, Table) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Panel p(c.mode);
        for (const R &r : c.rules)
            MKRULE(r.flags, r.code, r.value, r.text);
        p.d->singleSel = c.selected;
        p.cursorOn(c.cursor);
        bool matched = false;
        // The match is reported apart from the returned record, because a rule may hold without
        // having an action. For F1 in F1F2 the result is a match, and the record returned is null
        // or the next condition.
        DMP *first = pr_evalrules(p.d, c.key, p.w, &matched);
        if (c.want == nullptr) {
            EXPECT_FALSE(matched);
            continue;
        }
        ASSERT_TRUE(matched);
        if (*c.want == '\0') {
            EXPECT_TRUE(first == nullptr || (first->flags & RF_COND));
        } else {
            ASSERT_NE(first, nullptr);
            EXPECT_FALSE(first->flags & RF_COND);
            EXPECT_STREQ(first->text, c.want);
        }
    }
}

// In the MFI presentation the cursor test asks what lies under the cursor,
// not the dialog manager's current field.
TEST(RuleEvaluation, MfiCursorIsTheFieldUnderTheCursor) {
    Panel p(MF_MFI);
    MKRULE(C, RC_CURSOR, 3, nullptr);
    MKRULE(0, RA_PANEL, 0, "A");
    p.cursorOn(3);
    // The cursor lies on choice 3 while the current field is choice 2, so the two presentations
    // must give opposite answers to the same rule.
    currentField = p.choice[2];
    bool matched = false;
    pr_evalrules(p.d, ENTER, p.w, &matched);
    EXPECT_TRUE(matched);

    Panel q(0);
    MKRULE(C, RC_CURSOR, 3, nullptr);
    q.cursorOn(3);
    currentField = q.choice[2];
    // matched is still true from the first evaluation, so this also checks that a failed search
    // resets it.
    pr_evalrules(q.d, ENTER, q.w, &matched);
    EXPECT_FALSE(matched);
}

// :IFSELECT looks into the window below an open pull-down that lacks the
// field; :IFDATA does not.
TEST(RuleEvaluation, SelectionInsideAPulldownFallsBackToItsWindow) {
    Panel p(0);
    MKRULE(C, RC_SELECT, 3, nullptr);
    MKRULE(0, RA_PANEL, 0, "A");
    MKRULE(C, RC_DATA, 7, "AB");
    MKRULE(0, RA_PANEL, 0, "B");
    p.d->singleSel = 3;

    WINDOW *pd = svc.MKWINDOW(5, 20, nullptr, nullptr, 0x3c);
    ASSERT_NE(pd, nullptr);
    pd->owner = p.w;
    activeWindow = currentWindow = pd;
    MKVIEWPT(1, 1, 3, 18, 0, 0, 0);
    static char item[] = " Open";
    // The pull-down's only field is number 11, so neither field 3 nor field 7 is found in it. Its
    // link is a word of barSel, which leaves singleSel to the choices below.
    MKFIELD(item, 1, 1, 1, 6, 57, &p.d->barSel[0], 0, 11, 0, 0, 0, 0, nullptr);

    bool matched = false;
    DMP *first = pr_evalrules(p.d, ENTER, p.w, &matched);
    ASSERT_TRUE(matched);
    EXPECT_STREQ(first->text, "A");

    // With the selection cleared, only the :IFDATA rule could still hold. Field 7 in the window
    // below contains "ABCD" and would match "AB", so no match proves that the data test does not
    // look there.
    p.d->singleSel = 0;
    pr_evalrules(p.d, ENTER, p.w, &matched);
    EXPECT_FALSE(matched);
}

} // namespace
