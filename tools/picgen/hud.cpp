#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>

#include "tools/picgen/internal.h"
#include "tools/picgen/picgen.h"

namespace picgen {

namespace {

constexpr int kWidth = 671;
constexpr int kHeight = 108;
const QColor kBand(0x00, 0x00, 0xFE);

// The panel's outline on pixel edges: inside the side bands (columns 4 to
// 666), from the top down to row 102, with wide curved corners at the top and
// smaller ones at the bottom.
QPainterPath PanelShape() {
    const double l = 4, r = 667, t = 0, b = 103;
    // The corners are quarter ellipses whose ends sit half a pixel off the
    // straight edges, so the black reaches the full width of the top and
    // bottom rows next to the bands.
    const double topW = 40, topH = 16, botW = 17, botH = 12;
    const double k = 0.5523;  // cubic approximation of a quarter ellipse
    QPainterPath path;
    path.moveTo(l + topW + 0.5, t);
    path.lineTo(r - topW - 0.5, t);
    path.lineTo(r - topW, t + 0.5);
    path.cubicTo(r - topW + k * topW, t + 0.5, r, t + 16.5 - k * topH, r, t + 16.5);
    path.lineTo(r, b - 0.5 - botH);
    path.cubicTo(r, b - 0.5 - botH + k * botH, r - botW + k * botW, b - 0.5, r - botW, b - 0.5);
    path.lineTo(r - botW - 0.5, b);
    path.lineTo(l + botW + 0.5, b);
    path.lineTo(l + botW, b - 0.5);
    path.cubicTo(l + botW - k * botW, b - 0.5, l, b - 0.5 - botH + k * botH, l, b - 0.5 - botH);
    path.lineTo(l, t + 16.5);
    path.cubicTo(l, t + 16.5 - k * topH, l + topW - k * topW, t + 0.5, l + topW, t + 0.5);
    path.closeSubpath();
    return path;
}

// The purple panel, darkening toward its rim, on a layer that is transparent
// outside the panel's curved outline.
QImage PanelLayer() {
    QImage layer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(kGround);
    const QPainterPath shape = PanelShape();

    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // Sides and bottom: about four pixels of shade, darkest at the edge. A pen
    // centred on the outline reaches half its width inside.
    const QColor sideShade[4] = {QColor(0x97, 0x64, 0xFF), QColor(0x96, 0x58, 0xFF),
                                 QColor(0x95, 0x4C, 0xFF), QColor(0x93, 0x40, 0xFF)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(sideShade[i], 2.0 * (4 - i), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(shape);
    }
    // Top: a deeper shade over eight rows, as if the panel's lip casts it.
    const QColor topShade[8] = {QColor(0x50, 0x00, 0x7D), QColor(0x8A, 0x14, 0xF6),
                                QColor(0x91, 0x30, 0xFB), QColor(0x94, 0x40, 0xFD),
                                QColor(0x96, 0x4D, 0xFE), QColor(0x97, 0x57, 0xFE),
                                QColor(0x98, 0x5F, 0xFE), QColor(0x99, 0x64, 0xFE)};
    p.setCompositionMode(QPainter::CompositionMode_Darken);
    for (int row = 0; row < 8; ++row) p.fillRect(0, row, kWidth, 1, topShade[row]);

    // Cut the layer to the panel's outline, soft along the curves.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath outside;
    outside.addRect(0, 0, kWidth, kHeight);
    outside = outside.subtracted(shape);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawPath(outside);
    p.end();
    return layer;
}

// A navy button with rounded corners and a soft dark halo; box given as
// inclusive pixel corners.
void DrawButtonBase(QPainter& p, const QRect& box) {
    const QRectF r(box.x(), box.y(), box.width(), box.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int grow = 3; grow >= 1; --grow) {
        p.setBrush(QColor(0x10, 0x00, 0x30, 60));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), 4.0 + grow, 4.0 + grow);
    }
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, QColor(0x10, 0x2A, 0x85));
    face.setColorAt(0.35, QColor(0x00, 0x18, 0x6A));
    face.setColorAt(1.0, QColor(0x00, 0x12, 0x58));
    p.setBrush(face);
    p.drawRoundedRect(r, 4.0, 4.0);
    // A faint light line just inside the top edge gives the face some depth.
    p.setPen(QPen(QColor(0x60, 0x78, 0xD0, 110), 1.0));
    p.drawLine(QPointF(r.left() + 3.5, r.top() + 1.5), QPointF(r.right() - 3.5, r.top() + 1.5));
    p.restore();
}

void DrawCloseButton(QPainter& p) {
    DrawButtonBase(p, QRect(QPoint(13, 27), QPoint(34, 46)));
    // The X from (19, 31) to (29, 42), both corners inclusive.
    const double w = 2.6;
    const QRectF x(19 + w / 2, 31 + w / 2, 11 - w, 12 - w);
    QLinearGradient red(x.topLeft(), x.bottomLeft());
    red.setColorAt(0.0, QColor(0xFF, 0x48, 0x53));
    red.setColorAt(1.0, QColor(0xEF, 0x31, 0x31));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QBrush(red), w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
}

void DrawMinimiseButton(QPainter& p) {
    DrawButtonBase(p, QRect(QPoint(15, 62), QPoint(35, 81)));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6D, 0xDB, 0x46));
    p.drawRoundedRect(QRectF(24, 70, 5, 3), 0.8, 0.8);
    p.restore();
}

// A box sunk into the panel: shaded dark along its top and left, light along
// its bottom and right, over about four pixels; the middle stays ground.
void DrawRecessedBox(QPainter& p, const QRect& box) {
    const double x0 = box.x(), y0 = box.y(), w = box.width(), h = box.height();
    // The dark and light halves meet on the line through the top-right and
    // bottom-left corners, like mitred bevels.
    const QPointF mid(x0 + w / 2, y0 + h / 2);
    const double len = std::hypot(w, h);
    const QPointF n(h / len, w / len);
    const QColor dark(0x70, 0x4A, 0xB9), light(0xB9, 0x91, 0xFF);
    const double strength[4] = {1.0, 0.72, 0.42, 0.18};

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (int i = 3; i >= 0; --i) {
        QLinearGradient split(mid - n * 0.5, mid + n * 0.5);
        QColor d = dark, l = light;
        d.setAlphaF(static_cast<float>(strength[i]));
        l.setAlphaF(static_cast<float>(strength[i]));
        split.setColorAt(0.0, d);
        split.setColorAt(1.0, l);
        p.setPen(QPen(QBrush(split), 1.0));
        const double radius = std::max(0.5, 3.5 - i);
        p.drawRoundedRect(QRectF(x0 + i + 0.5, y0 + i + 0.5, w - 2 * i - 1, h - 2 * i - 1), radius, radius);
    }
    p.restore();
}

void DrawLettering(QPainter& p) {
    const QFont heavy = LiberationFont("LiberationSans-Bold.ttf", 17);
    const QColor ink(0, 0, 0);
    const double embolden = 0.7;
    FillTextInBox(p, heavy, QStringLiteral("Level"), QRect(QPoint(76, 13), QPoint(122, 24)), ink, embolden);
    FillTextInBox(p, heavy, QStringLiteral("Fuel :"), QRect(QPoint(234, 11), QPoint(282, 22)), ink, embolden);
    FillTextInBox(p, heavy, QStringLiteral("What??"), QRect(QPoint(416, 12), QPoint(482, 23)), ink, embolden);
    // "Speed" has the p's descender below its line: the box runs 3 rows lower.
    FillTextInBox(p, heavy, QStringLiteral("Speed"), QRect(QPoint(423, 60), QPoint(478, 74)), ink, embolden);
}

// The maker's name in black serif letters along the lower right of the logo,
// reading upwards from the bottom, the tops of the letters toward the disc.
void DrawLogoName(QPainter& p, const QPointF& c) {
    const QFont serif = LiberationFont("LiberationSerif-Bold.ttf", 17);
    const QString name = QStringLiteral("Quorbel");
    const double baseline = 50.0;                  // radius of the baseline
    const double start = 94.0, end = -8.0;         // screen angles, degrees
    const double arc = (start - end) * std::numbers::pi / 180.0 * baseline;

    QFontMetricsF fm(serif);
    double natural = 0;
    for (QChar ch : name) natural += fm.horizontalAdvance(ch);
    // Letters widened a little and spaced so the name spans the arc.
    const double stretch = 1.15;
    const double gap = (arc - natural * stretch) / static_cast<double>(name.size() - 1);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    double along = 0;
    for (QChar ch : name) {
        const double adv = fm.horizontalAdvance(ch) * stretch;
        const double angle = start - (along + adv / 2) / baseline * 180.0 / std::numbers::pi;
        const double rad = angle * std::numbers::pi / 180.0;
        const QPointF at(c.x() + baseline * std::cos(rad), c.y() + baseline * std::sin(rad));
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(angle - 90.0);
        t.scale(stretch, 1.0);
        t.translate(-fm.horizontalAdvance(ch) / 2, 0);
        p.drawPath(t.map(TextPath(serif, QString(ch))));
        along += adv + gap;
    }
    p.restore();
}

void DrawLogo(QPainter& p) {
    // Disc (579, 8)-(649, 79).
    const QPointF c(614.5, 44.0);
    const double r = 35.5;
    SwirlStyle style;
    style.glow = 0.42;
    DrawSwirlDisc(p, c, r, style);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1.2));
    p.drawEllipse(c, r - 0.6, r - 0.6);
    p.restore();
    DrawLogoName(p, c);
}

}  // namespace

QImage DrawHudPanel() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.drawImage(0, 0, PanelLayer());

    p.fillRect(0, 0, 4, kHeight, kBand);
    p.fillRect(667, 0, 4, kHeight, kBand);
    p.fillRect(0, 103, kWidth, 5, kBand);

    DrawCloseButton(p);
    DrawMinimiseButton(p);
    DrawLettering(p);

    DrawRecessedBox(p, QRect(QPoint(125, 23), QPoint(196, 95)));  // level
    DrawRecessedBox(p, QRect(QPoint(293, 7), QPoint(404, 28)));   // fuel count
    DrawRecessedBox(p, QRect(QPoint(437, 30), QPoint(566, 51)));  // status
    DrawRecessedBox(p, QRect(QPoint(439, 75), QPoint(568, 96)));  // speed

    p.drawImage(kGaugeOrigin, BowlOutline());
    DrawLogo(p);
    p.end();
    return image;
}

}  // namespace picgen
