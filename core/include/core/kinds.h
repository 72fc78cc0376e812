// Field kinds: the codes of FLD.type, and the groups of them that the
// parser, the layout, the drawing and the dialog test together.
//
// The same code is also the byte before the text of an array cell (the
// cell's kind), and a field's base attribute code (core/attrs.h).
#pragma once

#include "service/types.h"

enum : s16 {
    // Fields of a panel text.
    FK_CELL = 0,         // array cell; the list field of a scrolling list
    FK_LINE = 1,         // full-width editable line; the MFI selection entry
    FK_FORMSENTRY = 2,   // forms entry field
    FK_ENTRY = 3,        // entry field; also the selection entry fields
    FK_SCHOICE = 4,      // single choice
    FK_BCHOICE = 5,      // push-button choice; a list cell not marked
    FK_MARKED = 6,       // a list cell selected as a multiple choice
    FK_MCHOICE = 7,      // multiple choice, not in a run of its group
    FK_BARCHOICE = 8,    // action-bar choice
    FK_KEYCHOICE = 9,    // function-key choice; push buttons of pop-ups
    FK_TOGGLE = 10,      // one-of-a-group choice that Space toggles; the
                         //   panel language makes none
    FK_MCHOICERUN = 11,  // multiple choice in a run of its group: one of
                         //   the run is selected
    FK_PANELID = 12,     // panel identifier; the word "More:"
    FK_TITLE = 19,       // panel title
    FK_SEPARATOR = 20,   // separator line (no text)
    FK_INSTRUCT = 21,    // instruction line
    FK_TEXT = 23,        // plain text; read-only line of a text area
    FK_HEADING = 25,     // heading
    FK_PROMPT = 26,      // prompt
    FK_INFOLINE = 27,    // lines of an information, warning and action
    FK_WARNLINE = 28,    //   message in the MFI presentation
    FK_ACTLINE = 29,

    // Parts the layout binds to an array. A cell's kind byte never stands
    // in for them, and a press on one wins over the fields beneath.
    FK_PARTS = 32,
    FK_MOREUP = 32,      // the "More:" indicators
    FK_MOREDOWN = 33,
    FK_MORERIGHT = 34,
    FK_MORELEFT = 35,
    FK_MOREWIDE = 36,    // last kind whose hit spans three columns
    FK_MOREPGRIGHT = 38, // a press scrolls a page sideways
    FK_MOREPGLEFT = 39,
    FK_MORELAST = 39,
    FK_ROWPOS = 42,      // position lines ("Row 1 to 5 of 20")
    FK_COLPOS = 43,
    FK_UPARROW = 46,     // the parts of a scroll bar
    FK_VSHAFT = 47,
    FK_DOWNARROW = 48,
    FK_LEFTARROW = 49,
    FK_HSHAFT = 50,
    FK_RIGHTARROW = 51,
    FK_PAGEUP = 53,
    FK_PAGEDOWN = 54,
    FK_BARLAST = 56,

    // Pull-down definitions, kept undrawn in the action-bar viewport.
    FK_PULLSCHOICE = 57, // single choice or push button of a pull-down
    FK_PULLMCHOICE = 58, // multiple choice or blank line of a pull-down
    FK_PULLSEP = 61,     // separator between the groups of a pull-down
    FK_PULLLAST = 63,    // codes up to here are never hit

    FK_LEADER = 65,      // the dots between a prompt and its field
    FK_SHEETCELL = 68,   // spreadsheet cell: the grid's kind byte, and the
                         //   contents field
    FK_LONGKEY = 74,     // function-key choice of the long form only

    FK_HIDDEN = 0x80,    // bit: a hidden cell, drawn blank in kind - 0x80
};

// Typed text goes into these; the text cursor is shown on them.
inline bool core_isinput(int k) { return k >= FK_CELL && k <= FK_ENTRY; }

// The kinds besides the input fields that the cursor may rest on.
inline bool core_ischoicestop(int k) {
    return k == FK_SCHOICE || k == FK_MCHOICE || k == FK_BARCHOICE ||
           k == FK_KEYCHOICE || k == FK_TOGGLE || k == FK_MCHOICERUN ||
           k == FK_SHEETCELL;
}

inline bool core_isentry(int k) { return k == FK_FORMSENTRY || k == FK_ENTRY; }

// Choices of a panel body, drawn with their marks.
inline bool core_ischoice(int k) {
    return k == FK_SCHOICE || k == FK_MCHOICE || k == FK_TOGGLE ||
           k == FK_MCHOICERUN;
}

// The choices whose marks toggle and whose cursor shows as a rectangle.
inline bool core_ismulti(int k) {
    return k == FK_MCHOICE || k == FK_TOGGLE || k == FK_MCHOICERUN;
}

// Choices that carry the place of a choice number in front of their text.
inline bool core_isprefixed(int k) { return k == FK_SCHOICE || k == FK_MCHOICE; }

// Members of a numbered group that the cursor walks down, one per line.
inline bool core_isgroupmember(int k) {
    return k == FK_SCHOICE || k == FK_MCHOICE || k == FK_MCHOICERUN;
}

// The push buttons of the action bar and of the function-key area.
inline bool core_isbarorkey(int k) { return k == FK_BARCHOICE || k == FK_KEYCHOICE; }

inline bool core_ispulldef(int k) {
    return k == FK_PULLSCHOICE || k == FK_PULLMCHOICE || k == FK_PULLSEP;
}

inline bool core_ismore(int k) { return k >= FK_MOREUP && k <= FK_MORELAST; }
inline bool core_isposline(int k) { return k == FK_ROWPOS || k == FK_COLPOS; }
inline bool core_isbarpart(int k) { return k >= FK_UPARROW && k <= FK_BARLAST; }

// Indicators, position lines and scroll-bar parts: a press on one scrolls.
inline bool core_isscrollpart(int k) { return k >= FK_PARTS && k <= FK_BARLAST; }
