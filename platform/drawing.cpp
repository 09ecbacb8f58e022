/*
 * Both shapes go through the machine's pixel calls, which ignore points off the screen and charge
 * machine time, so a large shape can be shown half drawn.
 */
#include "platform/drawing.h"

#include <cmath>
#include <vector>

#include "platform/arithmetic.h"

void DrawEllipse(Machine& pc, Point centre, int radius, int colour) {
  const auto plot_mirrored = [&](int across, double down) {
    const int rows = RoundToEven(down * 213 / 256);
    for (const int x : {centre.x - across, centre.x + across}) {
      for (const int y : {centre.y - rows, centre.y + rows}) pc.PlotPixel(x, y, colour);
    }
  };

  // One point for each column and one for each row leave no gap for a fill to leak through.
  for (int step = 0; step <= radius; ++step) {
    const double reach = std::sqrt(radius * radius - step * step);
    // The two arcs have met at the diagonal: with radius 10, step 7 has reach 7.14 and is plotted,
    // but step 8 has reach 6 and ends the loop.
    if (step > reach + 1) break;
    plot_mirrored(step, reach);
    plot_mirrored(RoundToEven(reach), step);
  }
}

void FloodFill(Machine& pc, Point start, int colour, int border) {
  const Area screen = pc.video().screen();
  std::vector<bool> seen(screen.width() * screen.height());
  std::vector<Point> frontier;

  const auto reach = [&](int x, int y) {
    if (!screen.Contains(x, y) || seen[y * screen.width() + x]) return;
    // Marked before it is queued, so a pixel enters the frontier at most once and the fill ends.
    seen[y * screen.width() + x] = true;
    if (pc.ReadPixel(x, y) != border) frontier.push_back({x, y});
  };

  reach(start.x, start.y);
  while (!frontier.empty()) {
    const auto [x, y] = frontier.back();
    frontier.pop_back();
    pc.PlotPixel(x, y, colour);
    reach(x - 1, y);
    reach(x + 1, y);
    reach(x, y - 1);
    reach(x, y + 1);
  }
}
