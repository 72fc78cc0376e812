// The formula evaluator's state, shared by the recursive calls of SSPARSE.
#include "sheet/sheet.h"

char ssWork[SS_TEXT];
s16 ssPos;
char *ssCells;
