// Every frame the player gets, after every flight step of scripted flights on
// all eight levels, must equal a full redraw worked out here from the game
// record alone: what the probes read (the presented image) and what the
// window system really shows (the window's surface against a fresh repaint).
#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/levelstore.h"
#include "platform/clicklabel.h"
#include "platform/keys.h"
#include "screens/form2.h"
#include "support/game_fixture.h"

using namespace platform;
namespace doubles = platform::testing;

namespace {

constexpr int kWidth = 671;
constexpr int kHeight = 650;
constexpr int kPlayRows = 538;  // rows 538 and below lie under the panel
constexpr int kFrameW = 37;
constexpr int kFrameH = 19;
constexpr int kGearFrame = 5;
constexpr QRgb kWindowGrey = 0xFF808080;
constexpr int kStepMs = 15;
// How long a frame may take to reach the screen after its step.
constexpr int kScreenWaitMs = 2000;

// The keys a script holds or lets go, step by step.
constexpr int kScriptKeys[] = {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_P, VK_BACK};

QRgb Rgb(QRgb p) { return p & 0xFFFFFFu; }
// Nearest, halves to even (the default rounding mode).
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string Hex(QRgb c) {
    std::ostringstream s;
    s << "0x" << std::hex << Rgb(c);
    return s.str();
}

// Where two images differ inside an area; empty when they agree.
std::string Difference(const QImage& got, const QImage& want, const QRect& area) {
    if (got.size() != want.size())
        return "size " + std::to_string(got.width()) + " x " + std::to_string(got.height()) + " instead of " +
               std::to_string(want.width()) + " x " + std::to_string(want.height());
    int count = 0;
    QPoint first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        if (std::memcmp(g + area.left(), w + area.left(), sizeof(QRgb) * static_cast<std::size_t>(area.width())) == 0)
            continue;
        for (int x = area.left(); x <= area.right(); ++x)
            if (Rgb(g[x]) != Rgb(w[x]) && count++ == 0) first = QPoint(x, y);
    }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first.x()) + ", " +
           std::to_string(first.y()) + "): " + Hex(got.pixel(first)) + " instead of " + Hex(want.pixel(first));
}

// One move of a script: an optional set-up, then the keys held through
// every step of it.
struct Move {
    std::string what;
    std::vector<int> keys;
    int steps;
    std::function<void()> before = {};
    const char* until = nullptr;  // ends the move early once this message has come
};

// Puts the ship somewhere, with a speed; down is towards the bottom of the
// screen, whichever way gravity points.
void Place(double x, double y, double speedX = 0, double down = 0) {
    Game.ShipX = x;
    Game.ShipY = y;
    Game.SpeedX = speedX;
    Game.SpeedY = Game.GravityReversed == True ? -down : down;
}

// A level as the level sequence loads it, the ship at the start, paused.
void StartLevel(int level) {
    Game.Level = static_cast<std::int16_t>(level);
    Game.GravityReversed = False;
    LoadLevel();
    Game.Running = False;
    Place(10, 30);
}

std::function<void()> At(double x, double y, double speedX = 0, double down = 0) {
    return [=] { Place(x, y, speedX, down); };
}

// Where each level's landing pad can be touched by the bottom probe alone:
// the ship's left edge and the pad's top row.
struct Pad {
    int level;
    double x;
    int top;
};
const Pad kPads[] = {{1, 196, 185}, {2, 317, 522}, {3, 587, 520}, {4, 547, 59},
                     {5, 8, 312},   {6, 582, 529}, {7, 622, 528}, {8, 570, 528}};

// Thrust, gear, pause, the edges, a death and a win. Bursts start from rest
// near the start, where no level has anything that kills.
std::vector<Move> FlightScript(const Pad& pad) {
    return {
        {"paused at the start", {}, 3},
        {"paused, thrust shown", {VK_RIGHT}, 4},
        {"Space runs", {VK_SPACE}, 1},
        {"right", {VK_RIGHT}, 8, At(10, 30)},
        {"left", {VK_LEFT}, 8, At(14, 30)},
        {"up", {VK_UP}, 8, At(12, 34)},
        {"up and right", {VK_UP, VK_RIGHT}, 8, At(10, 34)},
        {"up and left", {VK_UP, VK_LEFT}, 8, At(14, 34)},
        {"left and right", {VK_LEFT, VK_RIGHT}, 8, At(10, 30)},
        {"all three arrows", {VK_LEFT, VK_UP, VK_RIGHT}, 8, At(12, 34)},
        {"gear", {VK_SPACE}, 6, At(10, 30)},
        {"gear and right", {VK_SPACE, VK_RIGHT}, 6, At(10, 30)},
        {"gear, up and left", {VK_SPACE, VK_UP, VK_LEFT}, 6, At(14, 34)},
        {"coasting", {}, 4},
        {"P pauses", {VK_P}, 1},
        {"paused, left shown", {VK_P, VK_LEFT}, 3},
        {"paused", {}, 2},
        {"Space resumes", {VK_SPACE}, 1},
        {"coasting", {}, 3},
        // Clipped at every edge, set up while paused; halves round to even.
        {"P pauses", {VK_P}, 1},
        {"across the left edge", {VK_UP}, 2, At(-20.5, 200.5)},
        {"across the right edge", {}, 2, At(654.5, 199.5)},
        {"across the top edge", {VK_RIGHT}, 2, At(300.5, -9.5)},
        {"across the panel's edge", {}, 2, At(300, 530.5)},
        {"across the bottom edge", {VK_LEFT}, 2, At(299.5, 640)},
        {"across the top-left corner", {}, 2, At(-30, -10)},
        {"across the bottom-right corner", {VK_UP}, 2, At(660, 640)},
        // Under way through every edge. Where the probes still see the level
        // the wrapped ship may die at once; under the panel and beyond the
        // corner they see nothing and it flies on.
        {"out through the left edge", {VK_SPACE}, 3, At(-30, 200, -20)},
        {"out through the left edge under the panel", {VK_SPACE}, 4, At(-30, 560, -20)},
        {"out through the right edge", {VK_SPACE}, 3, At(660, 200, 20)},
        {"out through the right edge under the panel", {VK_SPACE}, 4, At(660, 560, 20)},
        {"out through the top edge", {VK_SPACE}, 5, At(300, -10, 0, -10)},
        {"out through the bottom edge beyond the corner", {VK_SPACE}, 4, At(-30, 640, 0, 15)},
        // Into the frame: the ship goes back to the start.
        {"Space runs", {VK_SPACE}, 1, At(10, 30)},
        {"left into the frame", {VK_LEFT}, 30, At(10, 30), "You are Dead"},
        // Onto the landing pad: the next level comes.
        {"P pauses", {VK_P}, 1},
        {"over the landing pad", {}, 1, At(pad.x, pad.top - 21.5, 0, 1)},
        {"gear down onto the pad", {VK_SPACE}, 10, {}, "You Won"},
        {"the next level, paused", {}, 3},
        // A level changed under a hidden speed bar, then P shows the bar:
        // every caption and the bar come up on screen at once.
        {"Space runs", {VK_SPACE}, 1, At(10, 30)},
        {"a new level, paused, up and right", {VK_UP, VK_RIGHT}, 2, [level = pad.level] { StartLevel(level); }},
        {"P pauses, right held", {VK_P, VK_RIGHT}, 1},
    };
}

class PresentedFrameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Activate();
        QCoreApplication::processEvents();
        ASSERT_EQ(Game.ShipWidth, kFrameW);
        ASSERT_EQ(Game.ShipHeight, kFrameH);
        ASSERT_EQ(Ui.Player1->hDC()->size(), QSize(6 * kFrameW, 2 * kFrameH)) << "the sheet is not masked";
        ASSERT_FALSE(Screen().isNull()) << "the window's surface cannot be read";
    }

    // What the window system holds for the main window, not a fresh render.
    QImage Screen() const {
        return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A full repaint of part of the window, as an expose would paint it.
    QImage Repaint(const QRect& area) const {
        return form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The whole frame as a full redraw makes it: grey, the level, then each
    // frame masked (AND) and painted (OR) at the rounded position, clipped.
    const QImage& Reference(int spin, bool gear, int thrust) {
        QImage& out = reference_;  // kept from step to step, so it is not allocated anew
        if (out.size() != QSize(kWidth, kHeight)) out = QImage(kWidth, kHeight, QImage::Format_RGB32);
        out.fill(kWindowGrey);
        const QImage& level = FrmImages::Get().Levelpic(Game.Level - 1);
        const QImage picture = level.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < std::min(picture.height(), kHeight); ++y)
            std::memcpy(out.scanLine(y), picture.constScanLine(y),
                        sizeof(QRgb) * static_cast<std::size_t>(std::min(picture.width(), kWidth)));
        const QImage& sheet = *Ui.Player1->hDC();
        const int sx = RoundEven(Game.ShipX), sy = RoundEven(Game.ShipY);
        auto composite = [&](int frame) {
            for (int fy = 0; fy < kFrameH; ++fy) {
                for (int fx = 0; fx < kFrameW; ++fx) {
                    const QPoint at(sx + fx, sy + fy);
                    if (!out.rect().contains(at)) continue;
                    const QRgb mask = sheet.pixel(frame * kFrameW + fx, kFrameH + fy);
                    const QRgb sprite = sheet.pixel(frame * kFrameW + fx, fy);
                    out.setPixel(at, 0xFF000000u | ((Rgb(out.pixel(at)) & Rgb(mask)) | Rgb(sprite)));
                }
            }
        };
        composite(spin);
        if (gear) composite(kGearFrame);
        if (thrust >= 0) composite(thrust);
        return out;
    }

    static bool Holds(const std::vector<int>& keys, int vk) {
        return std::find(keys.begin(), keys.end(), vk) != keys.end();
    }

    // One pass of the main loop with a flight step in it, the keys held
    // throughout, then the frame it drew checked. False once a check failed.
    bool Step(const std::string& where, const std::vector<int>& keys) {
        // Backspace takes the focus away, and with it every other held key.
        if (Holds(keys, VK_BACK) && keys.size() != 1) {
            ADD_FAILURE() << where << ": hold Backspace alone";
            return false;
        }
        // Every key is queried in every step, so a key let go here is up for
        // the whole of the next step.
        for (int vk : kScriptKeys) Holds(keys, vk) ? Hold(vk) : Release(vk);
        const bool gear = Holds(keys, VK_SPACE);
        const bool thrust = Holds(keys, VK_LEFT) || Holds(keys, VK_UP) || Holds(keys, VK_RIGHT);
        // The frame ticks come after the flight step in a pass: the step
        // draws the frames as they stood before it.
        const int spin = Game.SpinFrame;
        const int thrustFrame = Game.ThrustFrame;
        const double x0 = Game.ShipX, y0 = Game.ShipY;

        doubles::AdvanceClock(kStepMs);
        Pass();
        if (form->Loop().LastStep != doubles::Clock()) {
            ADD_FAILURE() << where << ": no flight step ran";
            return false;
        }
        Note(spin, gear, thrust ? thrustFrame : -1, x0, y0);
        return Check(where, Reference(spin, gear, thrust ? thrustFrame : -1));
    }

    bool Check(const std::string& where, const QImage& reference) {
        const std::string at = "level " + std::to_string(Game.Level) + ", " + where;
        if (const std::string d = Difference(form->presented(), reference, QRect(0, 0, kWidth, kHeight)); !d.empty()) {
            ADD_FAILURE() << at << ": presented image: " << d;
            return false;
        }
        // A hidden or minimised window shows nothing; it is repainted whole
        // when it comes back.
        if (!form->isVisible() || form->isMinimized()) return true;
        // Qt paints a window on a short timer of its own, so a repaint asked
        // for in this step may not have reached the screen yet: wait for it,
        // within a limit. No flight step runs meanwhile, so only what this
        // step asked for can arrive.
        const QRect panel(0, kPlayRows, kWidth, kHeight - kPlayRows);
        std::string playfield, captions;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QImage screen = Screen();
                playfield = Difference(screen, reference, QRect(0, 0, kWidth, kPlayRows));
                // The panel: its captions repaint themselves when their text changes.
                captions = Difference(screen.copy(panel), Repaint(panel), QRect(QPoint(), panel.size()));
                return playfield.empty() && captions.empty();
            },
            kScreenWaitMs);
        if (!playfield.empty()) ADD_FAILURE() << at << ": playfield on screen: " << playfield;
        if (!captions.empty())
            ADD_FAILURE() << at << ": panel on screen against a full repaint (panel coordinates): " << captions;
        if (!shown) return false;
        ++screenChecks;
        return true;
    }

    // What the scripts covered, so a script that stops exercising something shows.
    void Note(int spin, bool gear, int thrust, double x0, double y0) {
        spins.insert(spin);
        if (thrust >= 0) thrusts.insert(thrust);
        gears += gear;
        const int x = RoundEven(Game.ShipX), y = RoundEven(Game.ShipY);
        if (x < 0 && x > -kFrameW) edges.insert("left");
        if (x < kWidth && x + kFrameW > kWidth) edges.insert("right");
        if (y < 0 && y > -kFrameH) edges.insert("top");
        if (y < kHeight && y + kFrameH > kHeight) edges.insert("bottom");
        if (y < kPlayRows && y + kFrameH > kPlayRows) edges.insert("panel");
        if (x0 < 0 && Game.ShipX >= kWidth - kFrameW) wraps.insert("out left, in right");
        if (x0 > kWidth - kFrameW && Game.ShipX < 0) wraps.insert("out right, in left");
        if (y0 < 0 && Game.ShipY >= kHeight - kFrameH) wraps.insert("out top, in bottom");
        if (y0 > kHeight - kFrameH && Game.ShipY < 0) wraps.insert("out bottom, in top");
        levels.insert(Game.Level);
    }

    bool Run(const std::vector<Move>& script) {
        for (const Move& m : script) {
            if (m.before) m.before();
            const auto heard = static_cast<std::ptrdiff_t>(Messages().size());
            auto done = [&] {
                return m.until && std::find(Messages().begin() + heard, Messages().end(), QLatin1String(m.until)) !=
                                      Messages().end();
            };
            for (int i = 0; i < m.steps && !done(); ++i)
                if (!Step(m.what + ", step " + std::to_string(i + 1), m.keys)) return false;
            if (m.until && !done()) {
                ADD_FAILURE() << "level " << Game.Level << ", " << m.what << ": no \"" << m.until << "\" within "
                              << m.steps << " steps";
                return false;
            }
        }
        return true;
    }

    // A click as the window system delivers it.
    static void ClickOn(QWidget* window, QWidget* region) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          region->mapTo(window, region->rect().center()));
    }

    // The help window and back, minimised and restored, with the game under
    // way before, during and after.
    std::vector<Move> WindowScript() {
        return {
            {"Space runs", {VK_SPACE}, 1, At(10, 30)},
            {"right", {VK_RIGHT}, 4},
            {"Backspace opens help", {VK_BACK}, 1},
            {"help up, flying on", {}, 3},
            {"help up, thrust shown", {VK_RIGHT}, 2},
            {"back from help", {}, 3, [this] { ClickOn(form->HelpWindow(), form->HelpWindow()->Command1); }},
            {"Space runs", {VK_SPACE}, 1},
            {"left", {VK_LEFT}, 4},
            {"minimised", {}, 2, [this] { ClickOn(form.get(), form->Hide); }},
            {"minimised, thrust shown", {VK_LEFT}, 2},
            {"minimised, Space runs", {VK_SPACE}, 3},
            {"restored", {}, 3, [this] { form->showNormal(); }},
            {"restored, right", {VK_RIGHT}, 3},
        };
    }

    QImage reference_;
    std::set<int> spins, thrusts, levels;
    std::set<std::string> edges, wraps;
    int gears = 0;
    int screenChecks = 0;
};

TEST_F(PresentedFrameTest, FlightsOnEveryLevelShowExactlyAFullRedraw) {
    for (const Pad& pad : kPads) {
        StartLevel(pad.level);
        if (!Run(FlightScript(pad))) return;
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(spins, (std::set<int>{0, 1, 2})) << "the spin frame never changed";
    EXPECT_TRUE(thrusts.count(3) && thrusts.count(4)) << "the thrust frame never flipped";
    EXPECT_GT(gears, 0);
    EXPECT_EQ(edges, (std::set<std::string>{"bottom", "left", "panel", "right", "top"}));
    EXPECT_EQ(wraps, (std::set<std::string>{"out bottom, in top", "out left, in right", "out right, in left",
                                            "out top, in bottom"}));
    EXPECT_GT(screenChecks, 0);
}

TEST_F(PresentedFrameTest, HelpAndMinimiseOnEveryLevelShowExactlyAFullRedraw) {
    for (int level = 1; level <= 8; ++level) {
        StartLevel(level);
        const int shownBefore = screenChecks;
        if (!Run(WindowScript())) return;
        EXPECT_FALSE(form->HelpWindow()->isVisible());
        EXPECT_FALSE(form->isMinimized());
        EXPECT_GT(screenChecks, shownBefore);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The screen check reads what was last painted into the window, not a fresh
// render: a change not yet repainted shows as a difference.
TEST_F(PresentedFrameTest, ScreenShowsOnlyWhatHasBeenRepainted) {
    auto repainted = [this] { return Screen() == Repaint(form->rect()); };
    DrawFrame();
    ASSERT_TRUE(QTest::qWaitFor(repainted, kScreenWaitMs));
    form->Lstat->setText(QStringLiteral("not yet repainted"));
    EXPECT_FALSE(repainted()) << "the screen grab renders afresh and would miss a repaint left out";
    EXPECT_TRUE(QTest::qWaitFor(repainted, kScreenWaitMs));
}

}  // namespace
