// Keeping step with the monitor. The vertical retrace is the moment between two pictures in which
// the beam goes back to the top.
#pragma once

#include "platform/machine.h"

enum class RetraceWait {
  kStartOnly,  // Until a retrace is under way.
  kFull,       // Then on until it is over.
};

void WaitRetrace(Machine& pc, RetraceWait form);

// Asks whether to wait for the retrace. Only the answer 1 means yes.
bool RetraceQuestion(Machine& pc);
