// The game record: one instance for the whole run, read and written directly
// by the game's procedures and the window handlers.
#pragma once

#include <QString>
#include <cstdint>

// Flags are 16-bit, True is -1, and every test compares with exactly True or False.
using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

struct GameState {
    double ShipX = 0;
    double ShipY = 0;
    double ShipHeight = 0;
    double ShipWidth = 0;
    double SpeedX = 0;
    double SpeedY = 0;
    std::int32_t ThrustFrame = 0;
    double Gravity = 0;
    std::int32_t SpinFrame = 0;
    std::int32_t KeyIndex = 0;
    Flag Running = False;
    QString StatusText;
    Flag GravityReversed = False;
    double Fuel = 0;
    std::int16_t Level = 0;
};

extern GameState Game;

// Start position of the ship after every start, death and win.
inline constexpr double kStartX = 10;
inline constexpr double kStartY = 30;
inline constexpr double kFullTank = 1024;
