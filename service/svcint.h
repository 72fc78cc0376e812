// Every header of the service's inside, for the tests and benchmarks that
// look into it. The service's own files include what they use.
#pragma once

#include "service/command.h"
#include "service/cursor.h"
#include "service/device.h"
#include "service/entries.h"
#include "service/event.h"
#include "service/glyph.h"
#include "service/looks.h"
#include "service/model.h"
#include "service/opening.h"
#include "service/palette.h"
#include "service/script.h"
#include "service/settings.h"
#include "service/stack.h"
#include "service/state.h"
#include "service/term.h"
#include "service/testing.h"
