/*
 * Builds each frame from the game record and turns the ship's sprite sheet into sprite and mask
 * rows. MakeMask blackens the key colour in the sprite half and writes, one sheet height lower, a
 * mask that is white only there. DrawFrame sets the captions, clears the form back to its level,
 * then for each ship frame it shows ANDs the mask and ORs the sprite into the ship's rectangle
 * before presenting.
 */
#include "drawing/draw.h"

#include <QLabel>
#include <cmath>

#include "core/controls.h"
#include "core/gamestate.h"
#include "platform/picturebox.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"

using namespace platform;

namespace {
constexpr int kGearFrame = 5;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
}  // namespace

std::int32_t RoundToInt(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

void MakeMask(PictureBox* holder) {
    const int H = holder->height();
    // Grown first so the image behind hDC has room for the mask rows below the sprite rows; the
    // key colour is whatever sits at the top left.
    holder->setBoxHeight(2 * H);
    HDC dc = holder->hDC();
    const COLORREF key = GetPixel(dc, 0, 0);
    const int W = holder->width();
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (GetPixel(dc, x, y) == key) {
                SetPixelV(dc, x, y, kBlack);
                SetPixelV(dc, x, H + y, kWhite);
            } else {
                SetPixelV(dc, x, H + y, kBlack);
            }
        }
    }
}

void DrawFrame() {
    Game.StatusText = Game.Running == False ? QStringLiteral("Press Space") : QString();
    Ui.FuelNum->setText(NumberToText(Game.Fuel));
    Ui.Lstat->setText(Game.StatusText);
    Ui.Llevel->setText(NumberToText(Game.Level));
    Ui.LSpeed->setText(NumberToText(Game.Gravity * 10));

    PictureBox& form = *Ui.Form1;
    form.setAutoRedraw(true);
    form.Cls();  // restores the level where the last frame drew the ship

    const int x = RoundToInt(Game.ShipX);
    const int y = RoundToInt(Game.ShipY);
    const int w = RoundToInt(Game.ShipWidth);
    const int h = RoundToInt(Game.ShipHeight);
    // Only this rectangle is marked as drawn, so the next Cls restores and Refresh presents just
    // the ship's area.
    HDC dst = form.hDC(QRect(x, y, w, h));  // the ship's frames stay inside its rectangle
    HDC src = Ui.Player1->hDC();
    // The mask rows start one ship height down, which meets MakeMask's H when the sheet is one
    // ship tall.
    const int maskRow = RoundToInt(Game.ShipHeight);
    // Mask (AND) blackens the frame's opaque pixels, the sprite (OR) paints them.
    auto composite = [&](double frame) {
        // Frames sit side by side one ship width apart: frame 2 of a ship 30 wide starts at column
        // 60.
        const int sx = RoundToInt(frame * Game.ShipWidth);
        BitBlt(dst, x, y, w, h, src, sx, maskRow, SRCAND);
        BitBlt(dst, x, y, w, h, src, sx, 0, SRCPAINT);
    };

    composite(Game.SpinFrame);
    // Nonzero also when the key was only tapped since the last query, so a short press still shows
    // for a frame.
    if (GetAsyncKeyState(VK_SPACE) != 0) composite(kGearFrame);
    const bool left = GetAsyncKeyState(VK_LEFT) != 0;
    const bool up = GetAsyncKeyState(VK_UP) != 0;
    const bool right = GetAsyncKeyState(VK_RIGHT) != 0;
    if (left || up || right) composite(Game.ThrustFrame);

    form.Refresh();
    form.setAutoRedraw(false);
}
