// KALEIDOS: a quarter of the rotating zoom, mirrored four ways. As in TWIRLS, a coordinate is a
// term of the column plus a term of the row. Here each term keeps its fraction, and a table turns
// the sum of two fractions into a carry, so the edges stay clean.

#include <array>

#include "rotozoom/zoom_show.h"
#include "shared/lookup_table.h"
#include "shared/zoom.h"

namespace {

constexpr int kQuarterWidth = kScreenWidth / 2;
constexpr int kQuarterHeight = kScreenHeight / 2;
constexpr int kOne = 1024;  // The unit of the fractions.

struct CarryTable : LookupTable {
  CarryTable() : LookupTable([](int fraction) { return fraction / kOne; }) {}
};

struct Split {
  int whole;
  int fraction;
};

struct SplitTerms {
  Split cosine;
  Split sine;
};

// `excess` goes into the whole number and comes out of the fraction.
SplitTerms TermsAt(int distance, const Pose& pose, int excess) {
  const auto split = [&](double product) {
    const double quotient = product / pose.zoom;
    const int whole = RoundToEven(quotient + excess);
    return Split{whole, RoundToEven((quotient - whole) * kOne)};
  };
  return {split(pose.rotation.cosine * distance), split(pose.rotation.sine * distance)};
}

void StoreMirrored(VideoMemory& video, int x, int y, int colour) {
  for (const int row : {kQuarterHeight + y, kQuarterHeight - y}) {
    video.Store(x, row, colour);
    video.Store(kScreenWidth - 1 - x, row, colour);
  }
}

void DrawQuarters(VideoMemory& video, const TiledPicture& picture, const CarryTable& carry,
                  const Pose& pose) {
  // The excess keeps every sum of fractions at or below 0, so that the carry always rounds up.
  std::array<SplitTerms, kQuarterWidth> columns;
  for (int x = 0; x < kQuarterWidth; ++x) {
    columns[x] = TermsAt(x - picture.half_diagonal(), pose, /*excess=*/1);
  }

  const auto add = [&](Split a, Split b) {
    return a.whole + b.whole + carry[a.fraction + b.fraction];
  };
  const auto subtract = [&](Split a, Split b) { return add(a, {-b.whole, -b.fraction}); };

  for (int y = 0; y < kQuarterHeight; ++y) {
    const SplitTerms row = TermsAt(y - picture.half_diagonal(), pose, /*excess=*/0);
    for (int x = 0; x < kQuarterWidth; ++x) {
      const SplitTerms& column = columns[x];
      StoreMirrored(video, x, y,
                    picture(subtract(column.cosine, row.sine), add(column.sine, row.cosine)));
    }
  }
}

}  // namespace

void RunMirrorRotozoom(Machine& pc) {
  const CarryTable carry;
  ShowZoom(pc, [&](VideoMemory& video, const TiledPicture& picture, Int16 frame) {
    DrawQuarters(video, picture, carry, ZoomLaw(frame));
  });
}
