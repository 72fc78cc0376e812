// What the platform reads before the program starts, since the program
// itself reads no arguments: the command line, which sets the settings of
// the binding and may name the panel library, and the file the program
// opens as its panel library RERIZUD.PAN.
#pragma once

// Reads rerizud's command line and returns when the program is to start.
// Ends the process after --help or --version (status 0, or 2 when that
// output cannot be written) and after a usage error (status 2: one line
// naming it, then the usage, on the error output).
void svc_cmdline(int argc, char **argv);

// The panel library the program opens as RERIZUD.PAN: the one named on the
// command line, else the setting RERIZUD_LIBRARY, else RERIZUD.PAN in the
// current folder (found regardless of case when opened), else the library
// installed with the program; RERIZUD.PAN when there is none, so that the
// opening fails as it would on DOS. Never null.
const char *svc_library(void);
