/*
 * Waits by polling the status port in a busy loop, and takes the user's choice as a typed number.
 */
#include "shared/retrace.h"

#include "platform/line_input.h"

void WaitRetrace(Machine& pc, RetraceWait form) {
  const auto in_retrace = [&] { return pc.ReadPort(Port::kInputStatus) & kRetraceBit; };
  while (!in_retrace()) continue;
  if (form == RetraceWait::kStartOnly) return;
  while (in_retrace()) continue;
}

bool RetraceQuestion(Machine& pc) {
  return ReadNumberLine(pc, "Vsync?(0 for no or 1 for yes)") == 1;
}
