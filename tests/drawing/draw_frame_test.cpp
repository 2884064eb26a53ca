/*
 * Tests the game's frame drawing through the GameTest fixture: each test sets Game fields and held
 * keys, calls DrawFrame or ShowLevel, then reads the presented image, the captions and the probe
 * colours. Expected builds the correct picture on its own from the unmasked sprite sheet: the
 * level with each listed frame copied over it wherever that frame's pixel differs from the sheet's
 * top-left colour. Shows compares that picture with the presented image over the level area only,
 * and reports the count of differing pixels and the first one. PatternLevel supplies a background
 * where a one-pixel shift changes the colour, so placement and clipping errors show.
 */
#include <QPixmap>
#include <clocale>
#include <cstdio>
#include <string>
#include <set>
#include <vector>

#include "platform/keys.h"
#include "platform/picturebox.h"
#include "platform/toolkit.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

// One ship frame in sheet pixels; the sheet holds six frames side by side, so it is 222 by 19.
constexpr int kFrameW = 37;
constexpr int kFrameH = 19;
// The level area that Shows compares; the tests that grab the form treat rows from 538 down as the
// panel.
constexpr int kLevelW = 671;
constexpr int kLevelH = 539;
// Sheet index of the gear frame; the cases below use frames 0 to 2 as spin frames and 3 and 4 as
// thrust frames.
constexpr int kGear = 5;

const QRgb kLevelColours[] = {
    qRgb(0, 0, 0),       // open space
    qRgb(0, 0, 255),     // wall
    qRgb(153, 102, 0),   // inside a wall
    qRgb(153, 0, 255),   // start mark
    qRgb(0, 255, 0),     // landing pad
    qRgb(0, 255, 255),   // fuel pad
};
// Colours the game's probes look for; NoFrameMakesAProbeColourTheLevelDidNotHave checks that no
// ship pixel leaves one of these over a level pixel of another colour.
const QRgb kProbeColours[] = {qRgb(0, 0, 255), qRgb(0, 255, 255), qRgb(0, 255, 0)};

// Drops the alpha byte, so images of different formats compare by colour alone.
QRgb Rgb(QRgb p) { return p & 0xFFFFFFu; }

// A level made of all six level colours, varying from pixel to pixel in both
// directions, so a ship drawn a pixel off shows.
QImage PatternLevel() {
    // Colour index is (x + 2y + x/7) % 6: one step right adds 1, or 2 when x/7 also rises, and one
    // step down adds 2, so no pixel shares its colour with its right or lower neighbour. For
    // example (0,0) is open space, (1,0) wall and (0,1) inside a wall.
    QImage img(kLevelW, kLevelH, QImage::Format_RGB32);
    for (int y = 0; y < kLevelH; ++y)
        for (int x = 0; x < kLevelW; ++x) img.setPixel(x, y, kLevelColours[(x + 2 * y + (x / 7)) % 6]);
    return img;
}

class DrawTest : public GameTest {
protected:
    // The sheet is copied before Activate because the first start masks the holder's picture;
    // after that Opaque and FramePixel still see the frames as drawn. The ASSERT ends the test
    // early if the picture is missing.
    void SetUp() override {
        GameTest::SetUp();
        const QImage* pic = form->Player1->picture();
        sheet = pic ? pic->convertToFormat(QImage::Format_RGB32) : QImage();
        ASSERT_EQ(sheet.size(), QSize(6 * kFrameW, kFrameH)) << "the sprite sheet picture is missing";
        Activate();
    }
    // A frame pixel counts as opaque when its colour differs from the sheet's top-left pixel,
    // which is the key colour.
    bool Opaque(int frame, int fx, int fy) const {
        return Rgb(sheet.pixel(frame * kFrameW + fx, fy)) != Rgb(sheet.pixel(0, 0));
    }
    QRgb FramePixel(int frame, int fx, int fy) const { return Rgb(sheet.pixel(frame * kFrameW + fx, fy)); }

    // What the player must see: the level, and each drawn frame laid over it,
    // in order, wherever that frame is opaque.
    QImage Expected(const QImage& level, int x, int y, const std::vector<int>& frames) const {
        // Frames are painted in list order, so later ones cover earlier ones. Pixels that fall
        // outside the level are skipped, which gives the clipping at the edges. Painted pixels get
        // a full alpha byte.
        QImage out = level.convertToFormat(QImage::Format_RGB32);
        for (int f : frames)
            for (int fy = 0; fy < kFrameH; ++fy)
                for (int fx = 0; fx < kFrameW; ++fx)
                    if (out.rect().contains(x + fx, y + fy) && Opaque(f, fx, fy))
                        out.setPixel(x + fx, y + fy, FramePixel(f, fx, fy) | 0xFF000000u);
        return out;
    }

    // Compares the level area of the presented frame with the expectation.
    ::testing::AssertionResult Shows(const QImage& expected) const {
        // The presented image also covers the panel, so only its level area is compared. An image
        // smaller than the level fails here instead of being read out of range.
        const QImage& shown = form->presented();
        if (shown.width() < kLevelW || shown.height() < kLevelH)
            return ::testing::AssertionFailure() << "presented image is " << shown.width() << " x " << shown.height();
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < kLevelH; ++y)
            for (int x = 0; x < kLevelW; ++x)
                if (Rgb(shown.pixel(x, y)) != Rgb(expected.pixel(x, y)) && wrong++ == 0) first = QPoint(x, y);
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ, the first at (" << first.x() << ", "
                                             << first.y() << "): " << std::hex << Rgb(shown.pixel(first)) << " instead of "
                                             << Rgb(expected.pixel(first));
    }

    // Copy taken in SetUp; Player1's own image is masked once Activate has run.
    QImage sheet;  // as drawn, before the mask
};

// A fresh game draws the ship at (10, 30) in its spin frame over the form's own picture. The
// captions show fuel 1024, level 1, speed 1 and the paused status.
TEST_F(DrawTest, FirstFrameOfAGameShowsStartCaptionsAndTheShipAtTheStart) {
    DrawFrame();
    EXPECT_EQ(form->FuelNum->text(), "1024");
    EXPECT_EQ(form->Lstat->text(), "Press Space");
    EXPECT_EQ(form->Llevel->text(), "1");
    EXPECT_EQ(form->LSpeed->text(), "1");
    EXPECT_EQ(Game.StatusText, "Press Space");
    ASSERT_NE(form->picture(), nullptr);
    EXPECT_TRUE(Shows(Expected(*form->picture(), 10, 30, {Game.SpinFrame})));
    EXPECT_FALSE(form->autoRedraw()) << "the persistent image is off between frames";
}

// The speed caption is Gravity times ten, trimmed: bar 55 gives Gravity 0.55 and "5.5", bar 1
// gives 0.01 and "0.1", bar 100 gives 1.0 and "10". The status reads "Press Space" only while the
// game is not running, and Game.StatusText matches it.
TEST_F(DrawTest, CaptionsShowFuelStatusLevelAndSpeedAsText) {
    struct Case {
        double fuel;
        std::int16_t level;
        int bar;  // speed bar value; Gravity is always the bar's value times 0.01
        Flag running;
        const char *fuelText, *status, *levelText, *speedText;
    };
    const Case cases[] = {
        {1024, 1, 10, False, "1024", "Press Space", "1", "1"},
        {0, 8, 1, True, "0", "", "8", "0.1"},
        {700, 3, 7, True, "700", "", "3", "0.7"},
        {1, 2, 100, False, "1", "Press Space", "2", "10"},
        {1023, 5, 55, True, "1023", "", "5", "5.5"},
    };
    for (const Case& c : cases) {
        Game.Fuel = c.fuel;
        Game.Level = c.level;
        Game.Gravity = c.bar * 0.01;
        Game.Running = c.running;
        DrawFrame();
        EXPECT_EQ(form->FuelNum->text(), c.fuelText);
        EXPECT_EQ(form->Lstat->text(), c.status);
        EXPECT_EQ(Game.StatusText, c.status);
        EXPECT_EQ(form->Llevel->text(), c.levelText);
        EXPECT_EQ(form->LSpeed->text(), c.speedText) << "bar value " << c.bar;
    }
}

// Qt takes the C library's locale from the environment; a player's may write
// numbers with a decimal comma.
TEST_F(DrawTest, CaptionsKeepTheDecimalPointUnderACommaLocale) {
    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call; the last line puts this locale back.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test's comma locale is missing (LOCPATH)";
    char probe[16];
    // Confirms the comma locale is really active; without it the caption checks would pass
    // regardless.
    std::snprintf(probe, sizeof probe, "%g", 0.5);
    EXPECT_STREQ(probe, "0,5") << "the locale should write a decimal comma, or this test shows nothing";

    const std::pair<int, const char*> bars[] = {{7, "0.7"}, {1, "0.1"}, {55, "5.5"}, {100, "10"}};
    for (const auto& [bar, text] : bars) {
        Game.Gravity = bar * 0.01;
        DrawFrame();
        EXPECT_EQ(form->LSpeed->text(), text) << "bar value " << bar;
    }
    // NumberToText writes large values in exponent form and keeps 15 significant digits, whatever
    // the locale.
    EXPECT_EQ(NumberToText(1e15), "1E+15");
    EXPECT_EQ(NumberToText(0.123456789012345678), "0.123456789012346");
    std::setlocale(LC_ALL, before.c_str());
}

// The step that reads Space starts the game and clears the status in that same step. ResetKeys
// releases Space before P is tapped, and the pausing step shows the status again at once.
TEST_F(DrawTest, StatusLineFollowsTheStepThatPausesOrRuns) {
    Hold(VK_SPACE);
    FlightStep();
    EXPECT_EQ(Game.Running, True);
    EXPECT_EQ(form->Lstat->text(), "") << "the step that unpauses";
    Release(VK_SPACE);
    ResetKeys();
    platform::testing::TapKey(VK_P);
    FlightStep();
    EXPECT_EQ(Game.Running, False);
    EXPECT_EQ(form->Lstat->text(), "Press Space") << "the step that pauses";
}

// Halves round to the even integer: 10.5 gives 10, 11.5 gives 12, -0.5 gives 0 and 29.5 gives 30,
// while 100.51 gives 101. The later cases put the frame partly outside the level; the last one
// leaves only the frame's bottom-right pixel inside.
TEST_F(DrawTest, ShipStandsAtItsRoundedPositionAndIsClippedAtTheEdges) {
    struct Case {
        double shipX, shipY;
        int x, y;
    };
    const Case cases[] = {
        {10.5, 30.5, 10, 30},  {11.5, 30.0, 12, 30},   {-0.5, 29.5, 0, 30},   {200.49, 100.51, 200, 101},
        {-20.0, 30.0, -20, 30}, {660.0, 200.0, 660, 200}, {300.0, -12.0, 300, -12}, {300.0, 530.0, 300, 530},
        {-36.0, -18.0, -36, -18},
    };
    const QImage level = PatternLevel();
    ShowLevel(level);
    for (const Case& c : cases) {
        Game.ShipX = c.shipX;
        Game.ShipY = c.shipY;
        DrawFrame();
        EXPECT_TRUE(Shows(Expected(level, c.x, c.y, {Game.SpinFrame}))) << "ShipX " << c.shipX << ", ShipY " << c.shipY;
    }
}

// ShowLevel presents a frame by itself here. With ShipX -20, level columns 0 to 16 show frame
// columns 20 to 36, hence x + 20. The count proves that some ship pixels really landed.
TEST_F(DrawTest, ShipLeavingThroughTheLeftEdgeShowsOnlyItsRightColumns) {
    const QImage level = PatternLevel();
    Game.ShipX = -20;
    ShowLevel(level);
    const QImage& shown = form->presented();
    int ship = 0;
    for (int y = 30; y < 30 + kFrameH; ++y) {
        for (int x = 0; x < kLevelW; ++x) {
            const bool inFrame = x <= 16 && Opaque(0, x + 20, y - 30);
            const QRgb expected = inFrame ? FramePixel(0, x + 20, y - 30) : Rgb(level.pixel(x, y));
            ASSERT_EQ(Rgb(shown.pixel(x, y)), expected) << "at (" << x << ", " << y << ")";
            ship += inFrame;
        }
    }
    EXPECT_GT(ship, 0);
}

// The cases show the stacking rule. The spin frame is always drawn, the gear frame is added while
// Space is held, and frame ThrustFrame is added while Left, Right or Up is held, whether the game
// is running or paused and whatever the fuel. ThrustFrame is drawn as given even at 0 or 1. P,
// Down and Escape add nothing. The ship at (100.25, 200.75) rounds to (100, 201).
TEST_F(DrawTest, FramesStackSpinGearThrustByTheKeysAlone) {
    struct Case {
        std::vector<int> keys;
        Flag running;
        double fuel;
        int spin, thrust;
        std::vector<int> frames;  // bottom to top
    };
    const Case cases[] = {
        {{}, False, 1024, 0, 3, {0}},
        {{VK_SPACE}, True, 1024, 1, 3, {1, kGear}},
        {{VK_RIGHT}, True, 1024, 2, 3, {2, 3}},
        {{VK_SPACE, VK_RIGHT}, True, 500, 0, 3, {0, kGear, 3}},
        {{VK_SPACE, VK_LEFT}, False, 500, 1, 4, {1, kGear, 4}},
        {{VK_RIGHT}, False, 1024, 0, 4, {0, 4}},  // paused
        {{VK_UP}, True, 0, 1, 3, {1, 3}},         // no fuel
        {{VK_LEFT}, True, 0, 2, 4, {2, 4}},
        {{VK_RIGHT}, False, 1024, 2, 0, {2, 0}},  // before the first thrust ticks
        {{VK_UP}, False, 1024, 0, 1, {0, 1}},
        {{VK_P, VK_DOWN, VK_ESCAPE}, True, 1024, 0, 4, {0}},  // no overlay keys
    };
    const QImage level = PatternLevel();
    ShowLevel(level);
    Game.ShipX = 100.25;
    Game.ShipY = 200.75;
    for (const Case& c : cases) {
        ResetKeys();
        for (int vk : c.keys) Hold(vk);
        Game.Running = c.running;
        Game.Fuel = c.fuel;
        Game.SpinFrame = c.spin;
        Game.ThrustFrame = c.thrust;
        DrawFrame();
        ::testing::Message keys;
        for (int vk : c.keys) keys << vk << " ";
        EXPECT_TRUE(Shows(Expected(level, 100, 201, c.frames))) << "keys " << keys << "spin " << c.spin << " thrust "
                                                                 << c.thrust;
    }
}

// For each thrust frame, a draw with only Right held is compared with a draw that also holds
// Space. The pixels that change are where the gear shows through the thrust frame: they must carry
// the gear frame's colours and be exactly the nineteen feet points.
TEST_F(DrawTest, GearFeetShowWhereTheThrustFrameIsClear) {
    const std::set<std::pair<int, int>> feet = {
        {2, 16}, {34, 16}, {35, 16}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {1, 18},  {2, 18},  {3, 18},
        {4, 18}, {32, 17}, {33, 17}, {34, 17}, {35, 17}, {32, 18}, {33, 18}, {34, 18}, {35, 18},
    };
    const QImage level = PatternLevel();
    for (int thrust : {3, 4}) {
        Game.ThrustFrame = thrust;
        ResetKeys();
        Hold(VK_RIGHT);
        ShowLevel(level);
        // copy() is needed because presented() returns the image that the next DrawFrame
        // overwrites.
        const QImage thrustOnly = form->presented().copy();
        Hold(VK_SPACE);
        DrawFrame();
        const QImage& both = form->presented();
        std::set<std::pair<int, int>> differ;
        for (int fy = 0; fy < kFrameH; ++fy) {
            for (int fx = 0; fx < kFrameW; ++fx) {
                const QPoint at(10 + fx, 30 + fy);
                if (both.pixel(at) == thrustOnly.pixel(at)) continue;
                differ.insert({fx, fy});
                EXPECT_EQ(Rgb(both.pixel(at)), FramePixel(kGear, fx, fy)) << "at frame pixel " << fx << ", " << fy;
            }
        }
        EXPECT_EQ(differ, feet) << "thrust frame " << thrust;
    }
}

// Covers every combination: three spin frames, gear or not, no thrust or either thrust frame, at
// six horizontal offsets, for 108 draws in all. bad++ < 5 caps the messages at five while the
// final check still counts every fault.
TEST_F(DrawTest, NoFrameMakesAProbeColourTheLevelDidNotHave) {
    const QImage level = PatternLevel();
    ShowLevel(level);
    int bad = 0;
    for (int spin = 0; spin <= 2; ++spin) {
        for (bool gear : {false, true}) {
            for (int thrust : {0, 3, 4}) {  // 0: no arrow held
                // Six places shift each frame pixel over each of the six level colours.
                for (int dx = 0; dx < 6; ++dx) {
                    ResetKeys();
                    if (gear) Hold(VK_SPACE);
                    if (thrust) Hold(VK_UP);
                    Game.SpinFrame = spin;
                    // ThrustFrame must still name a thrust frame when no arrow is held; its value
                    // is drawn only while an arrow is.
                    Game.ThrustFrame = thrust ? thrust : 3;
                    Game.ShipX = 300 + dx;
                    Game.ShipY = 250;
                    DrawFrame();
                    const QImage& shown = form->presented();
                    for (int y = 250; y < 250 + kFrameH; ++y) {
                        for (int x = 300 + dx; x < 300 + dx + kFrameW; ++x) {
                            const QRgb p = Rgb(shown.pixel(x, y));
                            for (QRgb probe : kProbeColours)
                                if (p == Rgb(probe) && Rgb(level.pixel(x, y)) != p && bad++ < 5)
                                    ADD_FAILURE() << std::hex << p << " at (" << std::dec << x << ", " << y
                                                  << ") spin " << spin << " gear " << gear << " thrust " << thrust;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(bad, 0);
}

// Frame 0 has the near-black 000001 at (0, 9) and (36, 9). Over open space, which is black, the
// ship must still draw that colour there, and GetPixel and the probe's Point must both read it
// back.
TEST_F(DrawTest, NearBlackOutlineDrawsAsItselfOverOpenSpace) {
    Game.SpinFrame = 0;
    ShowLevel(BlankLevel());
    EXPECT_EQ(GetPixel(const_cast<QImage*>(&form->presented()), 10 + 0, 30 + 9), RGB(0, 0, 1));
    EXPECT_EQ(GetPixel(const_cast<QImage*>(&form->presented()), 10 + 36, 30 + 9), RGB(0, 0, 1));
    EXPECT_EQ(form->Point(10, 39), RGB(0, 0, 1)) << "what the probes read";
}

// Whatever is held, each of the four keys is queried exactly once, in the order Space, Left, Up,
// Right.
TEST_F(DrawTest, KeysAreQueriedOnceEachInOrderOnEveryCall) {
    const std::vector<int> held[] = {{}, {VK_SPACE}, {VK_LEFT}, {VK_RIGHT}, {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT}};
    for (const auto& keys : held) {
        ResetKeys();
        for (int vk : keys) Hold(vk);
        SetKeyQueryLogging(true);
        DrawFrame();
        const auto log = TakeKeyQueryLog();
        SetKeyQueryLogging(false);
        EXPECT_EQ(log, (std::vector<int>{VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT})) << keys.size() << " keys held";
    }
}

// The first frame, with gear and thrust at (400, 400), must leave no trace once the keys are
// released and the ship is moved.
TEST_F(DrawTest, NothingOfThePreviousFrameRemains) {
    const QImage level = PatternLevel();
    Hold(VK_SPACE);
    Hold(VK_UP);
    Game.ShipX = 400;
    Game.ShipY = 400;
    ShowLevel(level);
    ResetKeys();
    Game.ShipX = 40;
    Game.ShipY = 60;
    DrawFrame();
    EXPECT_TRUE(Shows(Expected(level, 40, 60, {Game.SpinFrame})));
}

// Changing the picture and ShipX without drawing must not change a repaint: the grab still matches
// the frame last presented. Point reads that frame too, so (0, 0) is the pattern's black and not
// the brown fill. The fixture's picture is put back before other goes out of scope.
TEST_F(DrawTest, RepaintBetweenFramesShowsTheLastPresentedFrame) {
    const QImage level = PatternLevel();
    Game.ShipX = 200;
    Game.ShipY = 150;
    ShowLevel(level);
    // A new background and a moved ship reach the screen only with the next frame.
    QImage other = BlankLevel();
    other.fill(qRgb(153, 102, 0));
    form->setPicture(&other);
    Game.ShipX = 500;
    const QImage shot = form->grab(QRect(0, 0, kLevelW, 538)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(kLevelW, 538));
    const QImage expected = Expected(level, 200, 150, {Game.SpinFrame});
    int wrong = 0;
    for (int y = 0; y < 538; ++y)
        for (int x = 0; x < kLevelW; ++x) wrong += Rgb(shot.pixel(x, y)) != Rgb(expected.pixel(x, y));
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(form->Point(0, 0), RGB(0, 0, 0)) << "the probes read the presented frame too";
    form->setPicture(&fixture_);
}

// At y 545 the ship lies under the panel, rows 538 to 649. The panel's pixels must stay unchanged,
// and a probe there reads kNoColor.
TEST_F(DrawTest, ShipUnderThePanelStaysHidden) {
    ShowLevel(PatternLevel());
    Game.ShipY = 100;
    DrawFrame();
    const QImage away = form->grab(QRect(0, 538, kLevelW, 112)).toImage();
    Game.ShipX = 300;
    Game.ShipY = 545;
    DrawFrame();
    EXPECT_EQ(form->grab(QRect(0, 538, kLevelW, 112)).toImage(), away);
    EXPECT_EQ(form->Point(310, 550), kNoColor);
}

}  // namespace
