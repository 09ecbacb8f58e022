// A rotating zoom among ribbons. There are four layers: two plasmas, the picture, and a third
// plasma. Each plasma is see-through but for one band of its values, and each layer has its own
// quarter of the palette. A pixel asks them from the front and stops at the first that answers.

#include <algorithm>
#include <array>
#include <string>

#include "platform/palette_ports.h"
#include "shared/palette_file.h"
#include "shared/sine_table.h"
#include "shared/zoom.h"
#include "showreel/effects.h"

namespace {

constexpr int kPictureColourShift = 127;
constexpr int kFirstSolidByte = 2;  // Of the picture; those below are see-through.

void LoadPaletteShifted(Machine& pc, const std::string& file_name) {
  const Palette palette = ReadPaletteFile(pc, file_name);
  WritePalette(pc, [&](int i) { return palette[FloorMod(i - kPictureColourShift, kPaletteSize)]; });
  WritePaletteEntry(pc, 0, kBlack);
}

// Entries that rise from black by `step` and fall back, which makes a band look round.
struct Ribbon {
  int first;
  int last;
  Colour step;
};

constexpr Ribbon kRibbons[] = {
    {0, 63, {2, 1, 0}},     {64, 127, {0, 1, 2}},   {192, 201, {15, 0, 0}},
    {216, 225, {0, 15, 0}}, {232, 241, {15, 7, 0}}, {244, 253, {15, 0, 15}},
};

void BandPalette(Machine& pc) {
  for (const Ribbon& ribbon : kRibbons) {
    WritePalette(pc, ribbon.first, ribbon.last,
                 [&](int i) { return ribbon.step * std::min(i - ribbon.first, ribbon.last - i); });
  }
}

// The low byte of a sum where that is one of the band's colours, else 0.
struct BandTable : LookupTable {
  BandTable(int first, int last)
      : LookupTable([&](int sum) {
          const int colour = FloorMod(sum, kPaletteSize);
          return colour >= first && colour <= last ? colour : 0;
        }) {}
};

struct Tables {
  BandTable front{0, 63};
  BandTable second{64, 127};
  BandTable back{192, 255};
  SineTable low{{.divisor = 45, .amplitude = 25}};
  SineTable middle{{.divisor = 33, .amplitude = 37}};
  SineTable high{{.divisor = 25, .amplitude = 75}};
};

// The sums of waves that the three plasmas are made from.
struct Sums {
  int front = 0;
  int front_bend = 0;
  int second = 0;
  int back = 0;
  int back_bend = 0;

  Sums operator+(const Sums& other) const {
    return {front + other.front, front_bend + other.front_bend, second + other.second,
            back + other.back, back_bend + other.back_bend};
  }
};

// Each of those waves runs along the columns, the rows or one of the diagonals. So in a frame it is
// looked up once for each such line, and a pixel adds up the four lines that it lies on.
class WaveLines {
 public:
  WaveLines(const Tables& tables, Int16 frame) {
    const auto& [front, second, back, low, middle, high] = tables;
    for (int x = 0; x < kScreenWidth; ++x) {
      columns_[x] = {
          .front = low[x + frame], .back = low[x + 2 * frame], .back_bend = high[x - frame]};
    }
    for (int y = 0; y < kScreenHeight; ++y) {
      rows_[y] = {.front_bend = y - 2 * frame,
                  .second = low[y + 2 * frame],
                  .back = -high[y + 3 * frame],
                  .back_bend = -middle[y + 2 * frame] - frame};
    }
    for (int n = 0; n < kDiagonals; ++n) {
      const int x_plus_y = n;
      const int x_minus_y = n - kScreenHeight;
      rising_[n] = {.front_bend = -low[x_plus_y - 3 * frame],
                    .second = high[x_plus_y - frame],
                    .back = -middle[x_plus_y + frame]};
      falling_[n] = {.second = -middle[x_minus_y + frame], .back_bend = low[frame - x_minus_y]};
    }
  }

  Sums operator()(int x, int y) const {
    return columns_[x] + rows_[y] + rising_[x + y] + falling_[x - y + kScreenHeight];
  }

 private:
  static constexpr int kDiagonals = kScreenWidth + kScreenHeight;

  std::array<Sums, kScreenWidth> columns_;
  std::array<Sums, kScreenHeight> rows_;
  std::array<Sums, kDiagonals> rising_;
  std::array<Sums, kDiagonals> falling_;
};

void DrawLayers(VideoMemory& video, const Tables& tables, const TiledPicture& picture,
                Int16 frame) {
  const WaveLines lines(tables, frame);
  const PosedPicture posed(picture, ZoomLaw(frame));
  video.Paint(kWholeScreen, [&](int x, int y) -> int {
    const Sums sums = lines(x, y);
    if (const int colour = tables.front[sums.front + tables.high[sums.front_bend]]) return colour;
    if (const int colour = tables.second[2 * sums.second]) return colour;
    if (const int byte = posed(x, y); byte >= kFirstSolidByte) return byte + kPictureColourShift;
    return tables.back[sums.back + tables.low[sums.back_bend] / 4];
  });
}

}  // namespace

void RunLayeredRotozoom(Machine& pc) {
  LoadPaletteShifted(pc, "rarav0.pal");
  const TiledPicture picture(pc, "rarav0.spr");
  BandPalette(pc);
  const Tables tables;
  for (Int16 frame = 1; !pc.PollKey(); ++frame) DrawLayers(pc.video(), tables, picture, frame);
}
