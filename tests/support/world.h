// Unit-test support: a fresh program state over the headless window
// service, panel libraries written on the fly, windows made as the main
// window is made, and the screen model read back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "service/winrec.h"

// Releases every window, the library and the shared blocks, resets every
// program global to its start value and binds the headless service with
// this mode flags word and event script.
void rz_world(u16 mode, const char *script = "");

// Writes a panel library of these members (name such as "START.UIA", text)
// into a fresh temporary folder, makes it the current directory and loads
// its directory.
typedef std::vector<std::pair<std::string, std::string>> RZMEMBERS;
void rz_library(const RZMEMBERS &members);

// Closes the library and releases its directory, so core_libload can run again.
void rz_unload(void);

// Removes every window, top first, with everything hung on it.
void rz_closeall(void);

// Path of the temporary folder of the last rz_library call.
const std::string &rz_folder(void);

// A top-level window with SIZEXIT as layout callback, made the active,
// current and top window.
WINDOW *rz_window(s16 height, s16 width, s16 row, s16 col, const char *title,
                  u16 style = 0);

// The screen model: a row as a dump shows it, a cell's byte and code.
std::string rz_row(int row);
unsigned rz_char(int row, int col);
unsigned rz_code(int row, int col);
