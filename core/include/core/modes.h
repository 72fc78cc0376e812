// The mode flags word the service hands over at binding, and what start-up
// derives from it: the row height and the labels of the presentation.
#pragma once

#include "service/flags.h"
#include "service/types.h"

// The service names the bits (service/flags.h); these are the program's
// names for them, by what each changes here.
enum : u16 {
    MF_ROW8 = MODE_ROW8,           // rows of 8 pixels
    MF_MFI = MODE_MFI,             // the MFI presentation
    MF_LOWCURSOR = MODE_LOWCURSOR, // the underline cursor at 12..13; no pixel lines
    // Marks drawn as characters ("[ ]" round entries, ">" before a selected
    // choice, a "More:" line for a scroll bar); no pixel lines.
    MF_CHARMARKS = MODE_CHARMARKS,
    MF_FULLHELP = MODE_FULLHELP,   // help windows cover the screen
    MF_INHIBIT = MODE_INHIBIT,     // input inhibited for the next event wait
    MF_CUA = MODE_CUA,             // full-screen main window, no frame operations
    MF_GUARD = MODE_GUARD,         // guarded memory blocks
    MF_ERREDIT = MODE_ERREDIT,     // panel errors open the error editor
    MF_BIGTEXT = MODE_BIGTEXT,     // larger constant-text areas
    MF_WAITING = MODE_WAITING,     // set while the program waits for an event
};

extern u16 modeFlags;      // from the service at binding
extern u16 secondWord;     // second value from binding; never read
extern s16 rowHeight;      // 14, or 8 with MF_ROW8
extern const char *helpLabel;
extern const char *cancelLabel;
extern const char *moreLabel;
extern const char *enterLabel;
