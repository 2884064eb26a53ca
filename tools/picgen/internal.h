// Shared pieces of the three pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>

class QPainter;

namespace picgen {

// The panel's purple, also the gauge's colour outside its bowl.
inline const QColor kGround{0x99, 0x67, 0xFE};
inline const QColor kBowlWhite{0xF5, 0xFF, 0xF3};

inline constexpr int kGaugeWidth = 174;
inline constexpr int kGaugeHeight = 73;
// Where the gauge box stands on the panel.
inline constexpr QPoint kGaugeOrigin{233, 31};

// A font from the fonts-liberation2 files, e.g. "LiberationSans-Bold.ttf",
// sized in pixels. Throws std::runtime_error when the file cannot be loaded.
QFont LiberationFont(const char* fileName, double pixelSize);

// Glyph outlines of a text with its baseline starting at (0, 0).
QPainterPath TextPath(const QFont& font, const QString& text);

// Ink box of a text's outlines.
QRectF InkBox(const QFont& font, const QString& text);

// Fills a text's outlines stretched so that their ink fills the pixel box
// (x0, y0)-(x1, y1), both inclusive. A positive embolden thickens the strokes
// by that many pixels while keeping the ink inside the box.
void FillTextInBox(QPainter& p, const QFont& font, const QString& text, const QRect& box,
                   const QColor& colour, double embolden = 0.0);

// The bowl's outline in gauge pixels: white where the outline is (exactly
// kBowlWhite), partly transparent white just outside it, clear elsewhere.
// The same layer goes onto the panel and onto the gauge, so the two outlines
// coincide pixel for pixel.
const QImage& BowlOutline();

// The area the gauge fills, in gauge coordinates: the inside of the bowl and
// the inner half of its outline, which the outline layer then covers.
QPainterPath BowlInside();

// The maker's four-swirl disc.
struct SwirlStyle {
    bool darkSeams = false;     // dark curved lines between the swirls
    bool sphereShading = false; // lit from the upper left like a ball
    bool yellowStreaks = false; // streaks in the orange swirl
    double glow = 0.45;         // radius of the white centre, as part of the disc's
};
void DrawSwirlDisc(QPainter& p, const QPointF& centre, double radius, const SwirlStyle& style);

}  // namespace picgen
