/*
 * Turns a painting into a picture of palette indices and the palette that goes with it. Render
 * averages samples into pixels, lets ChooseColours reduce the painted ones to the colours that the
 * canvas allows, and then gives each pixel its nearest colour. The picture holds width, height and
 * one index a pixel, row by row. Both files have to agree on where the colours start, so the
 * palette is padded in front by as many entries as the indices are shifted.
 */
#include "assets/indexed_picture.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kSamplesAcross = 4;

using Channel = decltype(&Rgb::red);
constexpr Channel kChannels[] = {&Rgb::red, &Rgb::green, &Rgb::blue};

using Cluster = std::vector<Rgb>;

// The average over a pixel, for smooth edges. A pixel that is mostly see-through is so altogether.
Paint PixelAt(Vec corner, Paint (*painting)(Vec)) {
  Rgb sum;
  int painted = 0;
  for (int y = 0; y < kSamplesAcross; ++y) {
    for (int x = 0; x < kSamplesAcross; ++x) {
      if (const Paint paint = painting(corner + Vec(x + 0.5, y + 0.5) / double{kSamplesAcross})) {
        sum = sum + *paint;
        ++painted;
      }
    }
  }
  // Eight of the sixteen samples are enough. This also rules out a division by zero below, and
  // since only painted samples count, no background bleeds into the edge.
  if (2 * painted < kSamplesAcross * kSamplesAcross) return std::nullopt;
  return sum * (1.0 / painted);
}

Rgb Mean(const Cluster& cluster) {
  return std::accumulate(cluster.begin(), cluster.end(), Rgb()) * (1.0 / cluster.size());
}

double Spread(const Cluster& cluster, Channel channel) {
  const Rgb mean = Mean(cluster);
  double spread = 0;
  for (const Rgb& colour : cluster) spread += std::pow(colour.*channel - mean.*channel, 2);
  // A sum and not an average, so of two equally varied clusters the one with more pixels is cut
  // first.
  return spread;
}

Channel WidestChannel(const Cluster& cluster) {
  return std::ranges::max(kChannels, {}, [&](Channel channel) { return Spread(cluster, channel); });
}

// Again and again, the cluster of colours that spreads most is cut in two at its mean.
std::vector<Rgb> ChooseColours(const Cluster& all_colours, int count) {
  std::vector<Cluster> clusters = {all_colours};
  while (std::ssize(clusters) < count) {
    Cluster& widest = *std::ranges::max_element(clusters, {}, [](const Cluster& cluster) {
      return Spread(cluster, WidestChannel(cluster));
    });
    const Channel channel = WidestChannel(widest);
    const double middle = Mean(widest).*channel;
    Cluster below;
    Cluster above;
    for (const Rgb& colour : widest) (colour.*channel < middle ? below : above).push_back(colour);
    // When the values do not differ, none is below the mean and the search ends with fewer colours
    // than asked for. No cut leaves an empty cluster, for which Mean would divide by zero.
    if (below.empty() || above.empty()) break;
    // `widest` refers into `clusters`, so it has to be overwritten before push_back, which may
    // move the elements.
    widest = below;
    clusters.push_back(above);
  }

  std::vector<Rgb> colours(clusters.size());
  std::ranges::transform(clusters, colours.begin(), Mean);
  return colours;
}

int NearestColour(const std::vector<Rgb>& colours, Rgb wanted) {
  const auto distance = [&](Rgb colour) {
    return std::hypot(colour.red - wanted.red, colour.green - wanted.green,
                      colour.blue - wanted.blue);
  };
  return std::ranges::min_element(colours, {}, distance) - colours.begin();
}

}  // namespace

IndexedPicture Render(const Canvas& canvas, Paint (*painting)(Vec point)) {
  std::vector<Paint> pixels;
  Cluster painted;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      pixels.push_back(PixelAt(Vec(x - canvas.width / 2, y - canvas.height / 2), painting));
      if (pixels.back()) painted.push_back(*pixels.back());
    }
  }

  std::vector<Rgb> colours = ChooseColours(painted, canvas.last_colour - canvas.first_colour + 1);
  Bytes picture;
  // Width and height take one byte each, so neither may exceed 255.
  picture.push_back(canvas.width);
  picture.push_back(canvas.height);
  for (const Paint& pixel : pixels) {
    picture.push_back(pixel ? canvas.first_colour + NearestColour(colours, *pixel) : 0);
  }
  colours.insert(colours.begin(), canvas.first_colour, Rgb());
  return {picture, PaletteFile(colours)};
}

// Halves round up: 0.5 gives 31.5 and so 32. Intensities outside 0..1 are clamped, as highlights
// can exceed 1.
int SixBits(double intensity) { return std::lround(63 * std::clamp(intensity, 0.0, 1.0)); }

Bytes PaletteFile(std::vector<Rgb> colours) {
  // Longer lists are cut, so the file has 256 * 3 = 768 bytes either way.
  colours.resize(256);
  Bytes file;
  for (const Rgb& colour : colours) {
    for (const Channel channel : kChannels) file.push_back(SixBits(colour.*channel));
  }
  return file;
}
