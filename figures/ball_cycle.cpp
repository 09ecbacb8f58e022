/*
 * Plays a table of figures in order, over and over, until the user quits. In each frame the
 * figure's own function draws first, the text line follows during the first cycle, and a key is
 * read after the retrace. The stage outlives the cycles and carries the sprite, the previous
 * figure and the first-cycle flag along.
 */
#include "figures/ball_cycle.h"

#include <array>

#include "figures/gradient_palette_file.h"
#include "figures/scroller.h"
#include "figures/stage.h"
#include "figures/transitions.h"
#include "platform/number_text.h"
#include "platform/palette_ports.h"
#include "shared/frame_rate.h"
#include "shared/retrace.h"

namespace {

constexpr int kRateColour = 31;
constexpr int kRateFrames = 700;

struct Act {
  Figure figure;
  void (*draw_frame)(Stage&, const Figure&, int frame);
};

// A figure is its two frequencies and its colour group.
using FigureTable = std::array<Act, 6>;
constexpr FigureTable kFigures = {{
    {{{1, 1}, 1}, FadeInAndOut},
    {{{1, 2}, 2}, DropAndBounce},
    {{{1, 3}, 3}, GrowThrough},
    {{{1, 4}, kRainbow}, RiseThrough},
    {{{3, 2}, 8}, SlideThrough},
    {{{4, 3}, kRainbow}, SinkUnderWaves},
}};

// False once the user has asked to quit.
bool PlayCycle(Machine& pc, Stage& stage, const GlyphTable& glyphs) {
  for (int number = 0; number < std::ssize(kFigures); ++number) {
    const auto& [figure, draw_frame] = kFigures[number];
    for (int frame = 1; frame <= kFigureFrames; ++frame) {
      draw_frame(stage, figure, frame);
      // The figure's index also picks its line of text, so the two tables must stay in step.
      if (stage.first_cycle) DrawScroller(pc.video(), glyphs, number, frame);
      WaitRetrace(pc, RetraceWait::kStartOnly);

      const char key = pc.PollCommand();
      if (key == 'Q') return false;
      if (key == ' ') stage.sprite.Switch(pc);
    }
    // Set only after the last frame, so that until then the stage still holds the figure before
    // this one. The last figure of a cycle is handed on to the first of the next.
    stage.previous_figure = figure;
  }
  return true;
}

void PrintRate(TextConsole& console, double seconds) {
  console.SetColour(kRateColour);
  console.MoveCursor(23, 5);
  console.PrintLine(NumberText(WholeFrameRate(kRateFrames, seconds)));
}

}  // namespace

void RunBallCycle(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  const GlyphTable glyphs = LoadGlyphTable(pc);
  LoadGradientPalette(pc, "balls.pal");
  // The palette is read back after the file is loaded, so the copy also has the entries that the
  // file leaves alone.
  Stage stage = {.pc = pc, .palette = ReadPalette(pc), .sprite = Sprite(pc)};

  Stopwatch stopwatch(pc);
  while (PlayCycle(pc, stage, glyphs)) {
    PrintRate(pc.console(), stopwatch.ReadSeconds());
    stage.first_cycle = false;
  }
}
