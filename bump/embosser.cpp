// EMBOSSER: a lamp glides over bumpy ground. Nothing is three-dimensional: a pixel has the lamp's
// brightness at that place, less the amount by which the ground rises from it toward the lamp.

#include "bump/height_map.h"
#include "bump/light_box.h"
#include "bump/spotlight.h"
#include "platform/line_input.h"
#include "platform/palette_ports.h"
#include "shared/frame_rate.h"

namespace {

// Gives the number of smoothing passes: the bigger the weapon, the softer the ground.
Int16 WeaponMenu(Machine& pc) {
  TextConsole& console = pc.console();
  console.PrintLine("1) Super shotgun (Da best!)");
  console.PrintLine("2) Magic missile (Quorin7)");
  console.PrintLine("3) Flying Melon (Da funniest!)");
  console.PrintLine("4) Banana (Perfecto!)");
  console.PrintLine();

  const Int16 weapon = ReadNumberLine(pc, "Choose your weapon!");
  if (weapon > 5) {
    console.PrintLine("You have found the secret weapon! enjoy..");
    pc.WaitForKey();
  }
  return Wrap16(weapon + 1);
}

}  // namespace

void RunBumpLight(Machine& pc) {
  pc.random().Seed(pc.ReadTimeOfDay());
  const int smoothing_passes = WeaponMenu(pc);

  pc.SetDisplayMode(DisplayMode::k256Colours);
  WritePalette(pc, 0, 127, [](int i) { return Grey(i / 2); });
  const HeightMap heights = MakeHeightMap(pc, smoothing_passes);
  const Spotlight spot = MakeSpotlight(pc);
  pc.console().ClearScreen();

  LightBox box;
  FrameCounter frames(pc);
  while (true) {
    frames.Next();
    box.Move();
    const char key = pc.PollCommand();
    if (key == 'Q') break;
    box.Steer(key);
    box.PrintVelocity(pc.console());
    box.Draw(pc.video(), heights, spot);
  }

  pc.console().ClearScreen();
  pc.console().MoveCursor(10, 10);
  ReportFrameRate(pc, RateForm::kInteger, frames);
}
