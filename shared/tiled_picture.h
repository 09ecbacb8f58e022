// A picture repeated over the whole plane.
#pragma once

#include <string>

#include "platform/machine.h"
#include "shared/lookup_table.h"
#include "shared/picture.h"

// Folds any coordinate into 1..period. It spares the pixel loop a division.
struct WrapTable : LookupTable {
  explicit WrapTable(int period)
      : LookupTable([&](int coordinate) { return FloorMod(coordinate - 1, period) + 1; }) {}
};

class TiledPicture {
 public:
  // Loads a PictureFile. Throws a RuntimeError if it has no pixel to repeat.
  TiledPicture(Machine& pc, const std::string& file_name);

  // (0, 0) is the middle of one of the tiles.
  int operator()(int x, int y) const {
    return tile_(columns_[x + middle_.x], rows_[y + middle_.y]);
  }

  const Picture& tile() const { return tile_; }
  const WrapTable& columns() const { return columns_; }
  const WrapTable& rows() const { return rows_; }
  Point middle() const { return middle_; }

  // The rotating zooms turn about a point this far from the left and from the top of the
  // screen, not about its centre.
  int half_diagonal() const { return half_diagonal_; }

 private:
  Picture tile_;
  WrapTable columns_;
  WrapTable rows_;
  Point middle_;
  int half_diagonal_;
};
