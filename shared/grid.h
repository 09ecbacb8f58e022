// A 16-bit cell for every point of an area, row after row, all 0 at first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/arithmetic.h"
#include "platform/geometry.h"

class Grid {
 public:
  explicit Grid(const Area& area)
      : area_(area),
        width_(area.width()),
        first_index_(area.top * width_ + area.left),
        cells_(width_ * area.height()) {}

  template <typename Formula>
  Grid(const Area& area, Formula cell_at) : Grid(area) {
    Fill(area, cell_at);
  }

  // Sets the cells to cell_at(x, y) one by one, from the top row down and from left to right.
  template <typename Formula>
  void Fill(const Area& area, Formula cell_at) {
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) (*this)(x, y) = cell_at(x, y);
    }
  }

  void Clear() { std::ranges::fill(cells_, 0); }

  // As in video memory, a step past the end of a row leads to the start of the next.
  Int16 operator()(int x, int y) const { return cells_[IndexOf(x, y)]; }
  Int16& operator()(int x, int y) { return cells_[IndexOf(x, y)]; }

  const Area& area() const { return area_; }

 private:
  std::ptrdiff_t IndexOf(int x, int y) const { return y * width_ + x - first_index_; }

  Area area_;
  std::ptrdiff_t width_;
  std::ptrdiff_t first_index_;
  std::vector<Int16> cells_;
};
