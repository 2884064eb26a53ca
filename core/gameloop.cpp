/*
 * Runs the game's timed jobs off timeGetTime. Each pass pumps window events for no longer than the
 * time left before the soonest job, then runs whichever of the flight step, thrust tick and spin
 * tick are due, in that order. Each job stamps its Last field when it runs, and that stamp plus
 * its interval sets its next run. The intervals are zero until FirstActivation sets them.
 */
#include "core/gameloop.h"

#include <algorithm>
#include <cmath>

#include "core/controls.h"
#include "core/gamestate.h"
#include "core/module.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"

using namespace platform;

namespace {
constexpr double kStartGravity = 0.1;

// Unsigned difference, right across a wrap of the counter.
std::uint32_t Elapsed(std::uint32_t since) { return timeGetTime() - since; }
// Across a wrap of the counter, a since of 4294967290 and a clock of 5 give 11 ms elapsed, so a 15
// ms step is not yet due.
bool Due(std::uint32_t since, double interval) { return static_cast<double>(Elapsed(since)) >= interval; }
}  // namespace

void GameLoop::Activate() {
    // A later activation restarts the game and returns at once.
    if (started_) {
        Game.Gravity = kStartGravity;
        StartGame();
        return;
    }
    FirstActivation();
    while (!ProgramEnding()) Pass();
}

void GameLoop::FirstActivation() {
    started_ = true;
    Game.Gravity = kStartGravity;
    StartGame();
    StepInterval = 15;
    ThrustInterval = 30;
    SpinInterval = 120;
}

std::uint32_t GameLoop::MillisecondsToNextJob() const {
    double wait = 1000;
    for (auto [since, interval] : {std::pair{LastStep, StepInterval}, std::pair{LastThrust, ThrustInterval},
                                   std::pair{LastSpin, SpinInterval}}) {
        wait = std::min(wait, interval - static_cast<double>(Elapsed(since)));
    }
    // The wait is at most 1000 ms, and overdue jobs give 0. A fractional wait is rounded up so the
    // pump never returns early: a 15 ms interval with 11 ms elapsed waits 4.
    return wait <= 0 ? 0u : static_cast<std::uint32_t>(std::ceil(wait));
}

void GameLoop::Pass() {
    // Waits for an event only while no job is due, so no job runs late.
    PumpEvents(MillisecondsToNextJob());
    // The pump or the flight job (Escape) may end the program, so each is followed by a check
    // before more jobs run.
    if (ProgramEnding()) return;
    if (Due(LastStep, StepInterval)) FlightJob();
    if (ProgramEnding()) return;
    if (Due(LastThrust, ThrustInterval)) ThrustTick();
    if (Due(LastSpin, SpinInterval)) SpinTick();
}

void GameLoop::FlightJob() {
    if (GetAsyncKeyState(VK_ESCAPE) != 0) {
        EndProgram();
        return;
    }
    if (GetAsyncKeyState(VK_BACK) != 0) Ui.ShowHelp();
    // The stamp comes before the step, so the step's own duration does not push back the next one;
    // Escape returns before stamping.
    LastStep = timeGetTime();
    FlightStep();
}

void GameLoop::ThrustTick() {
    LastThrust = timeGetTime();
    const bool left = GetAsyncKeyState(VK_LEFT) != 0;
    const bool up = GetAsyncKeyState(VK_UP) != 0;
    const bool right = GetAsyncKeyState(VK_RIGHT) != 0;
    if (left || up || right) {
        Game.ThrustFrame = Game.ThrustFrame + 1;
        // While a thrust key is held, the frame alternates 3, 4, 3, 4; with none held it rests at
        // 3.
        if (Game.ThrustFrame > 4) Game.ThrustFrame = 3;
    } else {
        Game.ThrustFrame = 3;
    }
}

void GameLoop::SpinTick() {
    LastSpin = timeGetTime();
    // Moving left counts 0, 1, 2, 0; moving right counts 2, 1, 0, 2; with no sideways speed the
    // frame stays.
    if (Game.SpeedX < 0) {
        Game.SpinFrame = Game.SpinFrame + 1;
        if (Game.SpinFrame > 2) Game.SpinFrame = 0;
    } else if (Game.SpeedX > 0) {
        Game.SpinFrame = Game.SpinFrame - 1;
        if (Game.SpinFrame < 0) Game.SpinFrame = 2;
    }
}
