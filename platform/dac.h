// The VGA's digital-to-analogue converter: 256 colours of three six-bit intensities. It remembers
// which colours held on which scan line, so a change in mid-refresh shows from that line on.
// The pixel mask is left out.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/colour.h"
#include "platform/screen_image.h"

class Dac {
 public:
  // Makes this the palette of the whole picture.
  void Reset(const Palette& palette) { bands_ = {{0, palette}}; }

  // The colours as they are now hold from the top of the picture.
  void ForgetOldColours() {
    if (bands_.size() > 1) Reset(bands_.back().palette);
  }

  void SetReadIndex(int index) { read_position_ = index * kChannels; }
  void SetWriteIndex(int index) { write_position_ = index * kChannels; }

  // Both go through red, green and blue, then on to the next entry.
  int ReadData();
  void WriteData(int value, int scan_line);

  std::span<const PaletteBand> bands() const { return bands_; }

 private:
  static constexpr int kChannels = 3;

  std::vector<PaletteBand> bands_ = {{0, {}}};
  std::array<int, kChannels> written_ = {};  // An entry changes once all three have come.
  int read_position_ = 0;
  int write_position_ = 0;
};
