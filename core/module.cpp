#include "core/module.h"

#include <QScrollBar>

#include "core/controls.h"
#include "core/gamestate.h"
#include "core/levelstore.h"
#include "drawing/draw.h"
#include "platform/picturebox.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"

using namespace platform;

GameState Game;
Form1Controls Ui;

void SetFuelGauge() {
    Ui.Fuelpic->setBoxHeight(TwipsToRows(static_cast<float>(kFullTank - Game.Fuel)));
}

void StartGame() {
    // The sheet is masked once per run: a masked box is twice its picture's height.
    if (Ui.Player1->height() == Ui.Player1->picture()->height()) MakeMask(Ui.Player1);
    Game.SpeedX = 0;
    Game.SpeedY = 0;
    Game.ShipHeight = static_cast<double>(static_cast<float>(Ui.Player1->height())) / 2;
    Game.ShipWidth = static_cast<double>(static_cast<float>(Ui.Player1->width())) / 6;
    Game.ShipX = kStartX;
    Game.ShipY = kStartY;
    // Forget presses made before this start; a key held through it still counts.
    for (Game.KeyIndex = 0; Game.KeyIndex <= 255; ++Game.KeyIndex) GetAsyncKeyState(Game.KeyIndex);
    Game.Fuel = kFullTank;
    SetFuelGauge();
    Game.GravityReversed = False;
    Game.Level = 1;
    LoadLevel();
    Game.Running = False;
}

void LoadLevel() {
    // Unsigned test: 0 and negative levels end the sequence as 9 does.
    if (static_cast<std::uint32_t>(static_cast<std::int32_t>(Game.Level) - 1) > 7u) {
        MsgBox(QStringLiteral("You Beat The Game!!!"));
        Game.Level = 1;
        LoadLevel();
        return;
    }
    if (Game.Level == 3 || Game.Level == 8) {
        Game.GravityReversed = True;
        MsgBox(QStringLiteral("Gravity Has Been Reversed"));
    }
    Ui.Form1->setPicture(&FrmImages::Get().Levelpic(Game.Level - 1));
}
