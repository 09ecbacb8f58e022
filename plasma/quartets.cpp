// QUARTETS: four plasmas in turn, each made of three sine waves. They show how much depends on the
// way the waves are put together (added, or one bending the index of another) and on the palette.

#include <algorithm>
#include <optional>

#include "plasma/plasma_colours.h"
#include "platform/palette_ports.h"
#include "shared/retrace.h"
#include "shared/sine_table.h"

namespace {

struct Tables {
  SineTable a;
  SineTable b;
  SineTable c;
  ColourWrapTable wrap = {};
};

void DrawPlainSum(VideoMemory& video, const Tables& tables, Int16 frame) {
  video.Paint(kBelowTopRow, [&](int x, int y) {
    const auto& [a, b, c, wrap] = tables;
    return a[x - frame] + b[2 * frame + y] + c[x + y - 3 * frame] + 2 * frame;
  });
}

void DrawBentSum(VideoMemory& video, const Tables& tables, Int16 frame) {
  video.Paint(kWholeScreen, [&](int x, int y) {
    const auto& [a, b, c, wrap] = tables;
    return a[frame + y] - b[c[x - frame] - 2 * frame + y] - c[x - y - frame] + b[x + y + 2 * frame];
  });
}

void DrawDiagonalSum(VideoMemory& video, const Tables& tables, Int16 frame) {
  video.Paint(kWholeScreen, [&](int x, int y) {
    const auto& [a, b, c, wrap] = tables;
    return a[frame + y] - c[x - y + frame] + b[x + y + frame];
  });
}

void DrawTwiceBentSum(VideoMemory& video, const Tables& tables, Int16 frame) {
  video.Paint(kWholeScreen, [&](int x, int y) {
    const auto& [a, b, c, wrap] = tables;
    const int row_wave = b[2 * frame + y];
    const int swell = a[x - frame] + row_wave + frame;
    const int bend = c[swell + b[x] - y + frame] + x;
    return wrap[b[x - frame] + c[row_wave - a[x - frame - bend]]];
  });
}

void BlueWhitePalette(Machine& pc) {
  WritePalette(pc, [](int i) {
    const int whiteness = std::min(i, 255 - i) / 2;
    return Colour{whiteness, whiteness, kFullIntensity};
  });
}

// Black but for a thin band at every 64th entry, so that only the contour lines of a sum show.
void ContourPalette(Machine& pc) {
  static constexpr Colour kBandTints[] = {{0, 0, 1}, {1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
  WritePalette(pc, [](int i) {
    const int distance = std::min(i % 64, 63 - i % 64);
    const int glow = 9 * std::max(7 - distance, 0);
    return kBandTints[(i + 32) / 64 % 4] * glow;
  });
}

struct Plasma {
  Wave a;
  Wave b;
  Wave c;
  void (*write_palette)(Machine&);
  void (*draw)(VideoMemory&, const Tables&, Int16 frame);
  Int16 first_frame;
  std::optional<Int16> frame_limit;
};

// Each wave is a divisor and an amplitude.
constexpr Plasma kPlasmas[] = {
    {{25, 47}, {27, 115}, {53, 32}, FourRampPalette, DrawPlainSum, 1, 500},
    {{45, 63}, {35, 127}, {17, 32}, BlueWhitePalette, DrawBentSum, 1, 800},
    {{45, 63}, {35, 127}, {17, 32}, ContourPalette, DrawDiagonalSum, 1, 1500},
    {{45, 27}, {75, 83}, {25, 48}, FourRampPalette, DrawTwiceBentSum, 257, std::nullopt},
};

void ShowPlasma(Machine& pc, const Plasma& plasma) {
  const Tables tables = {SineTable(plasma.a), SineTable(plasma.b), SineTable(plasma.c)};
  plasma.write_palette(pc);
  for (Int16 frame = plasma.first_frame; !pc.PollKey(); ++frame) {
    WaitRetrace(pc, RetraceWait::kFull);
    if (frame == plasma.frame_limit) return;
    plasma.draw(pc.video(), tables, frame);
  }
}

}  // namespace

void RunPlasmaSequence(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  for (const Plasma& plasma : kPlasmas) {
    ShowPlasma(pc, plasma);
    pc.console().ClearScreen();
  }
}
