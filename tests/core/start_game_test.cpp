/*
 * Tests StartGame. It resets the Game record to a new game at level 1 with the start position and
 * a full tank. It leaves the spin and thrust frames, the status text, gravity and the bar's
 * visibility as they were, and does not rebuild the ship sheet. StartGame also queries key codes
 * 0..255 once each in order. Keys only tapped before a start do not count in the first step, while
 * held keys do. ExpectNewGame gathers the state every start must produce, whatever came before it.
 */
#include <QScrollBar>
#include <vector>

#include "core/levelstore.h"
#include "platform/keys.h"
#include "platform/picturebox.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

class StartTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Activate();
    }

    // What every start leaves, whatever came before.
    void ExpectNewGame() const {
        // 256 is one past the last key code, 255, that the start queries.
        EXPECT_EQ(Game.KeyIndex, 256);
        EXPECT_EQ(Game.Fuel, 1024);
        EXPECT_EQ(form->Fuelpic->height(), 0);
        EXPECT_EQ(Game.Level, 1);
        EXPECT_EQ(Game.Running, False);
        EXPECT_EQ(Game.GravityReversed, False);
        EXPECT_EQ(Game.ShipX, 10);
        EXPECT_EQ(Game.ShipY, 30);
        EXPECT_EQ(Game.SpeedX, 0);
        EXPECT_EQ(Game.SpeedY, 0);
        EXPECT_EQ(Game.ShipWidth, 37);
        EXPECT_EQ(Game.ShipHeight, 19);
        EXPECT_EQ(form->Player1->size(), QSize(222, 38)) << "the sheet over its mask";
        EXPECT_EQ(form->picture(), &FrmImages::Get().Levelpic(0));
        EXPECT_TRUE(Messages().empty());
    }
};

TEST_F(StartTest, FirstStartSetsUpANewGame) {
    ExpectNewGame();
    EXPECT_EQ(Game.Gravity, 0.1);
    EXPECT_EQ(Game.SpinFrame, 0);
    EXPECT_EQ(Game.ThrustFrame, 0);
    EXPECT_TRUE(Game.StatusText.isEmpty());
}

TEST_F(StartTest, LaterStartResetsTheGameAndKeepsWhatItDoesNotOwn) {
    struct Case {
        std::int16_t level;
        Flag running;
        double x, y, speedX, speedY, fuel;
        int spin, thrust;
        const char* status;
    };
    const Case cases[] = {
        {3, True, 400, 100, 3, -2, 12, 2, 4, ""},  // reversed, running, drifting
        {8, False, 600, 500, -1, 0, 0, 1, 3, "Press Space"},  // reversed, paused, empty tank
        {5, True, 50, 300, 0.5, 9, 1024, 0, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from level " << c.level);
        Game.Level = c.level;
        LoadLevel();
        Messages().clear();
        Game.Running = c.running;
        // The bar is shown only when paused, as a running game leaves it. StartGame must keep that
        // choice untouched.
        form->GravScrl->setVisible(c.running != True);
        Game.ShipX = c.x;
        Game.ShipY = c.y;
        Game.SpeedX = c.speedX;
        Game.SpeedY = c.speedY;
        Game.Fuel = c.fuel;
        SetFuelGauge();
        Game.SpinFrame = c.spin;
        Game.ThrustFrame = c.thrust;
        Game.StatusText = QString::fromLatin1(c.status);
        // Values a new game would not set. Gravity must survive the start, while KeyIndex must
        // return to 256.
        Game.Gravity = 0.37;
        Game.KeyIndex = 5;
        // A copy taken before the start, so that pixel equality afterwards shows the mask was not
        // built again.
        const QImage sheet = form->Player1->hDC()->copy();

        StartGame();

        ExpectNewGame();
        EXPECT_EQ(*form->Player1->hDC(), sheet) << "the mask is not built again";
        EXPECT_EQ(Game.SpinFrame, c.spin);
        EXPECT_EQ(Game.ThrustFrame, c.thrust);
        EXPECT_EQ(Game.StatusText, QString::fromLatin1(c.status));
        EXPECT_EQ(Game.Gravity, 0.37);
        EXPECT_EQ(form->GravScrl->isVisible(), c.running != True) << "the bar is left as it was";

        // Space: the ship falls straight down, the right way up.
        Hold(VK_SPACE);
        FlightStep();
        ResetKeys();
        EXPECT_EQ(Game.Running, True);
        EXPECT_EQ(Game.ShipX, 10);
        // From rest at y 30, one step under gravity 0.37 would not give 30.1, so this relies on
        // the start leaving the ship falling by 0.1.
        EXPECT_DOUBLE_EQ(Game.ShipY, 30.1);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(StartTest, KeySweepQueriesEveryCodeOnceInOrder) {
    std::vector<int> expected;
    for (int vk = 0; vk <= 255; ++vk) expected.push_back(vk);
    SetKeyQueryLogging(true);
    StartGame();
    EXPECT_EQ(TakeKeyQueryLog(), expected);
    SetKeyQueryLogging(false);
}

// A key tapped before StartGame leaves no trace in the next step. A held key still acts: Space
// starts the game, and held Right spends one unit of fuel and leaves SpeedX at 0.1 - 0.01.
TEST_F(StartTest, KeyTappedBeforeAStartDoesNotCountAfterItAndAHeldOneDoes) {
    struct Case {
        const char* what;
        std::vector<int> tapped, held;
        Flag running;
        double fuel, speedX;
    };
    const Case cases[] = {
        {"Space tapped", {VK_SPACE}, {}, False, 1024, 0},
        {"Space held", {}, {VK_SPACE}, True, 1024, 0},
        {"Right tapped, Space held", {VK_RIGHT}, {VK_SPACE}, True, 1024, 0},
        {"Right and Space held", {}, {VK_RIGHT, VK_SPACE}, True, 1023, 0.1 - 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TapKey presses and releases the key before the start, so only its earlier press could
        // reach the step.
        for (int vk : c.tapped) platform::testing::TapKey(vk);
        for (int vk : c.held) Hold(vk);
        StartGame();
        FlightStep();
        ResetKeys();
        EXPECT_EQ(Game.Running, c.running);
        EXPECT_EQ(Game.Fuel, c.fuel);
        EXPECT_DOUBLE_EQ(Game.SpeedX, c.speedX);
    }
}

}  // namespace
