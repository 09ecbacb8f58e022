// A painting is a formula: it gives the colour at any point, and is only later cut into pixels and
// reduced to a palette. These are its brushes.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>
#include <optional>

// A point or a direction, in pixels: real() is to the right and imag() downward. As a complex
// number it has a length, abs(), and an angle, arg(), and a multiplication turns it.
using Vec = std::complex<double>;

inline constexpr double kFullTurn = 2 * std::numbers::pi;

inline Vec Turned(Vec point, double turns) { return point * std::polar(1.0, turns * kFullTurn); }

// The distance, with its sign, from the nearest multiple of `period`.
inline double Repeat(double value, double period) { return std::remainder(value, period); }

// Cuts the plane into equal wedges and turns the point's own wedge onto the positive x axis.
inline Vec IntoWedge(Vec point, int wedges) {
  return std::polar(abs(point), Repeat(arg(point), kFullTurn / wedges));
}

// Where a point lies as seen from an ellipse that has been made the unit circle.
inline Vec InEllipse(Vec point, Vec centre, Vec radii, double turns = 0) {
  const Vec offset = Turned(point - centre, -turns);
  return {offset.real() / radii.real(), offset.imag() / radii.imag()};
}

// Intensities 0..1.
struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;

  Rgb operator+(Rgb other) const {
    return {red + other.red, green + other.green, blue + other.blue};
  }
  Rgb operator*(double factor) const { return {red * factor, green * factor, blue * factor}; }
};

constexpr Rgb Hex(int rrggbb) {
  return {(rrggbb >> 16) / 255.0, (rrggbb >> 8 & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
}

inline Rgb Mix(Rgb from, Rgb to, double share) {
  share = std::clamp(share, 0.0, 1.0);
  return from * (1 - share) + to * share;
}

// Runs through evenly spaced colours as `position` goes from 0 to 1.
inline Rgb Gradient(std::initializer_list<int> stops, double position) {
  const int legs = stops.size() - 1;
  const int leg = std::clamp<int>(position * legs, 0, legs - 1);
  return Mix(Hex(stops.begin()[leg]), Hex(stops.begin()[leg + 1]), position * legs - leg);
}

// How squarely a surface faces the lamp at the upper left, 0..1. `tilt` is the part of the
// surface's normal that lies in the picture; on a unit ball, that is the point itself.
inline double Facing(Vec tilt) {
  const double upward = std::sqrt(std::max(1 - norm(tilt), 0.0));
  return std::max(-0.36 * tilt.real() - 0.48 * tilt.imag() + 0.8 * upward, 0.0);
}

// A polished surface under that lamp.
inline Rgb Lit(Rgb colour, Vec tilt) {
  const double facing = Facing(tilt);
  return Mix(colour * (0.22 + 0.85 * facing), Hex(0xFFFFF0), 0.8 * std::pow(facing, 28));
}

// Nothing where the painting is see-through.
using Paint = std::optional<Rgb>;
