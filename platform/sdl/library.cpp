#include "platform/sdl/library.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string_view>

namespace {

std::string_view StartVideoDriver() {
  const MutedStandardError muted;
  return SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
}

// Without a display SDL does not fail, but falls back on a driver that shows nothing.
bool IsBlindFallback(std::string_view driver) {
  const char* asked_for = SDL_getenv("SDL_VIDEODRIVER");
  if (asked_for && driver == asked_for) return false;
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

SdlLibrary::SdlLibrary() {
  // SDL turns SIGINT into a quit event only if it is not ignored, as it is in a script's jobs.
  std::signal(SIGINT, SIG_DFL);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const std::string_view driver = StartVideoDriver();
  if (driver.empty() || IsBlindFallback(driver)) {
    SDL_Quit();
    throw std::runtime_error("no display to open a window on");
  }
  // X11 takes pixels directly. Going through OpenGL costs ten times as much without a GPU.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

MutedStandardError::MutedStandardError() : saved_descriptor_(dup(STDERR_FILENO)) {
  if (saved_descriptor_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStandardError::~MutedStandardError() {
  if (saved_descriptor_ < 0) return;
  dup2(saved_descriptor_, STDERR_FILENO);
  close(saved_descriptor_);
}
