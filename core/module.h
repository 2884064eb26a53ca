// The game's procedures. They work on the game record and the main window's
// controls and take no arguments.
#pragma once

void StartGame();
void FlightStep();
void ShipDied();
void LevelWon();
void LoadLevel();

// Sets the fuel gauge's height from Fuel: 1024 - Fuel in fifteenths of a pixel.
void SetFuelGauge();
