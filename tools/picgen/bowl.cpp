#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/picgen/internal.h"

namespace picgen {

namespace {

// Coordinates here are gauge pixels, (0, 0) the gauge's top-left corner,
// on pixel edges: pixel (x, y) is the square from (x, y) to (x + 1, y + 1).

struct Knot {
    double y, x;
};

// Monotone cubic through the knots (Fritsch-Carlson), x as a function of y,
// so the sides bend smoothly without overshooting the knots.
double Monotone(const std::vector<Knot>& k, double y) {
    const size_t n = k.size();
    if (y <= k.front().y) return k.front().x;
    if (y >= k.back().y) return k.back().x;
    std::vector<double> d(n - 1), m(n);
    for (size_t i = 0; i + 1 < n; ++i) d[i] = (k[i + 1].x - k[i].x) / (k[i + 1].y - k[i].y);
    m[0] = d[0];
    m[n - 1] = d[n - 2];
    for (size_t i = 1; i + 1 < n; ++i) {
        m[i] = d[i - 1] * d[i] <= 0 ? 0 : 2 / (1 / d[i - 1] + 1 / d[i]);
    }
    size_t i = 0;
    while (y > k[i + 1].y) ++i;
    const double h = k[i + 1].y - k[i].y;
    const double t = (y - k[i].y) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * k[i].x + (t3 - 2 * t2 + t) * h * m[i] + (-2 * t3 + 3 * t2) * k[i + 1].x +
           (t3 - t2) * h * m[i + 1];
}

// The sides, outer edge, sampled at pixel-row centres where it matters: the
// left edge lies a hair inside the first white pixel and the right edge a
// hair outside the last one, so each marked pixel is covered.
const std::vector<Knot> kLeft{{10.0, 0.0}, {19.5, 5.15}, {39.5, 23.15}, {59.5, 52.15}, {69.5, 82.1}};
const std::vector<Knot> kRight{{10.0, 174.0}, {19.5, 168.85}, {39.5, 150.85}, {59.5, 122.85}, {69.5, 94.9}};

constexpr double kTipBottom = 71.0;  // under row 70
constexpr double kRingWidth = 1.45;  // outline thickness measured across the rim

QPainterPath OuterPath() {
    QPainterPath path;
    path.moveTo(7.4, 0);
    path.lineTo(167.6, 0);
    // Rounded shoulders down to the widest part, leaving the top row sharply
    // so that the flat top keeps its length.
    path.cubicTo(169.2, 1.6, 174, 2.6, 174, 5.4);
    path.lineTo(174, 10);
    for (double y = 10.25; y <= 69.5; y += 0.25) path.lineTo(Monotone(kRight, y), y);
    // The tip: a short rounded bottom under rows 69 and 70.
    path.cubicTo(94.4, 70.4, 93.6, kTipBottom, 91.8, kTipBottom);
    path.lineTo(84.6, kTipBottom);
    path.cubicTo(83.0, kTipBottom, 82.4, 70.4, 82.1, 69.5);
    for (double y = 69.25; y >= 10.0; y -= 0.25) path.lineTo(Monotone(kLeft, y), y);
    path.lineTo(0, 5.4);
    path.cubicTo(0, 2.6, 5.6, 1.6, 7.4, 0);
    path.closeSubpath();
    return path;
}

QPainterPath Ring() {
    const QPainterPath outer = OuterPath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * kRingWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    return outer.intersected(stroker.createStroke(outer));
}

QImage MakeOutline() {
    QImage layer(kGaugeWidth, kGaugeHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kBowlWhite);
        p.drawPath(Ring());
    }
    // Mostly covered pixels become solid white, so the outline is exactly the
    // same wherever the layer lands. The faint rest stays as a soft edge on
    // the outside only: inside, the gauge's bands run clean up to the white.
    const QPainterPath outer = OuterPath();
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(line[x]) >= 128) {
                line[x] = kBowlWhite.rgb();
            } else if (outer.contains(QPointF(x + 0.5, y + 0.5))) {
                line[x] = 0;
            }
        }
    }
    return layer;
}

}  // namespace

const QImage& BowlOutline() {
    static const QImage layer = MakeOutline();
    return layer;
}

QPainterPath BowlInside() {
    // Reaches halfway into the rim, under its solid part, so the fill shows
    // no seam against the outline and never reaches the outside.
    const QPainterPath outer = OuterPath();
    QPainterPathStroker stroker;
    stroker.setWidth(kRingWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    return outer.subtracted(stroker.createStroke(outer));
}

}  // namespace picgen
