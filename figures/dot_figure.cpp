/*
 * Draws a figure of dots, waits for the retrace, wipes the dots and moves on by a small phase
 * step. The keys change the two frequencies between frames, and the formula is printed anew each
 * time to show them. The figure is never stored: the same inputs give the same dots again, and the
 * wiping relies on that.
 */
#include "figures/dot_figure.h"

#include <cmath>

#include "platform/number_text.h"
#include "shared/retrace.h"

namespace {

constexpr int kRadius = 80;
constexpr int kDotColour = 15;

// Named as in the formula on the screen.
struct Frequencies {
  float a = 1;
  float b = 1;
};

void PrintIntroduction(TextConsole& console) {
  console.MoveCursor(20, 2);
  console.PrintLine("Hi ZuPeX!");
  console.PrintLine();
  console.PrintLine(
      "I was searching for an equation to make a circle. pset (sin(k)*r,cos(k)*r),c was"
      " a good idea for that. I changed the equation to pset (sin(a*k)*r,cos(b*k)*r),c");
  console.PrintLine(
      "and when a<>b then some nice looking stuff appeared on the screen. Use q,a,w,s");
  console.PrintLine(
      "to change the a,b values. Press SPACE to procceed in the part where I tried to");
  console.PrintLine("use some colored balls instead of dots for these stuff!");
}

void PrintFormula(TextConsole& console, Frequencies frequencies) {
  console.MoveCursor(2, 32);
  console.PrintLine("a=" + NumberText(frequencies.a) + "       b=" + NumberText(frequencies.b));
  console.MoveCursor(4, 20);
  console.PrintLine("Pset (Sin(a * k) * r , Cos(b * k) * r) , c");
}

void PlotDots(Machine& pc, Frequencies frequencies, double phase, int colour) {
  // The range of 6.3 is just over a full turn of 6.283, so the curve closes when both frequencies
  // are whole numbers.
  for (float k = 1; k <= 7.3f; k += 0.1f) {
    const float x = kRadius * std::sin(double{frequencies.a} * k + phase);
    const float y = kRadius * std::cos(double{frequencies.b} * k + phase);
    pc.PlotPixel({x, y}, colour);
  }
}

void Tune(Frequencies& frequencies, char key) {
  if (key == 'Q') ++frequencies.a;
  // Steps of 1 down from a whole number stop at 0 exactly. There the sine no longer depends on k,
  // and all dots share one x.
  if (key == 'A' && frequencies.a > 0) --frequencies.a;
  if (key == 'W') ++frequencies.b;
  if (key == 'S' && frequencies.b > 0) --frequencies.b;
}

}  // namespace

void RunDotFigure(Machine& pc) {
  pc.SetDisplayMode(DisplayMode::k16Colours);
  pc.SetLogicalWindow({.top_left = {-200, -200}, .bottom_right = {200, 200}});
  PrintIntroduction(pc.console());

  Frequencies frequencies;
  // About 40,000 steps of 0.025 lead from 1 to 1000, one for each retrace.
  for (float phase = 1; phase <= 1000; phase += 0.025f) {
    PrintFormula(pc.console(), frequencies);
    PlotDots(pc, frequencies, phase, kDotColour);
    WaitRetrace(pc, RetraceWait::kStartOnly);
    // Must come before Tune and the next phase step: with other values it would miss the dots just
    // drawn and leave them on the screen.
    PlotDots(pc, frequencies, phase, 0);

    const char key = pc.PollCommand();
    if (key == ' ') return;
    Tune(frequencies, key);
  }
}
