/*
 * Tests a platform layer that serves Windows-style calls over Qt: block transfers and pixel reads
 * and writes on QImage, key state read through GetAsyncKeyState, message boxes, a PictureBox's
 * Point read, the clock behind timeGetTime, and window placement. Key state is fed either directly
 * by KeyDown, KeyUp and ReleaseAllKeys, or by Qt key events passing through the filter that
 * InstallKeyFilter sets up. The PlatformTest fixture resets the test doubles before and after each
 * test, so a value such as the fake clock reading starts fresh. The WindowPlace test needs no
 * fixture because CentredPlace is a pure function of its two arguments.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/keys.h"
#include "platform/picturebox.h"
#include "platform/placement.h"
#include "platform/testing.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"

using namespace platform;
namespace doubles = platform::testing;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { doubles::ResetDoubles(); }
    // Resetting here as well as in SetUp leaves the doubles clean even when a test stops early on
    // a failed assertion.
    void TearDown() override { doubles::ResetDoubles(); }
};

QImage Filled(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Every pixel its own colour, so a pixel taken from the wrong place shows.
QImage Numbered(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(10 + x * 9, 20 + y * 11, 200 - x - y));
    return img;
}

// Drops alpha and rebuilds the pixel with RGB, so image pixels compare directly with what GetPixel
// returns.
COLORREF Ref(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

// ---- Block transfers and pixels ------------------------------------------

TEST_F(PlatformTest, BitBltCombinesTheColourBitsByRasterOperation) {
    struct Case {
        std::uint32_t rop;
        QRgb dst, src;
        COLORREF expected;
    };
    // Worked example: SRCAND gives 0x12 & 0xF0 = 0x10, 0x34 & 0x0F = 0x04 and 0x56 & 0xFF = 0x56.
    // SRCPAINT gives 0x12 | 0xF0 = 0xF2 and 0x34 | 0x0F = 0x3F.
    const Case cases[] = {
        {SRCAND, qRgb(0x12, 0x34, 0x56), qRgb(0xF0, 0x0F, 0xFF), RGB(0x10, 0x04, 0x56)},
        {SRCPAINT, qRgb(0x12, 0x34, 0x56), qRgb(0xF0, 0x0F, 0x00), RGB(0xF2, 0x3F, 0x56)},
        // The mask pair: white keeps, black clears; black paints nothing.
        {SRCAND, qRgb(0x99, 0x66, 0x00), qRgb(255, 255, 255), RGB(0x99, 0x66, 0x00)},
        {SRCAND, qRgb(0x99, 0x66, 0x00), qRgb(0, 0, 0), RGB(0, 0, 0)},
        {SRCPAINT, qRgb(0x99, 0x66, 0x00), qRgb(0, 0, 0), RGB(0x99, 0x66, 0x00)},
        {SRCPAINT, qRgb(0, 0, 0), qRgb(0, 0, 1), RGB(0, 0, 1)},
    };
    for (const Case& c : cases) {
        QImage dst = Filled(3, 2, c.dst);
        QImage src = Filled(3, 2, c.src);
        // Copies only the single pixel at source (0, 0) onto (1, 1). The two checks that follow
        // show that the neighbouring pixels keep the destination colour.
        BitBlt(&dst, 1, 1, 1, 1, &src, 0, 0, c.rop);
        EXPECT_EQ(GetPixel(&dst, 1, 1), c.expected) << std::hex << "rop " << c.rop << " dst " << c.dst;
        EXPECT_EQ(GetPixel(&dst, 0, 0), Ref(c.dst)) << "outside the rectangle";
        EXPECT_EQ(GetPixel(&dst, 2, 1), Ref(c.dst)) << "outside the rectangle";
    }
}

TEST_F(PlatformTest, BitBltDrawsOnlyWhatLiesInsideBothImages) {
    struct Case {
        int x, y, w, h, sx, sy;
    };
    const Case cases[] = {
        {3, 3, 4, 4, 0, 0},    // wholly inside
        {-2, 3, 4, 4, 0, 0},   // past the left edge
        {8, 3, 4, 4, 0, 0},    // past the right edge
        {3, -3, 4, 4, 0, 0},   // past the top
        {3, 8, 4, 4, 1, 1},    // past the bottom, source offset
        {-5, -5, 4, 4, 0, 0},  // wholly outside
        {12, 2, 4, 4, 0, 0},   // wholly outside
        {2, 2, 5, 5, 3, 4},    // source rectangle runs off the source
        {2, 2, 4, 4, -2, -1},  // source rectangle starts before the source
    };
    const QImage src = Numbered(6, 6);
    const QRgb ground = qRgb(0, 0, 0);
    for (const Case& c : cases) {
        QImage dst = Filled(10, 10, ground);
        // Because SRCPAINT onto black is an OR with zero, each destination pixel shows exactly the
        // source pixel it drew from or stays black.
        BitBlt(&dst, c.x, c.y, c.w, c.h, const_cast<QImage*>(&src), c.sx, c.sy, SRCPAINT);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Maps each destination pixel back to its source pixel. A pixel may change only if
                // it lies in the blit rectangle and its source pixel lies inside the 6 by 6
                // source.
                const int sx = x - c.x + c.sx, sy = y - c.y + c.sy;
                const bool inRect = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                const bool inSrc = sx >= 0 && sy >= 0 && sx < 6 && sy < 6;
                const COLORREF expected = inRect && inSrc ? Ref(src.pixel(sx, sy)) : Ref(ground);
                ASSERT_EQ(GetPixel(&dst, x, y), expected)
                    << "at (" << x << ", " << y << ") for blit at (" << c.x << ", " << c.y << ") from (" << c.sx
                    << ", " << c.sy << ")";
            }
        }
    }
}

TEST_F(PlatformTest, PixelReadsAndWritesOutsideTheImageDoNothing) {
    QImage img = Filled(4, 3, qRgb(1, 2, 3));
    // Covers every way out of range: negative coordinates, x equal to the width, y equal to the
    // height, and both at once. Reads give kNoColor, and the writes must leave the image as it
    // was, which the next check compares whole.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}}) {
        EXPECT_EQ(GetPixel(&img, x, y), kNoColor) << x << ", " << y;
        SetPixelV(&img, x, y, RGB(255, 255, 255));
    }
    EXPECT_EQ(img, Filled(4, 3, qRgb(1, 2, 3)));
    EXPECT_EQ(GetPixel(nullptr, 0, 0), kNoColor);
    EXPECT_EQ(GetPixel(&img, 3, 2), RGB(1, 2, 3));
    // No colour is none of the 24-bit colours, white included.
    EXPECT_NE(kNoColor, RGB(255, 255, 255));
    EXPECT_NE(kNoColor, RGB(0, 0, 0));
}

TEST_F(PlatformTest, SetPixelWritesTheColourNumberRedFirst) {
    QImage img = Filled(2, 1, qRgb(0, 0, 0));
    SetPixelV(&img, 1, 0, RGB(0x12, 0x34, 0x56));
    // The QImage pixel holds red in the high byte, so it reads 0x123456. The COLORREF from RGB
    // holds red in the low byte, so GetPixel gives 0x563412.
    EXPECT_EQ(img.pixel(1, 0) & 0xFFFFFFu, 0x123456u);
    EXPECT_EQ(GetPixel(&img, 1, 0), 0x00563412u);
}

// ---- Key state -------------------------------------------------------------

enum Op { Down, Up, AllUp, QueryPressed, QueryNotPressed };
struct KeyStep {
    Op op;
    int vk = VK_SPACE;
};

void RunKeySteps(const char* name, std::initializer_list<KeyStep> steps) {
    // Each sequence starts with no held keys and no press marks; i numbers the steps for the
    // failure message.
    ResetKeys();
    int i = 0;
    for (const KeyStep& s : steps) {
        switch (s.op) {
            case Down: KeyDown(s.vk); break;
            case Up: KeyUp(s.vk); break;
            case AllUp: ReleaseAllKeys(); break;
            case QueryPressed: EXPECT_NE(GetAsyncKeyState(s.vk), 0) << name << ", step " << i; break;
            case QueryNotPressed: EXPECT_EQ(GetAsyncKeyState(s.vk), 0) << name << ", step " << i; break;
        }
        ++i;
    }
}

TEST_F(PlatformTest, KeyCountsWhileDownOrOnceAfterAPress) {
    // A held key reads nonzero on every query. A press released before any query reads nonzero
    // once, then zero. Two taps before one query count once, and a release after a query leaves
    // nothing to count.
    RunKeySteps("held", {{Down}, {QueryPressed}, {QueryPressed}, {QueryPressed}});
    RunKeySteps("tap", {{Down}, {Up}, {QueryPressed}, {QueryNotPressed}});
    RunKeySteps("two taps, one query", {{Down}, {Up}, {Down}, {Up}, {QueryPressed}, {QueryNotPressed}});
    RunKeySteps("let go after a query", {{Down}, {QueryPressed}, {Up}, {QueryNotPressed}});
    RunKeySteps("marks are per key", {{Down}, {Up}, {QueryNotPressed, VK_LEFT}, {QueryPressed}, {QueryNotPressed}});
    RunKeySteps("never pressed", {{QueryNotPressed, VK_P}, {QueryNotPressed, VK_ESCAPE}});
    // What losing the focus does: held keys go up, presses not yet queried still count once.
    RunKeySteps("focus lost, queried", {{Down}, {QueryPressed}, {AllUp}, {QueryNotPressed}});
    // ReleaseAllKeys lets go of held keys but keeps a press that was never queried, so the next
    // query still sees it once.
    RunKeySteps("focus lost, not queried", {{Down}, {AllUp}, {QueryPressed}, {QueryNotPressed}});
}

TEST_F(PlatformTest, KeysHeldWhenAMessageBoxOpensCountAsReleasedAfterIt) {
    // The box blocks the game's windows, whose key events Qt then drops; a
    // release there must not leave the key held for good.
    KeyDown(VK_RIGHT);
    ASSERT_NE(GetAsyncKeyState(VK_RIGHT), 0);
    // ShowMessageBox does not return until the box closes. The seen flag in the next test shows
    // that such a zero timer runs before then, so the lambda finds the open box as the active
    // modal widget and closes it.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    ShowMessageBox(QStringLiteral("You are Dead"));
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT), 0);
}

TEST_F(PlatformTest, MessageBoxesAreWideEnoughForTheirCaptionWithTextAndOkCentred) {
    for (const char* text : {"You Won", "You are Dead", "Gravity Has Been Reversed", "Gravity Is Back To Normal",
                             "You Beat The Game!!!"}) {
        SCOPED_TRACE(text);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            seen = true;
            // Closed whatever the checks find, so a failure cannot hang the test.
            const std::unique_ptr<QWidget, void (*)(QWidget*)> closer(box, [](QWidget* w) { w->close(); });
            EXPECT_EQ(box->windowTitle(), "Ulvaran");
            EXPECT_GE(box->width(), 200);
            const auto labels = box->findChildren<QLabel*>();
            const auto buttons = box->findChildren<QAbstractButton*>();
            ASSERT_EQ(labels.size(), 1) << "the text alone: no icon beside it";
            ASSERT_EQ(buttons.size(), 1);
            const QLabel* label = labels.front();
            QAbstractButton* ok = buttons.front();
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(ok->text(), "OK");
            EXPECT_TRUE(ok->icon().isNull());
            // Centred: the same room on either side, to a pixel.
            const int mid = box->width() / 2;
            // Takes the centre of the text as drawn inside the label's contents rectangle with its
            // alignment, not the label's own centre. It then maps that centre into box coordinates
            // to compare it with the box's middle.
            const QRect textRect =
                label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()), label->text());
            EXPECT_LE(std::abs(label->mapTo(box, textRect.center()).x() - mid), 1);
            EXPECT_LE(std::abs(ok->geometry().center().x() - mid), 1);
            // On the screen, centred too (Qt's own placement of a dialog guesses at a frame).
            const QPoint off = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(std::abs(off.x()), 1);
            EXPECT_LE(std::abs(off.y()), 1);
        });
        ShowMessageBox(QString::fromLatin1(text));
        EXPECT_TRUE(seen);
    }
}

TEST_F(PlatformTest, ResetForgetsHeldKeysAndMarks) {
    KeyDown(VK_UP);
    KeyDown(VK_LEFT);
    KeyUp(VK_LEFT);
    ResetKeys();
    EXPECT_EQ(GetAsyncKeyState(VK_UP), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);
}

TEST_F(PlatformTest, QtKeysMapToTheGamesVirtualKeys) {
    const std::pair<int, int> cases[] = {
        {Qt::Key_Space, VK_SPACE}, {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Backspace, VK_BACK},
        {Qt::Key_P, VK_P},
    };
    for (auto [qt, vk] : cases) EXPECT_EQ(VirtualKeyFromQt(qt), vk) << "Qt key " << qt;
}

// Key events as the window system delivers them, through the application's filter.
class KeyEventTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The filter is installed before the window shows, so every event the tests send passes
        // through it.
        InstallKeyFilter();
        window.resize(50, 50);
        window.show();
    }
    void Send(QEvent::Type type, int key, bool autoRepeat) {
        QKeyEvent ev(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&window, &ev);
    }
    QWidget window;
};

TEST_F(KeyEventTest, AutoRepeatIsNotANewPressOrARelease) {
    // A first press with no repeat holds the key. A release flagged as repeat keeps it held. A
    // repeat press adds no new press mark, so the final real release leaves the key reading zero.
    Send(QEvent::KeyPress, Qt::Key_Up, false);
    EXPECT_NE(GetAsyncKeyState(VK_UP), 0);
    // A repeat's release does not let go of the held key.
    Send(QEvent::KeyRelease, Qt::Key_Up, true);
    EXPECT_NE(GetAsyncKeyState(VK_UP), 0);
    Send(QEvent::KeyPress, Qt::Key_Up, true);
    Send(QEvent::KeyRelease, Qt::Key_Up, false);
    EXPECT_EQ(GetAsyncKeyState(VK_UP), 0) << "the key is up and its repeat was no press";
}

TEST_F(KeyEventTest, ARepeatAfterTheFocusMovedShowsTheKeyStillHeld) {
    Send(QEvent::KeyPress, Qt::Key_Up, false);
    // The first query still sees the unqueried press, and the second reads zero. A repeat press
    // then shows the key as held again without counting as a press, so after the real release
    // nothing remains.
    ReleaseAllKeys();  // the focus moved; the release may never reach the game
    EXPECT_NE(GetAsyncKeyState(VK_UP), 0) << "the press still counts once";
    EXPECT_EQ(GetAsyncKeyState(VK_UP), 0);
    Send(QEvent::KeyPress, Qt::Key_Up, true);
    EXPECT_NE(GetAsyncKeyState(VK_UP), 0) << "still held";
    EXPECT_NE(GetAsyncKeyState(VK_UP), 0);
    Send(QEvent::KeyRelease, Qt::Key_Up, false);
    EXPECT_EQ(GetAsyncKeyState(VK_UP), 0) << "the repeat was no press";
}

TEST_F(KeyEventTest, AWindowLosingTheFocusLetsGoOfHeldKeys) {
    Send(QEvent::KeyPress, Qt::Key_Right, false);
    ASSERT_NE(GetAsyncKeyState(VK_RIGHT), 0);
    // Sent straight to the window, this stands in for the window losing activation, and held keys
    // must drop at once.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT), 0);
}

// ---- Pixel read of a window --------------------------------------------------

class PointTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        picture = Numbered(20, 10);
        box.resize(20, 10);
        box.setPicture(&picture);
        // With auto redraw on, Cls and Refresh present the numbered picture; auto redraw is then
        // turned off. After this setup, Point reads pixels of `picture`, as the tests below
        // expect.
        box.setAutoRedraw(true);
        box.Cls();
        box.Refresh();
        box.setAutoRedraw(false);
        box.show();
    }
    QImage picture;
    PictureBox box;
};

TEST_F(PointTest, ReadsTheNearestPixelWithHalvesToEven) {
    struct Case {
        float x, y;
        std::optional<QPoint> pixel;  // none: no colour
    };
    // Rounding goes half to even: 10.5 gives 10 and 11.5 gives 12. -0.5 rounds to 0, which is
    // inside, while -0.51 rounds to -1, which is out. 19.5 rounds to 20 and 9.5 to 10, which are
    // past the 20 by 10 box, while 8.5 gives 8.
    const Case cases[] = {
        {10.5f, 2.0f, QPoint(10, 2)},  {11.5f, 2.0f, QPoint(12, 2)},  {10.49f, 2.51f, QPoint(10, 3)},
        {-0.5f, 0.0f, QPoint(0, 0)},   {0.0f, -0.5f, QPoint(0, 0)},   {-0.51f, 0.0f, std::nullopt},
        {0.0f, -0.6f, std::nullopt},   {19.4f, 9.4f, QPoint(19, 9)},  {19.5f, 3.0f, std::nullopt},
        {3.0f, 9.5f, std::nullopt},    {3.0f, 8.5f, QPoint(3, 8)},    {20.0f, 0.0f, std::nullopt},
        {0.0f, 10.0f, std::nullopt},   {-100.0f, 5.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        const COLORREF expected = c.pixel ? Ref(picture.pixel(*c.pixel)) : kNoColor;
        EXPECT_EQ(box.Point(c.x, c.y), expected) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(PointTest, ReadsThePresentedImageNotTheOneBeingDrawn) {
    box.setAutoRedraw(true);
    // With auto redraw on, the write reaches only the image being drawn. Point keeps reading the
    // presented picture until Refresh presents the change.
    SetPixelV(box.hDC(), 4, 4, RGB(1, 2, 3));
    EXPECT_EQ(box.Point(4, 4), Ref(picture.pixel(4, 4)));
    box.Refresh();
    EXPECT_EQ(box.Point(4, 4), RGB(1, 2, 3));
}

TEST_F(PointTest, ReadsNoColourUnderAVisibleChild) {
    QWidget child(&box);
    child.setGeometry(5, 5, 3, 3);
    child.show();
    EXPECT_EQ(box.Point(6, 6), kNoColor);
    EXPECT_EQ(box.Point(4, 6), Ref(picture.pixel(4, 6)));
    child.hide();
    EXPECT_EQ(box.Point(6, 6), Ref(picture.pixel(6, 6)));
}

TEST_F(PointTest, ReadsNoColourWhileHiddenOrMinimised) {
    box.hide();
    EXPECT_EQ(box.Point(6, 6), kNoColor);
    box.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(box.isMinimized());
    EXPECT_EQ(box.Point(6, 6), kNoColor);
    box.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(box.Point(6, 6), Ref(picture.pixel(6, 6)));
}

TEST_F(PointTest, HeightChangeKeepsTheTopRows) {
    box.setAutoRedraw(true);
    const QImage before = box.hDC()->copy();
    // Shrinking to 4 rows keeps rows 0..3. Growing back to 8 still keeps those rows, and the check
    // makes no claim about rows 4..7.
    box.setBoxHeight(4);
    EXPECT_EQ(box.hDC()->size(), QSize(20, 4));
    EXPECT_EQ(*box.hDC(), before.copy(0, 0, 20, 4));
    box.setBoxHeight(8);
    EXPECT_EQ(box.hDC()->copy(0, 0, 20, 4), before.copy(0, 0, 20, 4));
}

// ---- Clock ---------------------------------------------------------------

TEST_F(PlatformTest, FakeClockReadsWhatTheTestSetsAndWraps) {
    // After ResetDoubles the fake clock reads 0.
    EXPECT_EQ(timeGetTime(), 0u);
    doubles::SetClock(1234);
    EXPECT_EQ(timeGetTime(), 1234u);
    doubles::AdvanceClock(15);
    EXPECT_EQ(timeGetTime(), 1249u);
    // Worked wrap: 0xFFFFFFFF plus 2 gives 1 modulo 2^32, and 1 - 0xFFFFFFFA also wraps, to 7.
    // Elapsed time taken by subtraction stays right across the wrap.
    doubles::SetClock(0xFFFFFFFFu);
    doubles::AdvanceClock(2);
    EXPECT_EQ(timeGetTime(), 1u);
    EXPECT_EQ(timeGetTime() - 0xFFFFFFFAu, 7u);
    doubles::ResetDoubles();
    EXPECT_EQ(timeGetTime(), 0u);
}

TEST_F(PlatformTest, RealClockCountsMilliseconds) {
    SetFakeClock(false);
    const std::uint32_t t0 = timeGetTime();
    QThread::msleep(30);
    const std::uint32_t elapsed = timeGetTime() - t0;
    // The fake clock is switched back on at 0 straight after the reading, before the checks. The
    // upper bound of 1000 leaves room for a slow scheduler.
    SetFakeClock(true, 0);
    EXPECT_GE(elapsed, 30u);
    EXPECT_LT(elapsed, 1000u);
}

TEST(WindowPlace, CentredInTheFreeAreaButNeverOffItsTopOrLeft) {
    struct Case {
        QRect available;
        QSize outer;
        QPoint want;
    };
    // Worked example: (1024 - 671) / 2 = 176.5 gives 176, and (768 - 650) / 2 = 59. On 800 by 600
    // the y would be negative, so it is held at the top edge 0. The help case gives (640 - 631) /
    // 2 = 4 and (480 - 460) / 2 = 10. The second screen adds its left edge, 1920 + 176 = 2096.
    const Case cases[] = {
        {{0, 0, 1024, 768}, {671, 650}, {176, 59}},
        {{0, 0, 800, 600}, {671, 650}, {64, 0}},     // too low: top edge on the screen
        {{0, 0, 640, 480}, {671, 650}, {0, 0}},      // too small both ways
        {{0, 28, 800, 572}, {671, 650}, {64, 28}},   // under a top panel
        {{1920, 0, 1024, 768}, {671, 650}, {2096, 59}},  // a second screen to the right
        {{0, 0, 640, 480}, {631, 460}, {4, 10}},     // help window with its title bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredPlace(c.available, c.outer), c.want) << c.available.width() << "x" << c.available.height();
}

}  // namespace
