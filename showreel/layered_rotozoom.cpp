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

// The three plasmas in one frame. Most of their waves run along the columns, the rows or one of the
// diagonals, so they are looked up once for each such line, and a pixel adds up its four lines.
class Plasmas {
 public:
  Plasmas(const Tables& tables, Int16 frame) : tables_(tables) {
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

  int Front(int x, int y) const {
    return tables_
        .front[columns_[x].front + tables_.high[rows_[y].front_bend + rising_[x + y].front_bend]];
  }

  int Second(int x, int y) const {
    return tables_.second[2 * (rows_[y].second + rising_[x + y].second +
                               falling_[x - y + kScreenHeight].second)];
  }

  int Back(int x, int y) const {
    const int bend =
        columns_[x].back_bend + rows_[y].back_bend + falling_[x - y + kScreenHeight].back_bend;
    return tables_
        .back[columns_[x].back + rows_[y].back + rising_[x + y].back + tables_.low[bend] / 4];
  }

 private:
  static constexpr int kDiagonals = kScreenWidth + kScreenHeight;

  struct Terms {
    int front = 0;
    int front_bend = 0;
    int second = 0;
    int back = 0;
    int back_bend = 0;
  };

  const Tables& tables_;
  std::array<Terms, kScreenWidth> columns_;
  std::array<Terms, kScreenHeight> rows_;
  std::array<Terms, kDiagonals> rising_;
  std::array<Terms, kDiagonals> falling_;
};

void DrawLayers(VideoMemory& video, const Plasmas& plasmas, const PosedPicture& picture) {
  video.Paint(kWholeScreen, [&](int x, int y) {
    if (const int colour = plasmas.Front(x, y)) return colour;
    if (const int colour = plasmas.Second(x, y)) return colour;
    if (const int byte = picture(x, y); byte >= kFirstSolidByte) return byte + kPictureColourShift;
    return plasmas.Back(x, y);
  });
}

}  // namespace

void RunLayeredRotozoom(Machine& pc) {
  LoadPaletteShifted(pc, "rarav0.pal");
  const TiledPicture picture(pc, "rarav0.spr");
  BandPalette(pc);
  const Tables tables;
  for (Int16 frame = 1; !pc.PollKey(); ++frame) {
    DrawLayers(pc.video(), Plasmas(tables, frame), PosedPicture(picture, ZoomLaw(frame)));
  }
}
