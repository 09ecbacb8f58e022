#pragma once

#include "platform/machine.h"

// Six figures of balls, round and round, in 320x200. SPACE swaps balls and stars; Q ends it.
void RunBallCycle(Machine& pc);
