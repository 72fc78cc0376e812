// The parts of one dialog cycle, shared by the files that make up DIALMGR,
// and the few helpers the dialog's routines share.
#pragma once

#include "core/event.h"
#include "core/queries.h"
#include "core/windows.h"

// What one cycle notes for its later steps.
struct DMCYCLE {
    const u16 *exitKeys;
    // The cycle's key: the event's, as GETINPUT gives it, then as the mouse,
    // the key preparation and the later steps turn it. DIALMGR returns it,
    // and only then is it written to the event record's keyCode.
    u16 key;
    s16 type;        // the current field's type when the key was prepared
    s16 defaultNo;   // number of the panel's default choice, 0 = none
    s16 lastBarNo;   // the action-bar choice the default choice belongs to
    u8 accel;        // the key came from an accelerator
    // The last key looked up in exitKeys and the answer: a cycle asks
    // about its key several times, and the list is long.
    mutable u16 askedKey;
    mutable bool askedExit;
};

// Key preparation and dispatch: function-key choices, F7/F8, the default
// choice, Enter in pull-downs, F13, and DMKEYS.
void dm_prep(DMCYCLE *cycle);
void dm_disp(DMCYCLE *cycle);
// An exit key: pull-down number entry, accelerators.
void dm_exit(DMCYCLE *cycle);
// Pull-downs opened and closed by the target, and the cursor moved to it.
void dm_target(DMCYCLE *cycle);
// Toggling choices, the selection entry field, confirming the current field.
void dm_choice(DMCYCLE *cycle);
// A pull-down closed by an exit key.
void dm_close(DMCYCLE *cycle);

// Removes the active pull-down. Pointers of the dialog state into it are
// cleared, since its fields go with it.
void dm_unpull(void);
// Deselects the single choices of the active pull-down (closed without a
// choice: cancelled, or left for another window).
void dm_unchoose(void);

// FLDSEL, but the choice that loses the selection is not drawn when its
// field number is drawnAfter (not 0): the caller draws that field next.
s16 dm_select(FLD *field, s16 drawnAfter);

// Brings the arrays that share a scroll group with `moved` to its left
// column and top row (table headings follow the body).
void dm_groups(ARR *moved);

// One notch of the pointer's wheel.
void dm_wheel(void);

// Whether a key matches a field's mnemonic.
bool dm_mnem(u16 key, FLD *field);

inline bool dm_isexit(const DMCYCLE *cycle, u16 key) {
    if (key != cycle->askedKey) {
        cycle->askedKey = key;
        cycle->askedExit = QKEYLIST(key, cycle->exitKeys) != 0;
    }
    return cycle->askedExit;
}

// Queries of the dialog work on the active window.
inline void dm_curwin(void) { currentWindow = activeWindow; }
