// Test access to the window service: re-binding the headless backend from
// a script held in memory, and reading the screen model (its cell record is
// in service/model.h). Used only by the unit tests and the tools; the
// program never calls these.
#pragma once

#include <string>

#include "service/model.h"
#include "service/svctab.h"

// Drops every window and all state, then binds the headless backend with
// the given script text and mode flags word, and fills the table as
// SVCINT10 does. Returns 0 (or non-zero when the script cannot be used).
int SVCTESTBIND(SVCTAB *table, const char *script, u16 mode);

// The screen model.
const SVCCELL *SVCCELLAT(int row, int col);
// Row of the screen as a dump shows it: 80 cells as UTF-8.
std::string SVCROWTEXT(int row);
// The whole current screen as a dump writes it, header line included.
std::string SVCDUMPTEXT(void);
// BEEP calls since binding.
unsigned SVCBEEPCOUNT(void);

// Called by the headless backend before it hands out each event of its
// script, and when the script has run out: tests that look at every
// screen the program left (the terminal renderer's check). Null in the
// program.
extern void (*svcScriptHook)(void);
