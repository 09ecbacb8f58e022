// The PC's random numbers: a 24-bit linear congruential generator.
#pragma once

#include <bit>
#include <cstdint>

class RandomGenerator {
 public:
  // The state's low byte survives, so the sequence also depends on the draws made before.
  void Seed(double seed) {
    const auto bits = std::bit_cast<std::uint64_t>(seed);
    const std::uint32_t folded = ((bits >> 48) ^ (bits >> 32)) & 0xFFFF;
    state_ = folded << 8 | (state_ & 0xFF);
  }

  // In [0, 1).
  double Next() {
    state_ = (state_ * 0xFD43FD + 0xC39EC3) % kStates;
    return static_cast<double>(state_) / kStates;
  }

  // A whole number from 0 up to, but never reaching, `limit`.
  int Below(double limit) { return static_cast<int>(Next() * limit); }

 private:
  static constexpr std::uint32_t kStates = 1 << 24;

  std::uint32_t state_ = 0x050000;
};
