// MKPULLDN: opens the pull-down of an action-bar choice: a window below the
// bar (or above it near the bottom of the screen) holding the choices that
// follow the choice in the bar's field list, with blank rows between their
// groups, accelerator names, and the Enter and Cancel items at the bottom.
#include <cstring>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/upcalls.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "service/flags.h"

// Makes two passes over the same run of fields, from the choice's next one to the first that
// isItem refuses. The first pass counts items, group changes and widths, because the window's size
// has to be known before MKWINDOW is called. The second places the display fields in the new
// viewport. Both passes test for a change of group in the same way, so the rows handed out by the
// second fill exactly the height taken from the first. The display fields keep the items' link
// pointers, so a default stored through one reaches the word that the bar's fields use.
static bool isItem(const FLD *f) {
    return f != nullptr && core_ispulldef(f->type);
}

static s16 keyNameLen(u16 key) {
    const char *name = key != 0 ? pn_keyname(key) : nullptr;
    // No key and a key without a name both give -1, so neither widens the accelerator column.
    return name != nullptr ? (s16)std::strlen(name) : -1;
}

// A copy of the item's text that also shows the accelerator's name from
// column t; the pull-down's display field owns it.
static char *withAccel(const FLD *item, s16 t, s16 a) {
    const char *name = pn_keyname(item->accelKey);
    size_t len = std::strlen(item->text);
    // A text that would reach the end of the block gets no copy; the item is then shown with its
    // own text.
    if (name == nullptr || (s16)len >= t + a - 1)
        return nullptr;
    // With t 10 and a 5 the block has 16 bytes: blanks in 0 to 13, a two-character name in 10 and
    // 11, and the terminator in 14.
    char *block = (char *)SYSALLOC((u16)(t + a + 1));
    std::memset(block, ' ', (size_t)(t + a - 1));
    std::memcpy(block, item->text, len);
    size_t nameLen = std::strlen(name);
    if ((s16)nameLen > a - 1)
        nameLen = (size_t)(a - 1); // a is the widest name + 3: never cut
    std::memcpy(block + t, name, nameLen);
    block[t + a - 1] = '\0';
    return block;
}

FLD *MKPULLDN(FLD *choice) {
    core_trace(1, RN_MKPULLDN, nullptr);
    if (choice == nullptr || currentWindow == nullptr || activeWindow == nullptr)
        core_fatal(RN_MKPULLDN, ER_NULL, 0, 0, "MKPULLDN");
    // The choice is selected and made current before the window exists, so this stays done even
    // when MKWINDOW fails.
    FLDSEL(choice);
    currentWindow->curField = choice->fieldNo;

    // The items, their groups and widths.
    s16 j = 0, changes = 0, t = 4, a = 0;
    bool several = false, bigGroup = false;
    const s16 *prevLink = nullptr;
    for (FLD *f = choice->next; isItem(f); f = f->next) {
        // An item that follows a null link is not compared. Links A, A, B give one change and a
        // big group; A, null, B give one change and no big group.
        if (j > 0 && prevLink != nullptr) {
            if (f->link != prevLink) {
                changes++;
                several = true;
            } else {
                bigGroup = true;
            }
        }
        prevLink = f->link;
        j++;
        if (f->width + 2 > t)
            t = (s16)(f->width + 2);
        s16 nameLen = keyNameLen(f->accelKey);
        if (nameLen >= 0 && nameLen + 3 > a)
            a = (s16)(nameLen + 3);
    }
    const bool mfi = (modeFlags & MF_MFI) != 0;
    // The cancel item at the bottom shows its whole label: laid out like a
    // choice it is as wide as the choices, else it starts in column 1.
    if (keyAreaMode != 0 && (!several || mfi)) {
        // For a label of 6 characters and a of 0, the choice layout needs t 9, which gives an item
        // width t + a - 2 of 7. The other layout needs t 4, which gives an inside width w - 2 of
        // 6.
        s16 len = (s16)std::strlen(cancelLabel);
        s16 need = (bigGroup && !mfi) ? (s16)(len + 3 - a) : (s16)(len - 2 - a);
        if (t < need)
            t = need;
    }
    // Groups are set apart only when one of them has neighbouring items; single items follow each
    // other without gaps. The constant 1 is the row between the items and the bottom line.
    s16 lines = bigGroup ? (s16)(1 + changes) : 1;
    if (mfi)
        lines++;
    s16 w = (s16)(t + a + 4);
    if (several && w < 20)
        w = 20;

    // The row and column of an owned window count from its owner, so the choice's screen position
    // is base plus offset plus its own cell. A window without an owner is its own base, with
    // offset 0.
    WINDOW *base = activeWindow->owner != nullptr ? activeWindow->owner : activeWindow;
    s16 rowOff = activeWindow->owner != nullptr ? activeWindow->row : 0;
    s16 colOff = activeWindow->owner != nullptr ? activeWindow->col : 0;
    s16 baseRow = base->row, baseCol = base->col;

    s16 bottom = keyAreaMode != 0 ? 3 : 2;
    WINDOW *pull = svc.MKWINDOW((s16)(j + lines + bottom), w, nullptr, nullptr, WS_PULLDOWN);
    if (pull == nullptr) {
        core_trace(4, RN_MKPULLDN, "NULL MKWINDOW");
        core_trace(2, RN_MKPULLDN, nullptr);
        return nullptr;
    }
    // The old activeWindow must not be needed after this point; its position was saved above.
    activeWindow = currentWindow = pull;
    pull->owner = topWindow;

    // The window normally starts 3 columns left of the choice, and further left when it would pass
    // column 80. A choice at column 60 with w 30 gives -10, so the window starts at 50.
    s16 shift = (s16)(80 - (choice->col + baseCol + w + colOff));
    if (shift > -3)
        shift = -3;

    VPB *vp;
    if (mfi) {
        vp = MKVIEWPT(1, 1, (s16)(j + lines + 1), (s16)(w - 2), 0, 0, 0);
        pull->row = (s16)(choice->row + rowOff + 1);
        pull->cursorRow = 1;
        pull->cursorCol = 10;
    } else if (baseRow + choice->row + rowOff < 21 - (j + lines)) {
        vp = MKVIEWPT(-1, 0, (s16)(j + lines + 3), (s16)(w - 2), 0, 0, 0);
        pull->row = (s16)(choice->row + rowOff + 1);
        // Added to the window's position, this row and -shift give the choice's own cell, so the
        // cursor stays on the bar. The branch for a window above the bar reaches the same cell
        // with j + lines + 3.
        pull->cursorRow = -1;
        pull->cursorCol = (s16)-shift;
    } else {
        // Above the bar the viewport ends with the window's last row; without
        // the function-key area that is a row sooner, as the window is.
        vp = MKVIEWPT(1, 0, (s16)(j + lines + bottom), (s16)(w - 2), 0, 0, 0);
        pull->row = (s16)(choice->row + rowOff - j - lines - 3);
        pull->cursorRow = (s16)(j + lines + 3);
        pull->cursorCol = (s16)-shift;
    }
    pull->col = (s16)(choice->col + shift + colOff);
    s16 ownerCol = pull->owner != nullptr ? pull->owner->col : 0;
    // The shift may carry a choice near the left edge off the screen; the sum with the owner's
    // column is held at 0.
    if (pull->col + ownerCol < 0)
        pull->col = (s16)-ownerCol;
    if (buttonState & BUTTON_HELD)
        pressedViewport = vp;

    // The items.
    s16 rb = mfi ? 2 : 1, cc = mfi ? 2 : 3;
    s16 kind = FK_MCHOICE;
    s16 *group = nullptr;       // the remembered group and its current item
    s16 groupItem = 0;
    s16 *pendingDefault = nullptr;
    bool entryAt = false;
    s16 entryRow = 0, entryCol = 0;
    FLD *first = nullptr, *last = nullptr;
    prevLink = nullptr;
    s16 k = 0;
    for (FLD *item = choice->next; isItem(item); item = item->next, k++) {
        // Remembers the first item of a group, or a later item whose number the selection word
        // already holds.
        if (item->type != FK_PULLSCHOICE && item->link != nullptr &&
            (group == nullptr || *item->link == item->fieldNo)) {
            group = item->link;
            groupItem = item->fieldNo;
        }
        // Every change of group that the height counts gets its blank row.
        if (bigGroup && k > 0 && item->link != prevLink) {
            // Each gap raises rb for all later rows: links A, A, B outside MFI land on rows 1, 2
            // and 4.
            if (prevLink != nullptr)
                rb++;
            pendingDefault = item->link;
        }
        prevLink = item->link;

        if (item->type == FK_PULLMCHOICE && item->link == nullptr) { // a blank line
            // A word of 0 becomes the group's first item here, while a word that names one of the
            // remembered items keeps its value.
            if (group != nullptr)
                *group = groupItem;
            group = nullptr;
            // The loop still advances k, so the blank line uses up its row.
            continue;
        }
        if (item->type != FK_PULLMCHOICE)
            kind = FK_SCHOICE;
        s16 row = (s16)(k + rb), col = cc, width = (s16)(t + a - 2);
        s16 fieldKind = kind;
        char *text = item->text;
        char *own = item->accelKey != 0 ? withAccel(item, t, a) : nullptr;
        if (own != nullptr)
            text = own;
        if (mfi) {
            if (item->flags & FF_GROUPHEAD) {
                entryAt = true;
                entryRow = row;
                entryCol = col;
            }
            if (item->type == FK_PULLSEP) { // the number entry
                if (item->text != nullptr && item->text[0] != '\0')
                    item->text[0] = ' ';
                // The entry goes to the cell of the last group head, not to the row its own place
                // in the list would give.
                if (entryAt) {
                    row = entryRow;
                    col = entryCol;
                }
                width = item->width;
                fieldKind = FK_ENTRY;
            }
        }
        // Left and right come from the bar choice, so they lead from any item to the bar's
        // neighbouring choices.
        FLD *d = pn_field(vp, text, row, col, 1, width, fieldKind, item->link,
                          item->flags, item->fieldNo, choice->rightNo,
                          choice->leftNo, item->upNo, item->downNo, item->help);
        if (d == nullptr) {
            // No field took the block over, so RMFIELDS would never release it.
            if (own != nullptr)
                SYSFREE(own, RN_MKPULLDN, 1);
            continue;
        }
        if (own != nullptr)
            d->flags |= FF_OWNTEXT;
        d->mnemPos = item->mnemPos;
        d->mnemChar = item->mnemChar;
        d->numberChar = item->numberChar;
        d->accelKey = item->accelKey;
        // Waits for the first item of the new group that really got a field; a selection already
        // in the word is kept.
        if (pendingDefault != nullptr && item->link == pendingDefault) {
            if (*pendingDefault == 0)
                *pendingDefault = d->fieldNo;
            pendingDefault = nullptr;
        }
        if (first == nullptr)
            first = d;
        last = d;
    }

    // The bottom items.
    if (keyAreaMode != 0) {
        // Equals j + lines, the row after the last item: links A, A, B give 3 + 2 = 5.
        s16 r = (s16)(j + rb);
        const u16 fl = FF_BAR | FF_ENTERSEL;
        // With no item placed, the bottom items point up and down at Cancel instead of at a
        // missing field.
        s16 lastNo = last != nullptr ? last->fieldNo : (s16)FN_CANCEL;
        s16 firstNo = first != nullptr ? first->fieldNo : (s16)FN_CANCEL;
        if (several && !mfi) {
            if (modeFlags & MF_CHARMARKS)
                pn_text(vp, r, 1, (s16)(w - 2), FK_SEPARATOR, "");
            FLD *enter = pn_field(vp, const_cast<char *>(enterLabel), (s16)(r + 1), 1,
                                  1, 7, FK_KEYCHOICE, choice->link, fl, FN_ENTER, FN_CANCEL,
                                  choice->leftNo, lastNo, firstNo, nullptr);
            if (enter != nullptr && last != nullptr)
                last->downNo = FN_ENTER;
            pn_field(vp, const_cast<char *>(cancelLabel), (s16)(r + 1), 8, 1, 12, FK_KEYCHOICE,
                     choice->link, fl, FN_CANCEL, choice->rightNo, FN_ENTER,
                     lastNo, firstNo, nullptr);
        } else if (bigGroup && !mfi && last != nullptr) {
            // There is a single group here, so Cancel takes the last item's column and width and
            // lines up as one more choice.
            pn_text(vp, r, 1, (s16)(w - 2), FK_SEPARATOR, "");
            pn_field(vp, const_cast<char *>(cancelLabel), (s16)(r + 1), last->col, 1,
                     last->width, FK_SCHOICE, choice->link, fl, FN_CANCEL, choice->rightNo,
                     choice->leftNo, lastNo, firstNo, nullptr);
            last->downNo = FN_CANCEL;
        } else {
            if (several || (modeFlags & MF_CHARMARKS))
                pn_text(vp, r, 1, (s16)(w - 2), FK_SEPARATOR, "");
            pn_field(vp, const_cast<char *>(cancelLabel), (s16)(r + 1), 1, 1, 12, FK_KEYCHOICE,
                     choice->link, fl, FN_CANCEL, choice->rightNo, choice->leftNo,
                     lastNo, firstNo, nullptr);
            if (last != nullptr)
                last->downNo = FN_CANCEL;
        }
        // Closes the ring: up from the first item reaches Cancel, whose down link leads back to
        // the first item.
        if (first != nullptr)
            first->upNo = FN_CANCEL;
    }
    FLD *result = openAtLast ? last : first;
    if (result == nullptr)
        result = FINDFLD(pull, FN_CANCEL); // only blank lines: the cancel item
    core_trace(2, RN_MKPULLDN, nullptr);
    return result;
}
