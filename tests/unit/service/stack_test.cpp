// The window stack: order and links after creating, raising and removing
// windows, owned windows raised with their owner, and what MKWINDOW keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "service/testing.h"

namespace {

// SetUp binds this table anew before each test, which therefore starts with an empty stack.
SVCTAB t;

// Titles bottom to top, checking both links on the way.
std::string order() {
    std::string s;
    WINDOW *top = t.TOPWIN(254, 255);
    if (!top)
        return s;
    WINDOW *w = top;
    // Walks down by below to the bottom, then up again by above to collect the titles, so a link
    // broken in either direction shows.
    while (w->below) {
        EXPECT_EQ(w->below->above, w);
        w = w->below;
    }
    EXPECT_EQ(w->below, nullptr);
    for (; w; w = w->above) {
        s += w->title;
        if (!w->above) {
            // The way up must end at the very window TOPWIN gave.
            EXPECT_EQ(w, top);
        }
    }
    return s;
}

// MKWINDOW takes no owner, so it is set afterwards. The titles are single letters so that order()
// reads as one short string.
WINDOW *make(const char *title, WINDOW *owner = nullptr) {
    WINDOW *w = t.MKWINDOW(5, 20, title, nullptr, 0);
    w->owner = owner;
    return w;
}

class Stack : public ::testing::Test {
  protected:
    // A failed bind is fatal here, which keeps the test body from running on an unfilled table.
    void SetUp() override { ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0); }
};

TEST_F(Stack, MakeKeepsStyleTitleAndStartsAtTheCorner) {
    EXPECT_EQ(t.TOPWIN(254, 255), nullptr);
    WINDOW *w = t.MKWINDOW(16, 50, "START A PROGRAM", nullptr, 0x30);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(t.TOPWIN(254, 255), w);
    EXPECT_EQ(w->height, 16);
    EXPECT_EQ(w->width, 50);
    EXPECT_EQ(w->winFlags, 0x30);
    EXPECT_EQ(w->row, 0);
    EXPECT_EQ(w->col, 0);
    EXPECT_EQ(w->owner, nullptr);
    EXPECT_EQ(w->dmfStack, nullptr);
    EXPECT_STREQ(w->title, "START A PROGRAM");

    // A title of 40 characters is cut to 31, and a null title is kept as an empty string.
    std::string longTitle(40, 'x');
    WINDOW *l = t.MKWINDOW(5, 5, longTitle.c_str(), nullptr, 0);
    EXPECT_EQ(std::string(l->title), std::string(31, 'x'));
    WINDOW *n = t.MKWINDOW(5, 5, nullptr, nullptr, 0);
    EXPECT_STREQ(n->title, "");
    // A height of zero or a negative width makes no window.
    EXPECT_EQ(t.MKWINDOW(0, 10, "", nullptr, 0), nullptr);
    EXPECT_EQ(t.MKWINDOW(10, -1, "", nullptr, 0), nullptr);
}

TEST_F(Stack, NewWindowsGoOnTopAndDelwinReturnsTheNewTop) {
    WINDOW *a = make("A"), *b = make("B"), *c = make("C");
    EXPECT_EQ(order(), "ABC");
    // Removing a window from the middle returns the top, which has not changed.
    EXPECT_EQ(t.DELWIN(b), c);
    EXPECT_EQ(order(), "AC");
    EXPECT_EQ(t.DELWIN(c), a);
    EXPECT_EQ(order(), "A");
    EXPECT_EQ(t.DELWIN(a), nullptr);
    EXPECT_EQ(t.TOPWIN(254, 255), nullptr);
}

TEST_F(Stack, SelwinRaisesTheWindowWithTheWindowsItOwnsInTheirOrder) {
    WINDOW *a = make("A");
    make("p", a);
    WINDOW *b = make("B");
    make("q", a);
    make("C");
    // p and q belong to A but lie apart. Raising A takes all three out, leaving B and C, and puts
    // them on top as A, p, q. B owns nothing and later rises alone.
    EXPECT_EQ(order(), "ApBqC");
    EXPECT_EQ(t.SELWIN(a), a);
    EXPECT_EQ(order(), "BCApq");
    EXPECT_EQ(t.SELWIN(b), b);
    EXPECT_EQ(order(), "CApqB");
    // Raising the top window changes nothing.
    EXPECT_EQ(t.SELWIN(b), b);
    EXPECT_EQ(order(), "CApqB");
    EXPECT_EQ(t.SELWIN(nullptr), nullptr);
}

TEST_F(Stack, RemovingAnOwnerLeavesItsWindowsWhereTheyWere) {
    WINDOW *a = make("A");
    a->row = 4;
    a->col = 10;
    WINDOW *p = make("p", a);
    p->row = 2;
    p->col = 3;
    t.DELWIN(a);
    EXPECT_EQ(p->owner, nullptr);
    // An owned window's place is relative to its owner. When the owner goes it becomes a place on
    // the screen: 4 + 2 is row 6, 10 + 3 is column 13.
    EXPECT_EQ(p->row, 6);
    EXPECT_EQ(p->col, 13);
    EXPECT_EQ(order(), "p");
}

TEST_F(Stack, DelwinOfAWindowNotOnTheStackChangesNothing) {
    WINDOW *a = make("A");
    // This record was never made by MKWINDOW; for it, as for null, DELWIN just returns the current
    // top.
    WINDOW stray{};
    EXPECT_EQ(t.DELWIN(&stray), a);
    EXPECT_EQ(t.DELWIN(nullptr), a);
    EXPECT_EQ(order(), "A");
}

TEST_F(Stack, TheTableHasTheOperationsAndNullInTheUnusedSlots) {
    EXPECT_EQ(t.slot1, nullptr);
    EXPECT_EQ(t.slot3, nullptr);
    EXPECT_EQ(t.slot25, nullptr);
    // Reads the table as an array of 36 function pointers, so it must hold nothing but such
    // pointers, in slot order. An operation added or dropped changes the list below, since both
    // filled and null slots are checked.
    void (*const *slots)(void) = reinterpret_cast<void (*const *)(void)>(&t);
    std::vector<int> used = {0, 2, 5, 6, 9, 10, 11, 13, 14, 15, 19, 20, 21, 22, 23,
                             24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    for (int i = 0; i < 36; i++) {
        bool want = std::find(used.begin(), used.end(), i) != used.end();
        EXPECT_EQ(slots[i] != nullptr, want) << "slot " << i;
    }
}

} // namespace
