// The one key table: its names are unique, and the terminal's key decoder
// composes, for every key with Shift, Ctrl or Alt, the code the table gives
// that key's name, so that a key typed and a key named in a rule or a
// script are the same key.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "service/keymods.h"
#include "service/keycodes.h"

namespace {

// The code of a name of the key-name table, or -1.
int code_of(const std::string &name) {
    for (const SVCKEY &k : SVCKEYS)
        if (k.name && (k.flags & KT_NAME) && name == k.name)
            return k.code;
    return -1;
}

TEST(KeyTable, NamesAreUniqueAndEveryNameIsOfTheTableOrTheScript) {
    std::set<std::string> seen;
    int named = 0;
    for (const SVCKEY &k : SVCKEYS) {
        if (!k.name) {
            // Only the system's own codes have no name, and they end dialogs.
            EXPECT_TRUE(k.flags & KT_EXIT) << std::hex << k.code;
            continue;
        }
        EXPECT_TRUE(seen.insert(k.name).second) << k.name;
        EXPECT_NE(k.flags & (KT_NAME | KT_SCRIPT), 0) << k.name;
        EXPECT_NE(k.flags & (KT_NAME | KT_SCRIPT), KT_NAME | KT_SCRIPT) << k.name;
        named += (k.flags & KT_NAME) != 0;
    }
    EXPECT_EQ(named, KEYNAME_COUNT);
    EXPECT_EQ(svc_key_nth(KT_NAME, KEYNAME_COUNT), nullptr);
    EXPECT_STREQ(svc_key_nth(KT_NAME, 0)->name, "Mouse");
    EXPECT_STREQ(svc_key_nth(KT_NAME, KEYNAME_COUNT - 1)->name, "Alt+/");
}

TEST(KeyTable, TheDecoderComposesTheCodesTheTableNames) {
    for (int n = 1; n <= 12; n++) {
        std::string f = std::to_string(n);
        EXPECT_EQ(svc_key_fn(n, 0), code_of("F" + f)) << n;
        EXPECT_EQ(svc_key_fn(n, KM_SHIFT), code_of("F" + std::to_string(n + 12))) << n;
        EXPECT_EQ(svc_key_fn(n, KM_CTRL), code_of("Ctrl+F" + f)) << n;
        EXPECT_EQ(svc_key_fn(n, KM_ALT), code_of("Alt+F" + f)) << n;
        EXPECT_EQ(svc_key_fn(n, KM_CTRL | KM_SHIFT), code_of("Ctrl+F" + f)) << n;
    }
    for (char c = 'A'; c <= 'Z'; c++) {
        std::string l(1, c);
        EXPECT_EQ(svc_key_ctrl((u8)c), code_of("Ctrl+" + l)) << c;
        EXPECT_EQ(svc_key_ctrl((u8)(c + 32)), code_of("Ctrl+" + l)) << c;
        EXPECT_EQ(svc_key_alt((u8)c), code_of("Alt+" + l)) << c;
        EXPECT_EQ(svc_key_alt((u8)(c + 32)), code_of("Alt+" + l)) << c;
    }
    for (char c : std::string("0123456789,.;-=/"))
        EXPECT_EQ(svc_key_alt((u8)c), code_of(std::string("Alt+") + c)) << c;
    struct {
        u8 key, mods;
        const char *name;
    } named[] = {
        {KK_UP, 0, "\x18"}, {KK_DOWN, 0, "\x19"}, {KK_LEFT, 0, "\x1B"}, {KK_RIGHT, 0, "\x1A"},
        {KK_LEFT, KM_CTRL, "Ctrl+\x1B"}, {KK_RIGHT, KM_CTRL, "Ctrl+\x1A"},
        {KK_HOME, 0, "Home"}, {KK_END, 0, "End"}, {KK_PGUP, 0, "PgUp"}, {KK_PGDN, 0, "PgDn"},
        {KK_HOME, KM_CTRL, "Ctrl+Home"}, {KK_END, KM_CTRL, "Ctrl+End"},
        {KK_PGUP, KM_CTRL, "Ctrl+PgUp"}, {KK_PGDN, KM_CTRL, "Ctrl+PgDn"},
        {KK_HOME, KM_ALT, "Alt+Home"}, {KK_END, KM_ALT, "Alt+End"},
        {KK_PGUP, KM_ALT, "Alt+PgUp"}, {KK_PGDN, KM_ALT, "Alt+PgDn"},
        {KK_INS, 0, "Ins"}, {KK_DEL, 0, "Del"}, {KK_INS, KM_CTRL, "Ctrl+Ins"},
        {KK_DEL, KM_CTRL, "Ctrl+Del"}, {KK_INS, KM_ALT, "Alt+Ins"}, {KK_DEL, KM_ALT, "Alt+Del"},
        {KK_TAB, 0, "Tab"}, {KK_TAB, KM_SHIFT, "Shift+Tab"}, {KK_TAB, KM_CTRL, "Ctrl+Tab"},
        {KK_TAB, KM_ALT, "Alt+Tab"}, {KK_ENTER, 0, "Enter"}, {KK_ENTER, KM_ALT, "Alt+Enter"},
        {KK_ESC, 0, "Esc"}, {KK_ESC, KM_CTRL, "Ctrl+Esc"}, {KK_ESC, KM_ALT, "Alt+Esc"},
        {KK_ESC, KM_SHIFT, "Shift+Esc"},
    };
    for (const auto &k : named)
        EXPECT_EQ(svc_key_with(k.key, k.mods), code_of(k.name)) << k.name;
}

// The exit-key list's places: the keys named to stay in the dialog hold
// theirs with KEY_HELD; no cursor, editing or character key has one.
TEST(KeyTable, ExitPlaces) {
    for (const char *held : {"F6", "F10", "F18", "Alt+F7"}) {
        const SVCKEY *k = nullptr;
        for (const SVCKEY &e : SVCKEYS)
            if (e.name && strcmp(e.name, held) == 0)
                k = &e;
        ASSERT_NE(k, nullptr) << held;
        EXPECT_EQ(k->flags & (KT_EXIT | KT_HELD), KT_HELD) << held;
        EXPECT_EQ(svc_exit_key(k->exitAt), KEY_HELD) << held;
    }
    for (u16 code : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_TAB, KEY_SHIFT_TAB, KEY_HOME,
                     KEY_END, KEY_PGUP, KEY_PGDN, KEY_INS, KEY_DEL, KEY_BACKSPACE, KEY_SPACE})
        for (const SVCKEY &e : SVCKEYS) {
            if (e.code == code) {
                EXPECT_EQ(e.exitAt, 0) << (e.name ? e.name : "?");
            }
        }
    EXPECT_EQ(svc_exit_key(1), KEY_WINOP);
    EXPECT_EQ(svc_exit_key(EXITKEY_COUNT), KEY_SYSEXIT);
    EXPECT_EQ(svc_exit_key(EXITKEY_COUNT + 1), 0);
    EXPECT_EQ(svc_exit_key(0), 0);
}

} // namespace
