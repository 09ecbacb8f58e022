// The PC's arithmetic, for the places where it decides a result. Everywhere else plain `int` will
// do. Division needs no help: C++'s own `/` truncates toward zero just as the PC's does.
#pragma once

#include <cmath>
#include <cstdint>

using Int16 = std::int16_t;

// What a 16-bit register would hold: 32767 + 1 is -32768.
constexpr Int16 Wrap16(std::int64_t value) { return static_cast<Int16>(value); }

// To the nearest integer, a tie going to the even one: both 1.5 and 2.5 give 2.
inline int RoundToEven(double value) { return static_cast<int>(std::lrint(value)); }

// The remainder in 0..period-1, also of a negative value.
constexpr int FloorMod(int value, int period) { return (value % period + period) % period; }
