// Data files made from formulas, so that no test of an effect depends on the artwork.
#pragma once

#include <cstdint>
#include <functional>

#include "tests/support/scripted_pc.h"

// x and y count from 1.
Bytes PictureBytes(int width, int height, const std::function<int(int x, int y)>& pixel_at);
Bytes PatternBytes(int width, int height);

// Writes every picture, palette and font into the current folder.
void WriteTestData(ScriptedPc& pc);

// CRC-32, of the low byte of each value.
template <typename Values>
std::uint32_t Checksum(const Values& values) {
  std::uint32_t sum = 0xFFFFFFFF;
  for (const auto value : values) {
    sum ^= value & 0xFF;
    for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? 0xEDB88320 : 0);
  }
  return ~sum;
}

// Of the top rows of the 256-colour screen.
inline std::uint32_t ScreenChecksum(std::span<const Pixel> pixels, int rows = kScreenHeight) {
  return Checksum(pixels.first(rows * kScreenWidth));
}
