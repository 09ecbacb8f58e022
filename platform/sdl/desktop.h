#pragma once

#include "platform/program.h"

// Runs a program in a window and returns its exit code.
int RunOnDesktop(const Program& program);
