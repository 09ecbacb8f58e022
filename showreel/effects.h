// SHOWREEL's five effects. Each sets its own palette and runs until a key is pressed.
#pragma once

#include "platform/arithmetic.h"
#include "platform/machine.h"

void RunStarfield(Machine& pc);
void RunTableFire(Machine& pc);

// Gives the number of its last frame, from which the line fire counts on.
Int16 RunCheckerPlasma(Machine& pc);
void RunLineFire(Machine& pc, Int16 frame);

void RunLayeredRotozoom(Machine& pc);
