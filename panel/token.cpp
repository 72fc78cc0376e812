// The tokenizer of the panel texts: GETTOKEN reads a word or a quoted
// string, GETNUM a decimal number, GETTEXT a run of text up to a stop
// character. Each writes at most 132 characters and a NUL into a buffer of
// TOKBUF bytes; what does not fit stays in the text for the next read.
#include "core/fatal.h"
#include "core/modes.h"
#include "panel/panel.h"

enum { TOKMAX = TOKBUF - 2 };

// The white space of the C locale: blank, tab, line feed, vertical tab,
// form feed, carriage return.
static inline bool white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

static inline char upper(char c, int upcase) {
    return (upcase && c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

char *GETTOKEN(char *pos, char *buf, char stop, int upcase) {
    for (;;) {
        while (*pos != '\0' && *pos != stop && white(*pos))
            pos++;
        if (pos[0] != '.' || pos[1] != '*')
            break;
        while (*pos != '\0' && *pos != '\n')
            pos++;
        lineCounter++;
    }

    const char *start = pos;
    int n = 0;
    if (stop == '"' && (*pos == '"' || *pos == '\'')) {
        char quote = *pos++;
        while (*pos != '\0' && *pos != quote && *pos != '\n' && n < TOKMAX)
            buf[n++] = upper(*pos++, upcase);
        // An unclosed quote ends with its line; the next read starts on
        // the following line.
        if (*pos == quote || *pos == '\n')
            pos++;
    } else {
        while (*pos != '\0' && *pos != stop && !white(*pos) && n < TOKMAX)
            buf[n++] = upper(*pos++, upcase);
    }
    buf[n] = '\0';
    if (panWatch != nullptr)
        panWatch->token(start, buf, stop);
    core_trace(0x20, RN_GETTOKEN, buf);
    return pos;
}

char *GETNUM(char *pos, char *buf, s16 *number) {
    while (*pos != '\0' && white(*pos))
        pos++;
    int n = 0;
    u16 value = 0;
    while (*pos >= '0' && *pos <= '9' && n < TOKMAX) {
        value = (u16)(value * 10u + (u16)(*pos - '0'));
        buf[n++] = *pos++;
    }
    buf[n] = '\0';
    *number = (s16)value;
    return pos;
}

char *GETTEXT(char *pos, char *buf, char stop, int mode) {
    if (mode == 2) {
        if (*pos == '\n' && stop != '\n')
            pos++;
    } else {
        const bool highToo = (modeFlags & (MF_MFI | MF_LOWCURSOR | MF_CHARMARKS)) != 0;
        while (*pos != '\0' && *pos != stop &&
               (*pos == ' ' || *pos == '\t' || (highToo && (unsigned char)*pos >= 0x80)))
            pos++;
    }
    int n = 0;
    while (*pos != '\0' && *pos != '\n' && *pos != stop && n < TOKMAX)
        buf[n++] = upper(*pos++, mode == 1);
    buf[n] = '\0';
    return pos;
}
