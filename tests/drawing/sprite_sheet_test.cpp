// The ship's sprite sheet and the icon: the committed pictures must be what
// the drawer draws, and the sheet must keep the outline, the dark corner
// pixels and the distance from the wall and pad colours that the game's
// transparency and colour probes rely on.
#include <QImage>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

#include "tools/spritegen/spritegen.h"

namespace {

// Frame size in sheet pixels; the sheet is six frames wide.
constexpr int kW = 37;
constexpr int kH = 19;
// Includes the full alpha byte that RGB32 pixels carry, so At's results compare with it directly.
constexpr QRgb kKey = 0xFF000000;  // black

using Point = std::pair<int, int>;  // (column, row) inside a frame
using PointSet = std::set<Point>;

const QImage& Sheet() {
    // Drawn once and kept in a function static; the conversion gives every pixel a full alpha byte
    // to match kKey.
    static const QImage sheet = spritegen::DrawSpriteSheet().convertToFormat(QImage::Format_RGB32);
    return sheet;
}

QRgb At(int frame, int x, int y) { return Sheet().pixel(frame * kW + x, y); }

int Rgb(QRgb c) { return static_cast<int>(c & 0xFFFFFFu); }

// Every frame point whose colour is not the key.
PointSet Opaque(int frame) {
    PointSet points;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (At(frame, x, y) != kKey) points.insert({x, y});
    return points;
}

// The spin frames' outline: opaque column runs per row.
PointSet SpinOutline() {
    struct Row {
        int y;
        std::vector<std::pair<int, int>> runs;
    };
    const std::vector<Row> rows = {
        {1, {{12, 23}}}, {2, {{10, 25}}}, {3, {{9, 26}}},  {4, {{9, 26}}},  {5, {{3, 7}, {9, 32}}},
        {6, {{2, 33}}},  {7, {{2, 33}}},  {8, {{2, 34}}},  {9, {{0, 36}}},  {10, {{0, 36}}},
        {11, {{0, 36}}}, {12, {{0, 36}}}, {13, {{0, 36}}}, {14, {{1, 35}}}, {15, {{2, 34}}},
        {16, {{3, 33}}}, {17, {{6, 30}}}, {18, {{10, 26}}},
    };
    PointSet points;
    for (const Row& row : rows)
        for (const auto& [first, last] : row.runs)
            for (int x = first; x <= last; ++x) points.insert({x, row.y});
    return points;
}

// Four points that the thrust frames add to the spin outline, giving 520.
const PointSet kThrustExtra = {{0, 14}, {36, 14}, {9, 18}, {27, 18}};

// The gear frame's feet: three points on row 16 and eight on each of rows 17 and 18, nineteen in
// all, giving 535 with the outline.
PointSet GearExtra() {
    PointSet points = {{2, 16}, {34, 16}, {35, 16}};
    for (int y = 17; y <= 18; ++y)
        for (int x : {1, 2, 3, 4, 32, 33, 34, 35}) points.insert({x, y});
    return points;
}

// a is taken by value, so the caller's set is left unchanged.
PointSet Union(PointSet a, const PointSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Largest difference in one channel.
int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Counts differing pixels and names the first, so a stale picture says where.
void ExpectSamePixels(const QImage& stored, const QImage& drawn) {
    // The sizes must match first, or the pixel loop would read outside the smaller image.
    ASSERT_EQ(stored.size(), drawn.size());
    const QImage a = stored.convertToFormat(QImage::Format_RGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QStringLiteral("(%1, %2)").arg(x).arg(y);
    EXPECT_EQ(differing, 0) << "first at " << first.toStdString() << "; redraw with spritegen";
}

// The committed resource pictures must match what spritegen draws now, pixel for pixel, and carry
// no alpha channel.
TEST(SpriteSheet, CommittedPicturesAreWhatTheDrawerDraws) {
    const QImage sheet(QStringLiteral(":/assets/sprites.png"));
    ASSERT_FALSE(sheet.isNull()) << "missing sprites.png";
    EXPECT_FALSE(sheet.hasAlphaChannel());
    ExpectSamePixels(sheet, spritegen::DrawSpriteSheet());

    const QImage icon(QStringLiteral(":/assets/icon.png"));
    ASSERT_FALSE(icon.isNull()) << "missing icon.png";
    EXPECT_FALSE(icon.hasAlphaChannel());
    ExpectSamePixels(icon, spritegen::DrawIcon());
}

TEST(SpriteSheet, IsSixFramesWithTheKeyColourAtTheTopLeft) {
    ASSERT_EQ(Sheet().size(), QSize(6 * kW, kH));
    EXPECT_FALSE(spritegen::DrawSpriteSheet().hasAlphaChannel());
    EXPECT_EQ(Sheet().pixel(0, 0), kKey);
    // The whole top row is key colour, not just the corner the mask reads.
    for (int x = 0; x < Sheet().width(); ++x) EXPECT_EQ(Sheet().pixel(x, 0), kKey) << "column " << x;
}

// Each frame is checked both ways: every expected point is opaque and every opaque point is
// expected, and the count matches.
TEST(SpriteSheet, FramesHaveExactlyTheirOutlines) {
    const PointSet spin = SpinOutline();
    ASSERT_EQ(spin.size(), 516u);
    const PointSet thrust = Union(spin, kThrustExtra);
    const PointSet gear = Union(spin, GearExtra());
    const std::array<std::pair<const PointSet*, std::size_t>, 6> expected = {{
        {&spin, 516}, {&spin, 516}, {&spin, 516}, {&thrust, 520}, {&thrust, 520}, {&gear, 535}}};
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        const PointSet opaque = Opaque(f);
        EXPECT_EQ(opaque.size(), expected[f].second);
        for (const Point& p : *expected[f].first)
            EXPECT_TRUE(opaque.count(p)) << "(" << p.first << ", " << p.second << ") is transparent";
        for (const Point& p : opaque)
            EXPECT_TRUE(expected[f].first->count(p)) << "(" << p.first << ", " << p.second << ") is opaque";
        // The gap between the left light and the collar, and the dark pixel after it.
        EXPECT_EQ(At(f, 8, 5), kKey);
        EXPECT_NE(At(f, 27, 5), kKey);
    }
}

// The frame 5 pixels left showing under frame 3 are exactly GearExtra, the feet that
// GearFeetShowWhereTheThrustFrameIsClear expects to see.
TEST(SpriteSheet, LaterFramesCoverTheSpinFrames) {
    // Drawn over a spin frame, a gear or thrust frame hides it completely.
    for (int over : {3, 4, 5})
        for (int spin : {0, 1, 2}) {
            const PointSet top = Opaque(over);
            for (const Point& p : Opaque(spin))
                EXPECT_TRUE(top.count(p)) << "frame " << over << " leaves frame " << spin << " showing at ("
                                          << p.first << ", " << p.second << ")";
        }
    // Thrust over gear leaves only the feet and the struts' ends showing.
    PointSet showing;
    const PointSet thrust = Opaque(3);
    for (const Point& p : Opaque(5))
        if (!thrust.count(p)) showing.insert(p);
    EXPECT_EQ(showing.size(), 19u);
    EXPECT_EQ(showing, GearExtra());
}

// The near-black corners must keep their exact values so they are drawn as opaque and not taken
// for the key. In frame 5 the gear frame's struts cover the underStrut points, so those are
// skipped there.
TEST(SpriteSheet, DarkCornerPixelsAreOpaqueNearBlacks) {
    struct Dark {
        int x, y, rgb;
        bool underStrut;  // the gear frame's struts cover it
    };
    const std::array<Dark, 7> darks = {{
        {27, 5, 0x000001, false},
        {0, 9, 0x000001, false},
        {36, 9, 0x000001, false},
        {3, 16, 0x020102, true},
        {33, 16, 0x020102, true},
        {10, 18, 0x070508, false},
        {26, 18, 0x070508, false},
    }};
    for (int f = 0; f < 6; ++f)
        for (const Dark& d : darks) {
            if (f == 5 && d.underStrut) continue;
            EXPECT_EQ(Rgb(At(f, d.x, d.y)), d.rgb) << "frame " << f << " (" << d.x << ", " << d.y << ")";
        }
    // The thrust frames' extra corners are dark too, but not the key.
    for (int f : {3, 4})
        for (const Point& p : kThrustExtra) {
            const QRgb c = At(f, p.first, p.second);
            EXPECT_NE(c, kKey);
            // The thrust corners may be any colour no brighter than 8 in each channel, as long as
            // it is not the key.
            EXPECT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}), 8) << "frame " << f;
        }
}

// For each frame and each colour, the least channel distance over all opaque pixels must reach the
// rule's bound; the gear frame has looser bounds for the pads. nearest starts at 256, above the
// largest possible distance of 255.
TEST(SpriteSheet, KeepsClearOfWallAndPadColours) {
    struct Rule {
        QRgb colour;
        int spinAndThrust, gear;  // least distance in frames 0-4, in frame 5
    };
    const std::array<Rule, 3> rules = {{
        {qRgb(0, 0, 255), 114, 114},  // wall
        {qRgb(0, 255, 255), 82, 28},  // fuel pad
        {qRgb(0, 255, 0), 91, 53},    // landing pad
    }};
    for (int f = 0; f < 6; ++f)
        for (const Rule& rule : rules) {
            int nearest = 256;
            for (const Point& p : Opaque(f)) nearest = std::min(nearest, Distance(At(f, p.first, p.second), rule.colour));
            EXPECT_GE(nearest, f == 5 ? rule.gear : rule.spinAndThrust)
                << "frame " << f << " against " << std::hex << Rgb(rule.colour);
        }
}

enum class Lamp { PaleCyan, Red, Yellow };

// A light's colour family: its brightest pixels in the core range, the rest
// darker shades of the same hue.
bool OfLamp(QRgb c, Lamp lamp) {
    // Red needs green and blue within 2 of zero, and yellow needs red and green within 2 of each
    // other. Pale cyan needs green equal to blue and red below green but at least three fifths of
    // it (r * 5 >= g * 3). All three need their leading channel at 0x40 or more.
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    switch (lamp) {
        case Lamp::Red: return r >= 0x40 && g <= 2 && b <= 2;
        case Lamp::Yellow: return r >= 0x40 && std::abs(r - g) <= 2 && b <= 2;
        case Lamp::PaleCyan: return g == b && r < g && r * 5 >= g * 3 && g >= 0x40;
    }
    return false;
}

bool InCore(QRgb c, Lamp lamp) {
    const int rgb = Rgb(c);
    switch (lamp) {
        // A pure red whose red channel is 0xF4 to 0xFF, with green and blue both zero.
        case Lamp::Red: return rgb >= 0xF40000 && rgb <= 0xFF0000 && (rgb & 0xFFFF) == 0;
        case Lamp::Yellow: return rgb == 0xFEFE00 || rgb == 0xFFFF00;
        case Lamp::PaleCyan: {
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            return r >= 0xB9 && r <= 0xBB && g >= 0xE7 && g <= 0xE9 && b == g;
        }
    }
    return false;
}

// Both light pixel lists start on row 5. Every pixel must belong to the frame's lamp family, and
// at least two must be core, with core pixels found only on rows 5 and 6.
TEST(SpriteSheet, RimLightsShowEachFramesColours) {
    const std::vector<Point> left = {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {2, 6}, {3, 6}, {4, 6},
                                     {5, 6}, {6, 6}, {7, 6}, {2, 7}, {3, 7}, {4, 7}, {2, 8}};
    const std::vector<Point> right = {{28, 5}, {29, 5}, {30, 5}, {31, 5}, {32, 5}, {29, 6},
                                      {30, 6}, {31, 6}, {32, 6}, {33, 6}, {32, 7}, {33, 7}};
    // Lamp families per frame, left light first.
    const std::array<std::pair<Lamp, Lamp>, 6> lamps = {{
        {Lamp::PaleCyan, Lamp::Red},
        {Lamp::Red, Lamp::PaleCyan},
        {Lamp::Red, Lamp::Yellow},
        {Lamp::PaleCyan, Lamp::PaleCyan},
        {Lamp::PaleCyan, Lamp::PaleCyan},
        {Lamp::Yellow, Lamp::Yellow},
    }};
    for (int f = 0; f < 6; ++f) {
        for (const auto& [pixels, lamp] : {std::pair{&left, lamps[f].first}, std::pair{&right, lamps[f].second}}) {
            int cores = 0;
            for (const auto& [x, y] : *pixels) {
                EXPECT_TRUE(OfLamp(At(f, x, y), lamp)) << "frame " << f << " (" << x << ", " << y << ")";
                if (InCore(At(f, x, y), lamp)) {
                    ++cores;
                    EXPECT_LE(y, 6) << "core off rows 5 and 6 in frame " << f;
                }
            }
            EXPECT_GE(cores, 2) << "frame " << f << " column " << pixels->front().first;
        }
        // Next to the lights the hull is not lit.
        for (const auto& [x, y] : std::vector<Point>{{8, 6}, {5, 7}, {3, 8}, {28, 6}, {31, 7}, {33, 8}})
            for (Lamp lamp : {Lamp::PaleCyan, Lamp::Red, Lamp::Yellow})
                EXPECT_FALSE(InCore(At(f, x, y), lamp)) << "frame " << f << " (" << x << ", " << y << ")";
    }
}

// In each frame, each blob's strongest colour must appear inside its rectangle and nowhere else;
// frame 5 uses the crisp colour set.
TEST(SpriteSheet, BadgeCarriesItsFourColoursWithGreenAtTheCentre) {
    struct Blob {
        int left, top, right, bottom;
        int soft, crisp;  // strongest colour in frames 0-4, in frame 5
    };
    const std::array<Blob, 4> blobs = {{
        {16, 8, 19, 10, 0x3AD25B, 0x00CA31},   // green
        {14, 10, 16, 13, 0xFFC74A, 0xFFC200},  // orange
        {20, 10, 21, 13, 0xB9A28A, 0x9E7E5D},  // tan
        {16, 13, 19, 15, 0x52FBFE, 0x1CFFFF},  // cyan
    }};
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        for (const Blob& blob : blobs) {
            const int strongest = f == 5 ? blob.crisp : blob.soft;
            bool inside = false, outside = false;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (Rgb(At(f, x, y)) != strongest) continue;
                    const bool in = x >= blob.left && x <= blob.right && y >= blob.top && y <= blob.bottom;
                    (in ? inside : outside) = true;
                }
            EXPECT_TRUE(inside) << std::hex << strongest << " missing";
            EXPECT_FALSE(outside) << std::hex << strongest << " outside its place";
        }
        // The frame's centre pixel lies on the green.
        const QRgb centre = At(f, kW / 2, kH / 2);
        EXPECT_GT(qGreen(centre), qRed(centre) + 0x40);
        EXPECT_GT(qGreen(centre), qBlue(centre) + 0x40);
    }
}

// The icon is 32 by 32 with at most 256 colours and no alpha. Its left and right edges are grey at
// row 16.
TEST(Icon, ShowsTheShipBetweenWallAndPad) {
    const QImage icon = spritegen::DrawIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_FALSE(icon.hasAlphaChannel());
    const QImage rgb = icon.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) colours.insert(rgb.pixel(x, y));
    EXPECT_LE(colours.size(), 256);

    EXPECT_EQ(Rgb(rgb.pixel(0, 16)), 0x333233);
    EXPECT_EQ(Rgb(rgb.pixel(31, 16)), 0x333233);

    // Blue narrows downwards from the top edge, green widens down to the
    // bottom edge; black lines run along their slanting sides.
    for (const auto& [colour, rows] : {std::pair{0x0066FE, std::vector<int>{0, 1, 2, 3, 4, 5, 6}},
                                       std::pair{0x00FE00, std::vector<int>{31, 30, 29, 28, 27, 26, 25}}}) {
        // previous starts above the largest possible width of 32, so the first row always passes.
        // Listed in order, the blue rows from the top and the green rows from the bottom each get
        // strictly narrower.
        int previous = 33;
        for (int y : rows) {
            int first = -1, last = -1;
            for (int x = 0; x < 32; ++x)
                if (Rgb(rgb.pixel(x, y)) == colour) {
                    if (first < 0) first = x;
                    last = x;
                }
            // Makes sure the colour is present on the row and that first - 1 is a valid column.
            ASSERT_GE(first, 1) << std::hex << colour << " row " << std::dec << y;
            const int width = last - first + 1;
            EXPECT_LT(width, previous) << "row " << y;
            previous = width;
            // first + last == 31 means the run is centred in the 32-pixel row.
            EXPECT_EQ(first + last, 31) << "row " << y << " not centred";
            EXPECT_EQ(Rgb(rgb.pixel(first - 1, y)), 0);
            EXPECT_EQ(Rgb(rgb.pixel(last + 1, y)), 0);
        }
    }

    // The ship, centred: the gear frame's white badge and yellow lights in
    // the middle band.
    int white = 0, yellowish = 0, leftmost = 32, rightmost = -1;
    // Rows 8 to 23 form the middle band. Every pixel that differs from the grey background widens
    // the ship's extent, which must be centred within one pixel.
    for (int y = 8; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = rgb.pixel(x, y);
            if (Rgb(c) != 0x333233) leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
            if (qRed(c) > 0xF0 && qGreen(c) > 0xF0 && qBlue(c) > 0xF0) ++white;
            if (qRed(c) > 0xB0 && qGreen(c) > 0xB0 && qBlue(c) < 0x40) ++yellowish;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(yellowish, 4);
    EXPECT_NEAR(leftmost + rightmost, 31, 1);
}

}  // namespace
