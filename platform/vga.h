// The VGA card: its memory, its DAC and the beam that sweeps the screen. Of the CRT controller
// only the maximum scan line register is modelled, and of the status only the vertical retrace.
#pragma once

#include "platform/dac.h"
#include "platform/display_mode.h"
#include "platform/machine_time.h"
#include "platform/ports.h"
#include "platform/screen_image.h"
#include "platform/video_memory.h"

class Vga {
 public:
  Vga() { SetMode(DisplayMode::kText); }

  // Clears the screen and brings back the mode's own palette and row height.
  void SetMode(DisplayMode mode);
  DisplayMode mode() const { return mode_; }

  VideoMemory& memory() { return memory_; }

  int ReadPort(Port port, MachineTime now);
  void WritePort(Port port, int value, MachineTime now);
  MachineTime NextStatusChange(MachineTime now) const;

  void ForgetOldColours() { dac_.ForgetOldColours(); }

  // When next_retrace() has come, the machine takes the image and calls StartRetrace().
  MachineTime next_retrace() const;
  ScreenImage image() const;
  void StartRetrace();

 private:
  const BeamTiming& beam() const { return FactsOf(mode_).beam; }
  MachineTime retrace_end() const;

  // Negative while the beam is on its way back to the top.
  int ScanLineAt(MachineTime now) const;

  DisplayMode mode_;
  VideoMemory memory_;
  Dac dac_;
  int crtc_index_ = 0;
  int lines_per_row_;
  MachineTime retrace_start_{0};
};
