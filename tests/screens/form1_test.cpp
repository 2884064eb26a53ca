/*
 * Drives the main window through Qt's own input paths and checks what its close, minimise and logo
 * regions, speed bar and fuel gauge do to the shared Game record and the test doubles. The fixture
 * activates the game, draws one frame and keeps the window's speed bar. The helpers ask the widget
 * style where the bar's thumb, arrows and trough lie, so clicks land on those real areas. Run
 * starts the game with one Space step and must leave the bar hidden, so each test can compare
 * running and paused cases. The doubles count program exits and shell opens, and are reset
 * wherever a loop repeats an action that records them.
 */
#include <QContextMenuEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QUrl>

#include "platform/clicklabel.h"
#include "platform/keys.h"
#include "support/game_fixture.h"

using namespace platform;
namespace doubles = platform::testing;

namespace {

// First window row covered by the panel: the last test shows Point returns kNoColor from here
// down, and ClicksAnywhereElseChangeNothing places its probe points relative to it.
constexpr int kPanelTop = 538;

class Form1Test : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Activate();
        DrawFrame();
        // Taken after the first frame is drawn; every helper and test reads the bar through this
        // pointer.
        bar = form->GravScrl;
    }

    // A left click at a point of the window, routed as the window system routes it.
    void ClickAt(QPoint p) { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, p); }
    // The widget's centre is mapped into form coordinates because the click goes to the top-level
    // window handle, not to the widget itself.
    void ClickOn(QWidget* w) { ClickAt(w->mapTo(form.get(), w->rect().center())); }

    // Space for one step: the game runs and the bar is hidden.
    void Run() {
        // Space is held for exactly one flight step, then released and the keys reset so no later
        // step sees it; the asserts stop a test early if Space did not start the game or left the
        // bar shown.
        Hold(VK_SPACE);
        FlightStep();
        Release(VK_SPACE);
        ResetKeys();
        ASSERT_EQ(Game.Running, True);
        ASSERT_FALSE(bar->isVisibleTo(form.get()));
    }

    // Where a part of the speed bar lies, in window coordinates.
    QPoint BarPart(QStyle::SubControl part) const {
        // QScrollBar keeps its own option setup protected, so an equivalent option is built from
        // the bar's public state; the style then reports the requested part's rectangle, e.g.
        // SC_ScrollBarAddLine for the right arrow of this horizontal bar.
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.subControls = QStyle::SC_All;
        opt.orientation = Qt::Horizontal;
        opt.state |= QStyle::State_Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
        return bar->mapTo(form.get(), r.center());
    }

    // The player drags the thumb to a point of the window and lets go.
    void DragThumbTo(QPoint to) {
        const QPoint from = BarPart(QStyle::SC_ScrollBarSlider);
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
        // The midpoint move gives the bar at least one move event between press and release, so it
        // sees a drag rather than a click in place.
        QTest::mouseMove(form->windowHandle(), (from + to) / 2);
        QTest::mouseMove(form->windowHandle(), to);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
    }

    QScrollBar* bar = nullptr;
};

TEST_F(Form1Test, CloseRegionAndClosingTheWindowEndTheProgramAtOnce) {
    // Four runs: paused or running, each closed through the close region or through the window's
    // own close; the doubles are reset every time, so ExitCount must read exactly one.
    for (bool running : {false, true}) {
        for (bool byRegion : {true, false}) {
            doubles::ResetDoubles();
            form->show();
            if (running) Run();
            if (byRegion) ClickOn(form->Exit);
            else form->close();
            EXPECT_EQ(doubles::ExitCount(), 1) << (byRegion ? "close region" : "window closed")
                                               << (running ? ", running" : ", paused");
            EXPECT_TRUE(Messages().empty());
        }
    }
}

TEST_F(Form1Test, MinimiseRegionPausesShowsTheBarAndMinimisesWithoutDrawing) {
    for (bool running : {true, false}) {
        form->showNormal();
        QApplication::processEvents();
        if (running) Run();
        // A fresh frame is drawn before the click, so the status text and the presented image's
        // cache key taken next describe the frame just before the minimise region is clicked; any
        // redraw by the handler would change one of them.
        DrawFrame();
        const QString status = form->Lstat->text();
        const qint64 frame = form->presented().cacheKey();
        ClickOn(form->Hide);
        SCOPED_TRACE(running ? "while running" : "while paused");
        EXPECT_EQ(Game.Running, False);
        EXPECT_TRUE(bar->isVisibleTo(form.get()));
        EXPECT_TRUE(form->isMinimized());
        EXPECT_EQ(form->Lstat->text(), status) << "the handler draws nothing";
        EXPECT_EQ(form->presented().cacheKey(), frame) << "the handler draws nothing";
        EXPECT_EQ(doubles::ExitCount(), 0);
        // The paused steps go on and redraw the status line.
        FlightStep();
        EXPECT_EQ(form->Lstat->text(), "Press Space");
        EXPECT_EQ(Game.Running, False);
    }
}

TEST_F(Form1Test, LogoRegionOpensTheMakersAddressAndLeavesTheGameAsItWas) {
    EXPECT_EQ(form->Label5->toolTip(), "Go to The Quorbel web site");
    for (bool running : {true, false}) {
        // Cleared each pass so the size check counts only this click; in the paused pass Running
        // is set false directly, because the running pass left the game running and the click must
        // not change that.
        doubles::ShellOpens().clear();
        if (running) Run();
        else Game.Running = False;
        ClickOn(form->Label5);
        ASSERT_EQ(doubles::ShellOpens().size(), 1u);
        const auto& open = doubles::ShellOpens()[0];
        EXPECT_EQ(open.owner, form.get());
        const QUrl url(open.url);
        EXPECT_TRUE(url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty())
            << open.url.toStdString();
        EXPECT_EQ(Game.Running, running ? True : False);
        EXPECT_FALSE(form->isMinimized());
        EXPECT_EQ(doubles::ExitCount(), 0);
    }
}

TEST_F(Form1Test, DraggingTheThumbSetsGravityAndRedrawsAtOnce) {
    struct Case {
        const char* where;
        QPoint to;
        int value;
        double gravity;
        const char* speed;
    };
    // The bar's two ends in window coordinates at its vertical middle; the cases expect the value
    // to clamp at 1 and 100, gravity to be value times 0.01 and the caption value divided by ten,
    // e.g. 100 gives 1.0 and "10".
    const QPoint left = bar->mapTo(form.get(), QPoint(0, bar->height() / 2));
    const QPoint right = bar->mapTo(form.get(), QPoint(bar->width() - 1, bar->height() / 2));
    const Case cases[] = {
        {"left end", left, 1, 0.01, "0.1"},
        {"right end", right, 100, 1.0, "10"},
        {"far beyond the left end", left - QPoint(200, 0), 1, 0.01, "0.1"},
    };
    for (const Case& c : cases) {
        // A stale status text shows whether the drag itself redraws the frame, which writes "Press
        // Space" while the game is paused.
        form->Lstat->setText("stale");
        DragThumbTo(c.to);
        EXPECT_EQ(bar->value(), c.value) << c.where;
        EXPECT_DOUBLE_EQ(Game.Gravity, c.gravity) << c.where;
        EXPECT_EQ(form->LSpeed->text(), c.speed) << c.where;
        EXPECT_EQ(form->Lstat->text(), "Press Space") << c.where << ": the frame is redrawn";
    }
}

TEST_F(Form1Test, ThumbMovedStepByStepRedrawsEachValue) {
    // What a drag does to the bar, one value at a time.
    bar->setSliderDown(true);
    for (int v : {9, 7, 55}) {
        bar->setSliderPosition(v);
        EXPECT_DOUBLE_EQ(Game.Gravity, v * 0.01);
    }
    EXPECT_EQ(form->LSpeed->text(), "5.5");
    bar->setSliderDown(false);
}

TEST_F(Form1Test, ArrowOrTroughClickReachesTheGameOnlyAtTheNextStep) {
    // The cases run in order from 10, each click moving one unit: right arrow 11, trough after the
    // thumb 12, left arrow 11, trough before the thumb 10. Unlike a drag, a click changes only the
    // bar; gravity and the caption keep their old values until the next flight step reads the bar.
    ASSERT_EQ(bar->value(), 10);
    struct Case {
        QStyle::SubControl part;
        int value;
        const char* speed;
    };
    const Case cases[] = {
        {QStyle::SC_ScrollBarAddLine, 11, "1.1"},
        {QStyle::SC_ScrollBarAddPage, 12, "1.2"},
        {QStyle::SC_ScrollBarSubLine, 11, "1.1"},
        {QStyle::SC_ScrollBarSubPage, 10, "1"},
    };
    for (const Case& c : cases) {
        const double gravity = Game.Gravity;
        const QString speed = form->LSpeed->text();
        ClickAt(BarPart(c.part));
        EXPECT_EQ(bar->value(), c.value) << "part " << c.part;
        EXPECT_EQ(Game.Gravity, gravity) << "part " << c.part;
        EXPECT_EQ(form->LSpeed->text(), speed) << "part " << c.part;
        FlightStep();
        EXPECT_DOUBLE_EQ(Game.Gravity, c.value * 0.01);
        EXPECT_EQ(form->LSpeed->text(), c.speed);
    }
}

TEST_F(Form1Test, WheelMiddleAndRightClicksLeaveTheSpeedBarAlone) {
    ASSERT_EQ(bar->value(), 10);
    const QPoint trough = BarPart(QStyle::SC_ScrollBarAddPage);
    // A middle click in the trough would jump the thumb under some styles.
    QTest::mouseClick(form->windowHandle(), Qt::MiddleButton, Qt::NoModifier, trough);
    EXPECT_EQ(bar->value(), 10);
    // One wheel notch downwards, sent straight to the bar; the value must stay at 10.
    QWheelEvent wheel(QPointF(bar->rect().center()), bar->mapToGlobal(QPointF(bar->rect().center())), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    EXPECT_EQ(bar->value(), 10);
    // A menu would run its own event loop here; close it from inside and note it.
    bool menuShown = false;
    // The zero timer fires inside a context menu's own event loop if one opens, closing it and
    // recording that it was shown; with no menu it fires during processEvents and finds no popup.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, bar->rect().center(), bar->mapToGlobal(bar->rect().center()));
    QApplication::sendEvent(bar, &menu);
    QApplication::processEvents();
    EXPECT_FALSE(menuShown) << "the bar offers no menu";
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(Form1Test, SpeedBarTakesNoKeyboardFocus) {
    form->activateWindow();
    QApplication::processEvents();
    // Tab would move focus onto the bar if it accepted focus, and the arrow, Home and End keys
    // would then move its value away from 10.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                        Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(form->windowHandle(), key);
    EXPECT_FALSE(bar->hasFocus());
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(Form1Test, BarCoversTheSpeedFigureWhileShown) {
    // While paused the bar lies over the speed figure, so the bar is the widget at that point;
    // once Run hides it, the caption is.
    const QPoint figure = form->LSpeed->mapTo(form.get(), form->LSpeed->rect().center());
    EXPECT_EQ(form->childAt(figure), bar);
    Run();
    EXPECT_EQ(form->childAt(figure), form->LSpeed);
}

TEST_F(Form1Test, ClicksAnywhereElseChangeNothing) {
    // The game is set running first, so a stray click that paused it, showed the bar, changed
    // gravity, minimised, exited, opened a link or posted a message is caught at every point.
    Run();
    const double gravity = Game.Gravity;
    const QPoint points[] = {
        {300, 300},                  // playfield
        {100, kPanelTop + 18},       // "Level" lettering
        {24, kPanelTop + 55},        // between close and minimise
        {14, kPanelTop + 35},        // just left of the close region
        {34, kPanelTop + 35},        // just right of it
        {25, kPanelTop + 61},        // just above the minimise region
        {320, kPanelTop + 60},       // fuel gauge
        {350, kPanelTop + 18},       // fuel figure
        {500, kPanelTop + 40},       // status line
        {500, kPanelTop + 85},       // speed figure, bar hidden
        {620, kPanelTop + 100},      // below the logo region
        {576, kPanelTop + 40},       // left of it
        {668, kPanelTop + 40},       // right of it
        {5, 645},                    // bottom left corner
    };
    for (QPoint p : points) {
        ClickAt(p);
        SCOPED_TRACE(::testing::Message() << "click at (" << p.x() << ", " << p.y() << ")");
        EXPECT_EQ(Game.Running, True);
        EXPECT_FALSE(bar->isVisibleTo(form.get()));
        EXPECT_EQ(Game.Gravity, gravity);
        EXPECT_FALSE(form->isMinimized());
        EXPECT_EQ(doubles::ExitCount(), 0);
        EXPECT_TRUE(doubles::ShellOpens().empty());
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(Form1Test, FuelGaugeShowsOneRowOfFillPerFifteenUnitsUsed) {
    struct Case {
        double fuel;
        int rows;
    };
    // Rows filled are whole fifteens of fuel used, counting from 1024: 1010 means 14 used and 0
    // rows, 1009 means 15 and 1 row, 700 means 324 and 21 rows, 0 means 1024 and 68 rows. Only the
    // height changes; position and width stay the same.
    const Case cases[] = {
        {1024, 0}, {1010, 0}, {1009, 1}, {994, 2}, {700, 21}, {544, 32}, {244, 52}, {100, 61}, {0, 68},
    };
    for (const Case& c : cases) {
        Game.Fuel = c.fuel;
        SetFuelGauge();
        EXPECT_EQ(form->Fuelpic->height(), c.rows) << "Fuel " << c.fuel;
        EXPECT_EQ(form->Fuelpic->geometry().topLeft(), QPoint(233, 31)) << "Fuel " << c.fuel;
        EXPECT_EQ(form->Fuelpic->width(), 174) << "Fuel " << c.fuel;
    }
}

TEST_F(Form1Test, FuelGaugeShowsTheTopRowsOfItsPicture) {
    const QImage* gauge = form->Fuelpic->picture();
    // The gauge picture is 174 by 73; with no fuel only its top 68 rows show, matching the 68 rows
    // above, compared as RGB32 so differing image formats do not matter.
    ASSERT_TRUE(gauge && gauge->size() == QSize(174, 73)) << "the fuel gauge picture is missing";
    Game.Fuel = 0;
    SetFuelGauge();
    const QImage shown = form->Fuelpic->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, gauge->copy(0, 0, 174, 68).convertToFormat(QImage::Format_RGB32));
}

TEST_F(Form1Test, PanelCoversTheLevelFromRow538) {
    const QImage& level = *form->picture();
    // Above the panel Point returns the level picture's own pixel; from row 538 through the last
    // row, 649, it returns kNoColor. The const_cast only suits GetPixel's non-const parameter.
    EXPECT_EQ(form->Point(300, 537), GetPixel(const_cast<QImage*>(&level), 300, 537));
    EXPECT_EQ(form->Point(300, 538), kNoColor);
    EXPECT_EQ(form->Point(300, 649), kNoColor);
}

}  // namespace
