// A benchmark pilot that flies level 1 as a player would: Space to start,
// then it hovers in the open corridor under the start mark, pressing and
// letting go Up to hold its height and tapping Left and Right to drift from
// side to side. Fuel falls, the fuel figure and gauge change, the thrust
// frames blink and the ship spins. When the tank runs dry the ship falls and
// dies; the pilot starts again on a new tank.
//
// Keys go through the same key state the window's key events feed. Message
// boxes are answered at once, so nothing blocks the loop.
#pragma once

#include <cstdint>
#include <vector>

class GameLoop;

class Pilot {
public:
    explicit Pilot(GameLoop& loop);
    ~Pilot();

    // Call before every pass of the loop: after each flight step the pilot
    // looks at the ship and sets the keys for the next one.
    void Fly();
    // Lets go of every key it holds.
    void LetGo();

    struct Log {
        std::uint64_t steps = 0;        // flight steps seen
        std::uint64_t thrustSteps = 0;  // of those, steps with a thrust key held
        std::uint64_t presses = 0;      // key presses (each followed by a release)
        std::uint64_t starts = 0;       // Space presses that started the ship
        std::uint64_t boxes = 0;        // message boxes answered
        double fuelUsed = 0;
        double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    };
    const Log& log() const { return log_; }

private:
    void Set(int vk, bool down);
    void Steer();

    GameLoop& loop_;
    std::uint32_t lastStep_ = 0;
    bool held_[256]{};
    int waitSteps_ = 0;
    int spaceSteps_ = 0;
    int direction_ = 1;
    double lastFuel_ = -1;
    Log log_;
};

// Runs passes of the loop for this many seconds of the steady clock, or until
// the program ends, with the pilot at the keys if one is given. Returns the
// intervals between flight steps in ms, the first (from the start) left out.
std::vector<double> RunLoop(GameLoop& loop, Pilot* pilot, double seconds);
