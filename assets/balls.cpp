// ORBITALS' two sprites, in shades 1..16, and the sixteen colours that they are drawn in.

#include <string_view>

#include "assets/artwork.h"

namespace {

constexpr int kShades = 16;
constexpr int kBallSize = 16;

// Shades as letters, from 'a' for 1 to 'p' for 16.
constexpr std::string_view kStar[] = {
    "..i..",  //
    ".fmf.",  //
    "impmi",  //
    ".fmf.",  //
    "..i..",  //
};

// In the rainbow figures neighbours follow each other, so the hues go round a wheel.
constexpr int kHues[] = {0xFF2830, 0xFF8214, 0xFFD21E, 0xB4F01E, 0x3CDC28, 0x14D282,
                         0x14DCD2, 0x1EAAFF, 0x2864FF, 0x5A46FF, 0x9640FF, 0xD232F0,
                         0xFF32B4, 0xFF7896, 0xC88C5A, 0xA0AABE};
constexpr int kPureShade = 11;  // Below it the hue darkens, above it it pales into the highlight.

void AddRange(Bytes& file, int first, int last, Rgb from, Rgb to) {
  file.push_back(first);
  file.push_back(last);
  for (const Rgb& end : {from, to}) {
    for (const double intensity : {end.blue, end.green, end.red})
      file.push_back(SixBits(intensity));
  }
}

}  // namespace

Bytes BallSprite() {
  Bytes file = {kBallSize, kBallSize};
  for (int y = 0; y < kBallSize; ++y) {
    for (int x = 0; x < kBallSize; ++x) {
      const Vec on_ball = Vec(x + 0.5, y + 0.5) / (kBallSize / 2.0) - Vec(1, 1);
      const double facing = Facing(on_ball);
      // ORBITALS mostly leaves shade 1 out, so the ball starts at 2 and stays round.
      const int shade = std::lround(2 + 9.5 * facing + 4.7 * std::pow(facing, 16));
      file.push_back(abs(on_ball) < 1 ? std::min(shade, kShades) : 0);
    }
  }
  return file;
}

Bytes StarSprite() {
  Bytes file = {std::size(kStar), std::size(kStar)};
  for (const std::string_view row : kStar) {
    for (const char shade : row) file.push_back(shade == '.' ? 0 : shade - 'a' + 1);
  }
  return file;
}

Bytes BallPalette() {
  Bytes file = {/*single colours*/ 0, /*ranges*/ 2 * std::size(kHues)};
  int entry_before = 0;
  for (const int hue : kHues) {
    const Rgb pure = Hex(hue);
    AddRange(file, entry_before + 1, entry_before + kPureShade, pure * 0.12, pure);
    // The last group is one entry short.
    AddRange(file, entry_before + kPureShade, std::min(entry_before + kShades, 255), pure,
             Mix(pure, Hex(0xFFFFFF), 0.8));
    entry_before += kShades;
  }
  return file;
}
