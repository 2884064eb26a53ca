/*
 * Opens the help window from the main window with Backspace at a flight step, and checks what its
 * clicks, keys and closing do to the game and the main window, as well as the window's size, texts
 * and layout. The fixture starts the fake clock at 1000 and advances it 15 before each step it
 * wants, so a Pass runs a flight step only when the clock allows one. Play hides help, shows the
 * main window and starts a new game at level 1 without starting another loop; Backspace later
 * shows the same window again. The doubles record exits and shell opens and are reset where a test
 * repeats them.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <cstdlib>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "core/levelstore.h"
#include "platform/clicklabel.h"
#include "platform/keys.h"
#include "screens/form2.h"
#include "support/game_fixture.h"

using namespace platform;
namespace doubles = platform::testing;

namespace {

class HelpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        doubles::SetClock(1000);
        Activate();
        Pass();
        OpenHelp();
        help = form->HelpWindow();
        ASSERT_NE(help, nullptr);
    }

    // Backspace at the next flight step.
    void OpenHelp() {
        // Advancing 15 ms, the step interval the Play test checks, makes the next Pass run a
        // flight step, which is where Backspace is read; afterwards help must be shown and the
        // main window hidden.
        doubles::AdvanceClock(15);
        Hold(VK_BACK);
        Pass();
        Release(VK_BACK);
        ResetKeys();
        ASSERT_NE(form->HelpWindow(), nullptr);
        ASSERT_TRUE(form->HelpWindow()->isVisible());
        ASSERT_FALSE(form->isVisible());
    }

    void ClickAt(QPoint p) { QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, p); }

    // A game well under way on level 3, gravity reversed, running.
    void GameOnLevel3() {
        // Level 3 loads with gravity reversed, which Play must undo; the load's own messages are
        // cleared so a later empty check sees only what Play posts. Ship, speeds, fuel and gravity
        // are moved away from their start values so each reset shows.
        Game.Level = 3;
        LoadLevel();
        Messages().clear();
        ASSERT_EQ(Game.GravityReversed, True);
        Game.Running = True;
        Game.ShipX = 300.5;
        Game.ShipY = 200.25;
        Game.SpeedX = 2;
        Game.SpeedY = -1;
        Game.Fuel = 100;
        SetFuelGauge();
        Game.Gravity = 0.5;
    }

    Form2* help = nullptr;
};

TEST_F(HelpTest, ABackspaceReleaseLostWhileTheWindowsChangeDoesNotKeepHelpUp) {
    // The main window hides between the press and the release of Backspace,
    // and the release goes nowhere the game can see.
    form->HelpWindow()->hide();
    form->show();
    doubles::AdvanceClock(15);
    Hold(VK_BACK);
    Pass();
    ASSERT_TRUE(help->isVisible());
    // Play is clicked while Backspace is still down and it is never released here, so each of the
    // next three steps still reads it held, yet the main window must stay up with help hidden.
    ClickAt({480, 60});  // Play
    for (int i = 0; i < 3; ++i) {
        doubles::AdvanceClock(15);
        Pass();
        EXPECT_TRUE(form->isVisible()) << "step " << i;
        EXPECT_FALSE(help->isVisible()) << "step " << i;
    }
}

TEST_F(HelpTest, PlayOnTheShaftStartsANewGameAtLevel1AndHidesHelp) {
    // The centre and the four corner pixels of the Play region, which spans x 438 to 524 and y 42
    // to 80.
    const QPoint shaft[] = {{480, 60}, {438, 42}, {524, 80}, {524, 42}, {438, 80}};
    for (QPoint p : shaft) {
        SCOPED_TRACE(::testing::Message() << "click at (" << p.x() << ", " << p.y() << ")");
        if (!help->isVisible()) OpenHelp();
        GameOnLevel3();
        GameLoop& loop = form->Loop();
        // Sentinel times: the last checks require them untouched, so Play must not reset or
        // restart the running loop.
        loop.LastStep = 4444;
        loop.LastThrust = 5555;
        loop.LastSpin = 6666;

        // A second loop would run a flight step at once, see Esc and end the program.
        Hold(VK_ESCAPE);
        ClickAt(p);
        Release(VK_ESCAPE);
        ResetKeys();

        EXPECT_EQ(doubles::ExitCount(), 0) << "a second loop ran";
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->isMinimized());
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(form->HelpWindow(), help) << "hidden, not closed";
        // A new game's start state: level 1 with the first level picture, paused, gravity 0.1 and
        // not reversed, ship at rest at (10, 30), fuel 1024 and an empty gauge.
        EXPECT_EQ(Game.Level, 1);
        EXPECT_EQ(form->picture(), &FrmImages::Get().Levelpic(0));
        EXPECT_EQ(Game.Running, False);
        EXPECT_EQ(Game.GravityReversed, False);
        EXPECT_EQ(Game.Gravity, 0.1);
        EXPECT_EQ(Game.ShipX, 10.0);
        EXPECT_EQ(Game.ShipY, 30.0);
        EXPECT_EQ(Game.SpeedX, 0.0);
        EXPECT_EQ(Game.SpeedY, 0.0);
        EXPECT_EQ(Game.Fuel, 1024.0);
        EXPECT_EQ(form->Fuelpic->height(), 0);
        EXPECT_TRUE(Messages().empty()) << "no word about gravity";
        // The loop that runs goes on: its times are untouched.
        EXPECT_EQ(loop.LastStep, 4444u);
        EXPECT_EQ(loop.LastThrust, 5555u);
        EXPECT_EQ(loop.LastSpin, 6666u);
        EXPECT_EQ(loop.StepInterval, 15);
    }
}

TEST_F(HelpTest, ClicksOffTheShaftDoNothing) {
    // Level 2 and a running game make any restart visible, since Play sets level 1 and pauses. The
    // points include x 525, one past Play's right edge, and x 437, one before its left edge.
    Game.Level = 2;
    Game.Running = True;
    const QPoint points[] = {
        {525, 62}, {540, 62},                          // the arrow's point
        {505, 35}, {505, 90}, {480, 41}, {480, 81},    // its barbs, above and below the shaft
        {437, 60},                                     // left of the shaft
        {100, 172}, {100, 230}, {300, 300}, {100, 352}, {100, 388}, {80, 424},  // the six texts
        {40, 175}, {40, 240}, {40, 305},               // the three swatches
        {300, 130}, {600, 420},                        // black ground
    };
    for (QPoint p : points) {
        ClickAt(p);
        SCOPED_TRACE(::testing::Message() << "click at (" << p.x() << ", " << p.y() << ")");
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(Game.Level, 2);
        EXPECT_EQ(Game.Running, True);
        EXPECT_TRUE(doubles::ShellOpens().empty());
        EXPECT_EQ(doubles::ExitCount(), 0);
    }
}

TEST_F(HelpTest, BackspaceAgainShowsTheSameWindowInTheSamePlace) {
    // The first OpenHelp runs while help is already up and must leave the window, its place and
    // the running game alone; the second, after Play, must bring back the same object rather than
    // a new one.
    const QPoint place = help->pos();
    Game.Running = True;
    OpenHelp();  // while it is up: nothing changes
    EXPECT_EQ(form->HelpWindow(), help);
    EXPECT_EQ(help->pos(), place);
    EXPECT_EQ(Game.Running, True);
    ClickAt({480, 60});  // Play
    ASSERT_FALSE(help->isVisible());
    OpenHelp();  // after Play
    EXPECT_EQ(form->HelpWindow(), help);
    EXPECT_EQ(help->pos(), place);
}

TEST_F(HelpTest, WindowIsCentredOnTheScreen) {
    const QRect screen = help->screen()->geometry();
    // Offsets up to one pixel are allowed, since halving an odd frame or screen size can round
    // either way.
    const QPoint off = help->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(off.x()), 1) << "frame " << help->frameGeometry().width() << " wide";
    EXPECT_LE(std::abs(off.y()), 1) << "frame " << help->frameGeometry().height() << " high";
}

TEST_F(HelpTest, ClosingTheHelpWindowOrEscEndsTheProgram) {
    for (bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "closed" : "Esc");
        // Each pass resets the doubles and clock so ExitCount reads exactly one; when an earlier
        // pass has hidden help, it is opened again first.
        doubles::ResetDoubles();
        doubles::SetClock(5000);
        if (!help->isVisible()) OpenHelp();
        Game.Running = True;  // a game goes on in the hidden main window
        if (byClose) {
            help->close();
            EXPECT_FALSE(help->isVisible()) << "the close is not cancelled";
        } else {
            doubles::AdvanceClock(15);
            Hold(VK_ESCAPE);
            Pass();
        }
        EXPECT_EQ(doubles::ExitCount(), 1);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(HelpTest, LogoOpensTheMakersAddressWithHelpAsOwner) {
    // Only the logo carries a tooltip; Play has none.
    EXPECT_EQ(help->Label5->toolTip(), "Go to The Quorbel web site");
    EXPECT_TRUE(help->Command1->toolTip().isEmpty());
    Game.Running = True;
    // The logo region spans x 2 to 272 and y 5 to 120: a middle point and both corner pixels open
    // the address and x 273 does not, giving three opens, each owned by the help window.
    for (QPoint p : {QPoint(60, 60), QPoint(2, 5), QPoint(272, 120)}) ClickAt(p);
    ClickAt({273, 60});  // just outside the region
    ASSERT_EQ(doubles::ShellOpens().size(), 3u);
    for (const auto& open : doubles::ShellOpens()) EXPECT_EQ(open.owner, help);
    EXPECT_EQ(Game.Running, True);
    EXPECT_TRUE(help->isVisible());
    // The main window's logo opens the same address.
    ClickAt({480, 60});
    ASSERT_TRUE(form->isVisible());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      form->Label5->mapTo(form.get(), form->Label5->rect().center()));
    ASSERT_EQ(doubles::ShellOpens().size(), 4u);
    EXPECT_EQ(doubles::ShellOpens()[3].url, doubles::ShellOpens()[0].url);
    EXPECT_EQ(doubles::ShellOpens()[3].owner, form.get());
}

TEST_F(HelpTest, TextsAreShownExactlyInWhiteTimes) {
    struct Case {
        QLabel* label;
        QStringList lines;
    };
    const QString gearLine =
        "Holding the space bar will Place the landing/fueling gear in position for landing or refueling";
    const Case cases[] = {
        {help->Label1, {"This is a wall if you will touch it you will die."}},
        {help->Label2,
         {gearLine, "if you will touch this color with the bottom of your ship and use the landing gear ",
          "you will win.if you would not use your landing gear and touch this color you will die."}},
        {help->Label3,
         {gearLine, "If you touch this color with the bottom of your ship and use the Fueling gear you ",
          "will be refueled.if you would not use your Fueling gear and touch this color you will die."}},
        {help->Label4, {"You can change the speed of your ulvaran using the speed scroll bar. "}},
        {help->Label7, {"Press P to pause the game and Space to unpause it.", ""}},
        {help->Label9, {"Press Esc to quit."}},
    };
    for (const Case& c : cases) {
        QLabel* l = c.label;
        SCOPED_TRACE(l->text().left(20).toStdString());
        // Captions are compared line by line after splitting on newlines, so the empty last entry
        // in Label7's list stands for a caption ending in a newline.
        EXPECT_EQ(l->text().split('\n'), c.lines);
        const QFont f = l->font();
        // The first requested family is read, falling back to family() when the list of families
        // is empty.
        EXPECT_EQ(f.families().value(0, f.family()), "Times New Roman");
        // Run with another font set, the test first makes sure it is in use.
        if (const QString serif = qEnvironmentVariable("ULVARAN_TEST_SERIF"); !serif.isEmpty())
            ASSERT_EQ(QFontInfo(f).family(), serif);
        // 12 pt as designed; a wider stand-in may go smaller so that the text stays in the window.
        if (QFontInfo(f).family() == "Times New Roman") EXPECT_TRUE(f.pointSizeF() == 12 || f.pixelSize() == 16);
        else EXPECT_TRUE(f.pointSizeF() <= 12 && f.pixelSize() <= 16) << f.toString().toStdString();
        // Each line, measured in this font from the label's left edge, must end within the help
        // window's width.
        for (const QString& line : c.lines)
            EXPECT_LE(l->x() + QFontMetrics(f).horizontalAdvance(line), help->width()) << line.toStdString();
        EXPECT_EQ(f.weight(), QFont::Normal);
        EXPECT_FALSE(f.italic() || f.underline() || f.strikeOut());
        // White text, and with no filled background of its own the label shows the window's black
        // behind it.
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(l->alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_FALSE(l->wordWrap());
        EXPECT_FALSE(l->autoFillBackground());
        // Every line is on view within the box's height.
        EXPECT_LE(c.lines.size() * QFontMetrics(f).height() - (c.lines.back().isEmpty() ? QFontMetrics(f).height() : 0),
                  l->height());
    }
}

TEST_F(HelpTest, RegionsAndTextsKeepTheirPlacesAndNeverOverlap) {
    struct Case {
        QWidget* w;
        QRect place;
        bool sizesItself;
    };
    // Rectangles are x, y, width, height; the two labels marked true size themselves to their
    // one-line caption, so only their position is set and their size must equal the size hint.
    const Case cases[] = {
        {help->Label5, {2, 5, 271, 116}, false},    {help->Command1, {438, 42, 87, 39}, false},
        {help->Label1, {73, 166, 262, 19}, true},   {help->Label2, {73, 212, 611, 61}, false},
        {help->Label3, {73, 278, 573, 58}, false},  {help->Label4, {73, 345, 433, 19}, true},
        {help->Label7, {73, 380, 345, 25}, false},  {help->Label9, {73, 416, 132, 25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w->objectName().isEmpty() ? std::to_string(c.place.y()) : c.w->objectName().toStdString());
        EXPECT_EQ(c.w->pos(), c.place.topLeft());
        if (!c.sizesItself) {
            EXPECT_EQ(c.w->size(), c.place.size());
            continue;
        }
        auto* l = static_cast<QLabel*>(c.w);
        const QFontMetrics fm(l->font());
        EXPECT_EQ(l->size(), l->sizeHint()) << "sized to its caption";
        EXPECT_GE(l->width(), fm.horizontalAdvance(l->text()));
        EXPECT_LT(l->height(), 2 * fm.lineSpacing()) << "on one line";
    }
    // Each pair is compared once: ordering the entries by address skips a widget against itself
    // and the mirrored pair.
    for (const Case& a : cases)
        for (const Case& b : cases)
            if (&a < &b) EXPECT_FALSE(a.w->geometry().intersects(b.w->geometry())) << a.place.y() << " and " << b.place.y();
}

TEST_F(HelpTest, WindowIsFixedWithItsPictureOnBlack) {
    EXPECT_EQ(help->windowTitle(), "Help");
    // Size, minimum and maximum are all 631 by 439, so the window cannot be resized; only the
    // close button is offered, and the window has no parent and is not modal.
    EXPECT_EQ(help->size(), QSize(631, 439));
    EXPECT_EQ(help->minimumSize(), QSize(631, 439));
    EXPECT_EQ(help->maximumSize(), QSize(631, 439));
    const Qt::WindowFlags flags = help->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parentWidget(), nullptr) << "no owner window";
    EXPECT_FALSE(help->isModal());
    EXPECT_FALSE(help->windowIcon().isNull());
    EXPECT_EQ(help->windowIcon().pixmap(32).toImage(), form->windowIcon().pixmap(32).toImage());

    const QImage shot = help->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // These points lie outside the 550 by 400 picture and must be black; masking with 0xFFFFFF
    // drops the alpha byte before comparing.
    for (QPoint p : {QPoint(600, 200), QPoint(560, 10), QPoint(300, 425), QPoint(630, 438)})
        EXPECT_EQ(shot.pixel(p) & 0xFFFFFFu, 0u) << "black at (" << p.x() << ", " << p.y() << ")";
    const QImage* picture = help->picture();
    ASSERT_TRUE(picture && picture->size() == QSize(550, 400)) << "the help picture is missing";
    // Above the texts only the picture shows: the two regions draw nothing.
    EXPECT_EQ(shot.copy(0, 0, 550, 160), picture->convertToFormat(QImage::Format_RGB32).copy(0, 0, 550, 160));
}

}  // namespace
