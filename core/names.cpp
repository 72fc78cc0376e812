// The routine-name and error-text tables: what the numbers of the fatal
// report and of the trace stand for.
#include "core/names.h"

// Entries are found by position, so their order is part of the data: SYSALLOC sits at index 1 and
// SYSFREE at index 30, and inserting or dropping a name shifts each one after it. Unnamed slots
// hold an empty string, not null, so they keep the numbering and can still be printed as text.
// With the bound fixed at 92, a shorter list would compile and leave null pointers at the end.
const char *const ROUTNAME[92] = {
    "QVIEWPRT", "SYSALLOC", "",         "MKPANEL",  "MKAAB",    "MKPROC",
    "MKMENU",   "MKFIELD",  "DMCLOSE",  "POPUPMSG", "MKDMFLD",  "RMDMFLOW",
    "RMFIELDS", "MKVSBAR",  "MKVIEWPT", "MKARRAY",  "RMWINDOW", "DMOPEN",
    "SIZEXIT",  "FLDSEL",   "DMKEYS",   "",         "CHARSRCH", "",
    "DIALMGR",  "GETNXTF",  "MKCOMMON", "MKTXTARR", "FINDDMFD", "PROCESS",
    "SYSFREE",  "MKLOCFLD", "",         "VPSWITCH", "DOSCROLL", "DRWFIELD",
    "MKTEXTFD", "MKDMFLOW", "",         "MKHELP",   "MKPULLDN", "FINDFLD",
    "FLDDESEL", "GOTOFLD",  "",         "DMMOUSE",  "DRAWT1FS", "DRAWFLDS",
    "TASKSIZX", "GETINPUT", "WINRDRAW", "",         "",         "",
    "",         "",         "",         "TASKMGR",  "",         "",
    "",         "SIZECAB",  "SIZEAAB",  "GETOPTS",  "MKEDIT",   "",
    "",         "DIAGCHK",  "MFIKEYS",  "RESPTIME", "",         "GETTOKEN",
    "",         "MKFILEED", "MKSPDSHT", "SIZESSHT", "PROGMGR",  "MKPANERR",
    "GETNUM",   "MKHSBAR",  "SETANYFD", "SSCALC",   "SSPARSE",  "COLORPRO",
    "",         "",         "",         "QFLDSEL",  "QFLDTYPE", "QFIELD",
    "ABSCOORD", "MKCMD",
};

// Indexed from 0 without gaps, so "Free Error" is entry 17. One text can cover several causes:
// SYSFREE raises ER_FREE for a wrong header, an overwritten guard byte and a block still pointed
// into, and only the other arguments tell them apart.
const char *const ERRTEXT[20] = {
    "Out of Memory",
    "NULL pointer",
    "Invalid parms",
    "Error opening file",
    "Error reading file",
    "Error closing file",
    "Invalid Panel Definition Tag",
    "Missing prompt",
    "Missing Bracket '['",
    "No current field",
    "Missing Field data",
    "Missing Bracket ']'",
    "Invalid field number",
    "Can't load panel file",
    "Invalid Action tag",
    "Message text too long",
    "Corrupted Control Block",
    "Free Error",
    "Incorrect :IFKEY key name",
    "Incorrect use of :AND tag",
};
