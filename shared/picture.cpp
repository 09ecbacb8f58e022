/*
 * Builds a picture from its file: two size bytes shape the grid, and the rest fills it in file
 * order.
 */
#include "shared/picture.h"

#include "platform/runtime_error.h"

namespace {

constexpr int kMostCells = 32768;  // One 64 KB segment.

}  // namespace

Picture::Picture(int width, int height, const std::string& file_name)
    : Grid({0, 0, width, height}) {
  // Column 0 and row 0 count too: 180x180 takes 181 * 181 = 32761 cells and fits, 181x181 takes
  // 33124 and throws.
  if (area().width() * area().height() > kMostCells) {
    throw RuntimeError{"Subscript out of range", file_name};
  }
}

Picture LoadPicture(Machine& pc, const std::string& file_name) {
  BinaryFile file = pc.disk().Open(file_name);
  const int width = file.ReadNextByte();
  const int height = file.ReadNextByte();
  Picture picture(width, height, file_name);
  picture.Fill(picture.pixels(), [&](int, int) { return file.ReadNextByte(); });
  return picture;
}
