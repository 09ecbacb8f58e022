#include "platform/sdl/speaker.h"

#include "platform/sdl/library.h"
#include "platform/sound_blaster.h"

namespace {

constexpr int kBufferSamples = 1024;

// What has left the queue still has the system's own buffers to pass.
constexpr int kDeviceLatencyMs = 100;

}  // namespace

Speaker::Speaker() {
  SDL_AudioSpec format = {};
  format.freq = kSampleRateHz;
  format.format = AUDIO_U8;
  format.channels = 1;
  format.samples = kBufferSamples;

  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
}

Speaker::~Speaker() {
  if (!is_open()) return;
  SDL_Delay(kDeviceLatencyMs);
  SDL_CloseAudioDevice(device_);
}

void Speaker::Queue(std::span<const std::uint8_t> samples) {
  SDL_QueueAudio(device_, samples.data(), samples.size());
}
