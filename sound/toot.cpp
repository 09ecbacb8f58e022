// TOOT: sound in its simplest form. No timer and no DMA: the bytes of a file go to the card one by
// one, as fast as it takes them, and each sets the position of the loudspeaker. The card takes
// 44,100 a second, so sending each byte twice plays at 22,050 Hz, and four times at 11,025 Hz.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWholeFile = 0;

struct Step {
  const char* file_name;
  int repeats_per_byte;
  int byte_count;
  int times;
  std::chrono::seconds pause;
};

constexpr Step kPlayList[] = {
    {"windows.wav", 2, 135'000, 1, 1s},     {"ready2.wav", 4, kWholeFile, 1, 2s},
    {"plasma.wav", 4, 1000, 10, 0s},        {"plasma.wav", 4, kWholeFile, 1, 0s},
    {"demon.wav", 4, kWholeFile, 1, 3s},    {"caco.wav", 4, kWholeFile, 1, 1s},
    {"shotgun.wav", 4, kWholeFile, 2, 1s},  {"shotgun.wav", 4, kWholeFile, 1, 0s},
    {"cacodead.wav", 4, kWholeFile, 1, 0s},
};

bool ResetCard(Machine& pc) {
  pc.WritePort(Port::kDspReset, 1);
  pc.WritePort(Port::kDspReset, 0);
  return pc.ReadPort(Port::kDspRead) == kDspReady;
}

void WriteToCard(Machine& pc, int byte) {
  while (pc.ReadPort(Port::kDspWrite) & kDspBusyBit) continue;
  pc.WritePort(Port::kDspWrite, byte);
}

// The file is not interpreted: its header is played like the rest, and so is the 0 that the read
// past its end gives.
void PlayWav(Machine& pc, const std::string& file_name, int repeats_per_byte, int byte_count) {
  BinaryFile file = pc.disk().Open(file_name);
  for (std::int64_t position = 1;
       byte_count == kWholeFile ? !file.at_end() : position <= byte_count; ++position) {
    const int sample = file.ReadByteAt(position);
    for (int repeat = 0; repeat < repeats_per_byte; ++repeat) {
      WriteToCard(pc, kDspDirectOutput);
      WriteToCard(pc, sample);
    }
  }
}

}  // namespace

void RunSoundPlayer(Machine& pc) {
  TextConsole& console = pc.console();
  console.ClearScreen();
  console.PrintLine("Detecting SB on port 220h...");
  if (!ResetCard(pc)) {
    console.PrintLine("SB not detected. Bye.");
    return;
  }
  console.PrintLine("SB Detected. Listen to music...");

  for (const Step& step : kPlayList) {
    for (int time = 0; time < step.times; ++time) {
      PlayWav(pc, step.file_name, step.repeats_per_byte, step.byte_count);
    }
    if (step.pause > 0s) pc.WaitForKey(step.pause);
  }
}
