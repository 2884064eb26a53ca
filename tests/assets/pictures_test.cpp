// The HUD panel, fuel gauge and help pictures as the game ships them: their
// sizes, the gauge's colour bands that tell how far the tank is spent, the
// gauge's fit over the panel's bowl, and the help swatches that must show
// exactly the level colours they explain.
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

const QImage& Picture(const char* name) {
    static QImage hud(QStringLiteral(":/assets/hud.png"));
    static QImage gauge(QStringLiteral(":/assets/fuelgauge.png"));
    static QImage help(QStringLiteral(":/assets/help.png"));
    const std::string n(name);
    return n == "hud" ? hud : n == "gauge" ? gauge : help;
}

// The gauge stands on the panel at (233, 31).
constexpr int kGaugeX = 233;
constexpr int kGaugeY = 31;

bool NearWhite(QRgb c) {
    return qRed(c) >= 0xE8 && qGreen(c) >= 0xE8 && qBlue(c) >= 0xE8;
}

std::string Hex(QRgb c) {
    return QStringLiteral("%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper().toStdString();
}

// First and last outline pixel of a gauge row, or {-1, -1}.
std::pair<int, int> OutlineSpan(const QImage& img, int row) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x) {
        if (!NearWhite(img.pixel(x, row))) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

TEST(ScreenPictures, HaveTheirSizesAndNoAlpha) {
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"hud", {671, 108}}, {"gauge", {174, 73}}, {"help", {550, 400}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage& img = Picture(c.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
        EXPECT_FALSE(img.hasAlphaChannel());
    }
}

enum class Band { Green, Cyan, Orange, RedOrange, Red, Other };

Band Classify(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r <= 0x30 && g >= 0xE0 && b <= 0x30) return Band::Green;
    if (r <= 0x30 && g >= 0xE0 && b >= 0xE0) return Band::Cyan;
    if (r >= 0xE0 && b <= 0x30) {
        if (g >= 0x70 && g <= 0xB0) return Band::Orange;
        if (g >= 0x30 && g < 0x70) return Band::RedOrange;
        if (g < 0x30) return Band::Red;
    }
    return Band::Other;
}

// The game shows the gauge's top (1024 - Fuel) / 15 rows; the lowest of them
// is the colour the player reads the tank by. Each such row is one colour
// across the inside of the bowl.
TEST(FuelGauge, LowestShownRowTellsHowFarTheTankIsSpent) {
    const QImage& gauge = Picture("gauge");
    const struct {
        int fuel, rowsShown;
        Band band;
    } cases[] = {{700, 21, Band::Green},
                 {544, 32, Band::Cyan},
                 {244, 52, Band::Orange},
                 {100, 61, Band::RedOrange},
                 {0, 68, Band::Red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuel);
        const int row = c.rowsShown - 1;
        const auto [left, right] = OutlineSpan(gauge, row);
        ASSERT_GE(left, 0);
        // Inside the outline's run on each side, less a pixel of leeway.
        int from = left;
        while (NearWhite(gauge.pixel(from, row))) ++from;
        int to = right;
        while (NearWhite(gauge.pixel(to, row))) --to;
        from += 1;
        to -= 1;
        ASSERT_LT(from, to) << "no inside on row " << row;
        const QRgb colour = gauge.pixel((from + to) / 2, row);
        EXPECT_EQ(Classify(colour), c.band) << "row " << row << " is " << Hex(colour);
        for (int x = from; x <= to; ++x) {
            ASSERT_EQ(gauge.pixel(x, row), colour) << "row " << row << " not one colour at x " << x;
        }
    }
}

TEST(FuelGauge, TopRowsAreGreenAndTheTipIsRed) {
    const QImage& gauge = Picture("gauge");
    for (int row = 2; row <= 20; ++row) EXPECT_EQ(gauge.pixel(87, row), qRgb(0, 255, 0)) << row;
    EXPECT_EQ(Classify(gauge.pixel(87, 69)), Band::Red) << Hex(gauge.pixel(87, 69));
}

// The gauge covers the panel's bowl row by row from the top; anything but
// the fill has to match the panel underneath, or a seam would show.
TEST(FuelGauge, OutlineAndSurroundingsCoincideWithTheHudBowl) {
    const QImage& gauge = Picture("gauge");
    const QImage& hud = Picture("hud");
    const QRgb ground = qRgb(0x99, 0x67, 0xFE);

    int outlinePixels = 0;
    QRect outlineBox;
    for (int y = 0; y < gauge.height(); ++y) {
        for (int x = 0; x < gauge.width(); ++x) {
            const bool inGauge = NearWhite(gauge.pixel(x, y));
            ASSERT_EQ(inGauge, NearWhite(hud.pixel(x + kGaugeX, y + kGaugeY)))
                << "outline differs at gauge (" << x << ", " << y << ")";
            if (!inGauge) continue;
            ++outlinePixels;
            outlineBox |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_GT(outlinePixels, 300);
    // The bowl fills the gauge box: flat top on row 0, widest at both sides,
    // tip on row 70; the last two rows are plain ground.
    EXPECT_EQ(outlineBox, QRect(QPoint(0, 0), QPoint(173, 70)));
    for (int y = 71; y < gauge.height(); ++y) {
        for (int x = 0; x < gauge.width(); ++x) ASSERT_EQ(gauge.pixel(x, y), ground) << x << ", " << y;
    }

    // Outside the outline, on every row the game can show, the gauge is the
    // panel itself.
    for (int y = 0; y < 68; ++y) {
        const auto [left, right] = OutlineSpan(gauge, y);
        for (int x = 0; x < gauge.width(); ++x) {
            if (x >= left && x <= right) continue;
            ASSERT_EQ(gauge.pixel(x, y), hud.pixel(x + kGaugeX, y + kGaugeY))
                << "gauge (" << x << ", " << y << ") is " << Hex(gauge.pixel(x, y));
        }
    }
    EXPECT_EQ(gauge.pixel(0, 0), ground);
    EXPECT_EQ(gauge.pixel(173, 60), ground);
}

TEST(HudPanel, BlueBandAndPlainGroundBehindTheCaptions) {
    const QImage& hud = Picture("hud");
    const QRgb band = qRgb(0x00, 0x00, 0xFE);
    for (int y = 0; y < hud.height(); ++y) {
        for (int x : {0, 3, 667, 670}) ASSERT_EQ(hud.pixel(x, y), band) << x << ", " << y;
    }
    for (int x = 0; x < hud.width(); ++x) {
        for (int y : {103, 107}) ASSERT_EQ(hud.pixel(x, y), band) << x << ", " << y;
    }
    // No band along the top.
    EXPECT_NE(hud.pixel(300, 0), band);
    // The caption labels are transparent: the middle of each recessed box
    // and the empty bowl must be the plain ground the text is read on.
    const QRgb ground = qRgb(0x99, 0x67, 0xFE);
    for (const QRect& inner : {QRect(QPoint(131, 29), QPoint(190, 89)), QRect(QPoint(299, 13), QPoint(398, 22)),
                               QRect(QPoint(443, 36), QPoint(560, 45)), QRect(QPoint(445, 81), QPoint(562, 90)),
                               QRect(QPoint(260, 40), QPoint(380, 60))}) {
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                ASSERT_EQ(hud.pixel(x, y), ground) << x << ", " << y << " is " << Hex(hud.pixel(x, y));
            }
        }
    }
}

// Every pixel of a box but the corner squares of `corner` pixels, which are
// rounded off.
template <typename Check>
void ForBox(const QRect& box, int corner, Check check) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const int dx = std::min(x - box.left(), box.right() - x);
            const int dy = std::min(y - box.top(), box.bottom() - y);
            if (dx < corner && dy < corner) continue;
            check(x, y);
        }
    }
}

// The help explains the colours the game reacts to by showing them: the
// swatches must be exactly the level colours, not something near them.
TEST(HelpPicture, SwatchesShowExactlyTheLevelColours) {
    const QImage& help = Picture("help");
    const QRgb wall = qRgb(0, 0, 255), wallFill = qRgb(153, 102, 0);
    const QRgb landing = qRgb(0, 255, 0), fuel = qRgb(0, 255, 255);
    const QRect wallBox(QPoint(20, 147), QPoint(59, 200)), fillBox(QPoint(27, 154), QPoint(52, 193));

    ForBox(wallBox, 3, [&](int x, int y) {
        const QRgb want = fillBox.contains(x, y) ? wallFill : wall;
        ASSERT_EQ(help.pixel(x, y), want) << "wall swatch " << x << ", " << y << " is " << Hex(help.pixel(x, y));
    });
    ForBox(QRect(QPoint(21, 214), QPoint(58, 265)), 3, [&](int x, int y) {
        ASSERT_EQ(help.pixel(x, y), landing) << "landing swatch " << x << ", " << y;
    });
    ForBox(QRect(QPoint(22, 280), QPoint(59, 331)), 3, [&](int x, int y) {
        ASSERT_EQ(help.pixel(x, y), fuel) << "fuel swatch " << x << ", " << y;
    });
    // Black just outside each swatch.
    for (QPoint p : {QPoint(19, 170), QPoint(60, 170), QPoint(40, 146), QPoint(40, 201), QPoint(20, 240),
                     QPoint(59, 240), QPoint(21, 300), QPoint(60, 300), QPoint(40, 332)}) {
        EXPECT_EQ(help.pixel(p), qRgb(0, 0, 0)) << p.x() << ", " << p.y();
    }
}

// The help texts are drawn by the window over the picture, white on black,
// right of the swatches and below them.
TEST(HelpPicture, LeavesTheTextAreasBlack) {
    const QImage& help = Picture("help");
    const QRect areas[] = {QRect(QPoint(73, 140), QPoint(549, 399)), QRect(QPoint(0, 332), QPoint(549, 399))};
    for (const QRect& area : areas) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ASSERT_EQ(help.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
            }
        }
    }
}

}  // namespace
