// Start-up and core services: the process-wide globals, the service table,
// the input event record, the panel library directory, memory blocks, the
// fatal error report and the trace hook.
#pragma once

#include <cstdio>

#include "service/svctab.h"
#include "service/winrec.h"

// ---- mode flags word --------------------------------------------------
enum : u16 {
    MF_ROW8 = 0x0001,      // rows of 8 pixels
    MF_MFI = 0x0002,       // the MFI presentation
    MF_4 = 0x0004,
    MF_8 = 0x0008,
    MF_FULLHELP = 0x0010,  // help windows cover the screen
    MF_INHIBIT = 0x0100,   // input inhibited for the next event wait
    MF_CUA = 0x0200,       // full-screen main window, no frame operations
    MF_GUARD = 0x0400,     // guarded memory blocks
    MF_ERREDIT = 0x0800,   // panel errors open the error editor
    MF_BIGTEXT = 0x1000,   // larger constant-text areas
    MF_WAITING = 0x8000,   // set while the program waits for an event
};

// ---- globals of start-up and the main loop ------------------------------
extern u16 modeFlags;      // from the service at binding
extern u16 secondWord;     // second value from binding; never read
extern s16 rowHeight;      // 14, or 8 with MF_ROW8
extern const char *helpLabel;
extern const char *cancelLabel;
extern const char *moreLabel;
extern const char *enterLabel;
extern u8 commandRan;      // a :SYSTEM command ran; PROCESS re-selects main
extern s16 mainRow, mainCol, mainHeight, mainWidth; // main-window geometry

// ---- windows ------------------------------------------------------------
extern WINDOW *mainWindow;
extern WINDOW *currentWindow;

// The service table, filled by SVCBIND.
extern SVCTAB svc;

// The input event record; activeWindow and topWindow are its members.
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

// ---- start-up -----------------------------------------------------------
// Binding, settings, library directory, opening screen. 0 to go on, else
// the exit code (1, 11 or 12).
s16 STARTUP(void);
// Creates the main window with START on the first call; re-selects it later.
void PROGMGR(void);
// The main window in its form for the mode flags, not yet made current
// (startup/progmgr.cpp); null when the service has no room for it.
WINDOW *MKMAINWIN(void);
// Fills svc through the binding interrupt. 0 when present, else -1.
s16 SVCBIND(void);
// BIOS cursor: position and shape (insert state decides the shape).
void SETCURS(s16 row, s16 col);
void HIDECURS(void);

// ---- panel library directory ----------------------------------------------
enum { LIBENTRIES = 283 };
extern FILE *libFile;              // null when opening failed
extern s16 libCount;               // the count word as read
extern u32 libOffset[LIBENTRIES];  // file offset of each member
extern u16 libLength[LIBENTRIES];  // low 16 bits of each member's size
extern char *libName[LIBENTRIES];  // "NAME.EXT", SYSALLOC blocks
// Opens RERIZUD.PAN and loads its directory: 0, or 12 on failure.
s16 LIBLOAD(void);
// The same for a library file of another name (the library tool).
s16 LIBOPEN(const char *path);
// Index of the first member named exactly name, or -1.
int LIBFIND(const char *name);

// ---- memory ---------------------------------------------------------------
extern s32 TOTALLOC;               // bytes held in guarded blocks
// A zero-filled block of size bytes; never null.
void *SYSALLOC(u16 size);
// Releases a block; routine and code only appear in reports. Returns null.
void *SYSFREE(void *block, s16 routine, s16 code);

// ---- fatal errors and the trace hook --------------------------------------
// Writes the numbered report, waits for a key and ends with exit code 3.
[[noreturn]] void FATALERR(u16 routine, u16 error, u16 value1, u16 value2,
                           const char *text);
// Called at routine entry (kind 1), exit (2) and decision points; does
// nothing.
void TRACE(s16 kind, s16 value, const char *text);

extern const char *const ROUTNAME[92];
extern const char *const ERRTEXT[20];

// Routine numbers, by which reports and traces name routines.
enum : u16 {
    RN_QVIEWPRT = 0, RN_SYSALLOC = 1, RN_MKPANEL = 3, RN_MKAAB = 4,
    RN_MKPROC = 5, RN_MKMENU = 6, RN_MKFIELD = 7, RN_POPUPMSG = 9,
    RN_MKDMFLD = 10, RN_RMDMFLOW = 11, RN_RMFIELDS = 12, RN_MKVSBAR = 13,
    RN_MKVIEWPT = 14, RN_MKARRAY = 15, RN_RMWINDOW = 16, RN_DMOPEN = 17,
    RN_SIZEXIT = 18, RN_FLDSEL = 19, RN_DMKEYS = 20, RN_CHARSRCH = 22,
    RN_DIALMGR = 24, RN_GETNXTF = 25, RN_MKCOMMON = 26, RN_MKTXTARR = 27,
    RN_FINDDMFD = 28, RN_PROCESS = 29, RN_SYSFREE = 30, RN_MKLOCFLD = 31,
    RN_SCROLL = 32, RN_VPSWITCH = 33, RN_DOSCROLL = 34, RN_DRWFIELD = 35,
    RN_MKTEXTFD = 36, RN_MKDMFLOW = 37, RN_MKHELP = 39, RN_MKPULLDN = 40,
    RN_FINDFLD = 41, RN_FLDDESEL = 42, RN_GOTOFLD = 43, RN_DMMOUSE = 45,
    RN_DRAWT1FS = 46, RN_DRAWFLDS = 47, RN_TASKSIZX = 48, RN_GETINPUT = 49,
    RN_WINRDRAW = 50, RN_TASKMGR = 57, RN_SIZECAB = 61, RN_SIZEAAB = 62,
    RN_GETOPTS = 63, RN_MKEDIT = 64, RN_DIAGCHK = 67, RN_MFIKEYS = 68,
    RN_RESPTIME = 69, RN_GETTOKEN = 71, RN_MKFILEED = 73, RN_MKSPDSHT = 74,
    RN_SIZESSHT = 75, RN_PROGMGR = 76, RN_MKPANERR = 77, RN_GETNUM = 78,
    RN_WRFILE = 78, RN_MKHSBAR = 79, RN_SETANYFD = 80, RN_SSCALC = 81,
    RN_SSPARSE = 82, RN_COLORPRO = 83, RN_QFLDSEL = 87, RN_QFLDTYPE = 88,
    RN_QFIELD = 89, RN_ABSCOORD = 90, RN_MKCMD = 91,
};

// Error numbers of the report.
enum : u16 {
    ER_NOMEM = 0, ER_NULL = 1, ER_PARMS = 2, ER_OPEN = 3, ER_READ = 4,
    ER_CLOSE = 5, ER_BADTAG = 6, ER_NOPROMPT = 7, ER_NOLBRACK = 8,
    ER_NOFLD = 9, ER_NODATA = 10, ER_NORBRACK = 11, ER_FLDNUM = 12,
    ER_NOPANEL = 13, ER_ACTION = 14, ER_LONGMSG = 15, ER_CORRUPT = 16,
    ER_FREE = 17, ER_KEYNAME = 18, ER_AND = 19,
};
