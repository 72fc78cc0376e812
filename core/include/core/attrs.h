// Attribute codes: what the drawing hands the service with every cell, and
// the service maps to colours. A display field's base code is its kind
// (core/kinds.h), so the low five bits still tell the kind; two bits mark
// the cursor and the selection. Some parts draw in fixed codes of their own.
#pragma once

#include "core/kinds.h"
#include "service/types.h"

// The field holds the cursor in the active window; it is selected.
constexpr u16 AT_CURSOR = 0x20;
constexpr u16 AT_SELECTED = 0x40;

// Fixed codes.
constexpr u16 AT_INSIDE = 0;     // the window's inside, as its frame leaves it
constexpr u16 AT_ENTRY = 1;      // entry texts, editable lines; MFI choice marks
constexpr u16 AT_MFILINE = 2;    // an editable line in the MFI presentation
constexpr u16 AT_MARK = 3;       // entry marks and boxes, choice boxes and checks
constexpr u16 AT_CELL = 4;       // spreadsheet values
constexpr u16 AT_BARMNEM = 6;    // the mnemonic of an action-bar choice
constexpr u16 AT_BAR = 8;        // action-bar choices; the blanks of the key line
constexpr u16 AT_LABEL = 12;     // "More:" and its indicators, position lines
constexpr u16 AT_ARROWOFF = 13;  // a scroll arrow that cannot scroll
constexpr u16 AT_SLIDER = 14;    // the vertical slider's pixel lines
constexpr u16 AT_SEPARATOR = 20;
constexpr u16 AT_LEADER = 26;    // the dots after a prompt
constexpr u16 AT_SHAFT = 45;     // scroll-bar shafts and the horizontal slider
constexpr u16 AT_ARROW = 46;     // a scroll arrow that can scroll
// An inactive choice (:INACSCHOICE, :INACMCHOICE): drawn unavailable, a
// dim look; the cursor and selection bits are added to it as to a kind.
// No kind has this value, so the low five bits tell it apart.
constexpr u16 AT_INACTIVE = 24;

// Codes the drawing tells apart: a kind with its marks.
constexpr u16 AT_SCHOICE_CUR = FK_SCHOICE + AT_CURSOR;
constexpr u16 AT_SCHOICE_SEL = FK_SCHOICE + AT_SELECTED;
constexpr u16 AT_SCHOICE_CURSEL = FK_SCHOICE + AT_CURSOR + AT_SELECTED;
constexpr u16 AT_MCHOICE_SEL = FK_MCHOICE + AT_SELECTED;
// An action-bar choice whose pull-down is open.
constexpr u16 AT_BAR_OPEN = FK_BARCHOICE + AT_SELECTED;

// A multiple choice under the cursor, selected or not: with pixels the
// cursor is drawn as a rectangle round it instead.
inline bool core_ismulticursor(u16 code) {
    u16 base = (u16)(code & ~AT_SELECTED);
    return base == FK_MCHOICE + AT_CURSOR || base == FK_TOGGLE + AT_CURSOR ||
           base == FK_MCHOICERUN + AT_CURSOR;
}
