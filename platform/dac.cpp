/*
 * Turns a stream of single channel values into palette entries. One position counts channels, so 4
 * is the green of entry 1, and it wraps after the last entry.
 */
#include "platform/dac.h"

int Dac::ReadData() {
  const Colour& colour = bands_.back().palette[read_position_ / kChannels];
  const int value = std::array{colour.red, colour.green, colour.blue}[read_position_ % kChannels];
  read_position_ = (read_position_ + 1) % (kPaletteSize * kChannels);
  return value;
}

void Dac::WriteData(int value, int scan_line) {
  const int channel = write_position_ % kChannels;
  written_[channel] = value & kFullIntensity;
  if (channel == kChannels - 1) {
    // A write further down the picture starts a new band from a copy of the last; otherwise the
    // current band is changed in place.
    if (scan_line > bands_.back().first_line) bands_.push_back({scan_line, bands_.back().palette});
    bands_.back().palette[write_position_ / kChannels] = {written_[0], written_[1], written_[2]};
  }
  write_position_ = (write_position_ + 1) % (kPaletteSize * kChannels);
}
