// MKPANEL, the panel parser: reads a panel text (from the library, or the
// generated "Error 13" and "ERREDIT" texts), pushes a new DMF on the
// current window, makes its body viewport and its logical fields, hands
// whole sections to the section builders and finally numbers the choices.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/check.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

// Shown in place of a panel the library does not hold.
static const char MISSINGTEXT[] =
    ":COMMON\n"
    ":ENDCOMMON\n"
    "\t\t   :TEXT Error 13: %s\n"
    "\t\t   :PROCESS\n"
    ":IFKEY Quit :QUIT\n"
    ":IFKEY F3 :QUIT\n"
    ":ENDPANEL\n";

// The panel error editor over the file named in errEditName.
static const char ERREDITTEXT[] =
    ":ACTIONBAR\n"
    ":ACTION 901 Exit/M=2\n"
    "\t\t     :SCHOICE 911 Exit Error Editor/M=2\n"
    ":SCHOICE 912 Save and Resume/M=1\n"
    "\t\t     :SCHOICE 913 Quit without Saving/M=1\n"
    ":ENDACTIONBAR\n"
    "\t\t     :FILEEDIT 1 %s/H=PDFHELP\n"
    "\t\t     :PROCESS\n"
    ":IFKEY F3\n"
    ":FILESAVE 1 %s\n"
    ":QUIT\n"
    "\t\t     :IFSELECT 911\n"
    ":FILESAVE 1 %s\n"
    ":QUIT\n"
    ":IFSELECT 912 :FILESAVE 1 %s\n"
    "\t\t     :IFSELECT 913 :QUIT\n"
    ":ENDPANEL";

enum TAGKIND {
    T_END, T_TEXT, T_SELFLD, T_ENTRY, T_EDIT, T_CHOICE, T_BAR, T_PROC,
    T_COMMON, T_CONST, T_FILE, T_SHEET, T_NEVER,
};

struct PANELTAG {
    const char *tag;
    u8 kind;
    s16 type;      // field kind, or the lines of a common section; 0 for
                   //   the other sections, whose builders choose
    s16 group;     // choices: 0 the single-choice word, 1..9 a group word
    u8 inactive;
};

static const PANELTAG TAGS[34] = {
    {":ENDPANEL", T_END, 0, 0, 0},
    {":PANELTITLE", T_TEXT, FK_TITLE, 0, 0},
    {":INSTRUCT", T_TEXT, FK_INSTRUCT, 0, 0},
    {":HEADING", T_TEXT, FK_HEADING, 0, 0},
    {":SCRLSELFLD", T_SELFLD, 0, 0, 0},
    {":ENTRY", T_ENTRY, FK_ENTRY, 0, 0},
    {":TEXTEDIT", T_EDIT, 0, 0, 0},
    {":TEXT", T_TEXT, FK_TEXT, 0, 0},
    {":PROMPT", T_TEXT, FK_PROMPT, 0, 0},
    {":INACSCHOICE", T_CHOICE, FK_SCHOICE, 0, 1},
    {":MCHOICE1", T_CHOICE, FK_MCHOICE, 1, 0},
    {":MCHOICE2", T_CHOICE, FK_MCHOICE, 2, 0},
    {":MCHOICE3", T_CHOICE, FK_MCHOICE, 3, 0},
    {":MCHOICE4", T_CHOICE, FK_MCHOICE, 4, 0},
    {":MCHOICE5", T_CHOICE, FK_MCHOICE, 5, 0},
    {":MCHOICE6", T_CHOICE, FK_MCHOICE, 6, 0},
    {":MCHOICE7", T_CHOICE, FK_MCHOICE, 7, 0},
    {":MCHOICE8", T_CHOICE, FK_MCHOICE, 8, 0},
    {":MCHOICE9", T_CHOICE, FK_MCHOICE, 9, 0},
    {":SCHOICE", T_CHOICE, FK_SCHOICE, 0, 0},
    {":ACTIONBAR", T_BAR, 0, 0, 0},
    {":PROCESS", T_PROC, 0, 0, 0},
    {":COMMON", T_COMMON, 1, 0, 0},
    {":CONSTANTTEXT", T_CONST, 0, 0, 0},
    {":FORMSENTRY", T_ENTRY, FK_FORMSENTRY, 0, 0},
    {":INACMCHOICE", T_CHOICE, FK_MCHOICE, 1, 1},
    {":FILEEDIT", T_FILE, 0, 0, 0},
    {":SPREADSHEET", T_SHEET, 0, 0, 0},
    {":BCHOICE", T_CHOICE, FK_BCHOICE, 0, 0},
    {"", T_NEVER, 0, 0, 0},
    {":ROWSLI", T_TEXT, FK_ROWPOS, 0, 0},
    {":COLSLI", T_TEXT, FK_COLPOS, 0, 0},
    {":DLCOMMON", T_COMMON, 2, 0, 0},
    {":PANELID", T_TEXT, FK_PANELID, 0, 0},
};

// What one MKPANEL call keeps while it parses.
struct PARSE {
    s16 firstNo;     // first and last numbered field, 0 = none yet
    s16 lastNo;
    s16 widest;      // widest choice text
    bool barOrCommon;
};

static const PANELTAG *looktag(const char *word) {
    for (const PANELTAG &t : TAGS)
        if (t.kind != T_NEVER && std::strcmp(t.tag, word) == 0)
            return &t;
    return nullptr;
}

// Joins a numbered field into the panel's ring of numbered fields, in the
// order of the text. 0, or the error code.
static s16 chain(PARSE *ps, FLD *f, s16 n) {
    f->fieldNo = n;
    if (ps->lastNo == 0)
        ps->firstNo = ps->lastNo = n;
    FLD *last = FINDDMFD(ps->lastNo);
    FLD *first = FINDDMFD(ps->firstNo);
    if (last == nullptr || first == nullptr)
        return PE_NOFLD;
    f->leftNo = f->upNo = ps->lastNo;
    f->rightNo = f->downNo = ps->firstNo;
    last->rightNo = last->downNo = n;
    first->leftNo = first->upNo = n;
    ps->lastNo = n;
    return 0;
}

// A number on the tag's own line; an empty line reads as 0 and leaves the
// line end for the next tag.
static char *numonline(char *pos, s16 *n) {
    char buf[TOKBUF];
    pos = pn_skipblank(pos);
    *n = 0;
    if (*pos == '\n' || *pos == '\0')
        return pos;
    return GETNUM(pos, buf, n);
}

static void trimright(char *s) {
    size_t len = std::strlen(s);
    while (len > 0 && std::isspace((unsigned char)s[len - 1]))
        s[--len] = '\0';
}

// ":ENTRY" and ":FORMSENTRY": number, prompt, [initial text], options.
static char *entry(PARSE *ps, char *pos, s16 type, s16 *err) {
    char buf[TOKBUF];
    s16 n;
    pos = GETNUM(pos, buf, &n);
    if (n == 0) {
        *err = PE_NOFLDNUM;
        return pos;
    }
    pos = GETTEXT(pos, buf, '[', 0);
    size_t len = std::strlen(buf);
    if (len > 0 && buf[len - 1] == ' ')
        buf[--len] = '\0';
    if (len == 0) {
        *err = PE_NOPROMPT;
        return pos;
    }
    MKDMFLD(FK_PROMPT, buf);
    if (*pos != '[') {
        *err = PE_NOLBRACK;
        return pos;
    }
    pos = GETTEXT(pos + 1, buf, ']', 2);
    if (*pos != ']') {
        *err = PE_NORBRACK;
        return pos;
    }
    FLD *f = MKDMFLD(type, buf);
    pos = GETOPTS(pos + 1, f);
    *err = chain(ps, f, n);
    return pos;
}

// Text fields and choices: the rest of the line (up to the options) with a
// number prefix for choices.
static char *textfield(PARSE *ps, char *pos, const PANELTAG *t, s16 *err) {
    const s16 type = t->type;
    const bool choice = t->kind == T_CHOICE;
    s16 n = 0;
    if (choice)
        pos = numonline(pos, &n);
    if (type != FK_TEXT && type != FK_MCHOICE) // these keep their leading blanks
        pos = pn_skipblank(pos);

    char buf[TOKBUF];
    size_t len = core_isprefixed(type) ? 6 : 1;
    std::memcpy(buf, "  xx. ", len);
    const bool stopAtSlash = type != FK_INSTRUCT;
    // Longer texts are cut at 132 characters (a choice's prefix and its
    // closing blank included); the rest up to the options is dropped.
    const size_t most = choice ? TOKBUF - 3 : TOKBUF - 1;
    while (*pos != '\0' && *pos != '\n' && !(stopAtSlash && *pos == '/')) {
        if (len < most)
            buf[len++] = *pos;
        pos++;
    }
    buf[len] = '\0';
    trimright(buf);

    FLD *f;
    if (buf[0] == '\0') {
        if (type != FK_INSTRUCT && type != FK_TEXT) {
            *err = PE_NOFLDDAT;
            return pos;
        }
        f = MKDMFLD(type, " ");
    } else if (choice) {
        std::strcat(buf, " ");
        f = MKDMFLD(type, buf);
        DMF *dmf = currentWindow->dmfStack;
        f->link = t->group == 0 ? &dmf->singleSel : &dmf->groupSel[t->group - 1];
        if (t->inactive)
            f->flags |= FF_INACTIVE;
        if (f->width > ps->widest)
            ps->widest = f->width;
    } else {
        f = MKDMFLD(type, buf + 1);
    }
    pos = GETOPTS(pos, f);
    *err = 0;
    if (choice && n != 0)
        *err = chain(ps, f, n);
    return pos;
}

static void numbered(PARSE *ps, s16 n) {
    ps->lastNo = n;
    if (ps->firstNo == 0)
        ps->firstNo = n;
}

// The text of the panel: a library member or one of the generated texts.
static char *paneltext(const char *name, u16 *count) {
    char fname[TOKBUF + 8];
    if (std::strcmp(name, "ERREDIT") == 0) {
        // the name buffer is 14 bytes; read no further whatever it holds
        char file[sizeof errEditName];
        std::memcpy(file, errEditName, sizeof file);
        file[sizeof file - 1] = '\0';
        size_t size = sizeof ERREDITTEXT + 4 * std::strlen(file) + 1;
        char *text = (char *)SYSALLOC((u16)size);
        int n = std::snprintf(text, size, ERREDITTEXT, file, file, file, file);
        *count = (u16)n;
        return text;
    }
    std::snprintf(fname, sizeof fname, "%s.UIA", name);
    u16 n = RDPANEL(fname, nullptr);
    if (n > 0) {
        char *text = (char *)SYSALLOC((u16)(n + 2));
        *count = RDPANEL(fname, text);
        return text;
    }
    size_t size = std::strlen(fname) + sizeof MISSINGTEXT + 1;
    char *text = (char *)SYSALLOC((u16)size);
    *count = (u16)std::snprintf(text, size, MISSINGTEXT, fname);
    return text;
}

static s16 build(const char *name) {
    core_trace(1, RN_MKPANEL, name);
    if (name == nullptr)
        name = "";
    lineCounter = 1;
    u16 count = 0;
    char *text = paneltext(name, &count);
    char *const end = text + count;

    if (activeWindow == nullptr)
        core_fatal(RN_MKPANEL, ER_NULL, 0, 0, "no active window");
    MKDMFLOW(name);
    // A window too small for a body gets an empty one; SIZEXIT sizes it.
    s16 h = (s16)(activeWindow->height - 4), wd = (s16)(activeWindow->width - 2);
    MKVIEWPT(3, 1, h > 0 ? h : 0, wd > 0 ? wd : 0, 0, 0, 0);

    PARSE ps = {0, 0, 0, false};
    char word[TOKBUF];
    char *pos = text;
    s16 err = 0;
    bool ended = false;
    while (pos < end && *pos != '\0') {
        pos = GETTOKEN(pos, word, 0, 1);
        if (word[0] == '\0')
            continue;
        const PANELTAG *t = looktag(word);
        if (t == nullptr) {
            err = PE_BADTAG;
            break;
        }
        if (t->kind == T_END) {
            ended = true;
            break;
        }
        if (t->kind == T_TEXT || t->kind == T_CHOICE) {
            pos = textfield(&ps, pos, t, &err);
        } else if (t->kind == T_ENTRY) {
            pos = entry(&ps, pos, t->type, &err);
        } else {
            // a section: its builder reports its own errors
            s16 n = 0;
            if (t->kind == T_SELFLD || t->kind == T_EDIT || t->kind == T_FILE ||
                t->kind == T_SHEET) {
                pos = GETNUM(pos, word, &n);
                if (n == 0) {
                    err = PE_NOFLDNUM;
                    break;
                }
            }
            char *next = nullptr;
            switch (t->kind) {
            case T_BAR: ps.barOrCommon = true; next = MKAAB(pos); break;
            case T_PROC: next = MKPROC(pos); break;
            case T_COMMON: ps.barOrCommon = true; next = MKCOMMON(pos, t->type); break;
            case T_CONST: next = MKTXTARR(pos); break;
            case T_SELFLD: next = MKMENU(pos, n); break;
            case T_EDIT: next = MKEDIT(pos, n); break;
            case T_FILE: next = MKFILEED(pos, n); break;
            case T_SHEET: next = MKSPDSHT(pos, n); break;
            default: break;
            }
            if (next == nullptr) {
                // reported already, and the faulty panel is gone
                SYSFREE(text, RN_MKPANEL, 1);
                core_trace(2, RN_MKPANEL, nullptr);
                return -1;
            }
            if (n != 0 && t->kind != T_SHEET)
                numbered(&ps, n);
            pos = next;
        }
        if (err != 0)
            break;
        pos = pn_steplf(pos);
    }

    SYSFREE(text, RN_MKPANEL, 2);
    if (err != 0) {
        pn_fail(err);
        core_trace(2, RN_MKPANEL, nullptr);
        return -1;
    }
    if (ended && !ps.barOrCommon) {
        char none[1] = {'\0'};
        MKCOMMON(none, 1);
    }
    pn_number(ps.widest);
    core_trace(2, RN_MKPANEL, name);
    return 0;
}

s16 MKPANEL(const char *name) {
    core_check(RN_MKPANEL, CK_ENTRY);
    s16 result = build(name);
    core_check(RN_MKPANEL, CK_EXIT);
    return result;
}
