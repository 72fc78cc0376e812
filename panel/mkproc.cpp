// MKPROC: the process section (":PROCESS" to the panel's ":ENDPANEL"),
// compiled into the panel's list of DMP rule blocks; MKRULE appends one
// rule. A section without any way out gets the rule pair F3 -> quit.
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "core/windows.h"
#include "panel/panel.h"
#include "service/keycodes.h"
#include "parse.h"

// Compiles panel tags into a linked list of DMP records on the current window's top panel. MKPROC
// reads a word, finds its row in the tag table, reads the arguments that row asks for and hands
// them to MKRULE, which appends, so the list keeps the order of the text. Two locals carry state
// from tag to tag: the newest rule, and whether a way out was seen. Errors leave through pn_fail
// with a null result.
enum : u8 { A_NONE = 0, A_NUM = 1, A_KEY = 2, A_STR = 4 };

struct PROCTAG {
    const char *tag;
    u8 flags;
    u8 code;     // 0 = makes no rule
    u8 args;
    u8 quits;    // a way out of the panel
};

// MKPROC addresses rows 0 (:ENDPANEL) and 7 (:AND) by position, so new tags belong after them.
static const PROCTAG PROCTAGS[26] = {
    {":ENDPANEL", 0, 0, A_NONE, 0},
    {":IFKEY", RF_COND, RC_KEY, A_KEY, 0},
    {":IFNOTKEY", RF_COND | RF_NOT, RC_KEY, A_KEY, 0},
    {":IFSELECT", RF_COND, RC_SELECT, A_NUM, 0},
    {":IFNOTSELECT", RF_COND | RF_NOT, RC_SELECT, A_NUM, 0},
    {":IFDATA", RF_COND, RC_DATA, A_NUM | A_STR, 0},
    {":IFNOTDATA", RF_COND | RF_NOT, RC_DATA, A_NUM | A_STR, 0},
    {":AND", 0, 0, A_NONE, 0},
    {":ELSE", RF_COND, RC_ELSE, A_NONE, 0},
    {":PANEL", RF_PANEL, RA_PANEL, A_STR, 0},
    {":POPUP", 0, RA_POPUP, A_STR, 0},
    {":WINDOW", RF_PANEL, RA_WINDOW, A_STR, 0},
    {":INFOMSG", 0, RA_INFOMSG, A_STR, 0},
    {":WARNMSG", 0, RA_WARNMSG, A_STR, 0},
    {":ACTMSG", 0, RA_ACTMSG, A_STR, 0},
    {":QUIT", 0, RA_QUIT, A_NONE, 1},
    {":RETURN", 0, RA_RETURN, A_NONE, 1},
    {":REPLACEPANEL", 0, RA_PANEL, A_STR, 0},
    {":ENDPROGRAM", 0, RA_ENDPROGRAM, A_NONE, 1},
    {":ENDWINDOW", 0, RA_ENDWINDOW, A_NONE, 1},
    {":TRACE", 0, RA_TRACE, A_STR, 0},
    {":SYSTEM", 0, RA_SYSTEM, A_STR, 0},
    {":FILESAVE", 0, RA_FILESAVE, A_NUM | A_STR, 0},
    {":CANCEL", 0, RA_QUIT, A_NONE, 1},
    {":IFCURSOR", RF_COND, RC_CURSOR, A_NUM, 0},
    {":IFNOTCURSOR", RF_COND | RF_NOT, RC_CURSOR, A_NUM, 0},
};

DMP *MKRULE(u8 flags, u8 code, s16 value, const char *text) {
    if (currentWindow == nullptr || currentWindow->dmfStack == nullptr)
        core_fatal(RN_MKPROC, ER_NULL, flags, code, "no current panel");
    DMP *r = (DMP *)SYSALLOC(sizeof(DMP));
    std::memcpy(r->eye, "DMP", 4);
    r->flags = flags;
    r->code = code;
    r->value = value;
    // The text is copied because MKPROC passes a local buffer that the next tag overwrites.
    if (text != nullptr) {
        size_t len = std::strlen(text);
        r->text = (char *)SYSALLOC((u16)(len + 1));
        std::memcpy(r->text, text, len + 1);
    }
    // Holding the address of the link lets an empty list and a filled one be extended by the same
    // store.
    DMP **tail = &currentWindow->dmfStack->rules;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = r;
    return r;
}

char *MKPROC(char *pos) {
    core_trace(1, RN_MKPROC, nullptr);
    bool quits = false;
    DMP *last = nullptr;   // the newest rule of this section
    char word[TOKBUF];
    char arg[TOKBUF];
    char num[TOKBUF];
    while (*pos != '\0') {
        pos = GETTOKEN(pos, word, 0, 1);
        const PROCTAG *t = nullptr;
        for (const PROCTAG &p : PROCTAGS)
            if (std::strcmp(p.tag, word) == 0) {
                t = &p;
                break;
            }
        if (t == nullptr)
            return pn_fail(PE_BADTAG);
        if (t == &PROCTAGS[0]) {
            if (!quits) {
                // Two records make the pair: the key condition first, then the quit action it
                // governs.
                MKRULE(RF_COND, RC_KEY, (s16)KEY_F3, nullptr);
                MKRULE(0, RA_QUIT, 0, nullptr);
            }
            core_trace(2, RN_MKPROC, nullptr);
            return pos;
        }
        if (t == &PROCTAGS[7]) { // :AND joins the condition before it
            // The flag goes on the earlier rule, so :AND needs a condition just before it; as the
            // first tag or after an action it is an error.
            if (last == nullptr || !(last->flags & RF_COND))
                return pn_fail(PE_BADTAG);
            last->flags |= RF_AND;
            pos = pn_steplf(pos);
            continue;
        }
        if (t->quits)
            quits = true;

        s16 value = 0;
        // Number comes before string: :IFDATA 3 "yes" gives value 3 and text YES.
        if (t->args & A_NUM) {
            pos = GETNUM(pos, num, &value);
            // GETNUM also yields 0 when no digit follows, so a missing number ends up here too.
            if (value == 0)
                return pn_fail(PE_NOFLDNUM);
        }
        if (t->args & A_KEY) {
            pos = GETTOKEN(pos, arg, 0, 0); // key names keep their case
            int found = 0;
            value = (s16)pn_keylook(arg, &found);
            if (!found)
                return pn_fail(PE_BADKEYNM);
            // Naming Esc counts as a way out whatever action follows, and suppresses the F3 pair.
            if (value == KEY_ESC)
                quits = true;
        }
        const char *text = nullptr;
        if (t->args & A_STR) {
            // shell commands are case-sensitive: :SYSTEM keeps its case
            pos = GETTOKEN(pos, arg, '"', t->code != RA_SYSTEM);
            if (arg[0] == '\0')
                return pn_fail(PE_NOFLDDAT);
            text = arg;
        }
        last = MKRULE(t->flags, t->code, value, text);
        // GETTOKEN passes over line feeds without counting them, so the one ending this tag is
        // counted here to keep error lines right.
        pos = pn_steplf(pos);
    }
    core_trace(2, RN_MKPROC, nullptr);
    return pos;
}
