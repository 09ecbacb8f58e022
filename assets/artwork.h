// Every picture, palette, font and sound of the pack.
#pragma once

#include "assets/bytes.h"
#include "assets/indexed_picture.h"

IndexedPicture CompassTile();
IndexedPicture SunsetScene();
IndexedPicture Butterfly();
Bytes PlasmaPalette();

Bytes BallSprite();
Bytes StarSprite();
Bytes BallPalette();
Bytes TinyFont();

Bytes OpeningTune();
Bytes ReadySignal();
Bytes PlasmaShot();
Bytes DemonGrowl();
Bytes CreatureShriek();
Bytes ShotgunBlast();
Bytes CreatureDeath();
