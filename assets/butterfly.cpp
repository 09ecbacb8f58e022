// The picture of SHOWREEL's last effect: a butterfly in green, pink and white, the colours that the
// orange and blue ribbons in front of it leave free.

#include "assets/artwork.h"

namespace {

constexpr Rgb kInk = Hex(0x1E0A28);
constexpr Rgb kWhite = Hex(0xFFFFFF);

struct Wing {
  Vec centre;
  Vec radii;
  double turns;
  int root_colour;
  int middle_colour;
  int tip_colour;
};

// The right half, the front wing first.
constexpr Wing kWings[] = {
    {{27, -17}, {31, 18}, -0.1, 0xF0FFB4, 0x6EF03C, 0x00A064},
    {{19, 18}, {24, 16}, 0.13, 0xFFF0F5, 0xFF78C8, 0xD2148C},
};

Paint WingAt(Vec point, const Wing& wing) {
  const Vec oval = InEllipse(point, wing.centre, wing.radii, wing.turns);
  // An egg, narrow at the body.
  const Vec inside = {oval.real(), oval.imag() / (1 + 0.3 * oval.real())};
  const double reach = abs(inside);
  if (reach > 1 || oval.real() < -1) return std::nullopt;
  if (reach > 0.94) return kWhite;

  const double outwardness = (inside.real() + 1) / 2;
  if (reach > 0.9 - 0.2 * outwardness) {
    const bool dot = outwardness > 0.5 && abs(IntoWedge(inside, 18) - 0.83) < 0.065;
    return dot ? kWhite : kInk;
  }

  const double from_eye = abs(point - wing.centre - Turned(wing.radii.real() * 0.28, wing.turns));
  if (from_eye < 5.5) return from_eye < 2 ? kWhite : from_eye < 4 ? kInk : Hex(0xFFF05A);

  const Vec from_root = inside + 1.1;
  const double from_vein = std::abs(Repeat(arg(from_root), 0.27)) * abs(from_root);
  const Rgb scales =
      Gradient({wing.root_colour, wing.middle_colour, wing.tip_colour}, outwardness * 1.1);
  return Mix(scales, kInk, 0.75 - 22 * from_vein);
}

Paint Body(Vec point) {
  constexpr Vec kSegments[][2] = {{{0, -16}, {4, 4}}, {{0, -4}, {4.5, 10}}, {{0, 14}, {3.5, 16}}};
  for (const auto& [centre, radii] : kSegments) {
    const Vec inside = InEllipse(point, centre, radii);
    const bool stripe = point.imag() > 6 && Repeat(point.imag(), 4) > 0.5;
    if (abs(inside) < 1) return Lit(stripe ? Hex(0xFFF05A) : Hex(0xA064DC), inside);
  }
  return std::nullopt;
}

bool IsFeeler(Vec point) {
  const double height = -19 - point.imag();
  if (abs(point - Vec(10.5, -39)) < 1.9) return true;
  return height > 0 && height < 20 && std::abs(point.real() - 1.5 - height * height / 45) < 0.8;
}

Paint Insect(Vec point) {
  if (const Paint body = Body(point)) return body;
  const Vec mirrored = {std::abs(point.real()), point.imag()};
  for (const Wing& wing : kWings) {
    if (const Paint paint = WingAt(mirrored, wing)) return paint;
  }
  return IsFeeler(mirrored) ? Paint(kWhite) : std::nullopt;
}

}  // namespace

// SHOWREEL takes 0 and 1 as see-through, and paints over the entries beyond 64.
IndexedPicture Butterfly() { return Render({128, 128, 2, 64}, Insect); }
