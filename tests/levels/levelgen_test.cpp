// The committed level pictures must be exactly what the level drawer draws,
// and the drawer's shapes must cover exactly the pixels they promise.
#include <QImage>
#include <gtest/gtest.h>

#include "tools/levelgen/levelgen.h"

namespace {

using levelgen::Canvas;
using levelgen::Colour;

TEST(LevelPictures, CommittedPicturesMatchTheDrawer) {
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const QImage stored(QStringLiteral(":/assets/level%1.png").arg(level));
        ASSERT_FALSE(stored.isNull()) << "missing picture";
        const QImage drawn = levelgen::DrawLevel(level);
        ASSERT_EQ(stored.size(), drawn.size());
        long differing = 0;
        QString first;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (stored.pixel(x, y) == drawn.pixel(x, y)) continue;
                // Post-increment makes the test see 0 only at the first differing pixel, so
                // `first` keeps that position while `differing` goes on counting every mismatch.
                // The failure message stays short however many pixels differ.
                if (differing++ == 0) first = QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first.toStdString()
                                << "; redraw the pictures with levelgen";
    }
}

TEST(LevelPictures, DrawnPicturesUseOnlyTheSixColours) {
    QList<QRgb> six;
    // The expected table is built in Colour order from 0 to kColourCount - 1. The check on the
    // colour table therefore needs those exact entries in that order, not just the same set of
    // colours.
    for (int i = 0; i < levelgen::kColourCount; ++i) six.append(levelgen::Rgb(Colour(i)));
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const QImage img = levelgen::DrawLevel(level);
        ASSERT_EQ(img.size(), QSize(671, 539));
        EXPECT_EQ(img.format(), QImage::Format_Indexed8);
        EXPECT_EQ(img.colorTable(), six);
    }
    // Numbers outside 1..8 must give a null image rather than a picture.
    EXPECT_TRUE(levelgen::DrawLevel(0).isNull());
    EXPECT_TRUE(levelgen::DrawLevel(9).isNull());
}

// Counts the pixels of one colour and their bounding box.
struct Extent {
    // These start values let any real pixel lower x0 and y0 and raise x1 and y1. When no pixel
    // matches, count stays 0 and x1 stays -1.
    int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Extent ExtentOf(const Canvas& c, Colour colour) {
    Extent e;
    for (int y = 0; y < Canvas::kHeight; ++y)
        for (int x = 0; x < Canvas::kWidth; ++x)
            if (c.at(x, y) == colour) {
                ++e.count;
                e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
                e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
            }
    return e;
}

// The shape's extent must equal its box on all four sides, and every pixel of row y0 must carry
// the colour. The 4 by 2 box at (300, 400) checks a tiny case.
TEST(Canvas, HalfEllipseFillsItsBoxWithAFullTopRow) {
    // Odd and even widths, and a shallow one like a start mark.
    const int boxes[][4] = {{5, 5, 128, 38}, {150, 185, 269, 220}, {10, 5, 70, 12}, {300, 400, 303, 401}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message() << b[0] << "," << b[1] << "-" << b[2] << "," << b[3]);
        Canvas c;
        c.halfEllipse(b[0], b[1], b[2], b[3], levelgen::StartMark);
        const Extent e = ExtentOf(c, levelgen::StartMark);
        EXPECT_EQ(e.x0, b[0]);
        EXPECT_EQ(e.y0, b[1]);
        EXPECT_EQ(e.x1, b[2]);
        EXPECT_EQ(e.y1, b[3]);
        for (int x = b[0]; x <= b[2]; ++x) EXPECT_EQ(c.at(x, b[1]), levelgen::StartMark) << x;
    }
}

TEST(Canvas, PolygonAndRectIncludeTheirEdges) {
    Canvas c;
    c.polygon({{124, 5}, {140, 5}, {140, 230}, {124, 230}});
    Extent e = ExtentOf(c, levelgen::Fill);
    // Corners (124, 5) and (140, 230) with both edges included give 17 columns by 226 rows.
    EXPECT_EQ(e.count, 17 * 226);
    EXPECT_EQ(e.x0, 124);
    EXPECT_EQ(e.y1, 230);

    Canvas r;
    // Equal corners cover exactly one pixel.
    r.rect(3, 4, 3, 4, levelgen::Fuel);
    e = ExtentOf(r, levelgen::Fuel);
    EXPECT_EQ(e.count, 1);
    EXPECT_EQ(e.x0, 3);
    EXPECT_EQ(e.y0, 4);
}

TEST(Canvas, OutlineSeparatesFillFromSpaceByItsWidth) {
    Canvas c;
    c.ellipse(300, 250, 60, 25);
    c.stroke({{100, 100}, {160, 180}}, 2);
    c.outline(8);
    for (int y = 0; y < Canvas::kHeight; ++y)
        for (int x = 0; x < Canvas::kWidth; ++x) {
            if (c.at(x, y) != levelgen::Space) continue;
            // 49 is 7 squared, so no Fill may lie within a disc of radius 7 round any Space pixel.
            // The row check below then shows the outline is no thicker than 8: the ellipse at x
            // 300 with x-radius 60 ends at x 360, giving wall at 361..368 and space at 369.
            for (int dy = -7; dy <= 7; ++dy)
                for (int dx = -7; dx <= 7; ++dx)
                    if (dx * dx + dy * dy <= 49)
                        ASSERT_NE(c.at(x + dx, y + dy), levelgen::Fill) << x << "," << y;
        }
    // Straight across from the ellipse's right end: exactly 8 pixels of wall.
    for (int x = 361; x <= 368; ++x) EXPECT_EQ(c.at(x, 250), levelgen::Wall) << x;
    EXPECT_EQ(c.at(369, 250), levelgen::Space);
}

TEST(Canvas, PadsLieOnWallAndTouchNoFill) {
    Canvas c;
    c.rect(100, 100, 300, 200, levelgen::Fill);
    c.outline(8);
    c.basin(150, 92, 250, 120, levelgen::Landing);
    c.strip(120, 180, 200, 182, levelgen::Fuel);
    for (const Colour pad : {levelgen::Landing, levelgen::Fuel}) {
        for (int y = 0; y < Canvas::kHeight; ++y)
            for (int x = 0; x < Canvas::kWidth; ++x) {
                // Each pad pixel must have no Fill among its eight neighbours or itself. Where the
                // pixel below is not the same pad, it must be Wall, so every pad column rests on
                // wall.
                if (c.at(x, y) != pad) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) EXPECT_NE(c.at(x + dx, y + dy), levelgen::Fill);
                if (c.at(x, y + 1) != pad) EXPECT_EQ(c.at(x, y + 1), levelgen::Wall) << x << "," << y;
            }
    }
}

}  // namespace
