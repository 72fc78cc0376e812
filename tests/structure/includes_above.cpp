// Built in the panel library's include context by the structure test,
// which expects it not to build: the panel floor cannot see the dialog,
// a floor above it.
#include "dialog/dialog.h"
