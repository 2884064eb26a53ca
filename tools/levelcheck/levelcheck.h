// Checks a level picture against the rules every level must keep: size and
// colours, frame, outlines, start mark and start box, pads, the closed
// pockets of open space, and whether the ship can fly from the start to every
// pad through wide enough passages.
//
// Command line (CMake target levelcheck_tool, program name levelcheck):
//     levelcheck <picture.png> <level 1..8> [reach.png]
// prints one line per broken rule and exits with 1 if there is any.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace levelcheck {

// A box of pixels, both corners inclusive.
struct Box {
    int x0, y0, x1, y1;
    bool operator==(const Box&) const = default;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct Violation {
    std::string rule;  // short key: "size", "colours", "frame", "fill-touch", ...
    std::string text;  // readable detail with coordinates
};

// What a level designer wants to see besides the broken rules.
struct Details {
    // The level with the ship's reachable top-left corners tinted and the
    // shortest way to each pad traced by the ship's centre.
    QImage reach;
    // Per pad: where the ship first touches it, how far that is, and the
    // narrowest passage on the way.
    std::vector<std::string> notes;
    // Open space: each pocket the layout lists with the closed pocket that
    // answers to it, every closed pocket, and the number of regions with the
    // smallest.
    std::vector<std::string> space;
};

// Every broken rule of `picture` as level `level` (1..8); empty when the
// picture is good.
std::vector<Violation> CheckLevel(const QImage& picture, int level, Details* details = nullptr);

// CheckLevel with `pockets` in place of the closed pockets the level's layout
// lists (a y1 of -1 leaves a pocket's bottom open), to try layouts that no
// shipped level has.
std::vector<Violation> CheckLevelWithPockets(const QImage& picture, int level, const std::vector<Box>& pockets,
                                             Details* details = nullptr);

// "rule: text"
std::string Describe(const Violation& v);

}  // namespace levelcheck
