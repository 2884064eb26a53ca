#include "bench/pilot.h"

#include <QString>
#include <algorithm>
#include <chrono>

#include "core/gameloop.h"
#include "core/gamestate.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"

using namespace platform;

namespace {
// Level 1's left corridor: open from the left frame to the left arm and from
// the start mark down to the tip of the left wall. The ship's top-left corner
// stays well inside it.
constexpr double kHoverY = 125;
constexpr double kHoverBand = 8;
constexpr double kLookAhead = 12;  // steps the pilot looks ahead when braking
constexpr double kLeftX = 24;
constexpr double kRightX = 60;
constexpr double kDriftLow = 0.4;   // press a side key below this drift speed
constexpr double kDriftHigh = 0.9;  // and let it go above this one
constexpr int kReactionSteps = 20;  // a player's pause after a message box
constexpr int kSpaceSteps = 6;      // how long a tap of Space holds the key
}  // namespace

Pilot::Pilot(GameLoop& loop) : loop_(loop), lastStep_(loop.LastStep) {
    // A real box lets go of every held key before and after it; the player
    // answers it at once.
    seams().msgBox = [this](const QString&) {
        ++log_.boxes;
        ReleaseAllKeys();
        std::fill(std::begin(held_), std::end(held_), false);
        spaceSteps_ = 0;
        waitSteps_ = kReactionSteps;
    };
}

Pilot::~Pilot() {
    LetGo();
    seams().msgBox = [](const QString&) {};
}

void Pilot::Set(int vk, bool down) {
    if (held_[vk] == down) return;
    held_[vk] = down;
    if (down) {
        KeyDown(vk);
        ++log_.presses;
    } else {
        KeyUp(vk);
    }
}

void Pilot::LetGo() {
    for (int vk = 0; vk < 256; ++vk) Set(vk, false);
}

void Pilot::Fly() {
    if (loop_.LastStep == lastStep_) return;
    lastStep_ = loop_.LastStep;
    Steer();
}

void Pilot::Steer() {
    ++log_.steps;
    if (lastFuel_ >= 0 && Game.Fuel < lastFuel_) log_.fuelUsed += lastFuel_ - Game.Fuel;
    lastFuel_ = Game.Fuel;
    if (held_[VK_UP] || held_[VK_LEFT] || held_[VK_RIGHT]) ++log_.thrustSteps;

    if (spaceSteps_ > 0 && --spaceSteps_ == 0) Set(VK_SPACE, false);

    if (Game.Running != True) {
        Set(VK_UP, false);
        Set(VK_LEFT, false);
        Set(VK_RIGHT, false);
        if (waitSteps_ > 0) {
            --waitSteps_;
        } else if (!held_[VK_SPACE]) {
            Set(VK_SPACE, true);
            spaceSteps_ = kSpaceSteps;
            ++log_.starts;
        }
        return;
    }

    const double x = Game.ShipX, y = Game.ShipY;
    log_.minX = std::min(log_.minX, x);
    log_.maxX = std::max(log_.maxX, x);
    log_.minY = std::min(log_.minY, y);
    log_.maxY = std::max(log_.maxY, y);

    // Height: thrust while the ship would sink below the band, let go once
    // it would rise above it.
    const double ahead = y + kLookAhead * Game.SpeedY;
    if (held_[VK_UP]) {
        if (ahead < kHoverY - kHoverBand) Set(VK_UP, false);
    } else if (ahead > kHoverY + kHoverBand) {
        Set(VK_UP, true);
    }

    // Side to side: turn when the ship could not stop before the turning
    // point, and tap the side key to keep a slow drift.
    const double vx = Game.SpeedX;
    const double brake = std::max(Game.Gravity, 0.01);
    const double stopping = vx * vx / (2 * brake);
    if (direction_ > 0 && x + (vx > 0 ? stopping : 0) >= kRightX) direction_ = -1;
    if (direction_ < 0 && x - (vx < 0 ? stopping : 0) <= kLeftX) direction_ = 1;
    const int toward = direction_ > 0 ? VK_RIGHT : VK_LEFT;
    const int away = direction_ > 0 ? VK_LEFT : VK_RIGHT;
    Set(away, false);
    const double drift = direction_ * vx;
    if (held_[toward]) {
        if (drift >= kDriftHigh) Set(toward, false);
    } else if (drift < kDriftLow) {
        Set(toward, true);
    }
}

std::vector<double> RunLoop(GameLoop& loop, Pilot* pilot, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<double> intervals;
    auto lastStepAt = start;
    std::uint32_t lastStep = loop.LastStep;
    while (Clock::now() < end && !ProgramEnding()) {
        if (pilot) pilot->Fly();
        loop.Pass();
        if (loop.LastStep != lastStep) {
            const auto now = Clock::now();
            intervals.push_back(std::chrono::duration<double, std::milli>(now - lastStepAt).count());
            lastStepAt = now;
            lastStep = loop.LastStep;
        }
    }
    if (pilot) pilot->LetGo();
    if (!intervals.empty()) intervals.erase(intervals.begin());
    return intervals;
}
