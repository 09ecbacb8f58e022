/*
 * Opens a window that fits the desktop and turns images into its pixels. Show gets each line's RGB
 * colours from LineScanner, compares them with the copy in shown_ and has DrawStretched draw the
 * lines that differ. LayOut starts this over when the surface or the image changes size, or when
 * Invalidate has emptied shown_. It must run before a line is drawn, since it sets the picture
 * area, the column map and the buffers that drawing relies on.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace {

constexpr SDL_Point kFullSize = {1280, 960};
constexpr int kLongestBordersWaitMs = 20;
constexpr int kTitleAndPanelHeight = 80;

using RgbPalette = std::array<std::uint32_t, kPaletteSize>;

// A 1000x600 area gives an 800x600 picture at (100, 0).
SDL_Rect LargestFourByThree(int width, int height) {
  const int picture_width = std::min(width, height * 4 / 3);
  const int picture_height = std::min(height, width * 3 / 4);
  return {(width - picture_width) / 2, (height - picture_height) / 2, picture_width,
          picture_height};
}

// The full size or as much of it as fits, in the middle of the room.
SDL_Rect PlaceIn(const SDL_Rect& room) {
  const SDL_Rect size =
      LargestFourByThree(std::min(room.w, kFullSize.x), std::min(room.h, kFullSize.y));
  return {room.x + (room.w - size.w) / 2, room.y + (room.h - size.h) / 2, size.w, size.h};
}

struct Borders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// A window manager tells them only of an open window, and some take a moment over it. Wayland tells
// nothing, not even of its panels, so there a title bar and a panel are allowed for.
Borders BordersOf(SDL_Window* window) {
  Borders borders;
  auto& [top, left, bottom, right] = borders;
  for (int waited_ms = 0; waited_ms < kLongestBordersWaitMs; ++waited_ms) {
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
      return {.top = kTitleAndPanelHeight};
    }
    if (top > 0) break;
    SDL_Delay(1);
  }
  return borders;
}

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = {0, 0, kFullSize.x, kFullSize.y};
  const SDL_Rect bare = PlaceIn(desktop);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bare.w,
                       bare.h, SDL_WINDOW_RESIZABLE);
  if (!window) return nullptr;

  // A window manager may push the picture aside by all that its borders take.
  const auto [top, left, bottom, right] = BordersOf(window);
  // The margin on one side must hold the borders of both. On a 1920x1080 desktop the bare window
  // lies at y = 60, so a top border of 30 changes nothing, but the assumed 80 does not fit: the
  // room becomes 1920x1000 from y = 80, and the window moves to y = 100 at its old size.
  if (bare.x - desktop.x < left + right || bare.y - desktop.y < top + bottom) {
    const SDL_Rect framed = PlaceIn(
        {desktop.x + left, desktop.y + top, desktop.w - left - right, desktop.h - top - bottom});
    SDL_SetWindowSize(window, framed.w, framed.h);
    SDL_SetWindowPosition(window, framed.x, framed.y);
  }
  return window;
}

RgbPalette ToRgb(const Palette& palette) {
  const auto widen = [](int intensity) {
    return (intensity * 255 + kFullIntensity / 2) / kFullIntensity;
  };
  RgbPalette rgb;
  std::ranges::transform(palette, rgb.begin(), [&](Colour colour) {
    return widen(colour.red) << 16 | widen(colour.green) << 8 | widen(colour.blue);
  });
  return rgb;
}

// Yields the colours of an image's scan lines, working out only what differs from the line above.
class LineScanner {
 public:
  explicit LineScanner(const ScreenImage& image) : image_(image), colours_(image.width) {}

  const std::vector<std::uint32_t>& Scan(int line) {
    const Palette* palette = &image_.PaletteAt(line);
    if (palette == palette_ && line % image_.lines_per_row != 0) return colours_;
    if (palette != palette_) rgb_ = ToRgb(*palette);
    palette_ = palette;
    std::ranges::transform(image_.PixelsAt(line), colours_.begin(),
                           [&](Pixel pixel) { return rgb_[pixel]; });
    return colours_;
  }

 private:
  const ScreenImage& image_;
  const Palette* palette_ = nullptr;
  RgbPalette rgb_ = {};
  std::vector<std::uint32_t> colours_;
};

}  // namespace

Window::Window(const std::string& title) : window_(OpenWindow(title), SDL_DestroyWindow) {
  if (!window_ || !SDL_GetWindowSurface(window_.get())) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
}

void Window::Show(const ScreenImage& image) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return;

  SDL_Rect changed = {};
  if (!IsLaidOutFor(image, *surface)) {
    LayOut(image, *surface);
    changed = {0, 0, surface->w, surface->h};
  }

  LineScanner scanner(image);
  // Each strip ends where the next begins, so rounding leaves no gaps. With 400 lines on 960 rows
  // the tops are 0, 2, 5, 7 and 10, which makes strips of 2, 3, 2 and 3 rows. In a picture lower
  // than the image some strips are empty.
  const auto top_of = [&](int line) {
    return picture_.y + (line * picture_.h + image.scan_lines / 2) / image.scan_lines;
  };
  for (int line = 0; line < image.scan_lines; ++line) {
    const RgbLine& colours = scanner.Scan(line);
    if (colours == shown_[line]) continue;
    shown_[line] = colours;

    const SDL_Rect strip = {picture_.x, top_of(line), picture_.w, top_of(line + 1) - top_of(line)};
    DrawStretched(colours, strip, *surface);
    // One box grows round all the changed strips, so unchanged lines between them are sent to the
    // window too.
    SDL_UnionRect(&changed, &strip, &changed);
  }
  if (!SDL_RectEmpty(&changed)) SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

bool Window::IsLaidOutFor(const ScreenImage& image, const SDL_Surface& surface) const {
  // An empty shown_ fails the line count before front() is reached; this is how Invalidate forces
  // a new layout.
  return surface.w == surface_size_.x && surface.h == surface_size_.y &&
         std::ssize(shown_) == image.scan_lines && std::ssize(shown_.front()) == image.width;
}

// Leaves the window black.
void Window::LayOut(const ScreenImage& image, SDL_Surface& surface) {
  surface_size_ = {surface.w, surface.h};
  picture_ = LargestFourByThree(surface.w, surface.h);
  // stretched_ was made for the old width and column map, so it must not pass for a match.
  last_stretched_.clear();
  stretched_.resize(picture_.w);
  source_columns_.resize(picture_.w);
  for (int x = 0; x < picture_.w; ++x) {
    // Takes the image column under the middle of each picture column. From 320 to 800 columns this
    // is (2 * x + 1) / 5, giving 0, 0, 1, 1, 1, 2; the result stays below image.width.
    source_columns_[x] = (2 * x + 1) * image.width / (2 * picture_.w);
  }
  // Zeros stand for the black painted next, so a line that is all black already counts as shown.
  shown_.assign(image.scan_lines, RgbLine(image.width));
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
}

void Window::DrawStretched(const RgbLine& line, const SDL_Rect& strip, SDL_Surface& surface) {
  if (SDL_RectEmpty(&strip)) return;
  if (line != last_stretched_) {
    std::ranges::transform(source_columns_, stretched_.begin(), [&](int x) { return line[x]; });
    last_stretched_ = line;
  }

  const int pixel_bytes = surface.format->BytesPerPixel;
  char* first_row =
      static_cast<char*>(surface.pixels) + strip.y * surface.pitch + strip.x * pixel_bytes;
  // Only the first row is converted to the surface's format; the rows below it are plain copies,
  // so this must come first.
  SDL_ConvertPixels(strip.w, 1, SDL_PIXELFORMAT_RGB888, stretched_.data(),
                    strip.w * sizeof(stretched_[0]), surface.format->format, first_row,
                    surface.pitch);
  for (int row = 1; row < strip.h; ++row) {
    std::memcpy(first_row + row * surface.pitch, first_row, strip.w * pixel_bytes);
  }
}
