// Waves as tables of whole numbers: entry i is amplitude * sin(i / divisor) + offset, rounded.
#pragma once

#include <cmath>

#include "platform/arithmetic.h"
#include "shared/lookup_table.h"

struct Wave {
  float divisor;  // Entries per radian.
  float amplitude;
  float offset = 0;

  int SineAt(double index) const { return Scaled(std::sin(index / divisor)); }
  int CosineAt(double index) const { return Scaled(std::cos(index / divisor)); }

 private:
  int Scaled(double value) const { return RoundToEven(amplitude * value + offset); }
};

struct SineTable : LookupTable {
  explicit SineTable(const Wave& wave) : LookupTable([&](int i) { return wave.SineAt(i); }) {}
};

struct CosineTable : LookupTable {
  explicit CosineTable(const Wave& wave) : LookupTable([&](int i) { return wave.CosineAt(i); }) {}
};
