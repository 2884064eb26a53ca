// The shipped level pictures keep every level rule, and the checker that
// says so catches real faults.
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tools/levelcheck/levelcheck.h"

namespace {

std::string Listing(const std::vector<levelcheck::Violation>& violations) {
    std::string text;
    for (const auto& v : violations) text += "  " + levelcheck::Describe(v) + "\n";
    return text;
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, KeepsEveryLevelRule) {
    const int level = GetParam();
    const QImage picture(QStringLiteral(":/assets/level%1.png").arg(level));
    ASSERT_FALSE(picture.isNull()) << "level " << level << " picture is missing";
    const auto violations = levelcheck::CheckLevel(picture, level);
    EXPECT_TRUE(violations.empty()) << "level " << level << ":\n" << Listing(violations);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A small level 7 (one landing strip, no fuel, fill allowed through the top
// frame at x 342..375, a closed pocket x 210..595, y 157..533): open space,
// the frame, the start mark, a walled room that is the closed pocket, a block
// wall in it, a wall hanging through the top frame, and the strip at the
// bottom right. The ship flies along under the top frame, over the room and
// down the slot between the room and the right frame.
constexpr QRgb kSpace = 0xFF000000, kWall = 0xFF0000FF, kFill = 0xFF996600, kMark = 0xFF9900FF,
               kLanding = 0xFF00FF00, kFuel = 0xFF00FFFF;

// Both corners inclusive, cut to the picture.
void Rect(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
    for (int y = std::max(y0, 0); y <= std::min(y1, img.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, img.width() - 1); ++x) img.setPixel(x, y, c);
}

// A fill body with a square outline 8 pixels wide.
void Block(QImage& img, int x0, int y0, int x1, int y1) {
    Rect(img, std::max(x0 - 8, 0), std::max(y0 - 8, 0), x1 + 8, y1 + 8, kWall);
    Rect(img, x0, y0, x1, y1, kFill);
}

// A closed pocket: the open room (x0, y0)-(x1, y1) inside walls of
// WallColor `w` thick, or the frame where it runs along an edge.
void Room(QImage& img, int x0, int y0, int x1, int y1, int w = 8) {
    Rect(img, x0 - w, y0 - w, x1 + w, y1 + w, kWall);
    Rect(img, x0, y0, x1, y1, kSpace);
}

// Open space inside a frame of WallColor this many pixels wide along the
// top, right, bottom (row 538 included) and left edges.
QImage FramedLevel(int top, int right, int bottom, int left) {
    QImage img(671, 539, QImage::Format_RGB32);
    img.fill(kSpace);
    Rect(img, 0, 0, 670, top - 1, kWall);
    Rect(img, 0, 539 - bottom, 670, 538, kWall);
    Rect(img, 0, 0, left - 1, 538, kWall);
    Rect(img, 671 - right, 0, 670, 538, kWall);
    return img;
}

QImage SmallLevel() {
    QImage img = FramedLevel(5, 5, 5, 5);
    Rect(img, 5, 5, 67, 14, kMark);
    Room(img, 210, 157, 595, 533);
    Block(img, 300, 200, 340, 240);
    Block(img, 345, 0, 372, 60);  // its fill runs through the top frame, where level 7 allows it
    Rect(img, 611, 528, 665, 533, kLanding);
    return img;
}

TEST(LevelChecker, AcceptsACleanSmallLevel) {
    const auto violations = levelcheck::CheckLevel(SmallLevel(), 7);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

// A small level 2: its frame is 6, 6, 4, 4; the pit pad is wider at its base
// than at its flat top, and the one-pixel pad lies on an odd column, which a
// ship at whole-pixel positions never reads with its centre column. Its
// closed pockets: the corridor along the left and bottom frames, and two
// small ones under the top frame.
QImage SmallLevelTwo() {
    QImage img = FramedLevel(6, 6, 4, 4);
    Rect(img, 9, 6, 171, 31, kMark);
    Rect(img, 320, 414, 478, 432, kWall);
    Rect(img, 328, 414, 470, 424, kFuel);
    Rect(img, 275, 515, 282, 534, kWall);
    Rect(img, 379, 515, 386, 534, kWall);
    Rect(img, 283, 522, 287, 522, kWall);
    Rect(img, 374, 522, 378, 522, kWall);
    Rect(img, 288, 522, 373, 522, kLanding);
    Rect(img, 283, 523, 378, 534, kLanding);
    Rect(img, 387, 524, 395, 534, kWall);
    img.setPixel(387, 523, kLanding);
    Room(img, 4, 215, 231, 534);
    Room(img, 305, 6, 325, 15, 5);
    Room(img, 505, 6, 525, 15, 5);
    return img;
}

TEST(LevelChecker, AcceptsASmallLevelTwoWithItsOnePixelPad) {
    levelcheck::Details details;
    const auto violations = levelcheck::CheckLevel(SmallLevelTwo(), 2, &details);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
    EXPECT_EQ(details.notes.size(), 3u);  // one way per pad
}

// A small level 1, all one region of open space: the start mark, the landing
// pad and the upper fuel pad on blocks of wall, and the lower fuel strip on
// the bottom frame.
QImage SmallLevelOne() {
    QImage img = FramedLevel(5, 5, 5, 5);
    Rect(img, 5, 5, 128, 38, kMark);
    Rect(img, 142, 185, 277, 228, kWall);
    Rect(img, 150, 185, 269, 220, kLanding);
    Rect(img, 208, 33, 282, 47, kWall);
    Rect(img, 216, 33, 274, 39, kFuel);
    Rect(img, 5, 531, 116, 533, kFuel);
    return img;
}

TEST(LevelChecker, AcceptsASmallLevelOne) {
    const auto violations = levelcheck::CheckLevel(SmallLevelOne(), 1);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

// A closed pocket may lie up to 10 pixels off the box its layout gives.
TEST(LevelChecker, AcceptsAClosedPocketTenPixelsOffItsBox) {
    QImage img = SmallLevel();
    Rect(img, 202, 149, 603, 166, kWall);  // the room's top at y 167, not 157
    const auto violations = levelcheck::CheckLevel(img, 7);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

TEST(LevelChecker, RejectsAPictureOfTheWrongSize) {
    const QImage small = SmallLevel().copy(0, 0, 671, 538);
    const auto violations = levelcheck::CheckLevel(small, 7);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].rule, "size");
}

struct Fault {
    const char* name;
    std::function<void(QImage&)> make;
    const char* rule;  // the rule that must be reported
    int level = 7;     // made on the small level of this number
};

class LevelFault : public ::testing::TestWithParam<Fault> {};

TEST_P(LevelFault, IsReported) {
    const int level = GetParam().level;
    QImage img = level == 1 ? SmallLevelOne() : level == 2 ? SmallLevelTwo() : SmallLevel();
    GetParam().make(img);
    const auto violations = levelcheck::CheckLevel(img, level);
    bool found = false;
    for (const auto& v : violations) found = found || v.rule == GetParam().rule;
    EXPECT_TRUE(found) << "expected a \"" << GetParam().rule << "\" violation, got:\n" << Listing(violations);
}

const Fault kFaults[] = {
    {"GapInTheFrame", [](QImage& img) { Rect(img, 0, 300, 4, 305, kSpace); }, "frame"},
    {"TopFrameOneRowTooWide", [](QImage& img) { Rect(img, 68, 5, 665, 5, kWall); }, "frame"},
    {"SpaceOnTheBorder", [](QImage& img) { img.setPixel(400, 538, kSpace); }, "border"},
    {"FillInTheFrameWhereNoWallMayReachIt", [](QImage& img) { Block(img, 200, 0, 220, 40); }, "frame"},
    {"ForeignColour", [](QImage& img) { img.setPixel(100, 100, 0xFF010101); }, "colours"},
    {"SpaceTouchingFillCornerToCorner", [](QImage& img) { img.setPixel(299, 199, kSpace); }, "fill-touch"},
    {"ThinOutline", [](QImage& img) { Rect(img, 346, 210, 348, 215, kSpace); }, "outline"},
    {"StartMarkOutOfItsBox", [](QImage& img) { Rect(img, 68, 5, 70, 8, kMark); }, "start-mark"},
    {"WallInTheStartBox", [](QImage& img) { img.setPixel(30, 45, kWall); }, "start-box"},
    {"PadWithWallAboveIt", [](QImage& img) { img.setPixel(630, 527, kWall); }, "pad"},
    {"PadWithOpenSpaceBelowIt", [](QImage& img) { img.setPixel(640, 534, kSpace); }, "pad"},
    {"PadTouchingFill",
     [](QImage& img) {
         Rect(img, 595, 515, 610, 533, kWall);
         Rect(img, 603, 525, 610, 531, kFill);  // its last column lies against the strip's end
     },
     "pad"},
    {"FuelInALevelWithoutFuel", [](QImage& img) { Rect(img, 100, 530, 140, 533, kFuel); }, "pad-count"},
    {"PadWalledOff",
     [](QImage& img) {
         Rect(img, 580, 490, 670, 493, kWall);
         Rect(img, 580, 490, 583, 538, kWall);
     },
     "reach"},
    {"PassageTooNarrow",
     [](QImage& img) {
         // A wall across the slot down to the strip leaves a 40 pixel gap:
         // the ship fits, the rule does not.
         Rect(img, 604, 300, 625, 310, kWall);
     },
     "passage"},
    {"PassageTooLow",
     [](QImage& img) {
         // A wall hanging over the room's roof leaves a corridor 30 rows tall
         // as the only way on.
         Rect(img, 100, 5, 560, 118, kWall);
     },
     "passage"},
    // Open space shut off from the start: a sliver in a wall of level 1, which
    // is all one region; a speck in any level; a layout's closed pocket that
    // is off its box or open, or missing among the small ones.
    {"ShutSliverInLevelOne",
     [](QImage& img) {
         Rect(img, 400, 300, 420, 340, kWall);
         Rect(img, 410, 305, 410, 334, kSpace);
     },
     "one-region", 1},
    {"SpeckInAWall", [](QImage& img) { Rect(img, 598, 300, 599, 300, kSpace); }, "speck"},
    {"ClosedPocketElevenPixelsOffItsBox", [](QImage& img) { Rect(img, 202, 149, 603, 167, kWall); },
     "pocket"},
    {"ClosedPocketOpened", [](QImage& img) { Rect(img, 300, 149, 360, 156, kSpace); }, "pocket"},
    {"SmallClosedPocketMissing", [](QImage& img) { Rect(img, 505, 6, 525, 15, kWall); }, "pocket", 2},
};

INSTANTIATE_TEST_SUITE_P(Faults, LevelFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Layouts with more than one listed pocket, tried on the small level 7 with a
// ring of open space round a room of its own in the start's open space. The
// ring spans (60, 300)-(160, 400) and the room inside it (66, 306)-(154, 394).
struct PocketLayout {
    const char* name;
    bool nested;
    std::vector<levelcheck::Box> pockets;
    int unmatched;  // listed pockets that must be reported
};

class ListedPockets : public ::testing::TestWithParam<PocketLayout> {};

TEST_P(ListedPockets, EachGetsAClosedPocketOfItsOwn) {
    QImage img = SmallLevel();
    if (GetParam().nested) {
        Room(img, 60, 300, 160, 400);
        Room(img, 66, 306, 154, 394, 3);
    }
    const auto violations = levelcheck::CheckLevelWithPockets(img, 7, GetParam().pockets);
    int pockets = 0;
    for (const auto& v : violations) pockets += v.rule == "pocket";
    EXPECT_EQ(pockets, GetParam().unmatched) << Listing(violations);
    EXPECT_EQ(violations.size(), static_cast<std::size_t>(pockets)) << Listing(violations);
}

constexpr levelcheck::Box kBigRoom{210, 157, 595, 533};
// 2 px off the inner room and 4 off the ring; 6 px off the inner room and 12 off the ring.
constexpr levelcheck::Box kNearBoth{64, 304, 156, 396}, kInnerOnly{72, 312, 148, 388};

const PocketLayout kPocketLayouts[] = {
    {"TwoListedNearTheOneRoom", false, {kBigRoom, {215, 162, 590, 528}}, 1},
    // Nearest first hands the inner room to the pocket listed first, and the
    // second has nothing left; the ring must go to the first.
    {"NearestFirstWouldLeaveOneWithout", true, {kBigRoom, kNearBoth, kInnerOnly}, 0},
    {"ThreeListedForTheRingAndTheRoom", true, {kBigRoom, kNearBoth, kInnerOnly, kNearBoth}, 1},
};

INSTANTIATE_TEST_SUITE_P(LevelLayouts, ListedPockets, ::testing::ValuesIn(kPocketLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
