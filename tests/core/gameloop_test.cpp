#include <QScrollBar>

#include "platform/keys.h"
#include "screens/form2.h"
#include "support/game_fixture.h"

using namespace platform;
using platform::testing::AdvanceClock;
using platform::testing::SetClock;

namespace {

class LoopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetClock(1000);
        Activate();
    }
    // Runs a pass and tells which jobs ran, by their last-run times.
    struct Ran {
        bool step, thrust, spin;
    };
    Ran PassAndSee() {
        const auto before = form->Loop();
        Pass();
        const auto& after = form->Loop();
        return {after.LastStep != before.LastStep, after.LastThrust != before.LastThrust,
                after.LastSpin != before.LastSpin};
    }
};

TEST_F(LoopTest, FirstActivationStartsAGameAndSetsIntervals) {
    const GameLoop& loop = form->Loop();
    EXPECT_EQ(loop.StepInterval, 15);
    EXPECT_EQ(loop.ThrustInterval, 30);
    EXPECT_EQ(loop.SpinInterval, 120);
    EXPECT_EQ(loop.LastStep, 0u);
    EXPECT_EQ(Game.Gravity, 0.1);
    EXPECT_EQ(Game.Level, 1);
    EXPECT_EQ(Game.Running, False);
}

TEST_F(LoopTest, FirstPassRunsAllThreeJobs) {
    const Ran ran = PassAndSee();
    EXPECT_TRUE(ran.step && ran.thrust && ran.spin);
    // The flight step drew a frame: the design captions are gone.
    EXPECT_EQ(form->FuelNum->text(), "1024");
    EXPECT_EQ(form->Lstat->text(), "Press Space");
}

TEST_F(LoopTest, JobsRunWhenTheirIntervalHasElapsedAndNotBefore) {
    Pass();
    struct Case {
        std::uint32_t advance;
        bool step, thrust, spin;
    };
    // Times are cumulative from the first pass at 1000 ms.
    const Case cases[] = {
        {14, false, false, false},  // 14 ms: nothing
        {1, true, false, false},    // 15 ms: the step
        {15, true, true, false},    // 30 ms: step and thrust tick
        {90, true, true, true},     // 120 ms: all three
    };
    for (const Case& c : cases) {
        AdvanceClock(c.advance);
        const Ran ran = PassAndSee();
        EXPECT_EQ(ran.step, c.step) << "after +" << c.advance;
        EXPECT_EQ(ran.thrust, c.thrust) << "after +" << c.advance;
        EXPECT_EQ(ran.spin, c.spin) << "after +" << c.advance;
    }
}

TEST_F(LoopTest, ElapsedTimeSurvivesTheCounterWrapping) {
    form->Loop().LastStep = 0xFFFFFFFFu - 5;  // 2^32 - 6
    SetClock(10);                             // 16 ms later
    EXPECT_TRUE(PassAndSee().step);
    EXPECT_EQ(form->Loop().LastStep, 10u);
}

TEST_F(LoopTest, EscEndsTheProgramBeforeBackspaceIsLookedAt) {
    Hold(VK_ESCAPE);
    Hold(VK_BACK);
    Pass();
    EXPECT_EQ(platform::testing::ExitCount(), 1);
    EXPECT_EQ(form->HelpWindow(), nullptr);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(LoopTest, EscEndsTheProgramWhilePausedOrWhileHelpIsUp) {
    Hold(VK_BACK);
    Pass();
    Release(VK_BACK);
    ASSERT_NE(form->HelpWindow(), nullptr);
    EXPECT_TRUE(form->HelpWindow()->isVisible());
    EXPECT_FALSE(form->isVisible());
    AdvanceClock(15);
    Hold(VK_ESCAPE);
    Pass();
    EXPECT_EQ(platform::testing::ExitCount(), 1);
}

TEST_F(LoopTest, BackspaceShowsHelpWithoutPausingAndHeldKeepsShowingIt) {
    Hold(VK_SPACE);
    Pass();  // the game runs
    Release(VK_SPACE);
    ASSERT_EQ(Game.Running, True);
    Hold(VK_BACK);
    for (int i = 0; i < 3; ++i) {
        AdvanceClock(15);
        Pass();
        EXPECT_FALSE(form->isVisible());
        ASSERT_NE(form->HelpWindow(), nullptr);
        EXPECT_TRUE(form->HelpWindow()->isVisible());
        EXPECT_EQ(Game.Running, True);
    }
}

TEST_F(LoopTest, AMessageBoxHeldForSecondsMakesUpNoRuns) {
    Pass();
    Hold(VK_SPACE);
    // The step that unpauses opens no box; the next falls into a wall.
    QImage level = BlankLevel();
    ShowLevel(level);
    platform::testing::OnMessage([](const QString&) { AdvanceClock(5000); });
    Game.ShipY = 700;  // below the window: the ship wraps, nothing happens
    AdvanceClock(15);
    Pass();
    ASSERT_TRUE(Messages().empty());
    // Force a death: paint the playfield blue and present it.
    level.fill(QColor(0, 0, 255));
    Game.ShipX = 300;
    Game.ShipY = 300;
    Game.SpeedX = Game.SpeedY = 0;
    ShowLevel(level);
    AdvanceClock(15);
    const std::uint32_t stepStart = platform::testing::Clock();
    const Ran ran = PassAndSee();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(ran.step);
    EXPECT_EQ(form->Loop().LastStep, stepStart) << "LastStep is read before the step, not after the box";
    EXPECT_TRUE(ran.thrust && ran.spin) << "the same pass runs each tick once";
    platform::testing::OnMessage(nullptr);
    // The next pass runs one step at once; then the intervals hold again.
    EXPECT_TRUE(PassAndSee().step);
    EXPECT_FALSE(PassAndSee().step);
    EXPECT_FALSE(PassAndSee().thrust);
}

TEST_F(LoopTest, ThrustFrameCountsUpFromZeroThenAlternatesAndFallsBackTo3) {
    Game.ThrustFrame = 0;
    Hold(VK_UP);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        Pass();
        seen.push_back(Game.ThrustFrame);
        AdvanceClock(30);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 3, 4}));
    Release(VK_UP);
    Pass();  // the press since the last query still counts once
    Pass();
    AdvanceClock(30);
    Pass();
    EXPECT_EQ(Game.ThrustFrame, 3);
}

TEST_F(LoopTest, ThrustTickQueriesAllThreeArrowsInOrder) {
    Pass();
    AdvanceClock(30);
    form->Loop().LastStep = platform::testing::Clock();  // no flight step this pass
    form->Loop().LastSpin = platform::testing::Clock();
    SetKeyQueryLogging(true);
    Hold(VK_LEFT);
    Pass();
    const auto log = TakeKeyQueryLog();
    SetKeyQueryLogging(false);
    EXPECT_EQ(log, (std::vector<int>{VK_LEFT, VK_UP, VK_RIGHT}));
}

TEST_F(LoopTest, SpinFrameFollowsTheSignOfSpeedX) {
    struct Case {
        double speedX;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {-1, {1, 2, 0, 1}},
        {+1, {2, 1, 0, 2}},
        {0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Game.SpinFrame = 0;
        std::vector<int> seen;
        Game.SpeedX = c.speedX;  // paused: the flight steps leave it alone
        for (int i = 0; i < 4; ++i) {
            AdvanceClock(120);
            Pass();
            seen.push_back(Game.SpinFrame);
        }
        EXPECT_EQ(seen, c.frames) << "SpeedX " << c.speedX;
    }
}

}  // namespace
