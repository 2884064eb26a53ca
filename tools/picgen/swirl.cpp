#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/picgen/internal.h"

namespace picgen {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Where the seam between two swirls leaves the rim (screen angles, clockwise
// from +x since y grows downwards), and how far it winds on its way in.
constexpr double kFirstSeam = -80.0;
constexpr double kTwist = 150.0;

// Angle of a seam at a given part of the radius: it curls as it nears the
// centre, which turns each swirl into a comma with its head at the rim.
double SeamAngle(double seam, double rho) {
    return seam + kTwist * std::pow(1.0 - rho, 1.6);
}

QPointF Polar(const QPointF& c, double r, double degrees) {
    return {c.x() + r * std::cos(degrees * kDeg), c.y() + r * std::sin(degrees * kDeg)};
}

QPainterPath SeamCurve(const QPointF& c, double radius, double seam, double from, double to) {
    QPainterPath path;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double rho = from + (to - from) * i / steps;
        const QPointF pt = Polar(c, radius * rho, SeamAngle(seam, rho));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    return path;
}

// The swirl between two neighbouring seams.
QPainterPath Segment(const QPointF& c, double radius, double seam) {
    const double next = seam + 90.0;
    QPainterPath path = SeamCurve(c, radius, seam, 0.0, 1.0);
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    // Qt counts arc angles counter-clockwise with y up.
    path.arcTo(box, -seam, -90.0);
    path.connectPath(SeamCurve(c, radius, next, 1.0, 0.0));
    path.closeSubpath();
    return path;
}

struct Swirl {
    QColor rim;    // deep colour at the comma's head
    QColor inner;  // lighter colour toward the centre
};

}  // namespace

void DrawSwirlDisc(QPainter& p, const QPointF& c, double radius, const SwirlStyle& style) {
    // Clockwise from the right: brown, cyan, orange, green.
    const Swirl swirls[4] = {
        {QColor(0x6A, 0x40, 0x18), QColor(0x9A, 0x6A, 0x38)},
        {QColor(0x00, 0xC0, 0xF6), QColor(0x40, 0xF8, 0xFF)},
        {QColor(0xFF, 0xA4, 0x00), QColor(0xFF, 0xC8, 0x30)},
        {QColor(0x00, 0xB0, 0x22), QColor(0x38, 0xD8, 0x48)},
    };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);

    // A dark base shows through the hairline gaps, so the seams read as lines.
    p.setBrush(QColor(0x20, 0x14, 0x30));
    p.drawEllipse(c, radius, radius);

    for (int k = 0; k < 4; ++k) {
        const double seam = kFirstSeam + 90.0 * k;
        const QPainterPath segment = Segment(c, radius, seam);
        // The comma's head: the middle of its rim arc, pulled a little inwards.
        const QPointF head = Polar(c, radius * 0.78, seam + 45.0);
        QRadialGradient g(head, radius * 1.05, head);
        g.setColorAt(0.0, swirls[k].inner);
        g.setColorAt(0.55, swirls[k].rim);
        g.setColorAt(1.0, swirls[k].rim.darker(135));
        p.setBrush(g);
        p.drawPath(segment);

        if (style.yellowStreaks && k == 2) {
            p.save();
            p.setClipPath(segment);
            p.setBrush(Qt::NoBrush);
            for (double offset : {22.0, 45.0, 66.0}) {
                QPen pen(QColor(0xFF, 0xE6, 0x40, 210), radius * 0.035 + 0.6);
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                p.drawPath(SeamCurve(c, radius, seam + offset, 0.3, 0.97));
            }
            p.restore();
            p.setPen(Qt::NoPen);
        }
    }

    if (style.darkSeams) {
        QPen pen(QColor(0x18, 0x10, 0x24, 200), std::max(0.8, radius * 0.025));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) p.drawPath(SeamCurve(c, radius, kFirstSeam + 90.0 * k, 0.12, 1.0));
        p.setPen(Qt::NoPen);
    }

    if (style.sphereShading) {
        // Light from the upper left, shade toward the lower right.
        const QPointF light(c.x() - radius * 0.38, c.y() - radius * 0.42);
        QRadialGradient shine(light, radius * 0.9, light);
        shine.setColorAt(0.0, QColor(255, 255, 255, 90));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(shine);
        p.drawEllipse(c, radius, radius);
        QRadialGradient shade(c, radius, QPointF(c.x() - radius * 0.3, c.y() - radius * 0.3));
        shade.setColorAt(0.0, QColor(0, 0, 0, 0));
        shade.setColorAt(0.7, QColor(0, 0, 0, 0));
        shade.setColorAt(1.0, QColor(0, 0, 0, 130));
        p.setBrush(shade);
        p.drawEllipse(c, radius, radius);
    }

    // The glowing centre where the four swirls meet.
    QRadialGradient glow(c, radius * style.glow);
    glow.setColorAt(0.0, QColor(255, 255, 255, 255));
    glow.setColorAt(0.25, QColor(255, 255, 255, 235));
    glow.setColorAt(0.6, QColor(255, 255, 255, 110));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(c, radius * style.glow, radius * style.glow);

    p.restore();
}

}  // namespace picgen
