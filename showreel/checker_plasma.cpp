// Two plasmas seen through each other. Three waves bend one another's indices, three levels deep,
// and a checkerboard sign turns every other pixel's formula inside out.

#include <array>

#include "plasma/plasma_colours.h"
#include "shared/checkerboard.h"
#include "shared/sine_table.h"
#include "showreel/effects.h"

namespace {

struct Tables {
  SineTable broad{{.divisor = 45, .amplitude = 77}};
  SineTable middle{{.divisor = 35, .amplitude = 63}};
  SineTable fine{{.divisor = 25, .amplitude = 32}};
  ColourWrapTable wrap;
};

// What a column brings to each of the three levels.
struct Column {
  int bend;
  int curl;
  int colour;
};

using Columns = std::array<Column, kScreenWidth>;

Columns ColumnsFor(const Tables& tables, int sign, Int16 frame) {
  Columns columns;
  for (int x = 0; x < kScreenWidth; ++x) {
    columns[x] = {
        .bend = tables.middle[sign * x] + sign * (tables.broad[x - frame] + frame) + frame,
        .curl = x - sign * x - frame,
        .colour = sign * tables.middle[sign * x - frame] - frame};
  }
  return columns;
}

void DrawPlasma(VideoMemory& video, const Tables& tables, Int16 frame) {
  const Columns plus = ColumnsFor(tables, +1, frame);
  const Columns minus = ColumnsFor(tables, -1, frame);
  // Here the sign is +1 on the odd squares.
  PaintCheckered(video, kWholeScreen, frame + 1, [&](int x, int y, int sign) {
    const auto& [broad, middle, fine, wrap] = tables;
    const Column& column = sign > 0 ? plus[x] : minus[x];
    const int bend = fine[column.bend + sign * (middle[2 * frame + y] - y)];
    const int curl = fine[middle[sign * y + 2 * frame] - sign * broad[column.curl - bend]];
    return wrap[column.colour + sign * curl];
  });
}

}  // namespace

Int16 RunCheckerPlasma(Machine& pc) {
  FourRampPalette(pc);
  const Tables tables;
  Int16 frame = 0;
  while (!pc.PollKey()) DrawPlasma(pc.video(), tables, ++frame);
  return frame;
}
