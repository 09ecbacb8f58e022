#pragma once

#include "platform/machine.h"

// The introduction and a turning figure of 64 dots, in 640x480. Q, A, W and S change its two
// frequencies. It ends on SPACE, or by itself after eleven minutes.
void RunDotFigure(Machine& pc);
