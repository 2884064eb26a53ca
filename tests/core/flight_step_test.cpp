/*
 * Drives the flight step one call at a time over a blank level and checks what it leaves in the
 * global Game: fuel, speeds, position, running flag and gravity, plus the gauge and HUD labels.
 * Each case sets Game directly with Put and the flags, holds or taps keys, calls FlightStep and
 * then releases every key, so nothing carries into the next case. The constants rebuild gravity,
 * the speed cap and friction from the bar's start value of 10. RunSteps keeps keys pressed across
 * many steps to follow fuel use, the cap and friction over time.
 */
#include <QLabel>
#include <QScrollBar>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/keys.h"
#include "platform/picturebox.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

// Gravity at the bar's start value, formed as the step forms it.
constexpr double kG = 10 * 0.01;
// The speed cap, 100 times G: 10 pixels a step at the bar's start value, and 1 once the bar is
// lowered to 1.
constexpr double kCap = 100 * kG;
// Horizontal slow-down per step when Left does not hold it off; a tenth of G, so coasting from the
// cap to rest takes 1000 steps.
constexpr double kFriction = 0.1 * kG;

class FlightTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Activate();
        ShowLevel(BlankLevel());  // nothing to hit
        // Cleared after the level is shown so that each case's check for no message box sees only
        // what its own step opens.
        Messages().clear();
    }

    // One step with these keys held and these tapped before it.
    static void Step(const std::vector<int>& held = {}, const std::vector<int>& tapped = {}) {
        for (int vk : held) Hold(vk);
        for (int vk : tapped) platform::testing::TapKey(vk);
        FlightStep();
        // Releasing every key here keeps a held or tapped key from reaching the next case's step.
        ResetKeys();
    }

    static void Put(double x, double y, double speedX, double speedY, double fuel) {
        Game.ShipX = x;
        Game.ShipY = y;
        Game.SpeedX = speedX;
        Game.SpeedY = speedY;
        Game.Fuel = fuel;
    }

    // The gauge picture is cut to the rows shown, so its height counts them: (1024 - fuel before
    // thrust) / 15, rounded down.
    int GaugeRows() const { return form->Fuelpic->height(); }
};

struct StepCase {
    const char* what;
    Flag running;
    Flag reversed;
    std::vector<int> held;
    std::vector<int> tapped;
    double fuel, speedX, speedY;  // before; the ship stands at (300, 200)
    Flag runningAfter;
    double fuelAfter, speedXAfter, speedYAfter;
};

TEST_F(FlightTest, OneStepFromTable) {
    const double x0 = 300, y0 = 200;
    // Fuel rules traced by these rows: with Up held, gravity is skipped at fuel 3 (leaving 2) but
    // acts at fuel 2 (leaving 1); at fuel 1 no key thrusts, yet the tank still drops to 0; Left
    // holds off friction only when its thrust leaves more than 1. With Right and Left both held
    // only Right's G is added and spent. A tapped key is seen by the thrust query alone, so
    // gravity and friction still act. Friction of 0.01 on a speed of 0.005 ends at 0 instead of
    // crossing it.
    const StepCase cases[] = {
        {"P and Space together run", False, False, {VK_P, VK_SPACE}, {}, 1024, 0, 0, True, 1024, 0, kG},
        {"Space runs and moves in the same step", False, False, {VK_SPACE}, {}, 1024, 0, 0, True, 1024, 0, kG},
        {"P stops before any motion", True, False, {VK_P}, {}, 500, 1, 1, False, 500, 1, 1},
        {"paused: thrust keys do nothing", False, False, {VK_UP, VK_RIGHT, VK_LEFT}, {}, 500, 1, -1, False, 500, 1, -1},
        {"Fuel 3, Up: gravity suspended", True, False, {VK_UP}, {}, 3, 0, 0, True, 2, 0, -kG},
        {"Fuel 2, Up: gravity acts too", True, False, {VK_UP}, {}, 2, 0, 0, True, 1, 0, 0},
        {"Fuel 2, Up and Right: both thrust, gravity acts", True, False, {VK_UP, VK_RIGHT}, {}, 2, 0, 0, True, 0,
         kG - kFriction, 0},
        {"Fuel 1: no thrust whatever is held", True, False, {VK_UP, VK_RIGHT, VK_LEFT}, {}, 1, 0, 0, True, 0, 0, kG},
        {"Fuel 1: Left does not hold off friction", True, False, {VK_LEFT}, {}, 1, 1, 0, True, 0, 1 - kFriction, kG},
        {"Fuel 0, Up: falls", True, False, {VK_UP}, {}, 0, 0, 0, True, 0, 0, kG},
        {"Fuel 2, Left: thrust leaves 1, so friction acts", True, False, {VK_LEFT}, {}, 2, 0, 0, True, 1,
         -kG + kFriction, kG},
        {"Right: thrust less friction", True, False, {VK_RIGHT}, {}, 1024, 0, 0, True, 1023, kG - kFriction, kG},
        {"Left: no friction", True, False, {VK_LEFT}, {}, 1024, 0, 0, True, 1023, -kG, kG},
        {"Right and Left: Left spends nothing, holds off friction", True, False, {VK_RIGHT, VK_LEFT}, {}, 1024, 0, 0,
         True, 1023, kG, kG},
        {"Up tapped: counts for thrust only, gravity acts", True, False, {}, {VK_UP}, 500, 0, 0, True, 499, 0, 0},
        {"Left tapped: counts for thrust only, friction acts", True, False, {}, {VK_LEFT}, 500, 0, 0, True, 499,
         -kG + kFriction, kG},
        {"Right at the cap is set back to it", True, False, {VK_RIGHT}, {}, 500, kCap, 0, True, 499,
         kCap - kFriction, kG},
        {"Up at the cap stays there", True, False, {VK_UP}, {}, 500, 0, -kCap, True, 499, 0, -kCap},
        {"falling beyond the cap is set back to it", True, False, {}, {}, 500, 0, kCap + 0.05, True, 500, 0, kCap},
        {"friction stops at 0 from the right", True, False, {}, {}, 500, 0.005, 0, True, 500, 0, kG},
        {"friction stops at 0 from the left", True, False, {}, {}, 500, -0.005, 0, True, 500, 0, kG},
        {"reversed, no key: drifts up", True, True, {}, {}, 500, 0, 0, True, 500, 0, kG},
        {"reversed, Up: pushed down", True, True, {VK_UP}, {}, 500, 0, 0, True, 499, 0, -kG},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game.Running = c.running;
        Game.GravityReversed = c.reversed;
        // The bar is shown only while paused; matching it to the running state first lets the
        // check after the step see the step's own show or hide.
        form->GravScrl->setVisible(c.running != True);
        Put(x0, y0, c.speedX, c.speedY, c.fuel);
        Step(c.held, c.tapped);
        EXPECT_EQ(Game.Running, c.runningAfter);
        EXPECT_EQ(form->GravScrl->isVisible(), c.runningAfter != True);
        EXPECT_EQ(Game.Fuel, c.fuelAfter);
        EXPECT_DOUBLE_EQ(Game.SpeedX, c.speedXAfter);
        EXPECT_DOUBLE_EQ(Game.SpeedY, c.speedYAfter);
        // A paused step, or one that pauses, leaves the position alone; a running step adds the
        // speeds as they stand after its changes.
        const bool moved = c.runningAfter == True;
        // With gravity reversed the ship moves by the opposite of SpeedY, so a positive SpeedY
        // lifts it and Up's negative one pushes it down.
        const double dy = c.reversed == True ? -c.speedYAfter : c.speedYAfter;
        EXPECT_DOUBLE_EQ(Game.ShipX, moved ? x0 + c.speedXAfter : x0);
        EXPECT_DOUBLE_EQ(Game.ShipY, moved ? y0 + dy : y0);
        // The step reads gravity from the bar each time; the bar stays at its start value here.
        EXPECT_EQ(Game.Gravity, kG);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(FlightTest, PausedStepStillDrawsTheHud) {
    Game.Running = False;
    Put(300, 200, 1, 2, 777);
    // Stale text proves the paused step rewrote the labels rather than leaving them.
    for (QLabel* l : {form->FuelNum, form->Lstat, form->Llevel, form->LSpeed}) l->setText("stale");
    Step({VK_UP, VK_RIGHT});
    EXPECT_EQ(form->FuelNum->text(), "777");
    EXPECT_EQ(form->Lstat->text(), "Press Space");
    EXPECT_EQ(form->Llevel->text(), "1");
    EXPECT_EQ(form->LSpeed->text(), "1");
    // The held thrust keys change nothing while paused.
    EXPECT_EQ(Game.ShipX, 300);
    EXPECT_EQ(Game.ShipY, 200);
    EXPECT_EQ(Game.SpeedX, 1);
    EXPECT_EQ(Game.SpeedY, 2);
}

TEST_F(FlightTest, GravityFollowsTheBarOnEveryStep) {
    for (Flag running : {False, True}) {
        for (int bar : {1, 7, 10, 55, 100}) {
            SCOPED_TRACE(::testing::Message() << "bar " << bar << " running " << running);
            Game.Running = running;
            Put(300, 200, 0, 0, 500);
            form->GravScrl->setValue(bar);
            Step();
            // Formed the same way as the step forms it, so exact equality holds despite floating
            // point.
            const double g = static_cast<double>(bar) * 0.01;
            EXPECT_EQ(Game.Gravity, g);
            // Only a running step adds gravity to SpeedY; a paused one still updates Gravity.
            EXPECT_EQ(Game.SpeedY, running == True ? g : 0.0);
        }
    }
}

TEST_F(FlightTest, GaugeShowsTheFuelBeforeThisStepsThrust) {
    struct Case {
        Flag running;
        double fuel;
        std::vector<int> held;
        int rows;
        const char* count;  // the HUD's count shows the fuel after the step
    };
    // Rows shown come from the fuel before thrust: 1011 with two keys is 13/15 of a row, so none,
    // though the count then reads 1009; fuel 1 is 1023/15, so 68 rows, while the count reads 0.
    const Case cases[] = {
        {True, 1010, {VK_UP}, 0, "1009"},  // 14/15 of a row before, 15 after
        {True, 1009, {}, 1, "1009"},
        {True, 1011, {VK_UP, VK_RIGHT}, 0, "1009"},
        {True, 1, {VK_UP}, 68, "0"},  // 1023 twips
        {True, 0, {}, 68, "0"},
        {False, 995, {}, 1, "995"},
        {False, 1024, {}, 0, "1024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fuel " << c.fuel);
        Game.Running = c.running;
        Put(300, 200, 0, 0, c.fuel);
        Step(c.held);
        EXPECT_EQ(GaugeRows(), c.rows);
        EXPECT_EQ(form->FuelNum->text(), c.count);
    }
}

TEST_F(FlightTest, KeysAreQueriedAfreshInTheirOrder) {
    enum { P = VK_P, S = VK_SPACE, L = VK_LEFT, U = VK_UP, R = VK_RIGHT };
    struct Case {
        const char* what;
        Flag running;
        double fuel;
        std::vector<int> held;
        std::vector<int> log;
    };
    // The trailing Space, Left, Up, Right come in every case, paused or running. A running step
    // queries Up, Right, Left for thrust, skips Left while Right is down and skips all three at
    // fuel 1 or less; then Up is queried again for gravity and Left for friction.
    const Case cases[] = {
        {"paused", False, 500, {}, {P, S, S, L, U, R}},
        {"P pauses a running game", True, 500, {P}, {P, S, S, L, U, R}},
        {"running with fuel", True, 500, {}, {P, S, U, R, L, U, L, S, L, U, R}},
        {"running with fuel, Right held", True, 500, {R}, {P, S, U, R, U, L, S, L, U, R}},
        {"running with Fuel 2", True, 2, {U, R}, {P, S, U, R, U, L, S, L, U, R}},
        {"running with Fuel 1", True, 1, {R}, {P, S, U, L, S, L, U, R}},
        {"running with Fuel 0", True, 0, {}, {P, S, U, L, S, L, U, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game.Running = c.running;
        Put(300, 200, 0, 0, c.fuel);
        // Logging is on only across the one step, so the log holds that step's queries.
        SetKeyQueryLogging(true);
        Step(c.held);
        EXPECT_EQ(TakeKeyQueryLog(), c.log);
        SetKeyQueryLogging(false);
    }
}

// Runs steps with keys held and returns one field after each.
std::vector<double> RunSteps(int steps, const std::vector<int>& held, const std::function<double()>& field) {
    std::vector<double> seen;
    // Keys stay pressed through every step, unlike Step, which releases them after one.
    for (int vk : held) platform::testing::PressKey(vk);
    for (int i = 0; i < steps; ++i) {
        FlightStep();
        seen.push_back(field());
    }
    ResetKeys();
    return seen;
}

TEST_F(FlightTest, AFullTankLasts1023StepsWithOneKeyAnd512WithTwo) {
    struct Case {
        std::vector<int> held;
        int cost, thrustSteps;
    };
    for (const Case& c : {Case{{VK_RIGHT}, 1, 1023}, Case{{VK_UP, VK_RIGHT}, 2, 512}}) {
        SCOPED_TRACE(::testing::Message() << c.held.size() << " keys");
        Game.Running = True;
        Put(300, 200, 0, 0, 1024);
        const auto fuel = RunSteps(1100, c.held, [] { return Game.Fuel; });
        // One key costs 1 a step, so fuel reaches 1 after step 1023 and the next step, with no
        // thrust possible, empties the tank; two keys cost 2 and reach 0 after 512 steps.
        for (int k = 1; k <= c.thrustSteps; ++k)
            ASSERT_EQ(fuel[static_cast<size_t>(k - 1)], 1024 - c.cost * k) << "after step " << k;
        // From there on the fuel stays at 0 to the last of the 1100 steps.
        for (size_t k = static_cast<size_t>(c.thrustSteps); k < fuel.size(); ++k)
            ASSERT_EQ(fuel[k], 0) << "after step " << k + 1;
    }
}

TEST_F(FlightTest, RightFromRestSettlesIntoTheAlternationAtTheCap) {
    Game.Running = True;
    Put(300, 200, 0, 0, 1024);
    const auto speed = RunSteps(300, {VK_RIGHT}, [] { return Game.SpeedX; });
    // Below the cap each step adds G and friction takes a tenth of it back: 0.9 G a step, so 100
    // steps reach 90 G.
    for (size_t k = 0; k < 100; ++k) EXPECT_NEAR(speed[k], 0.9 * kG * static_cast<double>(k + 1), 1e-9);
    // low is the cap less friction, 99.9 G; adding G gives 100.9 G, which is left beyond the cap
    // for that step, and friction brings it to 100.8 G. The next step sets the speed back to the
    // cap before friction, giving low again.
    const double low = kCap - kFriction;
    const double high = (low + kG) - kFriction;
    EXPECT_NEAR(high, 100.8 * kG, 1e-12);
    EXPECT_NEAR(low, 99.9 * kG, 1e-12);
    for (size_t k = 200; k < speed.size(); k += 2) {
        // Step 200's value fixes the phase of the alternation for the steps after it.
        const bool lowFirst = speed[199] == high;
        EXPECT_EQ(speed[k], lowFirst ? low : high) << "step " << k + 1;
        EXPECT_EQ(speed[k + 1], lowFirst ? high : low) << "step " << k + 2;
    }
}

// A speed pushed one way from rest: G a step, at most one step beyond the
// cap by no more than G, and the cap exactly from then on.
TEST_F(FlightTest, SpeedsOvershootTheCapOnceThenStayAtIt) {
    struct Case {
        const char* what;
        std::vector<int> held;
        double sign;
        bool vertical;
    };
    const Case cases[] = {
        {"Left", {VK_LEFT}, -1, false},
        {"Right and Left", {VK_RIGHT, VK_LEFT}, +1, false},
        {"Up", {VK_UP}, -1, true},
        {"free fall", {}, +1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game.Running = True;
        Put(300, 200, 0, 0, 1024);
        const auto speed = RunSteps(150, c.held, [&] { return c.vertical ? Game.SpeedY : Game.SpeedX; });
        double before = 0;
        int beyond = 0;
        bool capped = false;
        // Before the cap each step must add G to within 1e-9; the first step at or past the cap
        // may stand at most G beyond it, and every later step must equal the cap exactly.
        for (size_t k = 0; k < speed.size(); ++k) {
            const double v = c.sign * speed[k];  // growing toward +cap
            if (capped) {
                ASSERT_EQ(v, kCap) << "step " << k + 1;
            } else if (v >= kCap) {
                EXPECT_LE(v, kCap + kG) << "step " << k + 1;
                if (v > kCap) ++beyond;
                capped = true;
            } else {
                ASSERT_NEAR(v - before, kG, 1e-9) << "step " << k + 1;
            }
            before = v;
        }
        EXPECT_LE(beyond, 1);
        EXPECT_EQ(c.sign * speed.back(), kCap);
    }
}

TEST_F(FlightTest, CoastingFromTheCapStopsInAbout1000Steps) {
    Game.Running = True;
    // From the cap, friction of a tenth of G a step needs kCap / kFriction = 1000 steps to reach
    // rest; the leeway of one covers rounding.
    Put(300, 200, kCap, 0, 1024);
    const auto speed = RunSteps(1100, {}, [] { return Game.SpeedX; });
    size_t stopped = speed.size();
    for (size_t k = 0; k < speed.size(); ++k) {
        // Friction stops at 0, so the speed must never turn negative.
        ASSERT_GE(speed[k], 0) << "step " << k + 1;
        // stopped keeps the first step whose speed is exactly 0.
        if (speed[k] == 0 && stopped == speed.size()) stopped = k + 1;
    }
    EXPECT_NEAR(static_cast<double>(stopped), 1000, 1);
    EXPECT_NEAR(speed[0], kCap - kFriction, 1e-12);
}

TEST_F(FlightTest, BarLoweredWhilePausedTakesEffectAtTheNextRunningStep) {
    Game.Running = False;
    Put(300, 200, kCap, kCap, 500);  // falling and drifting at 10 pixels a step
    // Lowered while paused; Space starts the game in the same step, which already uses G = 0.01
    // and a cap of 1.
    form->GravScrl->setValue(1);
    Step({VK_SPACE});
    EXPECT_EQ(Game.Gravity, 0.01);
    EXPECT_EQ(Game.SpeedY, 1.0) << "gravity sets the new cap at once";
    // With no key held the horizontal speed of 10 is not set back to the new cap.
    EXPECT_DOUBLE_EQ(Game.SpeedX, kCap - 0.001) << "friction only takes a tenth of G off";
    // The ship falls by the capped speed of 1 in the same step.
    EXPECT_DOUBLE_EQ(Game.ShipY, 201);
}

TEST_F(FlightTest, WrapAroundAtTheEdges) {
    struct Case {
        double x, y, xAfter, yAfter;
    };
    // The ship wraps to -19 when y passes 650 and to 650 when y passes -19; x wraps between 671
    // and -37 the same way. The tests are strict and made on single-precision values, so a
    // coordinate that lands exactly on the far edge is not wrapped back, and both axes can wrap in
    // one step.
    const Case cases[] = {
        {300, 650.00002, 300, 650.00002},  // 650 in single precision: stays
        {300, 650.0001, 300, -19},
        {300, 651, 300, -19},
        {300, -19, 300, -19},  // strict: touching the top edge does not wrap
        {300, -19.5, 300, 650},  // and the bottom test leaves it there
        {671.00002, 200, 671.00002, 200},
        {671.0001, 200, -37, 200},
        {-37, 200, -37, 200},
        {-37.5, 200, 671, 200},  // and the right test leaves it there
        {-40, -20, 671, 650},
        {700, 700, -37, -19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at (" << c.x << ", " << c.y << ")");
        Game.Running = True;
        Put(c.x, c.y, 0, -kG, 500);  // gravity takes the speed to exactly 0
        Step();
        EXPECT_EQ(Game.SpeedY, 0);
        EXPECT_EQ(Game.ShipX, c.xAfter);
        EXPECT_EQ(Game.ShipY, c.yAfter);
    }
}

}  // namespace
