#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/picgen/internal.h"
#include "tools/picgen/picgen.h"

namespace picgen {

namespace {

constexpr int kWidth = 550;
constexpr int kHeight = 400;

// The level colours the swatches explain; the game tests for exactly these.
const QColor kWall(0x00, 0x00, 0xFF);
const QColor kWallFill(0x99, 0x66, 0x00);
const QColor kLanding(0x00, 0xFF, 0x00);
const QColor kFuel(0x00, 0xFF, 0xFF);

// The logo ball, (2, 3)-(118, 117): a hair wider than tall.
const QPointF kBallCentre(60.5, 60.5);
constexpr double kBallRadius = 57.5;
constexpr double kBallWiden = 58.4 / 57.5;

void DrawBall(QPainter& p) {
    SwirlStyle style;
    style.darkSeams = true;
    style.sphereShading = true;
    style.yellowStreaks = true;
    style.glow = 0.3;
    p.save();
    p.translate(kBallCentre);
    p.scale(kBallWiden, 1.0);
    p.translate(-kBallCentre);
    DrawSwirlDisc(p, kBallCentre, kBallRadius, style);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x26, 0x18, 0x38), 1.6));
    p.drawEllipse(kBallCentre, kBallRadius - 0.8, kBallRadius - 0.8);
    p.restore();
}

// A white ball foot with a touch of shade on its far side.
void DrawFoot(QPainter& p, const QPointF& centre) {
    QRadialGradient g(centre, 4.0, centre - QPointF(1.2, 1.2));
    g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(0.6, QColor(0xF4, 0xF4, 0xF8));
    g.setColorAt(1.0, QColor(0xB8, 0xB8, 0xC4));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, 4.0, 4.0);
}

// The saucer lies across the ball, tilted so that its long axis runs from
// about (11, 45) down to (77, 104); its underside, with the legs, faces the
// lower left.
void DrawSaucer(QPainter& p) {
    const QPointF from(11, 45), to(77, 104);
    const QPointF centre = (from + to) / 2;
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x()) * 180.0 / std::numbers::pi;
    const double half = std::hypot(to.x() - from.x(), to.y() - from.y()) / 2;
    QTransform local;
    local.translate(centre.x(), centre.y());
    local.rotate(angle);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // Legs first, so the hull hides where they join it. Local y grows toward
    // the underside.
    const QPointF feet[2] = {QPointF(6.5, 60.5), QPointF(64.5, 112.5)};
    const QPointF hips[2] = {local.map(QPointF(-half * 0.68, 9.0)), local.map(QPointF(half * 0.68, 9.0))};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(QColor(0x9A, 0x9A, 0xA6), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hips[i], feet[i]);
        p.setPen(QPen(QColor(0x6A, 0x6A, 0x78), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hips[i] + QPointF(0.9, 0.9), feet[i] + QPointF(0.9, 0.9));
    }
    for (const QPointF& foot : feet) DrawFoot(p, foot);

    p.setTransform(local, true);
    // A dark edge keeps the saucer apart from the busy ball behind it.
    const QPen edge(QColor(0x24, 0x08, 0x48), 1.0);
    p.setPen(edge);

    // Dome on the upper side.
    QLinearGradient domeShade(QPointF(0, -24), QPointF(0, 0));
    domeShade.setColorAt(0.0, QColor(0xE2, 0xCC, 0xFF));
    domeShade.setColorAt(0.5, QColor(0xB0, 0x80, 0xFF));
    domeShade.setColorAt(1.0, QColor(0x7A, 0x30, 0xD8));
    p.setBrush(domeShade);
    p.drawEllipse(QPointF(0, -8), 21.0, 16.0);

    // Hull: a broad lens, lit from above.
    QLinearGradient hullShade(QPointF(0, -13), QPointF(0, 16));
    hullShade.setColorAt(0.0, QColor(0xB4, 0x78, 0xFF));
    hullShade.setColorAt(0.45, QColor(0x8A, 0x30, 0xEE));
    hullShade.setColorAt(1.0, QColor(0x46, 0x10, 0x8C));
    p.setBrush(hullShade);
    p.drawEllipse(QPointF(0, 2), half, 14.5);
    // A darker skirt along the underside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3A, 0x0C, 0x78, 170), 1.6));
    p.drawArc(QRectF(-half + 3, -8, 2 * half - 6, 22), 200 * 16, 140 * 16);

    // White sheen along the upper side of the hull and the dome.
    QPen sheen(QColor(0xFF, 0xFF, 0xFF, 230), 2.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(sheen);
    p.drawArc(QRectF(-half + 4, -10, 2 * half - 8, 24), 35 * 16, 110 * 16);
    sheen.setWidthF(1.6);
    sheen.setColor(QColor(0xFF, 0xFF, 0xFF, 200));
    p.setPen(sheen);
    p.drawArc(QRectF(-18, -21, 36, 30), 45 * 16, 95 * 16);
    p.restore();

    // The round white badge with its small swirl, facing the viewer.
    const QPointF badge(46, 74);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x50, 0x28, 0x90), 1.0));
    QRadialGradient white(badge, 14.5, badge - QPointF(4, 4));
    white.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    white.setColorAt(0.85, QColor(0xF6, 0xF4, 0xFA));
    white.setColorAt(1.0, QColor(0xD6, 0xD0, 0xE4));
    p.setBrush(white);
    p.drawEllipse(badge, 14.0, 14.0);
    p.restore();
    SwirlStyle small;
    small.glow = 0.4;
    DrawSwirlDisc(p, badge, 10.5, small);
}

void DrawTitles(QPainter& p) {
    // Size each font by the height of its capitals.
    auto byCapitals = [](const char* file, double capitals) {
        const QFont probe = LiberationFont(file, 200);
        return LiberationFont(file, 200 * capitals / InkBox(probe, QStringLiteral("H")).height());
    };
    // Text placed by the left edge of its ink and its baseline.
    auto place = [&p](const QFont& font, const QString& text, double left, double baseline) {
        const QPainterPath path = TextPath(font, text);
        p.drawPath(path.translated(left - path.boundingRect().left(), baseline));
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    place(byCapitals("LiberationSans-Regular.ttf", 11), QStringLiteral("Quorbel"), 135, 49);
    place(byCapitals("LiberationSans-Bold.ttf", 20), QStringLiteral("Ulvaran"), 132, 78);
    p.restore();
}

// The Play arrow, (440, 27)-(543, 97): a shaft with a rounded left end and a
// head whose back edge stands at x 505, dark green rim around bright green.
void DrawPlayArrow(QPainter& p) {
    // One outline, so the rim runs only around the outside.
    const double r = 13;  // the rounding of the shaft's left end
    QPainterPath arrow;
    arrow.moveTo(440 + r, 42);
    arrow.lineTo(505, 42);
    arrow.lineTo(505, 27);
    arrow.lineTo(544, 62.5);
    arrow.lineTo(505, 98);
    arrow.lineTo(505, 82);
    arrow.lineTo(440 + r, 82);
    arrow.arcTo(QRectF(440, 82 - 2 * r, 2 * r, 2 * r), 270, -90);
    arrow.lineTo(440, 42 + r);
    arrow.arcTo(QRectF(440, 42, 2 * r, 2 * r), 180, -90);
    arrow.closeSubpath();

    QPainterPathStroker rim;
    rim.setWidth(15.0);
    rim.setJoinStyle(Qt::MiterJoin);
    rim.setMiterLimit(10.0);
    const QPainterPath inside = arrow.subtracted(rim.createStroke(arrow));

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x66, 0x00));
    p.drawPath(arrow);
    QLinearGradient fill(QPointF(0, 34), QPointF(0, 90));
    fill.setColorAt(0.0, QColor(0x70, 0xFF, 0x70));
    fill.setColorAt(0.3, QColor(0x00, 0xFF, 0x00));
    fill.setColorAt(1.0, QColor(0x00, 0xE0, 0x00));
    p.setBrush(fill);
    p.drawPath(inside);
    p.restore();

    const QFont bold = LiberationFont("LiberationSans-Bold.ttf", 24);
    const QRect words(QPoint(458, 52), QPoint(511, 73));
    // A soft dark drop under the white letters keeps them legible on green.
    FillTextInBox(p, bold, QStringLiteral("Play"), words.translated(1, 1), QColor(0x00, 0x55, 0x00, 150));
    FillTextInBox(p, bold, QStringLiteral("Play"), words, Qt::white);
}

// Corners given inclusive, as pixel boxes.
void Swatch(QPainter& p, const QPoint& topLeft, const QPoint& bottomRight, const QColor& colour) {
    const QRect box(topLeft, bottomRight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(box.x(), box.y(), box.width(), box.height()), 3.0, 3.0);
    p.restore();
}

void DrawSwatches(QPainter& p) {
    // A piece of level wall: blue outline around the brown inside.
    Swatch(p, {20, 147}, {59, 200}, kWall);
    p.fillRect(QRect(QPoint(27, 154), QPoint(52, 193)), kWallFill);
    Swatch(p, {21, 214}, {58, 265}, kLanding);
    Swatch(p, {22, 280}, {59, 331}, kFuel);
}

}  // namespace

QImage DrawHelpPicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    DrawBall(p);
    DrawSaucer(p);
    DrawTitles(p);
    DrawPlayArrow(p);
    DrawSwatches(p);
    p.end();
    return image;
}

}  // namespace picgen
