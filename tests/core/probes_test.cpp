/*
 * Tests the collision probes read during one flight step. Five points around the ship's frame read
 * the presented picture. Blue kills, cyan refuels and green wins, but fuel and landing pads only
 * act under the bottom probe while Space is held. Fly presents a painted level with the ship
 * off-screen, then places the ship at rest. Step holds keys for exactly one FlightStep. The tests
 * then check messages, the Game record and form widgets. Several tests fix ordering inside a step:
 * refuelling runs before the landing check, every message box opens before any reset, and the
 * query order of keys is fixed.
 */
#include <QPainter>
#include <QScrollBar>
#include <vector>

#include "core/levelstore.h"
#include "platform/keys.h"
#include "platform/picturebox.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

// Compared with EXPECT_EQ against Game.SpeedY and Game.Gravity, so it must equal the game's own
// double exactly.
constexpr double kG = 10 * 0.01;

const QColor kWall(0, 0, 255);
const QColor kFuel(0, 255, 255);
const QColor kLanding(0, 255, 0);

const QString kDead = QStringLiteral("You are Dead");
const QString kWon = QStringLiteral("You Won");
const QString kReversed = QStringLiteral("Gravity Has Been Reversed");
const QString kNormal = QStringLiteral("Gravity Is Back To Normal");
const QString kBeaten = QStringLiteral("You Beat The Game!!!");

// A ship at rest at (200, 200) has moved 0.1 up or down when it is probed,
// and its probes then read these pixels.
enum Where { Left, Center, Top, Bottom, Right };
// Ordered as Where. Worked numbers for a ship at (200, 200.1): the middle row is 200.1 + 9.5 =
// 209.6, which rounds to 210. Right is 200 + 37 = 237, one column past the 37-wide frame. Bottom
// is row 219, one row under the 19-high frame.
const QPoint kProbePixel[] = {{200, 210}, {218, 210}, {218, 200}, {218, 219}, {237, 210}};

// A 5 by 5 square centred on the probe pixel. The probe still lands inside it after the 0.1 drift
// up or down.
void Block(QImage& level, Where where, const QColor& color) {
    const QPoint p = kProbePixel[where];
    QPainter(&level).fillRect(p.x() - 2, p.y() - 2, 5, 5, color);
}

// A pad under the ship's bottom, deep enough for a fast arrival.
void Pad(QImage& level, const QColor& color) { QPainter(&level).fillRect(190, 217, 61, 16, color); }

class ProbeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Activate();
        Messages().clear();
    }

    // Presents the level with the ship drawn out of the way, so the probes
    // read the picture alone, then puts the ship at rest at (x, y), running.
    void Fly(const QImage& level, double x = 200, double y = 200, double fuel = 700) {
        // The ship is drawn out of the picture while the level is presented, so its own image
        // covers none of the probe pixels.
        Game.ShipX = -200;
        Game.ShipY = -200;
        ShowLevel(level);
        Game.ShipX = x;
        Game.ShipY = y;
        Game.SpeedX = 0;
        Game.SpeedY = 0;
        Game.Fuel = fuel;
        Game.Running = True;
        // The bar is hidden to match the running state. ExpectBackAtStart then proves that each
        // outcome shows it again.
        form->GravScrl->setVisible(false);
    }

    // Holds the keys for one step only. ResetKeys stops them leaking into the next Step or into
    // ExpectBackAtStart.
    static void Step(const std::vector<int>& held = {}) {
        for (int vk : held) Hold(vk);
        FlightStep();
        ResetKeys();
    }

    // What every outcome leaves: the ship at rest at the start with a full
    // tank, paused, the bar shown.
    void ExpectBackAtStart() const {
        EXPECT_EQ(Game.ShipX, 10);
        EXPECT_EQ(Game.ShipY, 30);
        EXPECT_EQ(Game.SpeedX, 0);
        EXPECT_EQ(Game.SpeedY, 0);
        EXPECT_EQ(Game.Fuel, 1024);
        // The gauge picture has zero height here, alongside the full tank of 1024.
        EXPECT_EQ(form->Fuelpic->height(), 0);
        EXPECT_EQ(Game.Running, False);
        EXPECT_TRUE(form->GravScrl->isVisible());
    }

    static const QImage* LevelPicture(int level) { return &FrmImages::Get().Levelpic(level - 1); }
};

// A wall kills whatever keys are held, including Space and Up over a wall under the bottom, and it
// produces exactly one message.
TEST_F(ProbeTest, WallUnderAnyProbeKillsOnceWhateverTheKeys) {
    struct Case {
        std::vector<Where> blue;
        std::vector<int> held;
        bool allBlue = false;  // the start position too
    };
    const Case cases[] = {
        {{Left}, {}},
        {{Center}, {VK_SPACE}},
        {{Top}, {}},
        {{Right}, {VK_SPACE}},
        {{Bottom}, {}},
        {{Bottom}, {VK_SPACE}},
        {{Bottom}, {VK_UP}},
        {{Bottom}, {VK_SPACE, VK_UP}},
        {{Left, Center, Top, Bottom, Right}, {VK_SPACE}},
        {{Left, Center, Top, Bottom, Right}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "first blue probe " << c.blue[0] << ", keys " << c.held.size()
                                          << (c.allBlue ? ", all blue" : ""));
        QImage level = BlankLevel();
        // The whole picture is wall, so even the start position the death resets to is blue. A
        // single message shows the reset does not probe again within the same step.
        if (c.allBlue) level.fill(kWall);
        for (Where w : c.blue) Block(level, w, kWall);
        Fly(level);
        Step(c.held);
        EXPECT_EQ(Messages(), std::vector<QString>{kDead});
        EXPECT_EQ(Game.Level, 1);
        ExpectBackAtStart();
        Messages().clear();
    }
}

// A pad colour under the left, centre, top or right probe kills. This holds even with Space held
// and the pad also under the bottom.
TEST_F(ProbeTest, SideProbeOnAPadKillsEvenWithTheGearOnThePad) {
    for (const QColor& pad : {kFuel, kLanding}) {
        for (Where side : {Left, Center, Top, Right}) {
            SCOPED_TRACE(::testing::Message() << "pad " << pad.name().toStdString() << ", probe " << side);
            QImage level = BlankLevel();
            Pad(level, pad);
            Block(level, side, pad);
            Fly(level);
            Step({VK_SPACE});
            EXPECT_EQ(Messages(), std::vector<QString>{kDead});
            EXPECT_EQ(Game.Level, 1);
            ExpectBackAtStart();
            Messages().clear();
        }
    }
}

// A pad under the bottom without Space kills. Thrust with Up does not save it.
TEST_F(ProbeTest, BottomOnAPadWithoutTheGearKills) {
    for (const QColor& pad : {kFuel, kLanding}) {
        for (const std::vector<int>& held : {std::vector<int>{}, std::vector<int>{VK_UP}}) {
            SCOPED_TRACE(::testing::Message() << "pad " << pad.name().toStdString() << ", keys " << held.size());
            QImage level = BlankLevel();
            Pad(level, pad);
            Fly(level);
            Step(held);
            EXPECT_EQ(Messages(), std::vector<QString>{kDead});
            EXPECT_EQ(Game.Level, 1);
            ExpectBackAtStart();
            Messages().clear();
        }
    }
}

// Left and top probes on the frame's first column and row, right and bottom
// ones a pixel outside it.
TEST_F(ProbeTest, ProbePointsSitOnTheFrameEdges) {
    struct Case {
        const char* what;
        QRect painted;
        const QColor* color;
        bool dies, refuels;
    };
    // The ship is probed at (200, 200.1): its frame covers x 200..236, y 200..218.
    const Case cases[] = {
        {"wall ends left of the frame", QRect(190, 0, 10, 539), &kWall, false, false},
        {"wall on the frame's first column", QRect(190, 0, 11, 539), &kWall, true, false},
        {"wall starts two columns right of the frame", QRect(238, 0, 10, 539), &kWall, false, false},
        {"wall starts a column right of the frame", QRect(237, 0, 10, 539), &kWall, true, false},
        {"wall ends above the frame", QRect(0, 190, 671, 10), &kWall, false, false},
        {"wall on the frame's top row", QRect(0, 190, 671, 11), &kWall, true, false},
        {"pad starts two rows under the frame", QRect(0, 220, 671, 10), &kFuel, false, false},
        {"pad starts a row under the frame", QRect(0, 219, 671, 10), &kFuel, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage level = BlankLevel();
        QPainter(&level).fillRect(c.painted, *c.color);
        // A starting fuel of 500 leaves room under the 1024 cap, so a refuel shows as 501.
        Fly(level, 200, 200, 500);
        Step({VK_SPACE});
        EXPECT_EQ(Messages().size(), c.dies ? 1u : 0u);
        if (!c.dies) {
            // A survivor either refuels, which sets SpeedY to -kG and adds 1 to fuel, or falls,
            // which adds kG with fuel unchanged.
            EXPECT_EQ(Game.SpeedY, c.refuels ? -kG : kG);
            EXPECT_EQ(Game.Fuel, c.refuels ? 501 : 500);
        }
        Messages().clear();
    }
}

// The probes read the frame as presented, where the ship drawn a step ago
// covers the level under its left and centre probes.
TEST_F(ProbeTest, TheShipsOwnImageCoversWhatLiesBeneathIt) {
    QImage level = BlankLevel();
    // The rectangle covers (10, 40) and (28, 40), the left and centre probe pixels for the ship at
    // (10, 30.1).
    QPainter(&level).fillRect(5, 36, 29, 8, kLanding);  // under the left and centre probes at the start
    Game.ShipX = 10;
    Game.ShipY = 30;
    Game.Running = False;
    ShowLevel(level);
    // Paused at the start, the ship's image was drawn over the green. The first Space step starts
    // the game and reads the ship instead of the landing colour.
    Step({VK_SPACE});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Game.Running, True);
    // Drawn away from there, the ship no longer covers it.
    Game.ShipX = -200;
    // Redrawing with the ship off-screen uncovers the green. The same position then kills, because
    // a landing colour under a side probe kills.
    DrawFrame();
    Game.ShipX = 10;
    Game.ShipY = 30;
    // The first step added gravity to SpeedY, so it is cleared to reprobe from rest at the same
    // spot.
    Game.SpeedY = 0;
    Step({VK_SPACE});
    EXPECT_EQ(Messages(), std::vector<QString>{kDead});
}

TEST_F(ProbeTest, RefuelStopsTheShipAndAddsOneUpToAFullTank) {
    struct Case {
        double fuel, speedY;
        std::vector<int> held;
        double fuelAfter;
        const char* count;
    };
    // Fuel never goes above 1024. With Up held, thrust spends one unit and the pad returns one, so
    // 500 stays 500 and an empty tank ends at 1.
    const Case cases[] = {
        {500, 0, {VK_SPACE}, 501, "501"},
        {500, 2, {VK_SPACE}, 501, "501"},  // arriving fast
        {500, 0, {VK_SPACE, VK_UP}, 500, "500"},  // thrust spends one, the pad gives it back
        {1023, 0, {VK_SPACE}, 1024, "1024"},
        {1024, 0, {VK_SPACE}, 1024, "1024"},
        {1, 0, {VK_SPACE, VK_UP}, 1, "1"},  // the step empties a tank at 1, the pad adds one
        {0, 0, {VK_SPACE, VK_UP}, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fuel " << c.fuel << ", speed " << c.speedY);
        QImage level = BlankLevel();
        Pad(level, kFuel);
        Fly(level, 200, 200, c.fuel);
        Game.SpeedY = c.speedY;
        Step(c.held);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Game.Running, True);
        // Whatever the arrival speed, even 2 downward, a refuel leaves SpeedY at exactly -kG.
        EXPECT_EQ(Game.SpeedY, -kG);
        EXPECT_EQ(Game.Fuel, c.fuelAfter);
        // FuelNum shows the count as a whole number, with no decimals.
        EXPECT_EQ(form->FuelNum->text(), c.count);
        Messages().clear();
    }
}

// Holding Space on a fuel pad keeps the ship at the same height and adds one unit each step. This
// holds with gravity reversed as well.
TEST_F(ProbeTest, ShipRestsOnAFuelPadUntilSpaceIsLetGo) {
    struct Case {
        Flag reversed;
        double fuel;
        std::vector<int> held;
        std::vector<double> fuelAfter;
    };
    const Case cases[] = {
        {False, 500, {VK_SPACE}, {501, 502, 503, 504}},
        {True, 500, {VK_SPACE}, {501, 502, 503, 504}},
        {False, 0, {VK_SPACE, VK_UP}, {1, 1, 1, 1}},  // thrust never comes back there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reversed " << c.reversed << ", fuel " << c.fuel);
        QImage level = BlankLevel();
        Pad(level, kFuel);
        Fly(level, 200, 200, c.fuel);
        Game.GravityReversed = c.reversed;
        Step(c.held);
        // Measured after the first step. The later steps must leave ShipY exactly there.
        const double restY = Game.ShipY;
        for (size_t k = 1; k < c.fuelAfter.size(); ++k) Step(c.held);
        EXPECT_EQ(Game.ShipY, restY) << "the ship stands still on the pad";
        EXPECT_EQ(Game.SpeedY, -kG);
        EXPECT_EQ(Game.Fuel, c.fuelAfter.back());
        EXPECT_TRUE(Messages().empty());
        // With Space let go, the bottom rests on a pad without the gear, which kills.
        Step();  // Space let go on the pad
        EXPECT_EQ(Messages(), std::vector<QString>{kDead});
        ExpectBackAtStart();
        Messages().clear();
    }
}

TEST_F(ProbeTest, RefuelThenDeathOnALandingColourInOneStep) {
    QImage level = BlankLevel();
    Pad(level, kFuel);
    // The landing colour sits under the right probe while fuel sits under the bottom. One step
    // both refuels and dies.
    Block(level, Right, kLanding);
    Fly(level, 200, 200, 500);
    double fuelAtDeath = 0, speedAtDeath = 0;
    platform::testing::OnMessage([&](const QString&) {
        fuelAtDeath = Game.Fuel;
        speedAtDeath = Game.SpeedY;
    });
    Step({VK_SPACE});
    EXPECT_EQ(Messages(), std::vector<QString>{kDead});
    EXPECT_EQ(fuelAtDeath, 501) << "the fuel group refuelled before the landing group";
    EXPECT_EQ(speedAtDeath, -kG);
    ExpectBackAtStart();
}

TEST_F(ProbeTest, SpaceIsQueriedOnlyByTheGroupWhosePadIsUnderTheBottom) {
    // Short aliases keep the expected query logs readable.
    enum { P = VK_P, S = VK_SPACE, L = VK_LEFT, U = VK_UP, R = VK_RIGHT };
    struct Case {
        const QColor* under;
        std::vector<int> log;
    };
    // The fuel and landing logs have one more Space query, a second consecutive S, than the wall
    // log. Otherwise the order is identical, so any reordering of key reads in a step breaks all
    // three cases.
    const Case cases[] = {
        {&kFuel, {P, S, U, R, L, U, L, S, S, L, U, R}},
        {&kLanding, {P, S, U, R, L, U, L, S, S, L, U, R}},
        {&kWall, {P, S, U, R, L, U, L, S, L, U, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under->name().toStdString());
        QImage level = BlankLevel();
        Pad(level, *c.under);
        Fly(level);
        SetKeyQueryLogging(true);
        Step({VK_SPACE});
        EXPECT_EQ(TakeKeyQueryLog(), c.log);
        SetKeyQueryLogging(false);
        Messages().clear();
    }
}

// Messages in order, and what the game record held while each was open.
TEST_F(ProbeTest, OutcomesTellThePlayerFirstThenResetAndMoveOn) {
    struct Case {
        std::int16_t level;
        Flag reversed;
        bool win;
        std::vector<QString> messages;
        std::int16_t levelAfter;
        Flag reversedAfter;
    };
    const Case cases[] = {
        {1, False, true, {kWon}, 2, False},
        {2, False, true, {kWon, kReversed}, 3, True},
        {3, True, true, {kWon, kNormal}, 4, False},
        {7, False, true, {kWon, kReversed}, 8, True},
        {8, True, true, {kWon, kNormal, kBeaten}, 1, False},
        {3, True, false, {kDead}, 3, True},
        {8, True, false, {kDead}, 8, True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.win ? " won" : " lost"));
        QImage level = BlankLevel();
        Pad(level, c.win ? kLanding : kWall);
        Game.Level = c.level;
        Game.GravityReversed = c.reversed;
        // Non-zero animation frames, checked again at the end, to show that outcomes and resets
        // leave them alone.
        Game.ThrustFrame = 4;
        Game.SpinFrame = 2;
        Fly(level, 200, 200, 700);
        const QImage* before = form->picture();
        struct Seen {
            QString text;
            Flag reversed;
            std::int16_t level;
            double shipX, fuel;
            Flag running;
            const QImage* picture;
        };
        std::vector<Seen> seen;
        platform::testing::OnMessage([&](const QString& text) {
            seen.push_back({text, Game.GravityReversed, Game.Level, Game.ShipX, Game.Fuel, Game.Running,
                            form->picture()});
        });
        Step({VK_SPACE});
        platform::testing::OnMessage(nullptr);

        EXPECT_EQ(Messages(), c.messages);
        ASSERT_EQ(seen.size(), c.messages.size());
        for (const Seen& s : seen) {
            SCOPED_TRACE(s.text.toStdString());
            EXPECT_EQ(s.picture, before) << "the picture changes after the boxes";
            // Win, death and "back to normal" boxes open before anything is reset: the ship is
            // still in place, fuel is unchanged, the game is still running, and the level and flag
            // are the old ones.
            if (s.text == kWon || s.text == kDead || s.text == kNormal) {
                EXPECT_NE(s.shipX, 10) << "the ship is still where it was";
                EXPECT_EQ(s.fuel, 700);
                EXPECT_EQ(s.running, True);
                EXPECT_EQ(s.level, c.level);
                EXPECT_EQ(s.reversed, c.reversed);
            } else if (s.text == kReversed) {
                EXPECT_EQ(s.reversed, True);
                EXPECT_EQ(s.level, c.levelAfter);
            } else if (s.text == kBeaten) {
                EXPECT_EQ(s.level, 9);
                EXPECT_EQ(s.reversed, False);
            }
        }
        EXPECT_EQ(Game.Level, c.levelAfter);
        EXPECT_EQ(Game.GravityReversed, c.reversedAfter);
        // A win presents the next level's stored picture. A death keeps the picture that was
        // shown.
        EXPECT_EQ(form->picture(), c.win ? LevelPicture(c.levelAfter) : before);
        EXPECT_EQ(Game.ThrustFrame, 4);
        EXPECT_EQ(Game.SpinFrame, 2);
        EXPECT_EQ(Game.Gravity, kG);
        EXPECT_EQ(Game.ShipWidth, 37);
        EXPECT_EQ(Game.ShipHeight, 19);
        ExpectBackAtStart();
        Messages().clear();
    }
}

// While the window is hidden or minimised, steps run with no outcome even over a full wall. The
// ship keeps falling, and showing the window again lets the same frame kill.
TEST_F(ProbeTest, NoOutcomeWhileTheWindowIsHiddenOrMinimised) {
    QImage level = BlankLevel();
    level.fill(kWall);
    for (bool minimise : {false, true}) {
        SCOPED_TRACE(minimise ? "minimised" : "hidden");
        Fly(level);
        if (minimise) form->showMinimized();
        else form->hide();
        for (int i = 0; i < 3; ++i) Step({VK_SPACE});
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Game.Running, True);
        EXPECT_GT(Game.ShipY, 200);
        form->showNormal();
        Step({VK_SPACE});  // shown again: the same frame kills
        EXPECT_EQ(Messages(), std::vector<QString>{kDead});
        Messages().clear();
    }
}

TEST_F(ProbeTest, ProbesOutsideTheWindowOrUnderThePanelReadNothing) {
    struct Case {
        const char* what;
        QRect painted;
        const QColor* color;
        double x, y;  // the ship's corner at rest; it is probed 0.1 lower
        bool dies;
    };
    // The bands are 3 pixels wide at the picture's edges. lastRow is row 538, the bottom row of
    // the 539-high picture.
    const QRect lastRow(0, 538, 671, 1), leftBand(0, 0, 3, 539), rightBand(668, 0, 3, 539), topBand(0, 0, 671, 3);
    // Worked numbers: 518.9 + 0.1 + 19 puts the bottom probe on row 538, which reads nothing in
    // any colour. -12 and 643 + 37 = 680 fall outside x 0..670. 1 and 632 + 37 = 669 fall inside
    // the bands.
    const Case cases[] = {
        {"bottom probe on row 538, wall", lastRow, &kWall, 300, 518.9, false},
        {"bottom probe on row 538, fuel", lastRow, &kFuel, 300, 518.9, false},
        {"bottom probe on row 538, landing", lastRow, &kLanding, 300, 518.9, false},
        {"left probe left of the window", leftBand, &kWall, -12, 200, false},
        {"left probe on the left band", leftBand, &kWall, 1, 200, true},
        {"right probe right of the window", rightBand, &kWall, 643, 200, false},
        {"right probe on the right band", rightBand, &kWall, 632, 200, true},
        {"top, left, centre and right probes above the window", topBand, &kWall, 300, -12, false},
        {"top probe on the top band", topBand, &kWall, 300, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage level = BlankLevel();
        QPainter(&level).fillRect(c.painted, *c.color);
        Fly(level, c.x, c.y);
        Step({VK_SPACE});
        EXPECT_EQ(Messages().size(), c.dies ? 1u : 0u);
        EXPECT_EQ(Game.Level, 1);
        Messages().clear();
    }
}

// Every real level: a wall death shows one message, and the later groups
// find nothing at the start position, even with the gear out.
TEST_F(ProbeTest, WallDeathOnEachRealLevelIsTheOnlyOutcome) {
    // Checks each real level: a death shows one message, leaves the level and flag as they were,
    // and keeps the stored picture presented.
    for (std::int16_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE(::testing::Message() << "level " << n);
        Game.Level = n;
        Game.GravityReversed = False;
        LoadLevel();
        Messages().clear();
        const QImage& picture = *form->picture();
        ASSERT_EQ(picture.size(), QSize(671, 539));
        // Top probe on the top frame at x 250, where no wall meets it.
        ASSERT_EQ(picture.pixelColor(250, 2), kWall);
        Game.ShipX = -200;
        Game.ShipY = -200;
        DrawFrame();
        // 231.5 + 18.5 = 250 and 2.1 rounds to row 2, which puts the top probe on the wall pixel
        // asserted above.
        Game.ShipX = 231.5;
        Game.ShipY = 2;
        Game.SpeedX = Game.SpeedY = 0;
        Game.Fuel = 700;
        Game.Running = True;
        // Recorded before the step, so the test can show that a death leaves the flag unchanged.
        const Flag reversed = Game.GravityReversed;
        Step({VK_SPACE});
        EXPECT_EQ(Messages(), std::vector<QString>{kDead});
        EXPECT_EQ(Game.Level, n);
        EXPECT_EQ(Game.GravityReversed, reversed);
        EXPECT_EQ(form->picture(), LevelPicture(n));
        ExpectBackAtStart();
    }
}

// The first running step after a start, on every real level: the left and
// centre probes read the ship's own image, and nothing happens.
TEST_F(ProbeTest, FirstRunningStepAtTheStartTriggersNothing) {
    for (std::int16_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE(::testing::Message() << "level " << n);
        Game.Level = n;
        Game.GravityReversed = False;
        LoadLevel();
        Messages().clear();
        Game.ShipX = 10;
        Game.ShipY = 30;
        Game.SpeedX = Game.SpeedY = 0;
        Game.Fuel = 1024;
        Game.Running = False;
        DrawFrame();  // paused at the start
        const QImage& picture = *form->picture();
        // GravityReversed is set False above, so y is 30.1. The branch keeps the expected height
        // tied to the flag.
        const double y = Game.GravityReversed == True ? 29.9 : 30.1;
        for (float x : {10.0f, 28.5f}) {
            // The same rounding the probes use. 30.1 + 9.5 = 39.6 gives row 40, at x 10 and 28.5.
            const QPoint pixel(RoundToInt(x), RoundToInt(y + 9.5));
            const QColor under = picture.pixelColor(pixel);
            // form->Point reads the presented frame. It differs from the level's own pixel only
            // because the paused ship was drawn over it.
            EXPECT_NE(form->Point(x, static_cast<float>(y + 9.5)), RGB(under.red(), under.green(), under.blue()))
                << "the ship's own image under x " << x;
        }
        Step({VK_SPACE});
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Game.Running, True);
        EXPECT_DOUBLE_EQ(Game.ShipY, y);
        EXPECT_EQ(Game.ShipX, 10);
    }
}

}  // namespace
