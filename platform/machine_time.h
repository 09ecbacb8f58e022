#pragma once

#include <chrono>

// Time as the machine counts it, from the moment it was switched on.
using MachineTime = std::chrono::nanoseconds;
