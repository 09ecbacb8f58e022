// BANDWAVE: two sets of stripes slide over each other. Each is a plasma cut into bands, 16 values
// on and 16 off. One gives bit 0 of the colour and the other bit 1, so their crossings have a
// colour of their own.

#include "platform/machine.h"
#include "platform/palette_ports.h"
#include "shared/retrace.h"
#include "shared/sine_table.h"

namespace {

// Close to one period of the `quick` wave, the only one that moves, so the loop shows no seam.
constexpr int kLoopFrames = 157;

struct StripeTable : LookupTable {
  explicit StripeTable(int bit)
      : LookupTable([&](int sum) { return FloorMod(sum, 32) < 16 ? bit : 0; }) {}
};

struct Tables {
  StripeTable first_stripes{1};
  StripeTable second_stripes{2};
  SineTable slow{{.divisor = 45, .amplitude = 63}};
  SineTable quick{{.divisor = 25, .amplitude = 31}};
  SineTable tall{{.divisor = 35, .amplitude = 127}};
};

void DrawStripes(VideoMemory& video, const Tables& tables, int time) {
  video.Paint(kWholeScreen, [&](int x, int y) {
    const auto& [first_stripes, second_stripes, slow, quick, tall] = tables;
    const int row_wave = quick[time + y];
    const int first = row_wave + quick[slow[x + tall[y]]] + slow[x];
    const int second = row_wave + tall[x - y] + slow[quick[y - x + time] + y + x];
    return first_stripes[first] | second_stripes[second];
  });
}

void PrintHelp(TextConsole& console) {
  console.PrintLine();
  console.PrintLine("Press C to change colors randomly. Press ESC to exit");
  console.PrintLine();
  console.PrintLine("Press anykey now..");
}

void PickRandomColours(Machine& pc) {
  const auto intensity = [&] { return pc.random().Below(kFullIntensity); };
  WritePalette(pc, 1, 3, [&](int) { return Colour{intensity(), intensity(), intensity()}; });
}

}  // namespace

void RunStripePlasma(Machine& pc) {
  PrintHelp(pc.console());
  pc.random().Seed(pc.ReadTimeOfDay());
  pc.ReadKey();

  pc.SetDisplayMode(DisplayMode::k256Colours);
  WritePaletteEntry(pc, 1, {0, 16, 63});
  WritePaletteEntry(pc, 2, {63, 16, 0});
  WritePaletteEntry(pc, 3, kWhite);
  const Tables tables;

  for (int time = 1;; time = (time + 1) % kLoopFrames) {
    const char key = pc.PollCommand();
    if (key == kEscape) return;
    if (key == 'C') PickRandomColours(pc);
    DrawStripes(pc.video(), tables, time);
    WaitRetrace(pc, RetraceWait::kFull);
  }
}
