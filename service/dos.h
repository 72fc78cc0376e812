// The stand-in for what the program asks of DOS: files named without
// regard to case, console output the user can read while the terminal
// backend holds the screen, the command interpreter, a key read without
// echo, and termination that gives the terminal back first.
#pragma once

#include <cstdio>

#include "service/types.h"

// Opens a file as fopen does. A name that does not exist exactly is looked
// up in its folder regardless of case; a file opened for writing replaces
// the one found that way, or is created with the name as given. Only a
// regular file (or a link to one) opens: a FIFO, device or folder is a file
// that cannot be opened, and opening one never waits.
FILE *DOSOPEN(const char *name, const char *mode);

// Where a file lies on disk. Two names reach the same file when the
// identities of what they reach are equal.
struct DOSFILEID {
    unsigned long long device, inode;
};

// The identity of an open file into *id; false when it has none to give.
bool DOSIDENT(FILE *file, DOSFILEID *id);

// Writes text (length bytes) as the whole of the file name reaches, found
// as DOSOPEN finds it, keeping that file's identity: a symbolic link's
// target gets the text, a hard link stays one, and the mode, owner and
// group stay. At every instant the old or the new text is whole on disk
// (a backup copy counts), and a failed save leaves no file behind. Refused
// (nothing written): a file the user may not write or that has no write
// permission at all (EACCES), anything but a regular file (EINVAL), and,
// when notOver is given, the file of that identity by whatever name
// reaches it (EEXIST). Returns 0 when saved, else -1 with errno set.
int DOSSAVE(const char *name, const char *text, size_t length,
            const DOSFILEID *notOver);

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

// Gives the processor away until the clock's next tick, as a DOS program
// releases its time slice in a waiting loop (INT 2Fh AX=1680h): in the
// terminal the process sleeps; the headless clock is virtual, so there it
// returns at once.
void DOSIDLE(void);

// Normal termination with an exit code.
[[noreturn]] void DOSEXIT(int code);

// Abnormal termination: "\nAbnormal program termination\n" on the error
// output, exit code 3.
[[noreturn]] void DOSABORT(void);
