// Built in the process library's include context by the structure test,
// which expects it not to build: the process may call the dialog, below
// it, but not through the dialog's private headers.
#include "dialog/dmcycle.h"
