// The monitor: a resizable window that shows the image in its largest centred 4:3 area, with
// crisp pixels. Only the scan lines that changed are drawn again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen_image.h"

class Window {
 public:
  // Throws std::runtime_error if the window cannot be opened.
  explicit Window(const std::string& title);

  void Show(const ScreenImage& image);

  // Makes the next Show draw everything, as is needed after a resize or an exposure.
  void Invalidate() { shown_.clear(); }

 private:
  using RgbLine = std::vector<std::uint32_t>;

  bool IsLaidOutFor(const ScreenImage& image, const SDL_Surface& surface) const;
  void LayOut(const ScreenImage& image, SDL_Surface& surface);
  void DrawStretched(const RgbLine& line, const SDL_Rect& strip, SDL_Surface& surface);

  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  SDL_Point surface_size_ = {};
  SDL_Rect picture_ = {};
  std::vector<int> source_columns_;  // The image's column for each column of `picture_`.
  std::vector<RgbLine> shown_;       // Each scan line as it was last drawn.
  RgbLine last_stretched_;           // Most scan lines repeat the one above.
  RgbLine stretched_;
};
