// Draws the screen pictures of the HUD panel, the fuel gauge and the help
// window with QPainter.
//
// To redraw them: build the program `picgen` (CMake target picgen_tool, since
// the library holds the name picgen) and run it with the assets folder as its
// argument, from the repository root:
//     cmake --build build --target picgen_tool
//     build/tools/picgen/picgen assets
// It overwrites assets/hud.png, assets/fuelgauge.png and assets/help.png.
//
// The lettering uses the Liberation fonts of Debian's fonts-liberation2
// package, loaded from their files, so the output does not depend on what
// other fonts the machine has. A QGuiApplication must exist before drawing.
#pragma once

#include <QImage>

namespace picgen {

// 671 x 108: the panel under the playfield, with its empty fuel bowl.
QImage DrawHudPanel();

// 174 x 73: the gauge fill that covers the HUD's bowl at panel (233, 31);
// the game shows only its top rows as fuel is used.
QImage DrawFuelGauge();

// 550 x 400: the help window's picture on black.
QImage DrawHelpPicture();

}  // namespace picgen
