/*
 * Advances the ship by one flight step and draws the result. FlightStep reads the speed bar into
 * Game.Gravity and lets P pause and Space run. While running, it applies thrust, gravity and
 * sideways friction to the speeds, moves the ship, wraps it across the playfield's edges, then
 * compares probe pixels with the level colours to kill, refuel or win. Keys are read through
 * GetAsyncKeyState at each use. DrawFrame ends every step, paused or not.
 */
#include <QScrollBar>

#include "core/controls.h"
#include "core/gamestate.h"
#include "core/levelcolors.h"
#include "core/module.h"
#include "core/probes.h"
#include "drawing/draw.h"
#include "platform/picturebox.h"
#include "platform/winapi.h"

using namespace platform;

namespace {

constexpr double kSpeedBarFactor = 0.01;
constexpr double kThrustThreshold = 1;
constexpr double kCapFactor = 100;
constexpr double kFrictionFactor = 0.1;

bool Pressed(int vk) { return GetAsyncKeyState(vk) != 0; }

// The ship's side of a wrap test is compared in single precision.
float Single(double v) { return static_cast<float>(v); }

void WrapAround() {
    const PictureBox& form = *Ui.Form1;
    // The four tests run in order on the moved ship. A wrapped ship lands exactly on the opposite
    // edge, which the strict comparison of the following test does not count as out, so it never
    // wraps straight back.
    if (Single(Game.ShipY + Game.ShipHeight) < form.ScaleTop())
        Game.ShipY = static_cast<double>(form.ScaleHeight() + form.ScaleTop());
    if (form.ScaleHeight() + form.ScaleTop() < Single(Game.ShipY))
        Game.ShipY = static_cast<double>(form.ScaleTop()) - Game.ShipHeight;
    if (Single(Game.ShipX + Game.ShipWidth) < form.ScaleLeft())
        Game.ShipX = static_cast<double>(form.ScaleWidth() + form.ScaleLeft());
    if (form.ScaleWidth() + form.ScaleLeft() < Single(Game.ShipX))
        Game.ShipX = static_cast<double>(form.ScaleLeft()) - Game.ShipWidth;
}

COLORREF Read(Probe probe) {
    const ProbePoint p = ProbeAt(probe, Game.ShipX, Game.ShipY, Game.ShipWidth, Game.ShipHeight);
    return Ui.Form1->Point(p.x, p.y);
}

bool AnySideProbeReads(COLORREF color) {
    // All four are read before deciding, each afresh.
    bool hit = false;
    for (Probe p : {LeftProbe, CenterProbe, TopProbe, RightProbe}) hit = (Read(p) == color) || hit;
    return hit;
}

// The presented frame under the ship decides: walls kill, pads refuel or win
// when the bottom touches them with the gear out, and kill otherwise.
void ColourProbes() {
    // A wall under any of the five probes kills; the fuel and landing tests below still run after
    // that.
    bool wall = false;
    for (Probe p : {LeftProbe, CenterProbe, TopProbe, BottomProbe, RightProbe})
        wall = (Read(p) == WallColor) || wall;
    if (wall) ShipDied();

    if (AnySideProbeReads(FuelColor)) {
        ShipDied();
    } else if (Read(BottomProbe) == FuelColor) {
        // With Space held on a pad, the vertical speed is set to -Gravity, which one step of
        // gravity cancels, and the tank gains one unit up to kFullTank: 1023 becomes 1024, and
        // 1024 stays.
        if (Pressed(VK_SPACE)) {
            Game.SpeedY = -Game.Gravity;
            if (Game.Fuel < kFullTank) Game.Fuel = Game.Fuel + 1;
        } else {
            ShipDied();
        }
    }

    if (AnySideProbeReads(LandingColor)) {
        ShipDied();
    } else if (Read(BottomProbe) == LandingColor) {
        if (Pressed(VK_SPACE)) LevelWon();
        else ShipDied();
    }
}

}  // namespace

void FlightStep() {
    // The bar's value is cut to 16 bits and scaled: a value of 10 gives a gravity of 0.1 per step.
    Game.Gravity = static_cast<double>(static_cast<std::int16_t>(Ui.GravScrl->value())) * kSpeedBarFactor;
    if (Pressed(VK_P)) {
        Game.Running = False;
        Ui.GravScrl->setVisible(true);
    }
    // Space is tested after P, so with both held the ship runs.
    if (Pressed(VK_SPACE)) {
        Game.Running = True;
        Ui.GravScrl->setVisible(false);
    }
    SetFuelGauge();

    if (Game.Running == True) {
        const double G = Game.Gravity;
        // Speeds are held near plus or minus cap, which is 10 for a gravity of 0.1. A speed
        // already at or past the cap is set to it instead of growing.
        const double cap = kCapFactor * G;

        // Thrust needs more than one unit of fuel. Right wins over Left, and each thrusting key
        // costs one unit.
        if (Game.Fuel > kThrustThreshold) {
            if (Pressed(VK_UP)) {
                Game.Fuel = Game.Fuel - 1;
                Game.SpeedY = Game.SpeedY <= -cap ? -cap : Game.SpeedY - G;
            }
            if (Pressed(VK_RIGHT)) {
                Game.Fuel = Game.Fuel - 1;
                Game.SpeedX = Game.SpeedX >= cap ? cap : Game.SpeedX + G;
            } else if (Pressed(VK_LEFT)) {
                Game.Fuel = Game.Fuel - 1;
                Game.SpeedX = Game.SpeedX <= -cap ? -cap : Game.SpeedX - G;
            }
        } else {
            Game.Fuel = 0;
        }

        // Both keys are queried whatever the fuel, each afresh.
        const bool upHeld = Pressed(VK_UP);
        // Fuel is tested again after thrust took its share. With 2 units and Up held, the tank
        // drops to 1, so gravity is also added in this step.
        if (!(Game.Fuel > kThrustThreshold && upHeld))
            Game.SpeedY = Game.SpeedY >= cap ? cap : Game.SpeedY + G;

        const bool leftHeld = Pressed(VK_LEFT);
        // Friction of a tenth of gravity slows the drift and stops at zero rather than changing
        // sign: with gravity 0.1, a speed of 0.005 becomes 0.
        if (!(Game.Fuel > kThrustThreshold && leftHeld)) {
            const double friction = kFrictionFactor * G;
            if (Game.SpeedX > 0) {
                Game.SpeedX = Game.SpeedX - friction;
                if (Game.SpeedX < 0) Game.SpeedX = 0;
            } else if (Game.SpeedX < 0) {
                Game.SpeedX = Game.SpeedX + friction;
                if (Game.SpeedX > 0) Game.SpeedX = 0;
            }
        }

        // With reversed gravity the ship moves against SpeedY, so gravity lifts it and Up thrust
        // pushes it down.
        if (Game.GravityReversed == True) Game.ShipY = Game.ShipY - Game.SpeedY;
        else Game.ShipY = Game.ShipY + Game.SpeedY;
        Game.ShipX = Game.ShipX + Game.SpeedX;

        WrapAround();
        ColourProbes();
    }

    // The frame is drawn on every step, paused or running.
    DrawFrame();
}
