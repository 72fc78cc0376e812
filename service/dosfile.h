// The file side of the DOS layer, inside the service: opening only what is
// a file, and the steps of a save that keeps a file what it is.
#pragma once

#include <cstdio>

// fopen of a path already resolved, for regular files only: anything else
// (FIFO, device, folder) fails with errno EINVAL or EISDIR, and the open
// never waits on it. mode as fopen takes it ("r", "wb", "a+", "wx"); the
// file is always closed on exec.
FILE *svc_open_regular(const char *path, const char *mode);
