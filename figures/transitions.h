// The six ways in which a figure comes and goes. Each draws one whole frame, 1..100.
#pragma once

#include "figures/stage.h"

// Fades the first colour group in and, from frame 71, out.
void FadeInAndOut(Stage& stage, const Figure& figure, int frame);

// Falls from above the screen and bounces to rest.
void DropAndBounce(Stage& stage, const Figure& figure, int frame);

// Grows through the previous figure, which melts away; from frame 51 a comb of lines wipes it out.
void GrowThrough(Stage& stage, const Figure& figure, int frame);

// Comes up from the bottom and leaves at the top.
void RiseThrough(Stage& stage, const Figure& figure, int frame);

// Comes in from the right and leaves on the left.
void SlideThrough(Stage& stage, const Figure& figure, int frame);

// Drowns in a rising, wavy black.
void SinkUnderWaves(Stage& stage, const Figure& figure, int frame);
