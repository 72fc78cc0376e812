// GETOPTS: the options that follow a field's text on its line ("/M=2",
// "/H=PDFHELP", "/T=U", "/K=F5", "/D"), stored in the field's FLD block.
// Options never reach past the end of their line, so a missing value can
// not swallow the tag of the next line.
#include <cstring>

#include "core/memory.h"
#include "core/modes.h"
#include "core/names.h"
#include "panel/panel.h"
#include "service/keycodes.h"
#include "parse.h"

// Offset of a choice's visible text inside its stored text: the number
// prefix of panel choices (6), of pull-down single choices (3, or 4 in the
// MFI presentation) and the single leading blank of the others (0). The
// mnemonic is counted from 1 over the visible text.
static s16 mnemoffset(s16 type) {
    switch (type) {
    case FK_BCHOICE: case FK_BARCHOICE: case FK_PULLMCHOICE:
        return 0;
    case FK_PULLSCHOICE:
        return (modeFlags & MF_MFI) ? 4 : 3;
    default:
        return 5;
    }
}

static void setmnemonic(FLD *f, const char *value) {
    u16 n = 0;
    for (const char *p = value; *p >= '0' && *p <= '9'; p++)
        n = (u16)(n * 10u + (u16)(*p - '0'));
    f->mnemPos = (s16)n;
    f->mnemChar = 0;
    if (f->mnemPos == 0)
        return;
    f->mnemPos = (s16)(f->mnemPos + mnemoffset(f->type));
    size_t len = f->text != nullptr ? std::strlen(f->text) : 0;
    if (f->mnemPos < 0 || (size_t)f->mnemPos >= len) {
        f->mnemPos = 0; // beyond the text: no mnemonic
        return;
    }
    char c = f->text[f->mnemPos];
    if (c >= 'A' && c <= 'Z')
        c = (char)(c - 'A' + 'a');
    f->mnemChar = (unsigned char)c;
}

char *GETOPTS(char *pos, FLD *field) {
    char word[TOKBUF];
    char value[TOKBUF];
    for (;;) {
        pos = pn_skipblank(pos);
        if (*pos == '\0' || *pos == '\n')
            break;
        if (pos[0] == '.' && pos[1] == '*') {
            // a comment ends the options; the caller steps over the line end
            while (*pos != '\0' && *pos != '\n')
                pos++;
            break;
        }
        if (*pos == '=') {
            pos++;
            continue;
        }
        pos = GETTOKEN(pos, word, '=', 1);
        if (word[0] != '/')
            continue;
        if (word[1] == 'D') {
            field->flags |= FF_DEFAULT;
            continue;
        }
        if (*pos == '=')
            pos++;
        pos = pn_skipblank(pos);
        value[0] = '\0';
        if (*pos != '\0' && *pos != '\n' && !(pos[0] == '.' && pos[1] == '*'))
            pos = GETTOKEN(pos, value, '/', 0);

        switch (word[1]) {
        case 'M':
            setmnemonic(field, value);
            break;
        case 'H':
            if (value[0] != '\0') {
                size_t len = std::strlen(value);
                if (field->help != nullptr)
                    SYSFREE(field->help, RN_GETOPTS, 1);
                field->help = (char *)SYSALLOC((u16)(len + 1));
                std::memcpy(field->help, value, len + 1);
            }
            break;
        case 'T':
            switch (value[0]) {
            case 'U': case 'u': field->flags |= FF_UPPER; break;
            case 'N': case 'n': field->flags |= FF_DIGITS; break;
            case 'R': case 'r': field->flags |= FF_RIGHT; break;
            default: break;
            }
            break;
        case 'K':
            if (field->type == FK_PULLSCHOICE || field->type == FK_PULLMCHOICE) {
                int found = 0;
                u16 code = pn_keylook(value, &found);
                // the keys that open, leave or cancel a pull-down stay free
                if (found && code != KEY_ESC && code != KEY_ENTER && code != KEY_F12)
                    field->accelKey = code;
            }
            break;
        default:
            break;
        }
    }
    return pos;
}
