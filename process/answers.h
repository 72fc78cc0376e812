// The answers of a panel for the commands its rules run: the variables a
// :SYSTEM command finds in its environment.
#pragma once

#include "core/records.h"

// The panel's answers when the dialog ended with key, as entries for
// DOSSYSTEM: first one that takes away every inherited RERIZUD_FIELD_n,
// then RERIZUD_PANEL, RERIZUD_KEY, RERIZUD_CHOICE, RERIZUD_CHOICES and
// RERIZUD_FIELD_n for each entry field n (code page 437). d may be null
// (no panel: no fields, nothing chosen). A list of SYSALLOC blocks ending
// in null.
char **pr_answers(const DMF *d, u16 key);

// Releases such a list; null is nothing.
void pr_dropanswers(char **answers);
