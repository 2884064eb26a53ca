#include <QScrollBar>

#include "core/controls.h"
#include "core/gamestate.h"
#include "core/module.h"
#include "platform/toolkit.h"

using platform::MsgBox;

namespace {
void BackToStart() {
    Game.ShipX = kStartX;
    Game.ShipY = kStartY;
    Game.SpeedX = 0;
    Game.SpeedY = 0;
    Game.Fuel = kFullTank;
    SetFuelGauge();
}
}  // namespace

// Each outcome tells the player first; the frame behind the box is still the
// one in which it happened.
void ShipDied() {
    MsgBox(QStringLiteral("You are Dead"));
    BackToStart();
    Ui.GravScrl->setVisible(true);
    Game.Running = False;
}

void LevelWon() {
    MsgBox(QStringLiteral("You Won"));
    if (Game.GravityReversed == True) MsgBox(QStringLiteral("Gravity Is Back To Normal"));
    BackToStart();
    // Cleared before the load, which sets it again on the reversed levels.
    Game.GravityReversed = False;
    Game.Level = static_cast<std::int16_t>(Game.Level + 1);
    LoadLevel();
    Ui.GravScrl->setVisible(true);
    Game.Running = False;
}
