// The six colours of a level picture, as the window's pixel read returns them.
#pragma once

#include "platform/winapi.h"

inline constexpr platform::COLORREF SpaceColor = platform::RGB(0, 0, 0);
inline constexpr platform::COLORREF WallColor = platform::RGB(0, 0, 255);          // kills
inline constexpr platform::COLORREF WallFillColor = platform::RGB(153, 102, 0);
inline constexpr platform::COLORREF StartMarkColor = platform::RGB(153, 0, 255);
inline constexpr platform::COLORREF LandingColor = platform::RGB(0, 255, 0);       // wins with the gear out
inline constexpr platform::COLORREF FuelColor = platform::RGB(0, 255, 255);        // refuels with the gear out
