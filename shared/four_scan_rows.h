#pragma once

#include "platform/machine.h"

// Shows each row of the 256-colour mode on four scan lines in place of two, so that rows 0..99
// fill the screen and a frame is half the work. It lasts until the mode changes.
inline void SetFourScanRows(Machine& pc) {
  pc.WritePort(Port::kCrtcIndex, kMaximumScanLineRegister);
  pc.WritePort(Port::kCrtcData, 3);
}
