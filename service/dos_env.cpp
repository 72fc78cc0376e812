// A command's text and environment in the locale's encoding: the program
// hands over code page 437 bytes, the command's world reads its locale.
// The variables the program adds reach the command only here, never
// through its text.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <strings.h>

#include "service/command.h"
#include "service/cp437.h"

// A locale named UTF-8 that this system has not installed (common in
// containers) is no locale to the C library, yet the terminal and the
// commands speak UTF-8: its name is taken at its word.
static bool named_utf8(void) {
    static const char *const VARS[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    const char *name = nullptr;
    for (const char *var : VARS) {
        name = getenv(var);
        if (name && *name)
            break;
    }
    const char *dot = name ? strchr(name, '.') : nullptr;
    if (!dot)
        return false;
    size_t n = strcspn(dot + 1, "@");
    return (n == 5 && strncasecmp(dot + 1, "UTF-8", 5) == 0) ||
           (n == 4 && strncasecmp(dot + 1, "UTF8", 4) == 0);
}

bool svc_locale_utf8(void) {
    locale_t loc = newlocale(LC_CTYPE_MASK, "", (locale_t)0);
    if (loc == (locale_t)0)
        return named_utf8();
    bool utf8 = strcmp(nl_langinfo_l(CODESET, loc), "UTF-8") == 0;
    freelocale(loc);
    return utf8;
}

// text as UTF-8 (glyphs: as a field shows it) after the first skip bytes
// kept as they are.
static char *coded(const char *text, size_t skip, bool utf8, bool glyphs) {
    size_t len = strlen(text);
    size_t need = utf8 ? skip + svc_cp437_utf8(text + skip, nullptr, 0, glyphs) : len;
    char *out = (char *)malloc(need + 1);
    if (!out)
        return nullptr;
    if (!utf8) {
        memcpy(out, text, len + 1);
        return out;
    }
    memcpy(out, text, skip);
    svc_cp437_utf8(text + skip, out + skip, need + 1 - skip, glyphs);
    return out;
}

char *svc_command_text(const char *command, bool utf8) {
    return coded(command, 0, utf8, false);
}

// The length of the name of an environment entry.
static size_t name_len(const char *entry) {
    const char *eq = strchr(entry, '=');
    return eq ? (size_t)(eq - entry) : strlen(entry);
}

// Whether var (an entry of the program's list) replaces or takes away the
// variable of the entry base.
static bool covers(const char *var, const char *base) {
    size_t vn = name_len(var), bn = name_len(base);
    if (var[vn] == '\0' && vn > 0 && var[vn - 1] == '*')
        return bn >= vn - 1 && strncmp(var, base, vn - 1) == 0;
    return vn == bn && strncmp(var, base, vn) == 0;
}

void svc_command_env_free(char **env) {
    if (!env)
        return;
    for (char **e = env; *e; e++)
        free(*e);
    free(env);
}

char **svc_command_env(char *const *base, const char *const *vars, bool utf8) {
    size_t nb = 0, nv = 0;
    while (base && base[nb])
        nb++;
    while (vars && vars[nv])
        nv++;
    char **env = (char **)calloc(nb + nv + 1, sizeof *env);
    if (!env)
        return nullptr;
    size_t n = 0;
    for (size_t i = 0; i < nb; i++) {
        bool kept = true;
        for (size_t k = 0; k < nv && kept; k++)
            kept = !covers(vars[k], base[i]);
        if (kept && !(env[n++] = strdup(base[i]))) {
            svc_command_env_free(env);
            return nullptr;
        }
    }
    for (size_t k = 0; k < nv; k++) {
        size_t name = name_len(vars[k]);
        if (vars[k][name] != '=' || name == 0)
            continue; // a name to take away, done above
        bool later = false; // the last value of a name counts
        for (size_t j = k + 1; j < nv && !later; j++)
            later = vars[j][name_len(vars[j])] == '=' && covers(vars[j], vars[k]);
        if (later)
            continue;
        if (!(env[n++] = coded(vars[k], name + 1, utf8, true))) {
            svc_command_env_free(env);
            return nullptr;
        }
    }
    return env;
}
