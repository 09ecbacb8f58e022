/*
 * One loop draws through the caller's function for both kinds of zoom, and each entry point sets
 * the mode before it, since the loop begins by loading the palette.
 */
#include "rotozoom/zoom_show.h"

#include "shared/four_scan_rows.h"
#include "shared/frame_rate.h"
#include "shared/palette_file.h"
#include "shared/retrace.h"

namespace {

void ZoomUntilKey(Machine& pc, const DrawZoomFrame& draw_frame, bool wait_for_retrace) {
  LoadPalette(pc, "rarav.pal");
  const TiledPicture picture(pc, "rarav.spr");

  // Made after the loading, so that disk time does not lower the rate.
  FrameCounter frames(pc);
  while (!pc.PollKey()) {
    draw_frame(pc.video(), picture, frames.Next());
    if (wait_for_retrace) WaitRetrace(pc, RetraceWait::kFull);
  }

  pc.SetDisplayMode(DisplayMode::k4Colours);
  ReportFrameRate(pc, RateForm::kInteger, frames);
}

}  // namespace

void ShowZoom(Machine& pc, const DrawZoomFrame& draw_frame) {
  pc.SetDisplayMode(DisplayMode::k256Colours);
  ZoomUntilKey(pc, draw_frame, /*wait_for_retrace=*/false);
}

void ShowHalfHeightZoom(Machine& pc, const DrawZoomFrame& draw_frame) {
  const bool wait_for_retrace = RetraceQuestion(pc);
  pc.SetDisplayMode(DisplayMode::k256Colours);
  // It must follow the mode change, which would undo it.
  SetFourScanRows(pc);
  ZoomUntilKey(pc, draw_frame, wait_for_retrace);
}
