// The tile of the rotating zooms: a compass rose in gold and enamel on quilted velvet. Its one red
// point shows which way is up.

#include "assets/artwork.h"

namespace {

// Big enough to put the pivot near the middle of the screen, where no 16-bit sum wraps.
constexpr int kSize = 128;
constexpr double kDialRadius = 39;
constexpr double kRimRadius = 51;

constexpr Rgb kGold = Hex(0xFFBE3C);
constexpr Rgb kAmber = Hex(0xFF8228);
constexpr Rgb kIvory = Hex(0xFFF4DC);
constexpr Rgb kRuby = Hex(0xF5203C);
constexpr Rgb kEmerald = Hex(0x14D284);
constexpr Rgb kShade = Hex(0x5A28A0);
constexpr Vec kShadowOffset = {1.6, 2.2};

Paint Bead(Vec offset, double radius, Rgb colour) {
  if (abs(offset) > radius) return std::nullopt;
  return Lit(colour, offset / radius);
}

Paint GoldRing(Vec offset, double radius, double half_width) {
  // Subtracting the nearest point of the circle leaves the offset from the ring's centre line, so
  // Bead shades the band as a round wire.
  return Bead(offset - std::polar(radius, arg(offset)), half_width, kGold);
}

Paint SetJewel(Vec offset, double radius, Rgb colour) {
  const Paint setting = GoldRing(offset, radius + 1, 1.5);
  return setting ? setting : Bead(offset, radius, colour);
}

// Four points, each of two fluted facets of enamel that meet in a ridge, and edged with gold.
Paint Star(Vec point, double length, double width, Rgb colour) {
  const Vec local = IntoWedge(point, 4);
  // The half-width shrinks evenly from `width` at the centre to 0 at `length`. For 50 and 11, a
  // point 25 along and 2 aside is 11 * 0.5 - 2 = 3.5 inside.
  const double inside_edge = width * (1 - local.real() / length) - std::abs(local.imag());
  if (inside_edge < 0) return std::nullopt;

  const double side = std::copysign(1.0, local.imag());
  // The rotation that IntoWedge took away, needed to turn each tilt back towards the fixed lamp.
  // At the centre it would be 0 / 0, so Rose has to test its hub first.
  const Vec outward = point / local;
  if (inside_edge < 1.2) return Lit(kGold, outward * Vec(0, side * (0.8 - inside_edge)));
  const double fluting = 0.12 * std::sin(1.3 * (local.real() + 1.5 * std::abs(local.imag())));
  const Vec tilt = outward * Vec(0.15 + fluting, side * (0.62 - inside_edge / 22));
  return Mix(Lit(colour, tilt), kShade, 0.5 * (1 - Facing(tilt)));
}

Paint Rose(Vec point) {
  // With imag() pointing down, this is the upper quarter, the same wedge that Star folds there, so
  // the whole point turns red.
  const bool north = -point.imag() > std::abs(point.real());
  if (const Paint hub = SetJewel(point, 4.5, kEmerald)) return hub;
  if (const Paint main = Star(point, 50, 11, north ? kRuby : kIvory)) return main;
  return Star(Turned(point, 1.0 / 8), 35, 11, kAmber);
}

Rgb Dial(Vec point) {
  if (const Paint ring = GoldRing(point, 23, 0.9)) return *ring;
  const Rgb enamel = Gradient({0x9CFFF0, 0x32D2F0, 0x1478E6, 0x102C96}, abs(point) / kDialRadius);
  return enamel * (0.9 + 0.1 * std::cos(24 * arg(point) + abs(point) / 2));
}

Paint Medallion(Vec point) {
  if (const Paint outer = GoldRing(point, kRimRadius - 2.2, 2.2)) return outer;
  if (const Paint inner = GoldRing(point, kDialRadius, 1.5)) return inner;
  if (abs(point) < kDialRadius) return Dial(point);
  if (abs(point) > kRimRadius) return std::nullopt;
  // Half a wedge of turn puts the pearls astride the axes. The last turn brings the offset back to
  // roughly its real direction, so that the highlights face the lamp.
  const Vec pearl = Turned(IntoWedge(Turned(point, 1.0 / 48), 24) - 43.5, arg(point) / kFullTurn);
  return Bead(pearl, 2.6, kIvory).value_or(Hex(0x0C1446));
}

// Where four tiles meet.
Paint CornerFlower(Vec point) {
  // Both offsets are 0 at the tile's corners, and -62 becomes 2 just as 66 does, so the four
  // quarters join into one flower.
  const Vec offset = {Repeat(point.real() - kSize / 2, kSize),
                      Repeat(point.imag() - kSize / 2, kSize)};
  if (const Paint heart = SetJewel(offset, 6, kRuby)) return heart;
  for (int leaf = 0; leaf < 8; ++leaf) {
    // The first four leaves point along the axes and the rest lie between them: leaf 6 gets 2 / 4
    // + 1 / 8 = 0.625 turns. The first hit wins, so the long ones lie on top.
    const double turns = leaf % 4 / 4.0 + leaf / 4 / 8.0;
    const double length = leaf < 4 ? 14 : 10;
    const Vec inside = InEllipse(offset, Turned(length + 4, turns), {length, length / 2}, turns);
    if (abs(inside) > 1) continue;
    return Lit(abs(inside) > 0.8 ? kGold
               : leaf < 4        ? kEmerald
                                 : kAmber,
               0.8 * Turned(inside, turns));
  }
  return std::nullopt;
}

Rgb Velvet(Vec point) {
  // The patches repeat every 16 along both diagonals. kSize has to stay a multiple of 16, or the
  // quilting would break at the tile's edges.
  const Vec in_patch = {Repeat(point.real() + point.imag(), 16),
                        Repeat(point.imag() - point.real(), 16)};
  return Gradient({0x14041E, 0x3C0A50, 0x82208C}, Facing(Turned(in_patch / 11.0, 1.0 / 8)));
}

Paint Ornaments(Vec point) {
  const Paint medallion = Medallion(point);
  return medallion ? medallion : CornerFlower(point);
}

Paint Tile(Vec point) {
  if (const Paint rose = Rose(point)) return rose;
  if (const Paint ornament = Ornaments(point)) {
    // A shadow is the shape above looked up from a point shifted to the upper left. The rose
    // reaches only 50, within the rim's 51, so velvet needs to test just the ornaments.
    return *ornament * (Rose(point - kShadowOffset) ? 0.55 : 1);
  }
  return Velvet(point) * (Ornaments(point - kShadowOffset) ? 0.4 : 1);
}

}  // namespace

IndexedPicture CompassTile() { return Render({kSize, kSize, 1, 255}, Tile); }
