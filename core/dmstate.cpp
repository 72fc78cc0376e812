// The dialog state shared by the dialog manager, key and mouse handling,
// navigation, layout and drawing, and DMFORGET, which clears its field
// pointers after a new layout.
#include "core/dmstate.h"

FLD *currentField;
FLD *targetField;
VPB *currentViewport;
u16 redrawWindow;
u16 redrawFields;
u16 redrawField;
u16 openAtLast;
u16 keyFromButton;
u16 entryPending;
s16 keyAreaMode = 2;
BARCHOICE barChoiceTable[10];

FLD *pointerField;
VPB *pointerViewport;
VPB *pressedViewport;
u16 mouseHit;
FLD *hotChoice;

void DMFORGET(void) {
    currentField = nullptr;
    targetField = nullptr;
    currentViewport = nullptr;
    hotChoice = nullptr;
    pointerField = nullptr;
}
