/*
 * Pixel calls in the manner of a graphics device interface, working directly on the image an HDC
 * points to. Rows are read as 32-bit QRgb values, so the images must be in a 32-bit format. BitBlt
 * knows only the AND and OR raster operations.
 */
#include <QImage>
#include <algorithm>

#include "platform/winapi.h"

namespace platform {

namespace {
inline COLORREF toColorRef(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
// A colour number keeps red in its low byte and blue in bits 16 to 23.
inline QRgb toRgb(COLORREF c) {
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}
}  // namespace

int BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop) {
    if (!dst || !src || dst->isNull() || src->isNull()) return 0;
    if (rop != SRCAND && rop != SRCPAINT) return 0;
    // Clip the rectangle against both images, moving source and destination together.
    int x0 = std::max({0, x, x - sx});
    int y0 = std::max({0, y, y - sy});
    int x1 = std::min({x + w, dst->width(), x - sx + src->width()});
    int y1 = std::min({y + h, dst->height(), y - sy + src->height()});
    // Nothing overlaps, yet the call counts as done.
    if (x0 >= x1 || y0 >= y1) return 1;
    const bool paint = rop == SRCPAINT;
    for (int dy = y0; dy < y1; ++dy) {
        auto* d = reinterpret_cast<QRgb*>(dst->scanLine(dy));
        const auto* s = reinterpret_cast<const QRgb*>(src->constScanLine(dy - y + sy));
        for (int dx = x0; dx < x1; ++dx) {
            // The source is made opaque, so AND keeps the destination's alpha and OR makes it
            // opaque.
            const QRgb sp = s[dx - x + sx] | 0xFF000000u;
            d[dx] = paint ? (d[dx] | sp) : (d[dx] & sp);
        }
    }
    return 1;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    if (!dc || x < 0 || y < 0 || x >= dc->width() || y >= dc->height()) return kNoColor;
    return toColorRef(reinterpret_cast<const QRgb*>(dc->constScanLine(y))[x]);
}

int SetPixelV(HDC dc, int x, int y, COLORREF color) {
    if (!dc || x < 0 || y < 0 || x >= dc->width() || y >= dc->height()) return 0;
    reinterpret_cast<QRgb*>(dc->scanLine(y))[x] = toRgb(color);
    return 1;
}

}  // namespace platform
