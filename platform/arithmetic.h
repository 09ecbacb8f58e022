// The PC's arithmetic, for the places where it decides a result. Everywhere else plain `int` will
// do, and C++'s own `/` truncates toward zero just as the PC's division does.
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

// Divides many 16-bit values by one positive number, at the price of a multiplication each.
class TruncatingDivisor {
 public:
  explicit TruncatingDivisor(int divisor) : reciprocal_(kJustOverOne / divisor) {}

  friend int operator/(Int16 value, TruncatingDivisor divisor) {
    return static_cast<int>(value * divisor.reciprocal_);
  }

 private:
  // Keeps an exact multiple from falling just short of its quotient.
  static constexpr double kJustOverOne = 1 + 1e-9;

  double reciprocal_;
};
