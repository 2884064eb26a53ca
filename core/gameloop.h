// The game's one clock: pumps window events and runs the flight step, the
// thrust-frame tick and the spin-frame tick, each when its interval is up.
#pragma once

#include <cstdint>

class GameLoop {
public:
    // The main window's activation: the first starts a game and runs the loop
    // until the program ends; a later one starts a new game and returns.
    void Activate();

    // The first activation's set-up, without entering the loop.
    void FirstActivation();
    // One pass of the loop.
    void Pass();
    bool Started() const { return started_; }

    double StepInterval = 0;
    std::uint32_t LastStep = 0;
    double ThrustInterval = 0;
    std::uint32_t LastThrust = 0;
    double SpinInterval = 0;
    std::uint32_t LastSpin = 0;

private:
    std::uint32_t MillisecondsToNextJob() const;
    void FlightJob();
    void ThrustTick();
    void SpinTick();

    bool started_ = false;
};
