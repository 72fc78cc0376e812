// Action processing globals: the message pop-up button word and the shared
// default help names.
#include "process/process.h"

u16 popupButton;
char DEFHELP[] = "DEFHELP";
char MFIHELP[] = "MFIHELP";
