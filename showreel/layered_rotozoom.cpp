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
  for (int i = 0; i < kPaletteSize; ++i) {
    WritePaletteEntry(pc, (i + kPictureColourShift) % kPaletteSize, palette[i]);
  }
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
  LookupTable quarter_low{[this](int i) { return low[i] / 4; }};
};

// A sum of waves that each run along the columns, the rows or one of the diagonals. They are looked
// up once for each such line, and a pixel adds up the four lines that it lies on.
struct LineSum {
  static constexpr int kDiagonals = kScreenWidth + kScreenHeight;

  std::array<Int16, kScreenWidth> Row(int y) const {
    std::array<Int16, kScreenWidth> sums;
    for (int x = 0; x < kScreenWidth; ++x) {
      sums[x] = columns[x] + rows[y] + rising[x + y] + falling[x - y + kScreenHeight];
    }
    return sums;
  }

  std::array<Int16, kScreenWidth> columns = {};
  std::array<Int16, kScreenHeight> rows = {};
  std::array<Int16, kDiagonals> rising = {};
  std::array<Int16, kDiagonals> falling = {};
};

// What the three plasmas are made from in one frame. A bend becomes the index of a further wave.
struct Plasmas {
  Plasmas(const Tables& tables, Int16 frame) {
    const SineTable& low = tables.low;
    const SineTable& middle = tables.middle;
    const SineTable& high = tables.high;
    for (int x = 0; x < kScreenWidth; ++x) {
      front.columns[x] = low[x + frame];
      back.columns[x] = low[x + 2 * frame];
      back_bend.columns[x] = high[x - frame];
    }
    for (int y = 0; y < kScreenHeight; ++y) {
      front_bend.rows[y] = y - 2 * frame;
      second.rows[y] = 2 * low[y + 2 * frame];
      back.rows[y] = -high[y + 3 * frame];
      back_bend.rows[y] = -middle[y + 2 * frame] - frame;
    }
    for (int n = 0; n < LineSum::kDiagonals; ++n) {
      const int x_plus_y = n;
      const int x_minus_y = n - kScreenHeight;
      front_bend.rising[n] = -low[x_plus_y - 3 * frame];
      second.rising[n] = 2 * high[x_plus_y - frame];
      second.falling[n] = -2 * middle[x_minus_y + frame];
      back.rising[n] = -middle[x_plus_y + frame];
      back_bend.falling[n] = low[frame - x_minus_y];
    }
  }

  LineSum front;
  LineSum front_bend;
  LineSum second;
  LineSum back;
  LineSum back_bend;
};

void DrawRow(VideoMemory& video, const Tables& tables, const Plasmas& plasmas,
             const PosedPicture& picture, int row) {
  const auto front = plasmas.front.Row(row);
  const auto front_bend = plasmas.front_bend.Row(row);
  const auto second = plasmas.second.Row(row);
  const auto back = plasmas.back.Row(row);
  const auto back_bend = plasmas.back_bend.Row(row);

  video.Paint({0, row, kWholeScreen.right, row}, [&](int x, int y) -> int {
    if (const int colour = tables.front[front[x] + tables.high[front_bend[x]]]) return colour;
    if (const int colour = tables.second[second[x]]) return colour;
    if (const int byte = picture(x, y); byte >= kFirstSolidByte) return byte + kPictureColourShift;
    return tables.back[back[x] + tables.quarter_low[back_bend[x]]];
  });
}

void DrawLayers(VideoMemory& video, const Tables& tables, const TiledPicture& picture,
                Int16 frame) {
  const Plasmas plasmas(tables, frame);
  const PosedPicture posed(picture, ZoomLaw(frame));
  for (int row = 0; row < kScreenHeight; ++row) DrawRow(video, tables, plasmas, posed, row);
}

}  // namespace

void RunLayeredRotozoom(Machine& pc) {
  LoadPaletteShifted(pc, "rarav0.pal");
  const TiledPicture picture(pc, "rarav0.spr");
  BandPalette(pc);
  const Tables tables;
  for (Int16 frame = 1; !pc.PollKey(); ++frame) DrawLayers(pc.video(), tables, picture, frame);
}
