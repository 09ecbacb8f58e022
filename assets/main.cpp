// Writes the pack's data files into the current directory. The build runs it.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include "assets/artwork.h"

int main() {
  // Each picture is rendered once and kept, because its two files must come from the same run: the
  // indices mean nothing without their own palette.
  const IndexedPicture compass = CompassTile();
  const IndexedPicture sunset = SunsetScene();
  const IndexedPicture butterfly = Butterfly();
  const std::pair<const char*, Bytes> files[] = {
      {"rarav.spr", compass.picture_file},
      {"rarav.pal", compass.palette_file},
      {"distort.spr", sunset.picture_file},
      {"distort.pal", sunset.palette_file},
      {"rarav0.spr", butterfly.picture_file},
      {"rarav0.pal", butterfly.palette_file},
      {"plasmnew.pal", PlasmaPalette()},
      {"ball.spr", BallSprite()},
      {"star.spr", StarSprite()},
      {"balls.pal", BallPalette()},
      {"tinyfont.fnt", TinyFont()},
      {"windows.wav", OpeningTune()},
      {"ready2.wav", ReadySignal()},
      {"plasma.wav", PlasmaShot()},
      {"demon.wav", DemonGrowl()},
      {"caco.wav", CreatureShriek()},
      {"shotgun.wav", ShotgunBlast()},
      {"cacodead.wav", CreatureDeath()},
  };

  for (const auto& [name, bytes] : files) {
    // Binary mode keeps bytes that equal a newline from being translated on some platforms.
    std::ofstream file(name, std::ios::binary);
    // Flushing inside the condition brings a failed write to light here, before the destructor
    // would close the file silently. Files written before the failure stay in place.
    if (!(file << std::string(bytes.begin(), bytes.end()) << std::flush)) {
      std::cerr << "cannot write " << name << '\n';
      return EXIT_FAILURE;
    }
  }
}
