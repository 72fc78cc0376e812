// Development scaffold: weak stand-ins for routines that are still being
// written, so that every part links and runs while the others grow. Each
// real definition overrides its stand-in. This file goes once every routine
// exists.
#include <cstdio>
#include <cstdlib>

#include "dialog/dialog.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/bios.h"
#include "service/dos.h"
#include "sheet/sheet.h"
#include "startup/startup.h"

// Gives the program's routines weak definitions, so that a link succeeds even where no other
// definition is present. Calling one of them ends the process through pending, which names the
// routine on stderr, whereas an ordinary definition of the same routine replaces the weak one at
// link time without any change here. TRACE is the exception: its weak body is empty, because
// routines such as SSCALC call it on entry and would otherwise stop before doing any work.
[[noreturn]] static void pending(const char *name) {
    // Writes straight to stderr rather than through DOSPRINT or FATALERR, since those have weak
    // definitions here too: a weak DOSPRINT calls pending, and the two would call each other
    // without end.
    std::fprintf(stderr, "rerizud: %s is not built yet\n", name);
    // Never returning is what lets the weak functions with a result type go without a return
    // statement. The message is already out, as stderr is not fully buffered.
    std::abort();
}

// Lets the linker prefer an ordinary definition instead of reporting a duplicate. That works for
// object files linked directly; a linker normally does not pull a member out of a static archive
// just to replace a weak definition. The parameter types must match the header's declaration,
// because C++ takes a different list for another overload. Both macros come after the includes, so
// that such short names cannot alter the headers.
#define W __attribute__((weak))
// Expands to the whole function body, braces included, which is why the lines below end without a
// semicolon. The # operator turns the argument into a string, so P(SSCALC) becomes a body that
// calls pending("SSCALC"); the name is typed separately from the declaration and has to be kept
// equal to it by hand.
#define P(name) { pending(#name); }

// service
W u16 SVCINT10(SVCTAB *, u16, u16 *, u16 *) P(SVCINT10)
W void BIOSSETPOS(s16, s16) P(BIOSSETPOS)
W void BIOSSHAPE(u16, u16) P(BIOSSHAPE)
W u16 BIOSSHIFT(void) P(BIOSSHIFT)
W FILE *DOSOPEN(const char *, const char *) P(DOSOPEN)
W char *DOSPATH(const char *, char *, unsigned) P(DOSPATH)
W void DOSPRINT(const char *, ...) P(DOSPRINT)
W int DOSSYSTEM(const char *) P(DOSSYSTEM)
W int DOSGETCH(void) P(DOSGETCH)
W void DOSEXIT(int) P(DOSEXIT)
W void DOSABORT(void) P(DOSABORT)

// start-up
W s16 STARTUP(void) P(STARTUP)
W void PROGMGR(void) P(PROGMGR)
W s16 SVCBIND(void) P(SVCBIND)
W void SETCURS(s16, s16) P(SETCURS)
W void HIDECURS(void) P(HIDECURS)
W s16 LIBLOAD(void) P(LIBLOAD)
W int LIBFIND(const char *) P(LIBFIND)
W void *SYSALLOC(u16) P(SYSALLOC)
W void *SYSFREE(void *, s16, s16) P(SYSFREE)
W void FATALERR(u16, u16, u16, u16, const char *) P(FATALERR)
W void TRACE(s16, s16, const char *) {}

// panel
W u16 RDPANEL(const char *, char *) P(RDPANEL)
W char *GETTOKEN(char *, char *, char, int) P(GETTOKEN)
W char *GETNUM(char *, char *, s16 *) P(GETNUM)
W char *GETTEXT(char *, char *, char, int) P(GETTEXT)
W char *GETOPTS(char *, FLD *) P(GETOPTS)
W s16 MKPANEL(const char *) P(MKPANEL)
W char *MKAAB(char *) P(MKAAB)
W char *MKCOMMON(char *, s16) P(MKCOMMON)
W char *MKPROC(char *) P(MKPROC)
W DMP *MKRULE(u8, u8, s16, const char *) P(MKRULE)
W char *MKMENU(char *, s16) P(MKMENU)
W char *MKTXTARR(char *) P(MKTXTARR)
W char *MKEDIT(char *, s16) P(MKEDIT)
W char *MKFILEED(char *, s16) P(MKFILEED)
W char *MKSPDSHT(char *, s16) P(MKSPDSHT)
W s16 WRFILE(s16, const char *) P(WRFILE)
W u16 KEYLOOK(const char *, int *) P(KEYLOOK)
W const char *KEYNAMEOF(u16) P(KEYNAMEOF)
W s16 MKPANERR(s16) P(MKPANERR)
W DMF *MKDMFLOW(const char *) P(MKDMFLOW)
W FLD *MKDMFLD(s16, const char *) P(MKDMFLD)
W FLD *FINDDMFD(s16) P(FINDDMFD)
W FLD *MKFIELD(char *, s16, s16, s16, s16, s16, s16 *, u16, s16, s16, s16, s16,
               s16, char *) P(MKFIELD)
W FLD *MKTEXTFD(s16, s16, s16, s16, char *) P(MKTEXTFD)
W FLD *MKLOCFLD(s16, s16, s16, s16, ARR *) P(MKLOCFLD)
W FLD *MKVSBAR(s16, s16, s16, s16, ARR *) P(MKVSBAR)
W FLD *MKHSBAR(s16, s16, s16, s16, ARR *) P(MKHSBAR)
W VPB *MKVIEWPT(s16, s16, s16, s16, u16, s16, s16) P(MKVIEWPT)
W ARR *MKARRAY(char *, s16, s16, s16, s16, s16, s16, s16, s16, s16 *, u16, s16,
               char *, s16, s16, s16, s16, s16) P(MKARRAY)

// dialog
W u16 DIALMGR(const u16 *) P(DIALMGR)
W void GETINPUT(void) P(GETINPUT)
W void RESPTIME(void) P(RESPTIME)
W u16 DMKEYS(u16) P(DMKEYS)
W u16 DMMOUSE(void) P(DMMOUSE)
W void MSCRBAR(void) P(MSCRBAR)
W void CLAMPPTR(s16, s16, s16, s16) P(CLAMPPTR)
W VPB *QVIEWPRT(WINDOW *, s16, s16) P(QVIEWPRT)
W FLD *QFIELD(s16, s16) P(QFIELD)
W s16 QFLDTYPE(FLD *) P(QFLDTYPE)
W s16 QFLDSTOP(FLD *) P(QFLDSTOP)
W s16 QFLDINP(FLD *) P(QFLDINP)
W s16 QFLDNUM(FLD *) P(QFLDNUM)
W s16 QKEYLIST(u16, const u16 *) P(QKEYLIST)
W void ABSCOORD(WINDOW *, s16 *, s16 *) P(ABSCOORD)
W FLD *GOTOFLD(char, FLD *) P(GOTOFLD)
W FLD *GETNXTF(char, FLD *) P(GETNXTF)
W FLD *FINDFLD(WINDOW *, s16) P(FINDFLD)
W s16 FLDSEL(FLD *) P(FLDSEL)
W s16 FLDDESEL(FLD *) P(FLDDESEL)
W s16 QFLDSEL(FLD *) P(QFLDSEL)

// layout
W void SIZEXIT(void) P(SIZEXIT)
W s16 SETLINK(WINDOW *, s16, s16, s16) P(SETLINK)
W s16 DRWFIELD(WINDOW *, FLD *) P(DRWFIELD)
W void DRAWFLDS(void) P(DRAWFLDS)
W s16 DRAWT1FS(s16) P(DRAWT1FS)
W s16 WINRDRAW(void) P(WINRDRAW)
W s16 SIZEAAB(WINDOW *, DMF *, s16) P(SIZEAAB)
W s16 SIZECAB(WINDOW *, DMF *) P(SIZECAB)
W FLD *MKPULLDN(FLD *) P(MKPULLDN)
W s16 DOSCROLL(char, FLD *) P(DOSCROLL)
W void VPSWITCH(void) P(VPSWITCH)
W void VPNEXT(void) P(VPNEXT)
W s16 SETANYFD(WINDOW *) P(SETANYFD)
W s16 RMFIELDS(VPB *) P(RMFIELDS)
W s16 RMARRAYS(VPB *, DMF *) P(RMARRAYS)
W u16 CHARSRCH(u16, FLD *) P(CHARSRCH)

// sheet
W s16 SIZESSHT(WINDOW *, VPB *, s16, s16) P(SIZESSHT)
W void SSCALC(FLD *) P(SSCALC)
W s32 SSPARSE(void) P(SSPARSE)

// process
W void PROCESS(void) P(PROCESS)
W void POPUPMSG(s16, const char *) P(POPUPMSG)
W void SIZEPOP(void) P(SIZEPOP)
W u16 MKHELP(FLD *) P(MKHELP)
W WINDOW *RMWINDOW(WINDOW *) P(RMWINDOW)
W s16 RMDMFLOW(s16) P(RMDMFLOW)
W u16 MFIKEYS(u16) P(MFIKEYS)
