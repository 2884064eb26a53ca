#include <QPainter>
#include <algorithm>

#include "tools/picgen/internal.h"
#include "tools/picgen/picgen.h"

namespace picgen {

namespace {

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int u, int v) { return static_cast<int>(u + (v - u) * t + 0.5); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

// The fill's colour on a gauge row. The game shows the top (1024 - Fuel) / 15
// rows, so the lowest visible row reads as the tank's state: green while it is
// more than about a third spent, cyan near half, orange near three quarters,
// red when empty.
QColor BandColour(int row) {
    const QColor green(0x00, 0xFF, 0x00);
    const QColor cyan(0x00, 0xFF, 0xFF);
    const QColor olive(0x9C, 0xC8, 0x3C);  // the muted yellow-green between cyan and orange
    const QColor orange(0xFF, 0x8B, 0x00);
    const QColor red(0xFF, 0x04, 0x00);
    if (row <= 23) return green;
    if (row <= 32) return Mix(green, cyan, (row - 23) / 8.0);
    if (row <= 42) return Mix(cyan, olive, (row - 32) / 10.0);
    if (row <= 52) return Mix(olive, orange, (row - 42) / 10.0);
    return Mix(orange, red, (row - 52) / 16.0);
}

}  // namespace

QImage DrawFuelGauge() {
    QImage image(kGaugeWidth, kGaugeHeight, QImage::Format_RGB32);
    image.fill(kGround);

    QImage bands(kGaugeWidth, kGaugeHeight, QImage::Format_RGB32);
    for (int y = 0; y < kGaugeHeight; ++y) {
        const QRgb c = BandColour(y).rgb();
        auto* line = reinterpret_cast<QRgb*>(bands.scanLine(y));
        std::fill(line, line + kGaugeWidth, c);
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(bands));
    p.drawPath(BowlInside());
    p.drawImage(0, 0, BowlOutline());
    p.end();
    return image;
}

}  // namespace picgen
