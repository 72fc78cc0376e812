// Unit-test support: see world.h.
#include "tests/support/world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "service/testing.h"
#include "sheet/sheet.h"

// Sets up what a unit test runs in: rz_world clears away the previous test's windows, library and
// labels, resets the shared globals and binds a test service to a script and a mode. After that,
// tests can make windows and read rows and cells of the screen back. When library members are
// needed, rz_library writes them to a file in a temporary folder, makes that the working directory
// and loads it. Since rz_world unloads the library, rz_library has to be called after it.
static std::string folder;
static pid_t folderOwner;

// The folders rz_library made go when the test program ends (not when a
// death test's child does: the parent still works in them).
static void remove_folder(void) {
    if (!folder.empty() && getpid() == folderOwner) {
        std::string cmd = "rm -rf '" + folder + "'";
        if (std::system(cmd.c_str()) != 0)
            std::fprintf(stderr, "rz_library: cannot remove %s\n", folder.c_str());
    }
}

void rz_unload(void) {
    core_libclose();
}

// Gives back what the previous test left, with the mode it was made in.
void rz_closeall(void) {
    if (svc.TOPWIN) {
        // Ends only because RMWINDOW takes the top window off the stack, so that the next one down
        // is found.
        while (WINDOW *top = svc.TOPWIN(254, 255))
            RMWINDOW(top);
    }
}

static void release_all(void) {
    rz_closeall();
    rz_unload();
    if (rowLabels)
        SYSFREE(rowLabels, 0, 0);
    if (colLabels)
        SYSFREE(colLabels, 0, 0);
    // Cleared so that the next call does not free the same labels twice.
    rowLabels = colLabels = nullptr;
}

void rz_world(u16 mode, const char *script) {
    // Has to precede the resets: windows are removed while modeFlags still holds their mode.
    release_all();

    modeFlags = 0;
    secondWord = 0;
    rowHeight = 14;
    helpLabel = " F1=Help";
    cancelLabel = " Esc=Cancel";
    moreLabel = "More:";
    enterLabel = " Enter";
    commandRan = 0;
    mainRow = 4, mainCol = 15, mainHeight = 16, mainWidth = 50;
    mainWindow = currentWindow = nullptr;
    inputEvent = INEVENT{};
    TOTALLOC = 0;

    currentField = targetField = nullptr;
    currentViewport = nullptr;
    redrawWindow = redrawFields = redrawField = 0;
    openAtLast = keyFromButton = entryPending = 0;
    keyAreaMode = 2;
    std::memset(barChoiceTable, 0, sizeof barChoiceTable);
    pointerField = hotChoice = nullptr;
    pointerViewport = pressedViewport = nullptr;
    mouseHit = 0;

    repaintingNow = ly_scrollheld = 0;
    std::strcpy(selEntryBuf, "  ");
    std::memset(ssWork, 0, sizeof ssWork);
    ssPos = 0;
    ssCells = nullptr;

    lineCounter = 0;
    std::strcpy(errEditName, "xxxxxxxx.xxx ");
    savedLine = 0;
    editorGuard = 0;
    panelErrCode = 0;
    popupButton = 0;

    if (SVCTESTBIND(&svc, script, mode) != 0) {
        std::fprintf(stderr, "rz_world: the service did not bind\n");
        std::abort();
    }
    // Zero while the service binds; the mode's own label and row height then replace the defaults
    // set above.
    modeFlags = mode;
    if (modeFlags & MF_MFI)
        cancelLabel = " F12=Cancel";
    if (modeFlags & MF_ROW8)
        rowHeight = 8;
}

// Low byte first, written in place: 300 (0x012C) becomes 2C 01.
static void put16(std::string &s, size_t at, unsigned v) {
    s[at] = (char)(v & 0xFF);
    s[at + 1] = (char)(v >> 8 & 0xFF);
}

void rz_library(const RZMEMBERS &members) {
    char tmpl[] = "/tmp/rz-test-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("rz_library");
        std::abort();
    }
    static bool registered;
    if (!registered) {
        std::atexit(remove_folder);
        registered = true;
    }
    // Runs before folder is overwritten, or the old folder's name would be lost and it would stay
    // on disk.
    remove_folder();
    folder = tmpl;
    folderOwner = getpid();
    if (chdir(tmpl) != 0) {
        std::perror("rz_library");
        std::abort();
    }
    const int count = LIBENTRIES, entry = 44;
    // A 16-bit count, LIBENTRIES entries of 44 bytes, then the contents end to end. No offsets are
    // stored, so contents must follow in entry order.
    std::string image(2 + entry * count, '\0');
    put16(image, 0, count);
    for (int i = 0; i < count; i++) {
        size_t e = 2 + (size_t)entry * i;
        // Name and extension are padded with blanks, in unused entries too: "AB.PAN" gives "AB",
        // six blanks, "PAN". Longer parts are cut to 8 and 3 characters.
        std::memset(&image[e + 8], ' ', 11);
        if (i >= (int)members.size())
            continue;
        const std::string &name = members[i].first;
        size_t dot = name.find('.');
        std::string base = name.substr(0, dot);
        std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
        std::memcpy(&image[e + 8], base.data(), base.size() < 8 ? base.size() : 8);
        std::memcpy(&image[e + 16], ext.data(), ext.size() < 3 ? ext.size() : 3);
        size_t size = members[i].second.size();
        // Four bytes, low byte first: size 300 gives 2C 01 00 00.
        for (int b = 0; b < 4; b++)
            image[e + 23 + b] = (char)(size >> (8 * b) & 0xFF);
    }
    for (const auto &m : members)
        image += m.second;
    FILE *f = std::fopen("RERIZUD.PAN", "wb");
    if (!f || std::fwrite(image.data(), 1, image.size(), f) != image.size()) {
        std::perror("rz_library");
        std::abort();
    }
    // Closing flushes the buffered bytes, which the load below needs to find in the file.
    std::fclose(f);
    rz_unload();
    if (core_libload() != 0) {
        std::fprintf(stderr, "rz_library: the library did not load\n");
        std::abort();
    }
}

const std::string &rz_folder(void) {
    return folder;
}

WINDOW *rz_window(s16 height, s16 width, s16 row, s16 col, const char *title,
                  u16 style) {
    WINDOW *w = svc.MKWINDOW(height, width, title, SIZEXIT, style);
    if (!w) {
        std::fprintf(stderr, "rz_window: no window\n");
        std::abort();
    }
    w->row = row;
    w->col = col;
    // The newest window takes all three roles, so with several windows the last call decides.
    activeWindow = currentWindow = topWindow = w;
    return w;
}

std::string rz_row(int row) {
    return SVCROWTEXT(row);
}

unsigned rz_char(int row, int col) {
    // A position without a cell reads as 0, the same as a cell that holds 0.
    const SVCCELL *c = SVCCELLAT(row, col);
    return c ? c->ch : 0;
}

unsigned rz_code(int row, int col) {
    const SVCCELL *c = SVCCELLAT(row, col);
    return c ? c->code : 0;
}
