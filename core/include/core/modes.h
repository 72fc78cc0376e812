// The mode flags word the service hands over at binding, and what start-up
// derives from it: the row height and the labels of the presentation.
#pragma once

#include "service/types.h"

enum : u16 {
    MF_ROW8 = 0x0001,      // rows of 8 pixels
    MF_MFI = 0x0002,       // the MFI presentation
    MF_LOWCURSOR = 0x0004, // the underline cursor at 12..13; no pixel lines
    // Marks drawn as characters ("[ ]" round entries, ">" before a selected
    // choice, a "More:" line for a scroll bar); no pixel lines.
    MF_CHARMARKS = 0x0008,
    MF_FULLHELP = 0x0010,  // help windows cover the screen
    MF_INHIBIT = 0x0100,   // input inhibited for the next event wait
    MF_CUA = 0x0200,       // full-screen main window, no frame operations
    MF_GUARD = 0x0400,     // guarded memory blocks
    MF_ERREDIT = 0x0800,   // panel errors open the error editor
    MF_BIGTEXT = 0x1000,   // larger constant-text areas
    MF_WAITING = 0x8000,   // set while the program waits for an event
};

extern u16 modeFlags;      // from the service at binding
extern u16 secondWord;     // second value from binding; never read
extern s16 rowHeight;      // 14, or 8 with MF_ROW8
extern const char *helpLabel;
extern const char *cancelLabel;
extern const char *moreLabel;
extern const char *enterLabel;
