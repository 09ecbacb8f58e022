#include "shared/zoom.h"

#include <algorithm>

ZoomTable::ZoomTable(const WrapTable& wrap, int middle, int zoom) {
  // A 16-bit coordinate c is kept at entry c, or, if it is negative, -c entries before the end.
  const int half = entries_.size() / 2;
  // Division truncates toward zero, so both directions begin with a run of quotient 0.
  for (int quotient = 0; quotient * zoom <= half; ++quotient) {
    const int nearest = quotient * zoom;
    const int beyond = nearest + zoom;
    std::fill(entries_.begin() + nearest, entries_.begin() + std::min(beyond, half),
              wrap[middle + quotient]);
    std::fill(entries_.end() - std::min(beyond - 1, half),
              entries_.end() - std::max(nearest - 1, 0), wrap[middle - quotient]);
  }
}

PosedPicture::PosedPicture(const TiledPicture& picture, const Pose& pose)
    : tile_(picture.tile()),
      columns_(picture.columns(), picture.middle().x, pose.zoom),
      rows_(picture.rows(), picture.middle().y, pose.zoom) {
  for (int n = 0; n < kScreenWidth; ++n) {
    const int distance = n + 1 - picture.half_diagonal();
    terms_[n] = {pose.rotation.cosine * distance, pose.rotation.sine * distance};
  }
}
