/*
 * Prepares a tile so that a lookup needs no division: its size goes into two wrap tables once, at
 * loading.
 */
#include "shared/tiled_picture.h"

#include <cmath>

#include "platform/runtime_error.h"

namespace {

Picture LoadTile(Machine& pc, const std::string& file_name) {
  Picture tile = LoadPicture(pc, file_name);
  // Checked here because the wrap tables built next would divide by 0.
  if (tile.width() == 0 || tile.height() == 0) throw RuntimeError{"Empty picture", file_name};
  return tile;
}

}  // namespace

TiledPicture::TiledPicture(Machine& pc, const std::string& file_name)
    : tile_(LoadTile(pc, file_name)),
      columns_(tile_.width()),
      rows_(tile_.height()),
      middle_{tile_.width() / 2, tile_.height() / 2},
      half_diagonal_(RoundToEven(std::hypot(tile_.width(), tile_.height())) / 2) {}
