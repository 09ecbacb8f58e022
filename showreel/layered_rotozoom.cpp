// A rotating zoom among ribbons. There are four layers: two plasmas, the picture, and a third
// plasma. Each plasma is see-through but for one band of its values, and each layer has its own
// quarter of the palette. A pixel asks them from the front and stops at the first that answers.

#include <algorithm>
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

class Plasmas {
 public:
  int Front(int x, int y, int frame) const {
    return front_[low_[x + frame] + high_[y - low_[x + y - 3 * frame] - 2 * frame]];
  }

  int Second(int x, int y, int frame) const {
    return second_[2 * (low_[y + 2 * frame] - middle_[x - y + frame] + high_[x + y - frame])];
  }

  int Back(int x, int y, int frame) const {
    const int bend = high_[x - frame] - middle_[y + 2 * frame] + low_[y - x + frame] - frame;
    return back_[low_[x + 2 * frame] - high_[y + 3 * frame] - middle_[x + y + frame] +
                 low_[bend] / 4];
  }

 private:
  BandTable front_{0, 63};
  BandTable second_{64, 127};
  BandTable back_{192, 255};
  SineTable low_{{.divisor = 45, .amplitude = 25}};
  SineTable middle_{{.divisor = 33, .amplitude = 37}};
  SineTable high_{{.divisor = 25, .amplitude = 75}};
};

void DrawLayers(VideoMemory& video, const Plasmas& plasmas, const TiledPicture& picture,
                Int16 frame) {
  const PosedPicture posed(picture, ZoomLaw(frame));
  video.Paint(kWholeScreen, [&](int x, int y) {
    if (const int colour = plasmas.Front(x, y, frame)) return colour;
    if (const int colour = plasmas.Second(x, y, frame)) return colour;
    if (const int byte = posed(x, y); byte >= kFirstSolidByte) return byte + kPictureColourShift;
    return plasmas.Back(x, y, frame);
  });
}

}  // namespace

void RunLayeredRotozoom(Machine& pc) {
  LoadPaletteShifted(pc, "rarav0.pal");
  const TiledPicture picture(pc, "rarav0.spr");
  BandPalette(pc);
  const Plasmas plasmas;
  for (Int16 frame = 1; !pc.PollKey(); ++frame) DrawLayers(pc.video(), plasmas, picture, frame);
}
