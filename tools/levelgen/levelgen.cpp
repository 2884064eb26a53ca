/*
 * Rasterises shapes onto a Canvas that holds one palette-index byte per pixel, then converts it to
 * an indexed image. Level functions call polygon, stroke, taper and the other painters to lay Fill
 * and Wall, and each set() overwrites what was there, so call order matters. outline then turns
 * Space near Fill edges into Wall, and strip, basin or pour paint a pad that seatPad walls in. jag
 * and smooth reshape outlines before they are filled, and jag's offsets depend only on its seed.
 * DrawLevel draws the chosen level on a fresh canvas and returns the image.
 */
#include "tools/levelgen/levelgen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace levelgen {

namespace {

// Small slack so that a pixel exactly on an edge counts as covered whatever
// the rounding of the edge's arithmetic.
constexpr double kEdge = 1e-7;

// Plain sqrt, which IEEE rounds exactly, rather than hypot, whose last bit
// may vary between C libraries.
double Distance(Pt a, Pt b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

}  // namespace

// toImage builds its colour table from this in enum order, so byte value i in the pixels shows as
// Rgb(i); a value outside the enum falls through to black.
QRgb Rgb(Colour c) {
    switch (c) {
        case Space: return qRgb(0x00, 0x00, 0x00);
        case Wall: return qRgb(0x00, 0x00, 0xFF);
        case Fill: return qRgb(0x99, 0x66, 0x00);
        case StartMark: return qRgb(0x99, 0x00, 0xFF);
        case Landing: return qRgb(0x00, 0xFF, 0x00);
        case Fuel: return qRgb(0x00, 0xFF, 0xFF);
    }
    return qRgb(0, 0, 0);
}

// Pixels are stored row by row at index y * kWidth + x, all starting as Space.
Canvas::Canvas() : px_(static_cast<std::size_t>(kWidth) * kHeight, Space) {}

void Canvas::set(int x, int y, Colour c) {
    if (inside(x, y)) px_[static_cast<std::size_t>(y) * kWidth + x] = c;
}

// Points off the picture read as Wall, so a test for Space or Fill there fails.
Colour Canvas::at(int x, int y) const {
    if (!inside(x, y)) return Wall;
    return static_cast<Colour>(px_[static_cast<std::size_t>(y) * kWidth + x]);
}

// Scanline fill: for each row, the crossings of every non-horizontal edge with the sample line are
// sorted by x, each carrying +1 or -1 for the edge's direction, and a span runs from where the
// winding count leaves zero to where it returns. Fewer than three points draw nothing.
void Canvas::polygon(const std::vector<Pt>& pts, Colour c) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    double ymin = pts[0].y, ymax = pts[0].y;
    for (const Pt& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Rows are limited to those whose centre lies between the outline's lowest and highest y,
    // clipped to the picture.
    const int y0 = std::max(0, static_cast<int>(std::ceil(ymin - kEdge)));
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::floor(ymax + kEdge)));
    std::vector<std::pair<double, int>> crossings;
    for (int y = y0; y <= y1; ++y) {
        // Sampling just above and just below the row's centre line and taking
        // both makes the shape's edges and vertices count as inside.
        for (double s : {y - kEdge, y + kEdge}) {
            crossings.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Pt& a = pts[i];
                const Pt& b = pts[(i + 1) % n];
                // Horizontal edges never cross a sample line and would divide by zero here; the
                // neighbouring edges bound the shape there instead.
                if (a.y == b.y) continue;
                const bool up = a.y < b.y;
                // One end at or below s and the other above it, so a vertex shared by two edges is
                // counted once rather than twice.
                if ((a.y <= s && b.y > s) || (b.y <= s && a.y > s)) {
                    const double x = a.x + (s - a.y) * (b.x - a.x) / (b.y - a.y);
                    crossings.emplace_back(x, up ? 1 : -1);
                }
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            double start = 0;
            for (const auto& [x, dir] : crossings) {
                const int before = winding;
                winding += dir;
                if (before == 0 && winding != 0) start = x;
                if (before != 0 && winding == 0) {
                    // Span ends are rounded inward to whole pixels: a span from 10.3 to 14.0 fills
                    // x = 11 to 14.
                    const int xa = std::max(0, static_cast<int>(std::ceil(start - kEdge)));
                    const int xb = std::min(kWidth - 1, static_cast<int>(std::floor(x + kEdge)));
                    for (int px = xa; px <= xb; ++px) set(px, y, c);
                }
            }
        }
    }
}

// Each segment scans its bounding box widened by the radius, projects every pixel onto the segment
// with t clamped to 0..1, and paints when the distance is within width / 2; the clamping gives
// round ends. A one-point path gives a disc.
void Canvas::stroke(const std::vector<Pt>& path, double width, Colour c) {
    if (path.empty()) return;
    const double r = width / 2;
    const double r2 = r * r + kEdge;
    auto segment = [&](Pt a, Pt b) {
        const int xa = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - r)));
        const int xb = std::min(kWidth - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + r)));
        const int ya = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - r)));
        const int yb = std::min(kHeight - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + r)));
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        for (int y = ya; y <= yb; ++y) {
            for (int x = xa; x <= xb; ++x) {
                double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
                if (ex * ex + ey * ey <= r2) set(x, y, c);
            }
        }
    };
    if (path.size() == 1) segment(path[0], path[0]);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) segment(path[i], path[i + 1]);
}

void Canvas::taper(const std::vector<Pt>& path, const std::vector<double>& widths, Colour c) {
    // Nothing is drawn when there is no path or the widths do not pair one to one with the points.
    if (path.empty() || widths.size() != path.size()) return;
    auto disc = [&](Pt p, double r) {
        const double r2 = r * r + kEdge;
        for (int y = static_cast<int>(std::floor(p.y - r)); y <= static_cast<int>(std::ceil(p.y + r)); ++y)
            for (int x = static_cast<int>(std::floor(p.x - r)); x <= static_cast<int>(std::ceil(p.x + r)); ++x)
                if ((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) <= r2) set(x, y, c);
    };
    disc(path[0], widths[0] / 2);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Pt a = path[i], b = path[i + 1];
        const double len = Distance(a, b);
        // Discs a quarter pixel apart leave no gaps between them.
        const int steps = std::max(1, static_cast<int>(std::ceil(len * 4)));
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            disc({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)},
                 (widths[i] + t * (widths[i + 1] - widths[i])) / 2);
        }
    }
}

// Each point's width is interpolated by its distance along the path: segments of length 3 and 1
// with widths 10 to 2 give 10, 4 and 2. If every point coincides, all widths stay startWidth.
void Canvas::taper(const std::vector<Pt>& path, double startWidth, double endWidth, Colour c) {
    std::vector<double> along(path.size(), 0);
    for (std::size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + Distance(path[i - 1], path[i]);
    const double total = path.empty() ? 0 : along.back();
    std::vector<double> widths(path.size(), startWidth);
    for (std::size_t i = 0; i < path.size(); ++i)
        if (total > 0) widths[i] = startWidth + (endWidth - startWidth) * along[i] / total;
    taper(path, widths, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Colour c) {
    // Zero or negative radii draw nothing; otherwise the clipped box is tested with the normalised
    // equation u² + v² <= 1.
    if (rx <= 0 || ry <= 0) return;
    const int xa = std::max(0, static_cast<int>(std::floor(cx - rx)));
    const int xb = std::min(kWidth - 1, static_cast<int>(std::ceil(cx + rx)));
    const int ya = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int yb = std::min(kHeight - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = ya; y <= yb; ++y) {
        for (int x = xa; x <= xb; ++x) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            if (u * u + v * v <= 1 + kEdge) set(x, y, c);
        }
    }
}

// The centre sits on the top row, so only the lower half is drawn. For startMark(5, 5, 67, 14): cx
// = 36 and rx = 31.5, so x = 5 gives u² ≈ 0.97 and is covered; ry = 9.5, so the bottom row keeps
// only |x - 36| <= about 10.
void Canvas::halfEllipse(int x0, int y0, int x1, int y1, Colour c) {
    // Half a pixel of extra radius puts the box's end pixels just inside.
    const double cx = (x0 + x1) / 2.0;
    const double rx = (x1 - x0) / 2.0 + 0.5;
    const double ry = (y1 - y0) + 0.5;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double u = (x - cx) / rx, v = (y - y0) / ry;
            if (u * u + v * v <= 1) set(x, y, c);
        }
    }
}

// Clipped to the picture; when x1 < x0 or y1 < y0 nothing is painted.
void Canvas::rect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x) set(x, y, c);
}

// The disc holds every offset within `width`; with 8 that means dx² + dy² <= 64. Edge tests read a
// snapshot taken before any painting, and only Space pixels are changed, so Fill and every other
// colour stay as they were.
void Canvas::outline(int width) {
    std::vector<std::pair<int, int>> disc;
    for (int dy = -width; dy <= width; ++dy)
        for (int dx = -width; dx <= width; ++dx)
            if (dx * dx + dy * dy <= width * width) disc.emplace_back(dx, dy);
    const Canvas before = *this;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (before.at(x, y) != Fill) continue;
            // Only the fill's edge pixels can have open space in reach.
            bool edge = false;
            // A Fill pixel with a non-Fill neighbour inside the picture is an edge; a pixel whose
            // only open side is the picture border is not.
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    if (before.inside(x + dx, y + dy) && before.at(x + dx, y + dy) != Fill)
                        edge = true;
            if (!edge) continue;
            for (const auto& [dx, dy] : disc)
                if (at(x + dx, y + dy) == Space && inside(x + dx, y + dy)) set(x + dx, y + dy, Wall);
        }
    }
}

void Canvas::frame(int top, int right, int bottom, int left) {
    rect(0, 0, kWidth - 1, top - 1, Wall);
    rect(kWidth - right, 0, kWidth - 1, kHeight - 1, Wall);
    rect(0, kHeight - bottom, kWidth - 1, kHeight - 1, Wall);
    rect(0, 0, left - 1, kHeight - 1, Wall);
}

void Canvas::startMark(int x0, int y0, int x1, int y1) { halfEllipse(x0, y0, x1, y1, StartMark); }

void Canvas::basin(int x0, int y0, int x1, int y1, Colour pad) {
    halfEllipse(x0, y0, x1, y1, pad);
    seatPad(x0, y0, x1, y1, pad);
}

void Canvas::strip(int x0, int y0, int x1, int y1, Colour pad) {
    rect(x0, y0, x1, y1, pad);
    seatPad(x0, y0, x1, y1, pad);
}

void Canvas::pour(int x0, int y0, int x1, int y1, Colour pad) {
    replace(x0, y0, x1, y1, Space, pad);
    seatPad(x0, y0, x1, y1, pad);
}

// Each pad pixel turns every Fill pixel within two pixels into Wall. It also turns every touching
// pixel below the top row y0 that is neither pad nor Wall into Wall, so the pad's top row stays
// open. For strip(611, 528, 665, 533) this walls rows 529..534 next to the pad, while row 527 and
// the pixels beside row 528 are left as they were.
void Canvas::seatPad(int x0, int y0, int x1, int y1, Colour pad) {
    // Fill keeps two pixels of wall away from the pad; anything else touching
    // the pad below its top row becomes wall, so the pad lies on wall.
    const int keep = 2;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (at(x, y) != pad || !inside(x, y)) continue;
            for (int dy = -keep; dy <= keep; ++dy) {
                for (int dx = -keep; dx <= keep; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (!inside(nx, ny)) continue;
                    const Colour n = at(nx, ny);
                    if (n == Fill) set(nx, ny, Wall);
                    const bool touching = std::abs(dx) <= 1 && std::abs(dy) <= 1;
                    if (touching && ny > y0 && n != pad && n != Wall) set(nx, ny, Wall);
                }
            }
        }
    }
}

// Clipped to the picture; pixels of other colours are left as they are.
void Canvas::replace(int x0, int y0, int x1, int y1, Colour from, Colour to) {
    for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x)
            if (at(x, y) == from) set(x, y, to);
}

// Rows are copied one at a time because QImage pads each scan line to a multiple of four bytes,
// and 671 is not one.
QImage Canvas::toImage() const {
    QImage img(kWidth, kHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < kColourCount; ++i) table.append(Rgb(static_cast<Colour>(i)));
    img.setColorTable(table);
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(px_.begin() + static_cast<std::ptrdiff_t>(y) * kWidth, kWidth, img.scanLine(y));
    return img;
}

// Chaikin rounds: every edge a to b becomes two points at a quarter and three quarters of its
// length, for example (0,0) to (4,0) gives (1,0) and (3,0). The point count doubles each round,
// and an outline with fewer than three points comes back unchanged.
std::vector<Pt> smooth(const std::vector<Pt>& closed, int rounds) {
    std::vector<Pt> pts = closed;
    for (int r = 0; r < rounds && pts.size() >= 3; ++r) {
        std::vector<Pt> next;
        next.reserve(pts.size() * 2);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            next.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
            next.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
        }
        pts = std::move(next);
    }
    return pts;
}

// Like smooth, but the first and last points are kept, the first edge gets only its three-quarter
// point and the last edge only its quarter point, so n points become 2n - 2.
std::vector<Pt> smoothPath(const std::vector<Pt>& path, int rounds) {
    std::vector<Pt> pts = path;
    for (int r = 0; r < rounds && pts.size() >= 3; ++r) {
        std::vector<Pt> next;
        next.reserve(pts.size() * 2);
        next.push_back(pts.front());
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[i + 1];
            if (i > 0) next.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
            if (i + 2 < pts.size()) next.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
        }
        next.push_back(pts.back());
        pts = std::move(next);
    }
    return pts;
}

// Each edge keeps its start vertex and is cut into lround(len / step) pieces, at least one. The
// inner points move along the unit normal by a value between -amount and amount. An edge of length
// 30 with step 12 gives 3 pieces, so two inner points. Edges of zero length, or a step of zero or
// less, add only their vertex.
std::vector<Pt> jag(const std::vector<Pt>& closed, double step, double amount, unsigned seed) {
    std::vector<Pt> out;
    // Unsigned arithmetic wraps modulo 2^32, and one state runs across all edges, so a given seed
    // and outline always give the same points.
    unsigned state = seed * 2654435761u + 12345u;
    auto next = [&state]() {
        // A fixed linear congruential sequence, the same everywhere.
        state = state * 1103515245u + 12345u;
        // Sixteen bits of the state are mapped to the range -1..1.
        return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0 * 2 - 1;
    };
    const std::size_t n = closed.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = closed[i];
        const Pt& b = closed[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        out.push_back(a);
        if (len <= 0 || step <= 0) continue;
        const int pieces = std::max(1, static_cast<int>(std::lround(len / step)));
        const double nx = -dy / len, ny = dx / len;
        for (int k = 1; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            const double o = next() * amount;
            out.push_back({a.x + t * dx + nx * o, a.y + t * dy + ny * o});
        }
    }
    return out;
}

QImage DrawLevel(int level) {
    static void (*const draw[])(Canvas&) = {DrawLevel1, DrawLevel2, DrawLevel3, DrawLevel4,
                                             DrawLevel5, DrawLevel6, DrawLevel7, DrawLevel8};
    // The range check comes before the table lookup; any other number returns a null QImage.
    if (level < 1 || level > 8) return {};
    Canvas canvas;
    draw[level - 1](canvas);
    return canvas.toImage();
}

}  // namespace levelgen
