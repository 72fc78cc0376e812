// The stand-in for what the program asks of DOS: files named without
// regard to case, console output the user can read while the terminal
// backend holds the screen, the command interpreter, a key read without
// echo, and termination that gives the terminal back first.
#pragma once

#include <cstdio>

#include "service/types.h"

// Opens a file as fopen does. A name that does not exist exactly is looked
// up in its folder regardless of case; a file opened for writing replaces
// the one found that way, or is created with the name as given.
FILE *DOSOPEN(const char *name, const char *mode);

// Resolves a name as DOSOPEN would: writes the path of the existing file
// that matches regardless of case, or the name itself, into out (size
// bytes). Returns out, or null when the result does not fit.
char *DOSPATH(const char *name, char *out, unsigned size);

// Console output (standard output), formatted as printf does.
void DOSPRINT(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Runs a command line through the system's command interpreter
// (/bin/sh -c). The terminal is given back in its usual mode around it.
// The command's environment is the program's, in which each entry of vars
// (a list ending in null; may be null) takes effect: "NAME=value" sets
// NAME, "NAME" takes it away, "PREFIX*" takes away every variable whose
// name begins with PREFIX. Values and the command are code page 437 text,
// handed on in the locale's encoding; a value never enters the command's
// text. Returns the command's exit status (non-zero when it failed or
// could not be run).
int DOSSYSTEM(const char *command, const char *const *vars = nullptr);

// Reads one key without echo.
int DOSGETCH(void);

// Normal termination with an exit code.
[[noreturn]] void DOSEXIT(int code);

// Abnormal termination: "\nAbnormal program termination\n" on the error
// output, exit code 3.
[[noreturn]] void DOSABORT(void);
