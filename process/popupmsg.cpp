// POPUPMSG: shows a message in a small pop-up next to the field the user
// was on. The message is given directly (9 characters or more) or named: a
// library member NAME.MSG. The pop-up carries the lines and, when the
// function-key area is shown, an " Enter" and (unless the name begins with
// NOHELP) an " F1=Help" button.
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "panel/construct.h"
#include "process/process.h"
#include "prlocal.h"

enum { MAXLINES = MSGLINES, MINWIDTH = 18, MAXWIDTH = MSGWIDTH };

// The member's bytes without carriage returns, up to a 0xFF byte; a line
// end that is the member's last byte stays out of the text, so the last
// line is whole whether or not the member ends with a line end.
char *pr_msgmember(int i) {
    u16 len = libLength[i];
    u16 limit = len;
    // A guarded block describes at most 0xFFFF bytes with its own 9; a
    // message shows far fewer than the bytes beyond that.
    if (limit > 0xFFFF - 9 - 1)
        limit = 0xFFFF - 9 - 1;
    char *buf = (char *)SYSALLOC((u16)(limit + 1));
    buf[0] = '\0';
    long keep = std::ftell(libFile);
    if (std::fseek(libFile, (long)libOffset[i], SEEK_SET) == 0) {
        u16 k = 0;
        for (u16 taken = 0; taken < limit; taken++) {
            int ch = std::fgetc(libFile);
            if (ch == EOF || ch == 0xFF)
                break;
            if (ch == '\n' && taken == len - 1)
                break;
            if (ch != '\r')
                buf[k++] = (char)ch;
        }
        buf[k] = '\0';
    }
    if (keep >= 0)
        std::fseek(libFile, keep, SEEK_SET);
    return buf;
}

static bool beginsNohelp(const char *s) {
    static const char word[] = "NOHELP";
    for (int i = 0; word[i] != '\0'; i++)
        if (std::toupper((unsigned char)s[i]) != word[i])
            return false;
    return true;
}

void POPUPMSG(s16 type, const char *arg) {
    core_trace(1, RN_POPUPMSG, nullptr);
    if (arg == nullptr)
        arg = "";

    char *buf;
    size_t alen = std::strlen(arg);
    if (alen >= 9) {
        if (alen > 0xFFFE)
            alen = 0xFFFE;
        buf = (char *)SYSALLOC((u16)(alen + 1));
        std::memcpy(buf, arg, alen);
    } else {
        char name[16];
        std::snprintf(name, sizeof name, "%s.MSG", arg);
        for (char *p = name; *p != '\0'; p++)
            *p = (char)std::toupper((unsigned char)*p);
        int i = libFile != nullptr ? core_libfind(name) : -1;
        if (i >= 0) {
            buf = pr_msgmember(i);
        } else {
            type = MT_INFO;
            buf = (char *)SYSALLOC(32);
            std::snprintf(buf, 32, "Error 13: %s", name);
        }
    }

    // Lines; the line feeds stay in the buffer. A line wider than a pop-up
    // can hold is cut to the room there is: losing its end is better than
    // ending the program over a message.
    char *start[MAXLINES];
    s16 len[MAXLINES];
    s16 lines = 0, width = MINWIDTH;
    for (char *p = buf;;) {
        char *lf = std::strchr(p, '\n');
        size_t n = lf != nullptr ? (size_t)(lf - p) : std::strlen(p);
        if (n > MAXWIDTH)
            n = MAXWIDTH;
        start[lines] = p;
        len[lines] = (s16)n;
        if (len[lines] > width)
            width = len[lines];
        lines++;
        if (lf == nullptr || lines == MAXLINES)
            break;
        p = lf + 1;
    }

    // The anchor is kept as a position counted from the pop-up's owner: the
    // field itself goes with the next layout of its window.
    // A message's own text is no field the user was on: a message over a
    // message keeps its own place.
    WINDOW *from = activeWindow;
    FLD *anchor = from != nullptr && !(from->winFlags & WF_MSGPOPUP)
                      ? pr_fieldat(from, from->cursorRow, from->cursorCol)
                      : nullptr;
    s16 anchorRow = 0, anchorCol = 0;
    if (anchor != nullptr)
        pr_anchorpos(from, anchor, topWindow, &anchorRow, &anchorCol);

    // The frame, a blank row, the lines, the buttons when the key area is
    // shown, the frame.
    s16 height = (s16)(lines + (keyAreaMode != 0 ? 4 : 3));
    WINDOW *w = svc.MKWINDOW(height, (s16)(width + 6), arg, SIZEPOP, WS_MSGPOPUP);
    if (w == nullptr) {
        // Nowhere to show it; the user still hears that something happened.
        core_trace(4, RN_POPUPMSG, "NULL MKWINDOW");
        SYSFREE(buf, RN_POPUPMSG, 1);
        svc.BEEP();
        return;
    }
    activeWindow = currentWindow = w;
    w->owner = topWindow;
    w->anchorField = anchor;
    w->anchorRow = anchorRow;
    w->anchorCol = anchorCol;
    w->kind = type == MT_WARN ? WK_WARN : type == MT_ACTION ? WK_ACTION : WK_INFO;

    MKVIEWPT(1, 1, (s16)(lines + 1), (s16)(width + 4), 0, 0, 0);
    if (keyAreaMode != 0) {
        VPB *keys = MKVIEWPT((s16)(lines + 2), 1, 1, (s16)(width + 4), 0, 0, 0);
        keys->kind = VK_KEYS;
    }

    // The first line's field must start the buffer: PROCESS and RMWINDOW
    // release the text through it.
    if (len[0] == 0) {
        buf[0] = '\0';
        len[0] = 1;
    }
    if (type == MT_WARN || type == MT_ACTION)
        svc.BEEP();
    s16 ftype = (modeFlags & MF_MFI) ? type : (s16)FK_TEXT;
    for (s16 i = 0; i < lines; i++)
        if (len[i] > 0)
            MKTEXTFD((s16)(i + 2), 2, len[i], ftype, start[i]);

    if (keyAreaMode != 0) {
        s16 row = (s16)(lines + 2);
        s16 *word = reinterpret_cast<s16 *>(&popupButton);
        char *enter = const_cast<char *>(enterLabel);
        char *help = const_cast<char *>(helpLabel);
        s16 ew = (s16)(std::strlen(enter) + 1);
        if (beginsNohelp(arg)) {
            MKFIELD(enter, row, 1, 1, ew, FK_KEYCHOICE, word, FF_ENTERSEL, 1, 1, 1, 1, 1,
                    nullptr);
        } else {
            MKFIELD(enter, row, 1, 1, ew, FK_KEYCHOICE, word, FF_ENTERSEL, 1, 2, 2, 1, 1,
                    nullptr);
            MKFIELD(help, row, (s16)(1 + ew), 1, (s16)(std::strlen(help) + 1),
                    FK_KEYCHOICE, word, FF_ENTERSEL, 2, 1, 1, 2, 2, nullptr);
        }
    }

    // The focus is on the message: what follows the terminal's cursor, a
    // screen reader or a Braille display, reads its first line.
    w->cursorRow = 2;
    w->cursorCol = 2;
    SIZEPOP();
    core_trace(2, RN_POPUPMSG, nullptr);
}
