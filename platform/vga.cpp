/*
 * Works out the beam's place from the time passed in and retrace_start_, so nothing has to be
 * moved along between calls. Colour writes go to the DAC with the scan line they fall on, which
 * lets the palette change part-way down an image. StartRetrace must be called once for each frame,
 * after its image is taken, because it discards the old colours.
 */
#include "platform/vga.h"

namespace {

constexpr MachineTime kScanLineTime{31'778};  // 31,469 lines a second.
constexpr int kRetraceLines = 2;
constexpr int kMaximumScanLineBits = 0x1F;

}  // namespace

void Vga::SetMode(DisplayMode mode) {
  const ModeFacts& facts = FactsOf(mode);
  mode_ = mode;
  memory_.Reset(facts.width, facts.height);
  dac_.Reset(facts.palette());
  // With 400 visible lines, 200 rows get 2 lines each.
  lines_per_row_ = facts.beam.visible_lines / facts.height;
}

int Vga::ReadPort(Port port, MachineTime now) {
  switch (port) {
    case Port::kDacData:
      return dac_.ReadData();
    case Port::kInputStatus:
      return now < retrace_end() ? kRetraceBit : 0;
    default:
      return kUnansweredRead;
  }
}

void Vga::WritePort(Port port, int value, MachineTime now) {
  switch (port) {
    case Port::kDacReadIndex:
      dac_.SetReadIndex(value);
      break;
    case Port::kDacWriteIndex:
      dac_.SetWriteIndex(value);
      break;
    case Port::kDacData:
      dac_.WriteData(value, ScanLineAt(now));
      break;
    case Port::kCrtcIndex:
      crtc_index_ = value;
      break;
    case Port::kCrtcData:
      if (crtc_index_ != kMaximumScanLineRegister) break;
      // The register holds one less than the row's height: 3 makes rows of 4 lines.
      lines_per_row_ = (value & kMaximumScanLineBits) + 1;
      break;
    default:
      break;
  }
}

MachineTime Vga::NextStatusChange(MachineTime now) const {
  return now < retrace_end() ? retrace_end() : next_retrace();
}

MachineTime Vga::next_retrace() const {
  return retrace_start_ + beam().total_lines * kScanLineTime;
}

ScreenImage Vga::image() const {
  return {.width = FactsOf(mode_).width,
          .scan_lines = beam().visible_lines,
          .lines_per_row = lines_per_row_,
          .pixels = memory_.pixels(),
          .bands = dac_.bands()};
}

void Vga::StartRetrace() {
  // Counts from the last retrace, not from the moment of the call, so a late call does not shift
  // later frames.
  retrace_start_ = next_retrace();
  dac_.ForgetOldColours();
}

MachineTime Vga::retrace_end() const { return retrace_start_ + kRetraceLines * kScanLineTime; }

int Vga::ScanLineAt(MachineTime now) const {
  return (now - retrace_start_) / kScanLineTime + beam().retrace_line - beam().total_lines;
}
