// The course that all four rotating zooms take: load, draw until a key, report.
#pragma once

#include <functional>

#include "platform/machine.h"
#include "shared/tiled_picture.h"

using DrawZoomFrame = std::function<void(VideoMemory&, const TiledPicture&, Int16 frame)>;

void ShowZoom(Machine& pc, const DrawZoomFrame& draw_frame);

// The half-height form first asks whether to wait for the retrace. Its screen is 160x100 samples,
// each two pixels wide and four scan lines tall.
void ShowHalfHeightZoom(Machine& pc, const DrawZoomFrame& draw_frame);

inline constexpr int kSampleColumns = kScreenWidth / 2;
inline constexpr int kSampleRows = kScreenHeight / 2;

inline void StoreSample(VideoMemory& video, int column, int row, int colour) {
  video.Store(2 * column, row, colour);
  video.Store(2 * column + 1, row, colour);
}
