// The key sequences the terminal's description names: function keys with
// their modifiers as the xterm descriptions number them, the cursor block,
// Shift+Tab, and Alt and Ctrl with the cursor block.
#include <cstdio>
#include <cstring>

#include "service/keymods.h"
#include "service/state.h"
#include "service/term_info.h"

static void add_seq(const char *cap, u16 code) {
    TERMSTATE &t = svcState.term;
    const char *s = svc_ti_str(cap);
    if (!s || s[0] != '\033' || strlen(s) >= sizeof t.seqs[0].seq || !code)
        return;
    if (t.nseqs >= (int)(sizeof t.seqs / sizeof t.seqs[0]))
        return;
    strcpy(t.seqs[t.nseqs].seq, s);
    t.seqs[t.nseqs].code = code;
    t.nseqs++;
}

void svc_term_keys_load(void) {
    svcState.term.nseqs = 0;
    // kf1-kf12 plain, kf13-24 Shift, kf25-36 Ctrl, kf37-48 Ctrl+Shift,
    // kf49-60 Alt, as the xterm descriptions number them.
    for (int n = 1; n <= 60; n++) {
        char name[8];
        snprintf(name, sizeof name, "kf%d", n);
        int f = (n - 1) % 12 + 1, group = (n - 1) / 12;
        static const u8 MODS[5] = {0, KM_SHIFT, KM_CTRL, KM_CTRL, KM_ALT};
        add_seq(name, svc_key_fn(f, MODS[group]));
    }
    static const struct {
        const char *cap;
        u8 key;
    } NAV[] = {
        {"kcuu1", KK_UP}, {"kcud1", KK_DOWN}, {"kcub1", KK_LEFT}, {"kcuf1", KK_RIGHT},
        {"khome", KK_HOME}, {"kend", KK_END}, {"kpp", KK_PGUP}, {"knp", KK_PGDN},
        {"kich1", KK_INS}, {"kdch1", KK_DEL},
    };
    for (const auto &k : NAV)
        add_seq(k.cap, svc_key_with(k.key, 0));
    add_seq("kcbt", svc_key_with(KK_TAB, KM_SHIFT));
    static const struct {
        const char *cap;
        u8 key;
    } EXT[] = {
        {"kUP", KK_UP}, {"kDN", KK_DOWN}, {"kLFT", KK_LEFT}, {"kRIT", KK_RIGHT},
        {"kHOM", KK_HOME}, {"kEND", KK_END}, {"kPRV", KK_PGUP}, {"kNXT", KK_PGDN},
        {"kIC", KK_INS}, {"kDC", KK_DEL},
    };
    for (const auto &k : EXT) {
        char name[12];
        snprintf(name, sizeof name, "%s3", k.cap);
        add_seq(name, svc_key_with(k.key, KM_ALT));
        snprintf(name, sizeof name, "%s5", k.cap);
        add_seq(name, svc_key_with(k.key, KM_CTRL));
    }
}
