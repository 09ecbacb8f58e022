// A formula worked out in advance for every 16-bit index. An index wraps to 16 bits like any other
// sum on the PC, so no lookup can miss, however long an effect has run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/arithmetic.h"

class LookupTable {
 public:
  template <typename Formula>
  explicit LookupTable(Formula entry_at) : entries_(kSize) {
    for (int slot = 0; slot < kSize; ++slot) entries_[slot] = entry_at(Wrap16(slot));
  }

  Int16 operator[](int index) const { return entries_[static_cast<std::uint16_t>(index)]; }
  Int16& operator[](int index) { return entries_[static_cast<std::uint16_t>(index)]; }

 private:
  static constexpr int kSize = 1 << 16;

  std::vector<Int16> entries_;
};
