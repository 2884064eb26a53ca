/*
 * Tests level loading and the order of levels, using the shared GameTest fixture. Each test sets
 * fields of the global Game record and calls LoadLevel, StartGame or a single flight step. It then
 * checks the messages the fixture recorded, the level, the gravity flag and the picture the form
 * presents. OnMessage hooks record state at the moment a box opens, which fixes the order: the
 * messages come first, and the picture and level change after them. SetUp activates the window and
 * clears the message log, so every test starts with nothing recorded.
 */
#include <QPainter>
#include <QScrollBar>
#include <array>
#include <limits>
#include <vector>

#include "core/levelstore.h"
#include "platform/keys.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

// Texts are compared exactly against the recorded messages. probes_test.cpp keeps its own copies
// of them.
const QString kDead = QStringLiteral("You are Dead");
const QString kWon = QStringLiteral("You Won");
const QString kReversed = QStringLiteral("Gravity Has Been Reversed");
const QString kNormal = QStringLiteral("Gravity Is Back To Normal");
const QString kBeaten = QStringLiteral("You Beat The Game!!!");

class LevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Activate();
        Messages().clear();
    }

    // Levelpic counts from 0 while Game.Level counts from 1, so level 1 reads index 0. The address
    // is returned so that tests compare identity rather than pixels.
    static const QImage* LevelPicture(int level) { return &FrmImages::Get().Levelpic(level - 1); }

    // One running step at (200, 200) over a pad of this colour under the
    // ship's bottom, the gear out: green wins, blue kills.
    void StepOnto(const QColor& pad) {
        // The pad spans x 190..250 and y 217..232, which puts it under the bottom probe of a ship
        // resting at (200, 200).
        QImage level = BlankLevel();
        QPainter(&level).fillRect(190, 217, 61, 16, pad);
        Game.ShipX = -200;  // drawn out of the way: the probes read the picture
        Game.ShipY = -200;
        ShowLevel(level);
        // The ship is put back only after ShowLevel, so the presented frame holds the pad alone.
        Game.ShipX = 200;
        Game.ShipY = 200;
        Game.SpeedX = Game.SpeedY = 0;
        Game.Running = True;
        Hold(VK_SPACE);
        // ResetKeys follows the step so that the held Space does not carry into the next call.
        FlightStep();
        ResetKeys();
    }
};

// Every value outside 1..8 takes the same path, including both int16 extremes: the game-beaten
// box, then level 1 and its picture, with the reversal flag unchanged in both states.
TEST_F(LevelTest, LevelOutsideOneToEightEndsTheSequence) {
    const std::int16_t levels[] = {9, 10, 0, -1, std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max()};
    for (Flag reversed : {False, True}) {
        for (std::int16_t level : levels) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " reversed " << reversed);
            Game.Level = level;
            Game.GravityReversed = reversed;
            std::int16_t levelWhileOpen = 1;
            // Reads Game.Level while the box is open. Seeing the old value proves the reset to 1
            // comes after the message.
            platform::testing::OnMessage([&](const QString&) { levelWhileOpen = Game.Level; });
            LoadLevel();
            // Unhooking before the next iteration matters because the lambda captures
            // levelWhileOpen by reference, and that variable goes out of scope.
            platform::testing::OnMessage(nullptr);
            EXPECT_EQ(Messages(), std::vector<QString>{kBeaten});
            EXPECT_EQ(levelWhileOpen, level);
            EXPECT_EQ(Game.Level, 1);
            EXPECT_EQ(form->picture(), LevelPicture(1));
            EXPECT_EQ(Game.GravityReversed, reversed) << "loading never clears the reversal";
            Messages().clear();
        }
    }
}

// Loading levels other than 3 and 8 is silent and keeps the flag as it was. A True set before
// loading level 4 therefore survives the load, because the "back to normal" message belongs to
// winning, not loading.
TEST_F(LevelTest, EachLevelGetsItsOwnPictureAndLevels3And8ReverseGravity) {
    for (Flag reversedBefore : {False, True}) {
        for (std::int16_t n = 1; n <= 8; ++n) {
            SCOPED_TRACE(::testing::Message() << "level " << n << " reversed before " << reversedBefore);
            const bool reverses = n == 3 || n == 8;
            Game.Level = n;
            Game.GravityReversed = reversedBefore;
            const QImage* before = form->picture();
            Flag reversedWhileOpen = False;
            const QImage* pictureWhileOpen = nullptr;
            platform::testing::OnMessage([&](const QString&) {
                reversedWhileOpen = Game.GravityReversed;
                pictureWhileOpen = form->picture();
            });
            LoadLevel();
            platform::testing::OnMessage(nullptr);
            // Only levels 3 and 8 add a message, and it is the reversal text. Every other load
            // leaves the log empty.
            EXPECT_EQ(Messages(), reverses ? std::vector<QString>{kReversed} : std::vector<QString>{});
            if (reverses) {
                EXPECT_EQ(reversedWhileOpen, True);
                EXPECT_EQ(pictureWhileOpen, before) << "the picture changes after the box";
            }
            EXPECT_EQ(Game.GravityReversed, reverses ? True : reversedBefore);
            EXPECT_EQ(Game.Level, n);
            EXPECT_EQ(form->picture(), LevelPicture(n));
            Messages().clear();
        }
    }
}

// The eight stored pictures must keep their addresses and pixels across loads of levels 1..9 and
// repeated starts.
TEST_F(LevelTest, TheStoreKeepsTheSamePicturesThroughout) {
    FrmImages* store = &FrmImages::Get();
    ASSERT_TRUE(FrmImages::Exists());
    std::array<const QImage*, 8> address{};
    std::array<qint64, 8> key{};
    for (int i = 0; i < 8; ++i) {
        address[static_cast<size_t>(i)] = &store->Levelpic(i);
        // A QImage's cacheKey changes when its data is detached and modified. An equal key at the
        // end therefore shows that no pixel was written.
        key[static_cast<size_t>(i)] = store->Levelpic(i).cacheKey();
        // Every stored picture is 671 by 539, the size the probe tests paint their blank levels
        // against.
        EXPECT_EQ(store->Levelpic(i).size(), QSize(671, 539)) << "level " << i + 1;
    }
    for (int round = 0; round < 2; ++round) {
        for (std::int16_t n = 1; n <= 9; ++n) {
            Game.Level = n;
            LoadLevel();
            DrawFrame();  // showing a level neither copies nor changes its picture
            // Indexing by Game.Level after the load covers n = 9, which LoadLevel turns into level
            // 1.
            EXPECT_EQ(form->picture(), address[static_cast<size_t>(Game.Level - 1)]);
        }
        // StartGame must present level 1's stored picture, not a copy of it.
        StartGame();
        EXPECT_EQ(form->picture(), address[0]);
    }
    EXPECT_EQ(&FrmImages::Get(), store);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(&store->Levelpic(i), address[static_cast<size_t>(i)]) << "level " << i + 1;
        EXPECT_EQ(store->Levelpic(i).cacheKey(), key[static_cast<size_t>(i)]) << "level " << i + 1;
    }
}

// Eight wins from a start, with two deaths on each reversed level: the
// reversal is announced once per arrival and kept through the deaths.
TEST_F(LevelTest, WinsRunThroughAllEightLevelsAndBackToTheFirst) {
    // Expected outcome of one win, keyed by the level it leads to: the messages in order and the
    // gravity flag afterwards.
    struct Arrival {
        std::vector<QString> messages;  // of the win that leads here
        Flag reversed;
    };
    const Arrival arrivals[] = {
        {{kWon}, False},                         // 2
        {{kWon, kReversed}, True},               // 3
        {{kWon, kNormal}, False},                // 4
        {{kWon}, False},                         // 5
        {{kWon}, False},                         // 6
        {{kWon}, False},                         // 7
        {{kWon, kReversed}, True},               // 8
        {{kWon, kNormal, kBeaten}, False},       // 1
    };
    ASSERT_EQ(Game.Level, 1);
    for (const Arrival& a : arrivals) {
        const std::int16_t from = Game.Level;
        // Winning on level 8 wraps to 1. The last row of the table therefore carries the
        // game-beaten message after the return to normal.
        const std::int16_t to = from == 8 ? 1 : static_cast<std::int16_t>(from + 1);
        SCOPED_TRACE(::testing::Message() << "level " << from << " won");
        StepOnto(QColor(0, 255, 0));
        EXPECT_EQ(Messages(), a.messages);
        EXPECT_EQ(Game.Level, to);
        EXPECT_EQ(Game.GravityReversed, a.reversed);
        EXPECT_EQ(form->picture(), LevelPicture(to));
        // A win pauses the game and shows the bar, whatever the level.
        EXPECT_EQ(Game.Running, False);
        EXPECT_TRUE(form->GravScrl->isVisible());
        Messages().clear();
        // Only levels 3 and 8 get two blue-pad deaths each. This checks that the flag survives a
        // death and that no second reversal message appears.
        if (a.reversed == True) {
            for (int death = 0; death < 2; ++death) {
                StepOnto(QColor(0, 0, 255));
                EXPECT_EQ(Messages(), std::vector<QString>{kDead});
                EXPECT_EQ(Game.Level, to);
                EXPECT_EQ(Game.GravityReversed, True);
                EXPECT_EQ(form->picture(), &fixture_) << "a death does not load the level again";
                Messages().clear();
            }
        }
    }
}

}  // namespace
