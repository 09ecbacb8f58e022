// The VGA's memory: one palette index per pixel, row after row. Bit planes and character cells
// are left out, so every mode is kept this way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/geometry.h"

// A byte that, unlike `unsigned char`, may not alias other objects. The compiler is therefore free
// to lift table reads out of a loop that stores pixels.
using Pixel = char8_t;

// The screen of the 256-colour mode.
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr Area kWholeScreen = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
inline constexpr Area kBelowTopRow = {0, 1, kScreenWidth - 1, kScreenHeight - 1};

// Every store keeps only the low byte of its value. One past the right edge lands at the start of
// the next row; one above or below the screen is dropped.
class VideoMemory {
 public:
  // Starts over with a black screen of this size.
  void Reset(int width, int height) {
    width_ = width;
    height_ = height;
    Clear();
  }

  void Clear() { std::ranges::fill(pixels_, 0); }

  // Black comes in from below.
  void ScrollUp(int rows) {
    std::fill(std::shift_left(pixels_.begin(), pixels_.end(), rows * width_), pixels_.end(), 0);
  }

  void Store(int x, int y, int value) {
    const int offset = y * width_ + x;
    if (offset >= 0 && offset < width_ * height_) pixels_[offset] = static_cast<Pixel>(value);
    ++stores_;
  }

  // Stores colour_at(x, y) all over an area, or in every n-th column of it. The area may not begin
  // left of the screen.
  template <typename Formula>
  void Paint(const Area& area, const Formula& colour_at, int column_step = 1) {
    for (int y = std::max(area.top, 0); y <= area.bottom && y < height_; ++y) {
      const std::span row = std::span(pixels_).subspan(y * width_, (height_ - y) * width_);
      const int right = std::min<int>(area.right, row.size() - 1);
      for (int x = area.left; x <= right; x += column_step) {
        row[x] = static_cast<Pixel>(colour_at(x, y));
      }
      stores_ += std::max(area.width(), 0) / column_step;
    }
  }

  // The point must be on the screen.
  int Load(int x, int y) const { return pixels_[y * width_ + x]; }

  Area screen() const { return {0, 0, width_ - 1, height_ - 1}; }

  // All of the memory, also what lies beyond the screen.
  std::span<const Pixel> pixels() const { return pixels_; }

  // The stores made since the last call, for the machine to charge.
  std::int64_t TakeStoreCount() { return std::exchange(stores_, 0); }

 private:
  std::vector<Pixel> pixels_ = std::vector<Pixel>(640 * 480);
  int width_ = 0;
  int height_ = 0;
  std::int64_t stores_ = 0;
};
