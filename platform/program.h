// A program's life on the machine, from its start to its exit code.
#pragma once

#include <ostream>
#include <string_view>

#include "platform/machine.h"

struct Program {
  std::string_view name;
  void (*run)(Machine& pc);
};

// Returns 0, or 1 after a run-time error. What is left on the text screen goes to `output`.
int RunProgram(const Program& program, Machine& pc, std::ostream& output, std::ostream& errors);
