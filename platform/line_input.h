#pragma once

#include <string_view>

#include "platform/arithmetic.h"
#include "platform/machine.h"

// Shows the prompt and "? " until a line is typed that holds one 16-bit number. A fraction is
// rounded, and an empty line gives 0.
Int16 ReadNumberLine(Machine& pc, std::string_view prompt);
