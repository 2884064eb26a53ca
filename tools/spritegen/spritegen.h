// Draws the ship's sprite sheet and the window icon pixel by pixel, so that
// both pictures can be redrawn from code.
#pragma once

#include <QImage>

namespace spritegen {

inline constexpr int kFrameWidth = 37;
inline constexpr int kFrameHeight = 19;
inline constexpr int kFrameCount = 6;

// Six frames of 37 x 19 side by side (222 x 19, RGB32 without alpha): three
// spin frames, two thrust frames and the gear frame. Black 000000 marks the
// transparent pixels; no pixel of the ship is black.
QImage DrawSpriteSheet();

// The 32 x 32 window icon: the gear frame between a blue wall and a green
// landing pad on dark grey. No transparent pixels, at most 256 colours.
QImage DrawIcon();

}  // namespace spritegen
