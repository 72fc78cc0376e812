// The terminal renderer held against a terminal emulator (libvterm): the
// bytes the renderer sends are fed into an emulated terminal, whose screen
// must then equal the model cell for cell (characters, colours and
// attributes as the renderer maps them), with the cursor on its cell.
#pragma once

#include <cstddef>
#include <string>

struct VTCHECK;

// An emulated terminal of rows x cols.
VTCHECK *vt_open(int rows, int cols);
void vt_close(VTCHECK *vt);
void vt_feed(VTCHECK *vt, const char *bytes, size_t n);
// Reads what is waiting on fd (non-blocking) into the emulator.
void vt_feed_fd(VTCHECK *vt, int fd);
// The first difference between the emulator's screen and the model as
// the terminal backend shows it, or an empty string.
std::string vt_mismatch(VTCHECK *vt);
