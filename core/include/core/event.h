// The input event record the service fills on each wait, and names for its
// members; activeWindow and topWindow are members too, so the service keeps
// them current. A dialog cycle carries its key in its own record; the
// program writes keyCode only where DIALMGR returns, with the key the
// dialog ended on (tests/structure/check-keycode holds it so).
#pragma once

#include "service/types.h"
#include "service/winrec.h"

extern INEVENT inputEvent;
inline u16 &eventFlags = inputEvent.eventFlags;
inline u16 &keyCode = inputEvent.keyCode;
inline s16 &pointerRow = inputEvent.pointerRow;
inline s16 &pointerCol = inputEvent.pointerCol;
inline u16 &buttonState = inputEvent.buttonState;
inline s16 &pointerY = inputEvent.pointerY;
inline s16 &pointerX = inputEvent.pointerX;
inline WINDOW *&activeWindow = inputEvent.activeWindow;
inline WINDOW *&pointerWindow = inputEvent.pointerWindow;
inline s16 &topWinRow = inputEvent.topWinRow;
inline s16 &topWinCol = inputEvent.topWinCol;
inline WINDOW *&topWindow = inputEvent.topWindow;
