#include "shared/zoom.h"

#include <algorithm>

ZoomTable::ZoomTable(const WrapTable& wrap, int zoom) {
  const auto fill = [&](int first, int last, int entry) {
    std::fill(entries_.begin() + std::max(kZero + first, 0),
              entries_.begin() + std::min(kZero + last + 1, 2 * kZero), entry);
  };
  // Division truncates toward zero, so the run of quotient 0 is twice as long as the others.
  for (int quotient = 0; quotient * zoom <= kZero; ++quotient) {
    const int nearest = quotient * zoom;
    const int farthest = nearest + zoom - 1;
    fill(nearest, farthest, wrap[quotient]);
    fill(-farthest, -nearest, wrap[-quotient]);
  }
}

PosedPicture::PosedPicture(const TiledPicture& picture, const Pose& pose)
    : tile_(picture.tile()),
      columns_(picture.columns(), pose.zoom),
      rows_(picture.rows(), pose.zoom) {
  for (int n = 0; n < kScreenWidth; ++n) {
    const int distance = n + 1 - picture.half_diagonal();
    terms_[n] = {pose.rotation.cosine * distance, pose.rotation.sine * distance};
  }
}
