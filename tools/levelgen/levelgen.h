// Draws the eight level pictures on a grid of palette indices.
//
// To redraw the pictures: build the program `levelgen` (CMake target
// levelgen_tool, since the library holds the name levelgen) and run it with
// the assets folder as its argument, from the repository root:
//     cmake --build build --target levelgen_tool
//     build/tools/levelgen/levelgen assets
// It overwrites assets/level1.png .. assets/level8.png; the test test_levels
// fails until the committed pictures match what the code draws.
//
// Every pixel is decided here by plain arithmetic (no anti-aliasing, no
// QPainter), so the output is the same on every run and machine. Coordinates
// are picture pixels, origin top left, y down; a pixel (x, y) is covered by a
// shape when the point (x, y) lies inside it or on its edge.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace levelgen {

enum Colour : std::uint8_t { Space, Wall, Fill, StartMark, Landing, Fuel };
inline constexpr int kColourCount = 6;

struct Pt {
    double x, y;
};

class Canvas {
public:
    static constexpr int kWidth = 671;
    static constexpr int kHeight = 539;

    Canvas();

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    void set(int x, int y, Colour c);  // ignores points outside the picture
    Colour at(int x, int y) const;     // Wall outside the picture

    // Filled polygon (non-zero winding), closed implicitly.
    void polygon(const std::vector<Pt>& pts, Colour c = Fill);
    // Thick polyline: every pixel within width / 2 of the path, so joins and
    // ends are round.
    void stroke(const std::vector<Pt>& path, double width, Colour c = Fill);
    // A stroke whose width changes along the path: widths[i] at path[i],
    // changing linearly in between (spikes, legs, tapering arms).
    void taper(const std::vector<Pt>& path, const std::vector<double>& widths, Colour c = Fill);
    // The same with the width changing evenly along the path's length.
    void taper(const std::vector<Pt>& path, double startWidth, double endWidth, Colour c = Fill);
    // Filled ellipse around (cx, cy).
    void ellipse(double cx, double cy, double rx, double ry, Colour c = Fill);
    // Flat-topped half-ellipse filling exactly the box (x0, y0)-(x1, y1): the
    // whole top row, narrowing to the middle of the bottom row.
    void halfEllipse(int x0, int y0, int x1, int y1, Colour c = Fill);
    // Both corners inclusive.
    void rect(int x0, int y0, int x1, int y1, Colour c);

    // Every Space pixel within `width` (round distance) of a Fill pixel
    // becomes Wall. Run after all fills.
    void outline(int width);
    // WallColor bands along the four edges.
    void frame(int top, int right, int bottom, int left);

    // The start mark: a StartMark half-ellipse in its box, drawn over
    // whatever is there.
    void startMark(int x0, int y0, int x1, int y1);
    // A pad basin: a half-ellipse of `pad` in its box, its top row flat.
    // Fill near the pad becomes Wall, and so does every pixel below the top
    // row that touches the pad and is not pad, so the pad sits in wall.
    void basin(int x0, int y0, int x1, int y1, Colour pad);
    // A pad strip: the box filled with `pad`, with the same wall around it
    // as a basin.
    void strip(int x0, int y0, int x1, int y1, Colour pad);
    // A pad that fills the floor of a pocket: every Space pixel in the box
    // becomes `pad`, then it is seated like a basin. The pocket's walls give
    // its shape, so draw them to fit the box.
    void pour(int x0, int y0, int x1, int y1, Colour pad);
    // Seats an already painted pad region (all `pad` pixels in the box) in
    // wall, as basin() and strip() do.
    void seatPad(int x0, int y0, int x1, int y1, Colour pad);

    // Turns every pixel of colour `from` inside the box into `to`.
    void replace(int x0, int y0, int x1, int y1, Colour from, Colour to);

    const std::vector<std::uint8_t>& pixels() const { return px_; }
    // Format_Indexed8 with exactly the six level colours, in Colour order.
    QImage toImage() const;

private:
    std::vector<std::uint8_t> px_;
};

// Corner-cutting smoothing of a closed outline (Chaikin), `rounds` times.
std::vector<Pt> smooth(const std::vector<Pt>& closed, int rounds = 3);
// The same for an open path; its two ends stay where they are.
std::vector<Pt> smoothPath(const std::vector<Pt>& path, int rounds = 3);
// Makes a closed outline jagged: each edge is cut into pieces of about
// `step` pixels, and the inner points are pushed out or in along the edge's
// normal by up to `amount` pixels, in a fixed pattern chosen by `seed`.
std::vector<Pt> jag(const std::vector<Pt>& closed, double step, double amount,
                    unsigned seed = 1);

// The RGB value of a level colour.
QRgb Rgb(Colour c);

void DrawLevel1(Canvas& c);
void DrawLevel2(Canvas& c);
void DrawLevel3(Canvas& c);
void DrawLevel4(Canvas& c);
void DrawLevel5(Canvas& c);
void DrawLevel6(Canvas& c);
void DrawLevel7(Canvas& c);
void DrawLevel8(Canvas& c);

// The finished picture of level 1..8; a null image for any other number.
QImage DrawLevel(int level);

}  // namespace levelgen
