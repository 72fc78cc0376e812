// The capabilities the terminal output uses, read from the description
// once at set-up and kept: plain strings without their padding (a
// pseudo-terminal needs none), the parameterised ones split into fixed
// parts and numbers where the terminal's string is that simple, the
// colours and attributes as parameters of one SGR sequence on terminals
// that speak it, and the line-drawing set.
#include <cstdio>
#include <cstring>

#include "service/state.h"
#include "service/term_info.h"

// An unclosed $< is kept as plain text, and a capability that is nothing but padding counts as
// absent. room must be at least 1, since out is emptied before anything else.
bool svc_cap_copy(const char *cap, char *out, size_t room) {
    out[0] = 0;
    if (!cap)
        return false;
    size_t n = 0;
    for (const char *s = cap; *s; s++) {
        if (s[0] == '$' && s[1] == '<') {
            const char *e = strchr(s, '>');
            if (e) {
                // s is left on the '>', and the loop's own step moves past it.
                s = e;
                continue;
            }
        }
        // One byte is kept for the end zero, so a room of 16 takes 15 characters. A longer string
        // is dropped whole, because a cut escape sequence would mean something else to the
        // terminal.
        if (n + 1 >= room) {
            out[0] = 0;
            return false;
        }
        out[n++] = *s;
    }
    out[n] = 0;
    return n > 0;
}

// The result of the copy can be ignored: on failure out is empty, which is how the rest of the
// code tells an absent string.
static void str_load(char *out, size_t room, const char *name) {
    svc_cap_copy(svc_ti_str(name), out, room);
}

// Writes no end zero and returns the number of bytes. The digits come out lowest first, so they
// are gathered in d and copied backwards.
static int put_num(char *out, int v) {
    char d[12];
    int n = 0;
    bool neg = v < 0;
    // Negating as unsigned gives the right magnitude for INT_MIN too, where -v would overflow.
    unsigned u = neg ? 0u - (unsigned)v : (unsigned)v;
    do {
        d[n++] = (char)('0' + u % 10);
        u /= 10;
    } while (u);
    int k = 0;
    if (neg)
        out[k++] = '-';
    while (n)
        out[k++] = d[--n];
    return k;
}

// Must count exactly what put_num writes, sign included: -37 starts at 2 and one division makes it
// 3.
static int num_len(int v) {
    int n = v < 0 ? 2 : 1;
    for (unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v; u >= 10; u /= 10)
        n++;
    return n;
}

// Adds no end zero; callers go by the length. The sizes split enforces allow at most 15 + 11 + 11
// bytes of text and two numbers of 11, 59 in all, which fits the 64 bytes svc_parm asks for.
static int fast_format(const TERMPARM &p, int a, int b, char *out) {
    int n = 0;
    memcpy(out, p.pre, p.npre);
    n += p.npre;
    n += put_num(out + n, a + p.add1);
    if (p.params == 2) {
        memcpy(out + n, p.mid, p.nmid);
        n += p.nmid;
        n += put_num(out + n, b + p.add2);
    }
    memcpy(out + n, p.post, p.npost);
    return n + p.npost;
}

// Splits a sample formatted with v1 (and v2) into text and numbers that
// add -1, 0 or 1 to the parameters.
static bool split(const char *s, int v1, int v2, TERMPARM &p) {
    const char *at = s;
    const char *parts[3] = {nullptr, nullptr, nullptr};
    size_t lens[3] = {0, 0, 0};
    int vals[2] = {v1, v2};
    signed char adds[2] = {0, 0};
    // A cursor address formatted with 37 and 59 as ESC [ 38;60H splits into pre "ESC [", mid ";"
    // and post "H", with 1 added to both parameters.
    for (int i = 0; i < p.params; i++) {
        const char *d = at;
        while (*d && !(*d >= '0' && *d <= '9'))
            d++;
        if (!*d)
            return false;
        parts[i] = at;
        lens[i] = (size_t)(d - at);
        int v = 0;
        // The bound stops v from overflowing on a long run of digits; a value that large fails the
        // range test below anyway.
        while (*d >= '0' && *d <= '9' && v < 100000)
            v = v * 10 + (*d++ - '0');
        int add = v - vals[i];
        // Also turns away strings with digits in their fixed text: in ESC [ 1;38H the 1 is read as
        // the first number, which is 36 short of 37.
        if (add < -1 || add > 1)
            return false;
        adds[i] = (signed char)add;
        at = d;
    }
    parts[p.params] = at;
    lens[p.params] = strlen(at);
    if (lens[0] >= sizeof p.pre || lens[1] >= sizeof p.mid || lens[2] >= sizeof p.post)
        return false;
    // With one parameter the text after the number is part 1, so that index leads to post and mid
    // stays empty.
    char *dst[3] = {p.pre, p.params == 2 ? p.mid : p.post, p.post};
    u8 *dn[3] = {&p.npre, p.params == 2 ? &p.nmid : &p.npost, &p.npost};
    for (int i = 0; i <= p.params; i++) {
        memcpy(dst[i], parts[i], lens[i]);
        dst[i][lens[i]] = 0;
        *dn[i] = (u8)lens[i];
    }
    p.add1 = adds[0];
    p.add2 = adds[1];
    return true;
}

static bool formatted(const TERMPARM &p, int a, int b, char *out, size_t room) {
    const char *s = svc_ti_parm(p.raw, a, b);
    return svc_cap_copy(s, out, room);
}

// Leaves raw empty when the capability is absent. When it is present but not simple, raw stays and
// fast is 0, so svc_parm has the library format it.
static void parm_load(TERMPARM &p, const char *name, u8 params) {
    memset(&p, 0, sizeof p);
    p.params = params;
    if (!svc_cap_copy(svc_ti_str(name), p.raw, sizeof p.raw))
        return;
    char a[64], b[64], mine[80];
    // The first sample is what split learns from; the second, with other values and more digits,
    // checks that the parts give the library's bytes there too.
    if (!formatted(p, 37, 59, a, sizeof a) || !formatted(p, 148, 206, b, sizeof b))
        return;
    // Work goes on in a copy, so that parts failing the check never reach p.
    TERMPARM q = p;
    if (!split(a, 37, 59, q))
        return;
    int n = fast_format(q, 148, 206, mine);
    if ((size_t)n == strlen(b) && memcmp(mine, b, (size_t)n) == 0) {
        q.fast = 1;
        p = q;
    }
}

// The repeat: the character, then the count in a sequence; kept only
// where the count's sequence is plain (it follows the character's bytes,
// which may be more than the one byte the description has room for).
static void rep_load(TERMPARM &p) {
    memset(&p, 0, sizeof p);
    p.params = 1;
    char raw[64];
    if (!svc_cap_copy(svc_ti_str("rep"), raw, sizeof raw))
        return;
    char a[64], b[64], mine[80];
    if (!svc_cap_copy(svc_ti_parm(raw, 'x', 37), a, sizeof a) ||
        !svc_cap_copy(svc_ti_parm(raw, 'x', 148), b, sizeof b) || a[0] != 'x' || b[0] != 'x')
        return;
    TERMPARM q = p;
    // The sample is split after its 'x'. If a count of 37 gives ESC [ 36b, add1 becomes -1.
    if (!split(a + 1, 37, 0, q))
        return;
    int n = fast_format(q, 148, 0, mine);
    if ((size_t)n == strlen(b + 1) && memcmp(mine, b + 1, (size_t)n) == 0) {
        q.fast = 1;
        // raw is set only together with fast. The description's string takes the character as its
        // first parameter, while svc_parm is given the count there, so the library path must not
        // be reached for it.
        memcpy(q.raw, raw, sizeof q.raw);
        p = q;
    }
}

// Only the library path ends out with a zero; after the fast path the returned length is the sole
// end mark.
int svc_parm(const TERMPARM &p, int a, int b, char *out) {
    if (p.fast)
        return fast_format(p, a, b, out);
    if (!p.raw[0])
        return 0;
    if (!formatted(p, a, b, out, 64))
        return 0;
    return (int)strlen(out);
}

int svc_parm_len(const TERMPARM &p, int a, int b) {
    if (p.fast)
        return p.npre + num_len(a + p.add1) + (p.params == 2 ? p.nmid + num_len(b + p.add2) : 0) +
               p.npost;
    char tmp[64];
    int n = svc_parm(p, a, b, tmp);
    // 1000 is more than svc_parm can write, so a missing capability loses any comparison by
    // length.
    return n > 0 ? n : 1000;
}

// The parameters of an "ESC [ ... m" string, or false.
static bool sgr_params(const char *s, char *out, size_t room) {
    // ESC [ 38;5;9 m without its spaces is 9 bytes, of which 6 are copied. The bare ESC [ m, with
    // no parameters, is refused.
    size_t n = strlen(s);
    if (n < 4 || s[0] != '\033' || s[1] != '[' || s[n - 1] != 'm' || n - 3 >= room)
        return false;
    for (size_t i = 2; i < n - 1; i++)
        if (!((s[i] >= '0' && s[i] <= '9') || s[i] == ';'))
            return false;
    memcpy(out, s + 2, n - 3);
    out[n - 3] = 0;
    return n > 3;
}

static bool is(const char *s, const char *want) {
    return strcmp(s, want) == 0;
}

bool svc_caps_load(void) {
    TERMCAPS &c = svcState.term.caps;
    memset(&c, 0, sizeof c);
    // Read first, as nothing else is of use without it. raw is tested and not fast, because a
    // string only the library can format will do.
    parm_load(c.cup, "cup", 2);
    if (!c.cup.raw[0])
        return false;
    // The table is built once and keeps pointers into svcState, which holds because that record is
    // a single global whose address does not change.
    static const struct {
        char *out;
        size_t room;
        const char *name;
    } STRS[] = {
        {c.civis, sizeof c.civis, "civis"}, {c.cnorm, sizeof c.cnorm, "cnorm"},
        {c.cvvis, sizeof c.cvvis, "cvvis"}, {c.smcup, sizeof c.smcup, "smcup"},
        {c.rmcup, sizeof c.rmcup, "rmcup"}, {c.sgr0, sizeof c.sgr0, "sgr0"},
        {c.bold, sizeof c.bold, "bold"},    {c.dim, sizeof c.dim, "dim"},
        {c.rev, sizeof c.rev, "rev"},       {c.smul, sizeof c.smul, "smul"},
        {c.smso, sizeof c.smso, "smso"},    {c.smacs, sizeof c.smacs, "smacs"},
        {c.rmacs, sizeof c.rmacs, "rmacs"}, {c.enacs, sizeof c.enacs, "enacs"},
        {c.clear, sizeof c.clear, "clear"}, {c.el, sizeof c.el, "el"},
        {c.cr, sizeof c.cr, "cr"},          {c.cuf1, sizeof c.cuf1, "cuf1"},
        {c.cub1, sizeof c.cub1, "cub1"},    {c.cud1, sizeof c.cud1, "cud1"},
        {c.cuu1, sizeof c.cuu1, "cuu1"},    {c.bel, sizeof c.bel, "bel"},
        {c.ind, sizeof c.ind, "ind"},       {c.ri, sizeof c.ri, "ri"},
        {c.Se, sizeof c.Se, "Se"},          {c.ich1, sizeof c.ich1, "ich1"},
        {c.smir, sizeof c.smir, "smir"},    {c.rmir, sizeof c.rmir, "rmir"},
    };
    for (const auto &s : STRS)
        str_load(s.out, s.room, s.name);
    parm_load(c.Ss, "Ss", 1);
    parm_load(c.hpa, "hpa", 1);
    parm_load(c.vpa, "vpa", 1);
    parm_load(c.cuf, "cuf", 1);
    parm_load(c.cub, "cub", 1);
    parm_load(c.cud, "cud", 1);
    parm_load(c.cuu, "cuu", 1);
    parm_load(c.ech, "ech", 1);
    parm_load(c.csr, "csr", 2);
    parm_load(c.dl, "dl", 1);
    parm_load(c.il, "il", 1);
    parm_load(c.ich, "ich", 1);
    rep_load(c.rep);
    c.bce = svc_ti_flag("bce");
    c.am = svc_ti_flag("am");
    c.xenl = svc_ti_flag("xenl");
    c.msgr = svc_ti_flag("msgr");
    int ncv = svc_ti_num("ncv");
    // A negative answer must not reach the cast: -1 would become a mask with all 16 bits set.
    c.ncv = ncv > 0 ? (u16)ncv : 0;

    // Colours: the ANSI colour strings, eight or sixteen of them.
    int colours = svc_ti_num("colors");
    int pairs = svc_ti_num("pairs");
    c.colours16 = colours >= 16;
    // 64 pairs are what 8 foregrounds on 8 backgrounds take.
    bool coloured = colours >= 8 && pairs >= 64 && svc_ti_str("setaf") && svc_ti_str("setab");
    // Stays true when the colour block is skipped, so a terminal without colour can still have its
    // attributes sent in one sequence.
    bool ansiColours = true;
    if (coloured) {
        char af[64], ab[64];
        svc_cap_copy(svc_ti_str("setaf"), af, sizeof af);
        svc_cap_copy(svc_ti_str("setab"), ab, sizeof ab);
        for (int i = 0; i < (c.colours16 ? 16 : 8); i++) {
            svc_cap_copy(svc_ti_parm(af, i, 0), c.setaf[i], sizeof c.setaf[i]);
            // After the first string that is not plain SGR, sgr_params is no longer called and the
            // remaining parameters stay empty. The sgr tables are therefore to be used only with
            // ansi set; setaf and setab are filled regardless.
            ansiColours = ansiColours && sgr_params(c.setaf[i], c.sgrFg[i], sizeof c.sgrFg[i]);
            if (i < 8) {
                svc_cap_copy(svc_ti_parm(ab, i, 0), c.setab[i], sizeof c.setab[i]);
                ansiColours = ansiColours && sgr_params(c.setab[i], c.sgrBg[i], sizeof c.sgrBg[i]);
            }
        }
        if (!c.setaf[0][0] || !c.setab[0][0])
            coloured = false;
    }
    if (!coloured) {
        memset(c.setaf, 0, sizeof c.setaf);
        memset(c.setab, 0, sizeof c.setab);
        // It was set from the colour count alone, so it has to be cleared here as well.
        c.colours16 = 0;
    }
    svcState.term.colour = coloured;
    svcState.term.colours16 = c.colours16;

    // One SGR sequence for all: where every attribute and colour string is
    // one, and the reset is too.
    char tmp[16];
    // Searched for rather than compared, since sgr0 may also switch the character set, as in ESC
    // (B ESC [ m.
    bool reset = strstr(c.sgr0, "\033[m") || strstr(c.sgr0, "\033[0m");
    // An absent attribute does not stand in the way; one that is present must be exactly the
    // standard sequence.
    c.ansi = reset && ansiColours && (!c.bold[0] || is(c.bold, "\033[1m")) &&
             (!c.dim[0] || is(c.dim, "\033[2m")) && (!c.rev[0] || is(c.rev, "\033[7m")) &&
             (!c.smul[0] || is(c.smul, "\033[4m")) && sgr_params("\033[0m", tmp, sizeof tmp);
    char rmul[16], rmso[16], op[24];
    str_load(rmul, sizeof rmul, "rmul");
    str_load(rmso, sizeof rmso, "rmso");
    str_load(op, sizeof op, "op");
    // The exact match matters: some terminals end underline with a full reset, which would take
    // the colours along.
    c.offUnderline = is(rmul, "\033[24m");
    c.offReverse = is(rmso, "\033[27m");
    c.defaultColours = is(op, "\033[39;49m");
    // An empty rmacs has to be ruled out first, because strstr finds an empty string everywhere.
    c.sgr0Acs = c.rmacs[0] && strstr(c.sgr0, c.rmacs) != nullptr;

    // The line-drawing set: pairs of an ACS name and the terminal's byte.
    const char *acsc = svc_ti_str("acsc");
    // Without smacs the set cannot be switched on, so acs stays zero. "qqxx" maps q to q and x to
    // x; an odd last byte ends the loop, and names of 128 and up would fall outside the table.
    if (acsc && c.smacs[0])
        for (const char *p = acsc; p[0] && p[1]; p += 2)
            if ((unsigned char)p[0] < 128)
                c.acs[(unsigned char)p[0]] = (u8)p[1];
    return true;
}
