// Drawing the ship: the sprite mask and the frame drawer.
#pragma once

#include <cstdint>

namespace platform {
class PictureBox;
}

// Turns the sprite sheet in the holder, in place, into sprite rows above mask
// rows; the holder becomes twice as tall.
void MakeMask(platform::PictureBox* holder);

// Draws one whole frame: HUD captions, the level, the ship, then presents it.
void DrawFrame();

// Nearest integer, halves to even: how positions become drawing coordinates.
std::int32_t RoundToInt(double v);
