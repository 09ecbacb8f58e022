// The picture of the wobbles: a lighthouse and a sailing boat at sunset, in a frame. It is full of
// straight lines and stripes, on which a ripple shows best.

#include "assets/artwork.h"

namespace {

constexpr double kHorizon = 13;
constexpr Vec kSun = {-4, 2};
constexpr double kSunRadius = 21;
constexpr Vec kLamp = {52, -22};
constexpr Rgb kSilhouette = Hex(0x1C0C2C);

// The wobbles hide the last row and column, so the frame keeps clear of them.
double DepthInsideFrame(Vec point) {
  // The distance from an inner box of 70 by 30 is taken off the corner radius, which rounds the
  // corners. The edge lies at 79 across and 39 down, and inside the box the depth stays 9.
  constexpr double kCornerRadius = 9;
  const Vec beyond = {std::max(std::abs(point.real()) - 70, 0.0),
                      std::max(std::abs(point.imag()) - 30, 0.0)};
  return kCornerRadius - abs(beyond);
}

Rgb Sky(Vec point) {
  const double y = point.imag();
  Rgb sky =
      Gradient({0x141450, 0x46208C, 0xB43282, 0xFF6446, 0xFFB450}, (y + 38) / (kHorizon + 38));
  const double from_sun = abs(point - kSun);
  // The glow's share is 0.6 at the sun's rim and 0.22 eight pixels further out. Inside the disc
  // the next line replaces it.
  sky = Mix(sky, Hex(0xFFC864), 0.6 * std::exp((kSunRadius - from_sun) / 8));
  if (from_sun < kSunRadius) sky = Gradient({0xFFFFE6, 0xFFF078, 0xFFD246}, (y + 19) / 34);

  for (const Vec star : {Vec(-66, -30), {-51, -24}, {-38, -32}, {-14, -30}, {17, -33}, {31, -29}}) {
    // Mix clamps the share, so a star is pure white within 0.46 pixels and gone beyond 0.85. The
    // added half puts it on a pixel's centre.
    sky = Mix(sky, Hex(0xFFFFFF), 2.2 - 2.6 * abs(point - star - Vec(0.5, 0.5)));
  }
  for (const Vec cloud : {Vec(-22, -9), {-11, -6}, {19, 0}, {28, -3}, {-62, -13}}) {
    const Vec inside = InEllipse(point, cloud, {16, 1.5});
    if (abs(inside) < 1) sky = Mix(Hex(0x8C2878), Hex(0xFF9678), inside.imag() / 2 + 0.5);
  }

  const Vec from_lamp = point - kLamp;
  // The beam runs both ways from the lamp, 1.5 to either side at first and wider with distance. It
  // is at full strength over the inner half of that width.
  const double off_beam = std::abs(from_lamp.imag()) / (1.5 + 0.14 * std::abs(from_lamp.real()));
  return Mix(sky, Hex(0xFFFAC8), std::min(2 - 2 * off_beam, 1.0) * std::exp(-abs(from_lamp) / 24));
}

Rgb Sea(Vec point) {
  const double depth = point.imag() - kHorizon;
  // The root packs the waves towards the horizon: without the sideways wobble they would end at
  // depths of about 0.5, 1.9 and 4.4. Depth must not be negative, which Scene ensures by calling
  // this only from the horizon down.
  const double swell = std::sin(9 * std::sqrt(depth) + 1.2 * std::sin(point.real() / 5 + depth));
  const Rgb water = Gradient({0x8C3C8C, 0x28469B, 0x0C286E}, depth / 24) * (1 + 0.22 * swell);
  const double off_glitter = std::abs(point.real() - kSun.real()) / (19 - 0.3 * depth + 6 * swell);
  const Rgb glitter = Gradient({0xFFE678, 0xFF8C46}, depth / 24);
  return Mix(water, glitter, std::min(3 - 3 * off_glitter, 1.0) * (0.7 + 0.5 * swell));
}

Paint Lighthouse(Vec point) {
  const double x = point.real() - kLamp.real();
  const double y = point.imag() - kLamp.imag();
  const double across = std::abs(x);
  // The rock comes first, so it hides the tower's foot. From here on y counts down from the lamp,
  // and the tests run from the roof to the tower.
  if (abs(InEllipse(point, {55, 24}, {23, 10})) < 1 + 0.08 * std::sin(x * 0.8) &&
      y < 48 + std::sin(x)) {
    return Mix(Hex(0x6E3250), kSilhouette, (y - 36) / 9 + x / 40 + 0.2 * std::sin(x * 0.8 + y));
  }
  if (y > -9 && y < -3) return across < y + 9 ? Paint(Hex(0xD22832)) : std::nullopt;
  if (std::abs(y) <= 3 && across < 4) return across > 3 ? kSilhouette : Hex(0xFFFFC8);
  if (y > 3 && y < 5 && across < 6.5) return kSilhouette;

  // The tower widens from 4.5 at y = 5 to 8 at y = 40.
  const double half_width = 4 + y / 10;
  if (y < 5 || y > 40 || across > half_width) return std::nullopt;
  const Rgb stripe = Repeat(y - 5, 12) > 0 ? Hex(0xFFF0E6) : Hex(0xF02832);
  return stripe * (0.35 + 0.7 * Facing(Vec(0.9 * x / half_width, -0.3)));
}

Paint Boat(Vec point) {
  const double x = point.real() + 46;
  const double height = 22 - point.imag();  // Above the deck.
  // Height is negative in the hull, so the sides draw in downward: 4 below the deck the
  // half-length is 17 - 5.2 = 11.8.
  if (height < 0 && height > -5 && std::abs(x) < 17 + 1.3 * height) {
    return height > -1.5 ? Hex(0xF0A050) : kSilhouette;
  }
  if (height < 0 || height > 38) return std::nullopt;
  if (std::abs(x) < 0.7) return kSilhouette;
  if (x > 0 && std::abs(height - 36) < 2 - x / 4) return Hex(0x46E6C8);
  if (height < 2 || height > 33) return std::nullopt;

  // The exponent shapes the sail's edge: halfway up, at 16.5, the left one still reaches 11.0 of
  // 17 and the right one 6.9 of 13. The height test above keeps the base within 0..1.
  const double reach = (x < 0 ? 17 : 13) * (1 - std::pow(height / 33, x < 0 ? 1.5 : 1.1));
  if (std::abs(x) > reach) return std::nullopt;
  const bool band = x < 0 && std::abs(height - 12) < 2;
  return Mix(band ? Hex(0x1EB4C8) : Hex(0xFFF8E6), Hex(0xC88CA0), (6 - x) / 40);
}

Paint Scene(Vec point) {
  const double depth = DepthInsideFrame(point);
  if (depth < 0) return std::nullopt;
  if (depth < 2.6) return Gradient({0x96500A, 0xFFE68C, 0xB46E14}, depth / 2.6);
  // Nearer things are tested first, and the first that paints the point wins.
  if (const Paint lighthouse = Lighthouse(point)) return lighthouse;
  if (const Paint boat = Boat(point)) return boat;
  return point.imag() < kHorizon ? Sky(point) : Sea(point);
}

}  // namespace

// Entry 0 is left to the see-through pixels outside the rounded frame.
IndexedPicture SunsetScene() { return Render({160, 80, 1, 255}, Scene); }
