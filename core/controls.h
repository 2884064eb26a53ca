// The main window's controls that the game module reaches. The window fills
// these in when it is built, so the game never depends on the screens.
#pragma once

#include <functional>

class QLabel;
class QScrollBar;
namespace platform {
class PictureBox;
}

struct Form1Controls {
    platform::PictureBox* Form1 = nullptr;    // the playfield surface of the main window
    platform::PictureBox* Player1 = nullptr;  // hidden holder of the sprite sheet
    platform::PictureBox* Fuelpic = nullptr;  // fuel gauge inside the HUD panel
    QScrollBar* GravScrl = nullptr;           // the speed bar
    QLabel* FuelNum = nullptr;
    QLabel* Lstat = nullptr;
    QLabel* Llevel = nullptr;
    QLabel* LSpeed = nullptr;
    std::function<void()> ShowHelp;  // hide the main window, show the help window
};

extern Form1Controls Ui;
