// The ship is drawn pixel by pixel from tables and formulas, never with an
// anti-aliasing painter, so the sheet comes out the same on every machine and
// every pixel can be reasoned about: the game tells walls and pads apart from
// the ship by exact colour, and black is the transparent key.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace spritegen {
namespace {

constexpr int kW = kFrameWidth;
constexpr int kH = kFrameHeight;

// ---------------------------------------------------------------- colours

struct Colour {
    double r, g, b;
};

constexpr Colour Hex(unsigned rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFFu), static_cast<double>((rgb >> 8) & 0xFFu),
            static_cast<double>(rgb & 0xFFu)};
}

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// Multiplies a grey by a tint, as light through coloured glass.
Colour Tint(Colour grey, Colour tint) {
    return {grey.r * tint.r / 255.0, grey.g * tint.g / 255.0, grey.b * tint.b / 255.0};
}

// Smooth step from 0 to 1, kept to plain arithmetic so it rounds the same everywhere.
double Ease(double t) {
    t = Clamp01(t);
    return t * t * (3.0 - 2.0 * t);
}

int Channel(double v) {
    const double rounded = std::floor(v + 0.5);
    return rounded < 0.0 ? 0 : (rounded > 255.0 ? 255 : static_cast<int>(rounded));
}

unsigned Pack(Colour c) {
    return static_cast<unsigned>(Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b));
}

struct Stop {
    double at;
    unsigned rgb;
};

// Piecewise linear colour ramp over stops sorted by position.
template <std::size_t N>
Colour Ramp(const std::array<Stop, N>& stops, double t) {
    if (t <= stops.front().at) return Hex(stops.front().rgb);
    for (std::size_t i = 1; i < N; ++i) {
        if (t <= stops[i].at) {
            const double f = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return Mix(Hex(stops[i - 1].rgb), Hex(stops[i].rgb), f);
        }
    }
    return Hex(stops.back().rgb);
}

// ---------------------------------------------------------------- frames

// 0xRRGGBB per pixel; 0 (the key colour) where transparent.
using Frame = std::array<std::array<unsigned, kW>, kH>;

struct Run {
    int first, last;  // first > last: no pixels
};

// Opaque column runs of the spin frames, row by row; every other frame
// builds on this outline.
constexpr std::array<std::array<Run, 2>, kH> kSpinRuns = {{
    {{{1, 0}, {1, 0}}},    // 0: clear, so (0, 0) holds the key colour
    {{{12, 23}, {1, 0}}},  // 1-4: dome
    {{{10, 25}, {1, 0}}},
    {{{9, 26}, {1, 0}}},
    {{{9, 26}, {1, 0}}},
    {{{3, 7}, {9, 32}}},  // 5: left light, gap, collar, right light
    {{{2, 33}, {1, 0}}},  // 6-18: hull
    {{{2, 33}, {1, 0}}},
    {{{2, 34}, {1, 0}}},
    {{{0, 36}, {1, 0}}},
    {{{0, 36}, {1, 0}}},
    {{{0, 36}, {1, 0}}},
    {{{0, 36}, {1, 0}}},
    {{{0, 36}, {1, 0}}},
    {{{1, 35}, {1, 0}}},
    {{{2, 34}, {1, 0}}},
    {{{3, 33}, {1, 0}}},
    {{{6, 30}, {1, 0}}},
    {{{10, 26}, {1, 0}}},
}};

bool InSpinOutline(int x, int y) {
    if (x < 0 || x >= kW || y < 0 || y >= kH) return false;
    for (const Run& run : kSpinRuns[static_cast<std::size_t>(y)])
        if (x >= run.first && x <= run.last) return true;
    return false;
}

unsigned& At(Frame& frame, int x, int y) {
    return frame[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

struct Pixel {
    int x, y;
    unsigned rgb;
};

// Dark corner pixels that round off the outline; never the key colour.
constexpr std::array<Pixel, 7> kNearBlacks = {{
    {27, 5, 0x000001},
    {0, 9, 0x000001},
    {36, 9, 0x000001},
    {3, 16, 0x020102},
    {33, 16, 0x020102},
    {10, 18, 0x070508},
    {26, 18, 0x070508},
}};

// ---------------------------------------------------------------- dome

constexpr unsigned kWhite = 0xFFFFFF;

// The glass dome, rows 1-4: white with grey ends darkening outwards.
struct DomeRow {
    int y, first, last;                 // opaque columns
    std::array<unsigned, 4> leftEnd;    // greys from the outer column inwards
    int greys;                          // how many of them
};

constexpr std::array<DomeRow, 4> kDome = {{
    {1, 12, 23, {0x101010, 0x606060, 0xA0A0A0, 0xC0C0C0}, 4},
    {2, 10, 25, {0x5C5C5C, 0xC4C4C4, 0, 0}, 2},
    {3, 9, 26, {0x747474, 0xDADADA, 0, 0}, 2},
    {4, 9, 26, {0xBFBFBF, 0, 0, 0}, 1},
}};

// The thrust frames colour the top of the dome.
struct DomeTint {
    Colour full;          // row 1, across the white
    Colour nearBlack;     // the thrust outline's extra corner pixels
    Colour outlineTop;    // the thrust outline, lightest at the top
    Colour outlineBottom;
};

void DrawDome(Frame& frame, const DomeTint* tint) {
    for (const DomeRow& row : kDome) {
        for (int x = row.first; x <= row.last; ++x) {
            const int fromEnd = std::min(x - row.first, row.last - x);
            Colour c = Hex(fromEnd < row.greys ? row.leftEnd[static_cast<std::size_t>(fromEnd)] : kWhite);
            if (tint != nullptr) {
                const bool grey = fromEnd < row.greys;
                const int intoWhite = fromEnd - row.greys;  // 0 at the white's edge
                if (grey) {
                    c = Tint(c, Mix(tint->full, Hex(kWhite), 0.1 * row.y));
                } else if (row.y == 1) {
                    c = tint->full;
                } else if (row.y == 2) {
                    // Full colour at the ends, nearly white in the middle.
                    const double half = (row.last - row.first - 2 * row.greys) / 2.0;
                    const double t = std::abs(x - (row.first + row.last) / 2.0) / half;
                    c = Mix(Hex(kWhite), tint->full, 0.12 + 0.88 * t * t);
                } else {
                    const double strength[2][3] = {{0.62, 0.28, 0.0}, {0.42, 0.0, 0.0}};
                    if (intoWhite < 3) c = Mix(c, tint->full, strength[row.y - 3][intoWhite]);
                }
            }
            At(frame, x, row.y) = Pack(c);
        }
    }
}

// ---------------------------------------------------------------- hull

// The collar where the dome sits on the hull, row 5: light grey ends, mauve
// grey in the middle.
void DrawCollar(Frame& frame) {
    const Colour left = Hex(0xF0EFF0), right = Hex(0xC6C4C7), middle = Hex(0x5B4C64);
    for (int x = 9; x <= 26; ++x) {
        Colour c = middle;
        if (x < 16) c = Mix(left, middle, Ease((x - 9) / 7.0));
        if (x > 20) c = Mix(middle, right, Ease((x - 20) / 6.0));
        At(frame, x, 5) = Pack(c);
    }
}

// From the dark ends of a row (0) to the pale middle (1). The stretch between
// dark purple and purple passes 71478D, the ship's nearest colour to a wall.
constexpr std::array<Stop, 6> kHullRamp = {{
    {0.00, 0x3D1F52},
    {0.24, 0x71478D},
    {0.40, 0x9664B7},
    {0.55, 0xC698E6},
    {0.64, 0xE1BBFB},
    {0.80, 0xF8EFFD},
}};

// The hull's top row, a greyish mauve rim under the collar.
constexpr std::array<Stop, 2> kTopRamp = {{{0.0, 0x574066}, {0.7, 0x776782}}};

// Brightness of each hull row: lit from above, darker towards the belly.
constexpr std::array<double, 10> kRowLight = {1.0, 1.08, 1.05, 1.0, 0.98, 0.95, 0.90, 0.83, 0.74, 0.64};

Colour HullColour(int x, int y) {
    const double across = 1.0 - std::abs(x - 18.0) / 18.5;  // 0 at the ends, 1 in the middle
    if (y == 6) return Ramp(kTopRamp, across);
    if (y >= 16) {
        // The underside: mauve grey, fading to near-black at the corners.
        const Run run = kSpinRuns[static_cast<std::size_t>(y)][0];
        const double half = (run.last - run.first) / 2.0 + 0.5;
        const double mid = (run.first + run.last) / 2.0;
        const double inside = 1.0 - std::abs(x - mid) / half;
        const Colour belly = Mix(Hex(0x5C4F64), Hex(0x4A3F52), (y - 16) / 2.0);
        return Mix(Hex(0x0A070C), belly, Ease(inside * 2.4));
    }
    // A soft sheen on the upper left, where the light catches the rim.
    const double sx = (x - 8.0) / 4.5, sy = (y - 7.5) / 1.6;
    const double sheen = 0.10 * Clamp01(1.0 - sx * sx - sy * sy);
    return Ramp(kHullRamp, across * kRowLight[static_cast<std::size_t>(y - 6)] + sheen);
}

void DrawHull(Frame& frame) {
    for (int y = 6; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (InSpinOutline(x, y)) At(frame, x, y) = Pack(HullColour(x, y));
}

// ---------------------------------------------------------------- badge

// The emblem on the hull: a pale disc with a four-colour swirl.
constexpr double kBadgeX = 17.5, kBadgeY = 11.5, kBadgeRadius = 6.0;

struct Blob {
    int left, top, right, bottom;  // the only pixels it tints
    double cx, cy, rx, ry;         // a soft ellipse, saturated near its middle
    double shear;                  // leans it round the swirl
    unsigned soft, crisp;          // strongest colour: spin frames, gear frame
};

constexpr std::array<Blob, 4> kBlobs = {{
    {16, 8, 19, 10, 17.6, 9.0, 2.3, 1.7, 0.35, 0x3AD25B, 0x00CA31},    // green, top
    {14, 10, 16, 13, 15.0, 11.6, 1.7, 2.3, -0.30, 0xFFC74A, 0xFFC200}, // orange, left
    {20, 10, 21, 13, 20.5, 11.4, 1.3, 2.3, 0.30, 0xB9A28A, 0x9E7E5D},  // tan, right
    {16, 13, 19, 15, 17.4, 14.0, 2.3, 1.6, -0.35, 0x52FBFE, 0x1CFFFF}, // cyan, bottom
}};

double BlobWeight(const Blob& blob, int x, int y) {
    if (x < blob.left || x > blob.right || y < blob.top || y > blob.bottom) return 0.0;
    const double dy = (y - blob.cy) / blob.ry;
    const double dx = (x - blob.cx + blob.shear * (y - blob.cy)) / blob.rx;
    return Clamp01(1.6 * (1.0 - dx * dx - dy * dy));
}

void DrawBadge(Frame& frame, bool crisp) {
    const Colour disc = crisp ? Hex(kWhite) : Hex(0xFBF7FE);
    for (int y = 6; y <= 17; ++y) {
        for (int x = 12; x <= 23; ++x) {
            const double dx = x - kBadgeX, dy = y - kBadgeY;
            const double d = std::sqrt(dx * dx + dy * dy);
            Colour c = Hex(At(frame, x, y));
            if (crisp) {
                if (d > kBadgeRadius + 0.1) continue;
                c = disc;
                for (const Blob& blob : kBlobs)
                    if (BlobWeight(blob, x, y) >= 0.5) c = Hex(blob.crisp);
            } else {
                const double cover = Clamp01((kBadgeRadius + 0.4 - d) / 1.3);
                if (cover <= 0.0) continue;
                c = Mix(c, disc, cover);
                for (const Blob& blob : kBlobs) c = Mix(c, Hex(blob.soft), BlobWeight(blob, x, y));
            }
            At(frame, x, y) = Pack(c);
        }
    }
}

// ---------------------------------------------------------------- lights

// Small glowing caps at the upper ends of the hull.
struct Light {
    Colour coreHigh, coreLow;
};

const Light kRed{Hex(0xFF0000), Hex(0xF40000)};
const Light kPaleCyan{Hex(0xBBE9E9), Hex(0xB9E7E7)};
const Light kYellow{Hex(0xFFFF00), Hex(0xFEFE00)};

struct LightPixel {
    int x, y;
    double level;  // 2: brightest core, 1: core, below 1: a darker end
};

constexpr std::array<LightPixel, 15> kLeftLight = {{
    {3, 5, 0.70}, {4, 5, 1}, {5, 5, 2}, {6, 5, 1}, {7, 5, 0.66},
    {2, 6, 0.60}, {3, 6, 1}, {4, 6, 2}, {5, 6, 1}, {6, 6, 0.82}, {7, 6, 0.50},
    {2, 7, 0.52}, {3, 7, 0.56}, {4, 7, 0.42},
    {2, 8, 0.38},
}};

constexpr std::array<LightPixel, 12> kRightLight = {{
    {28, 5, 0.66}, {29, 5, 1}, {30, 5, 2}, {31, 5, 1}, {32, 5, 0.70},
    {29, 6, 0.50}, {30, 6, 0.82}, {31, 6, 1}, {32, 6, 2}, {33, 6, 0.60},
    {32, 7, 0.56}, {33, 7, 0.50},
}};

template <std::size_t N>
void DrawLight(Frame& frame, const std::array<LightPixel, N>& pixels, const Light& light) {
    for (const LightPixel& p : pixels) {
        Colour c = light.coreLow;
        if (p.level >= 2) c = light.coreHigh;
        if (p.level < 1) c = Scale(light.coreLow, p.level);
        At(frame, p.x, p.y) = Pack(c);
    }
}

// ---------------------------------------------------------------- frames

void DrawNearBlacks(Frame& frame) {
    for (const Pixel& p : kNearBlacks) At(frame, p.x, p.y) = p.rgb;
}

Frame DrawShip(const Light& left, const Light& right, bool crispBadge, const DomeTint* tint) {
    Frame frame{};
    DrawDome(frame, tint);
    DrawCollar(frame);
    DrawHull(frame);
    DrawBadge(frame, crispBadge);
    DrawLight(frame, kLeftLight, left);
    DrawLight(frame, kRightLight, right);
    return frame;
}

bool InLight(int x, int y) {
    for (const LightPixel& p : kLeftLight)
        if (p.x == x && p.y == y) return true;
    for (const LightPixel& p : kRightLight)
        if (p.x == x && p.y == y) return true;
    return false;
}

// Thrust: the dome's top glows and a dark rim runs round the hull, along the
// collar and the hull's top row.
Frame DrawThrustFrame(const DomeTint& tint) {
    Frame frame = DrawShip(kPaleCyan, kPaleCyan, false, &tint);
    const Frame plain = frame;
    for (int y = 5; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (!InSpinOutline(x, y) || InLight(x, y)) continue;
            bool edge = y <= 6;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    edge = !InSpinOutline(x + dx, y + dy) && y + dy > 4;
            if (!edge) continue;
            // A little of the shading shows through the rim.
            const Colour under = Hex(plain[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            const Colour rim = Mix(tint.outlineTop, tint.outlineBottom, (y - 5) / 13.0);
            At(frame, x, y) = Pack(Mix(rim, under, 0.06));
        }
    }
    const unsigned corner = Pack(tint.nearBlack);
    for (const auto& [x, y] : {std::pair{0, 14}, {36, 14}, {9, 18}, {27, 18}}) At(frame, x, y) = corner;
    DrawNearBlacks(frame);
    return frame;
}

// Gear out: hatches open low in the hull, struts run down to white pads.
Frame DrawGearFrame() {
    Frame frame = DrawShip(kYellow, kYellow, true, nullptr);
    DrawNearBlacks(frame);
    constexpr std::array<Pixel, 35> kGear = {{
        // hatches
        {7, 14, 0x0C0A0E}, {8, 14, 0x161219}, {8, 15, 0x0C0A0E},
        {28, 14, 0x161219}, {29, 14, 0x0C0A0E}, {28, 15, 0x0C0A0E},
        // struts
        {7, 15, 0xCCCCCC}, {6, 15, 0xC2C2C2}, {5, 15, 0xB0B0B0}, {4, 16, 0xA4A4A4}, {3, 16, 0x989898}, {2, 16, 0xB8B8B8},
        {29, 15, 0xCCCCCC}, {30, 15, 0xC2C2C2}, {31, 15, 0xB0B0B0}, {32, 16, 0xA4A4A4}, {33, 16, 0x989898},
        {34, 16, 0xB8B8B8}, {35, 16, 0x8A8A8A},
        // pads
        {1, 17, 0x979797}, {2, 17, 0xFCFCFC}, {3, 17, 0xFBFBFB}, {4, 17, 0xBFBFBF},
        {1, 18, 0xF9F9F9}, {2, 18, 0xFFFFFF}, {3, 18, 0xFFFFFF}, {4, 18, 0xE2E2E2},
        {32, 17, 0x979797}, {33, 17, 0xFCFCFC}, {34, 17, 0xFBFBFB}, {35, 17, 0xBFBFBF},
        {32, 18, 0xF9F9F9}, {33, 18, 0xFFFFFF}, {34, 18, 0xFFFFFF}, {35, 18, 0xE9E9E9},
    }};
    for (const Pixel& p : kGear) At(frame, p.x, p.y) = p.rgb;
    return frame;
}

std::array<Frame, kFrameCount> DrawFrames() {
    const DomeTint yellow{Hex(0xFFFF02), Hex(0x030301), Hex(0x646401), Hex(0x595606)};
    const DomeTint red{Hex(0xFF0202), Hex(0x030101), Hex(0x640101), Hex(0x590206)};
    std::array<Frame, kFrameCount> frames{
        DrawShip(kPaleCyan, kRed, false, nullptr),
        DrawShip(kRed, kPaleCyan, false, nullptr),
        DrawShip(kRed, kYellow, false, nullptr),
        DrawThrustFrame(yellow),
        DrawThrustFrame(red),
        DrawGearFrame(),
    };
    for (int f = 0; f < 3; ++f) DrawNearBlacks(frames[static_cast<std::size_t>(f)]);
    return frames;
}

// ---------------------------------------------------------------- icon

constexpr int kIconSize = 32;

// Where the ship sits in the icon: its frame scaled by kIconScale, its middle
// at the icon's middle.
constexpr double kIconScale = 0.8;

Colour IconGround(int x, int y) {
    const Colour ground = Hex(0x333233), blue = Hex(0x0066FE), green = Hex(0x00FE00), black{0, 0, 0};
    // Trapezoids of 7 rows: 28 wide at the icon's edge, 14 at the inner edge.
    const bool top = y <= 6;
    const bool bottom = y >= kIconSize - 7;
    if (!top && !bottom) return ground;
    const int depth = top ? y : kIconSize - 1 - y;  // 0 at the icon's edge
    const int first = 2 + depth, last = kIconSize - 3 - depth;
    if (x == first - 1 || x == last + 1) return black;
    if (x >= first && x <= last) return top ? blue : green;
    return ground;
}

}  // namespace

QImage DrawSpriteSheet() {
    const std::array<Frame, kFrameCount> frames = DrawFrames();
    QImage sheet(kW * kFrameCount, kH, QImage::Format_RGB32);
    for (int f = 0; f < kFrameCount; ++f)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                sheet.setPixel(f * kW + x, y,
                               0xFF000000u | frames[static_cast<std::size_t>(f)][static_cast<std::size_t>(y)]
                                                  [static_cast<std::size_t>(x)]);
    return sheet;
}

QImage DrawIcon() {
    const Frame gear = DrawFrames()[5];
    // The gear frame's opaque box is columns 0-36, rows 1-18.
    const double srcLeft = 0.0, srcTop = 1.0, srcWidth = 37.0, srcHeight = 18.0;
    const double left = (kIconSize - srcWidth * kIconScale) / 2.0;
    const double top = (kIconSize - srcHeight * kIconScale) / 2.0;

    std::vector<unsigned> pixels;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Area average of the frame over this icon pixel: the ship's colour
            // where it covers the pixel, the ground where it does not.
            const double u0 = srcLeft + (x - left) / kIconScale, u1 = srcLeft + (x + 1 - left) / kIconScale;
            const double v0 = srcTop + (y - top) / kIconScale, v1 = srcTop + (y + 1 - top) / kIconScale;
            Colour sum{0, 0, 0};
            double covered = 0.0;
            for (int sy = static_cast<int>(std::floor(v0)); sy < v1; ++sy) {
                for (int sx = static_cast<int>(std::floor(u0)); sx < u1; ++sx) {
                    if (sx < 0 || sx >= kW || sy < 0 || sy >= kH) continue;
                    const unsigned rgb = gear[static_cast<std::size_t>(sy)][static_cast<std::size_t>(sx)];
                    if (rgb == 0) continue;
                    const double w = (std::min(u1, sx + 1.0) - std::max(u0, double(sx))) *
                                     (std::min(v1, sy + 1.0) - std::max(v0, double(sy)));
                    const Colour c = Hex(rgb);
                    sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w};
                    covered += w;
                }
            }
            const double area = 1.0 / (kIconScale * kIconScale);
            Colour c = IconGround(x, y);
            if (covered > 0.0) {
                const Colour ship = Scale(sum, 1.0 / covered);
                c = Mix(c, ship, Clamp01(covered / area));
            }
            pixels.push_back(Pack(c));
        }
    }

    // An icon of at most 256 colours, stored with a palette. Should a change
    // of the artwork ever need more, keep every colour rather than a broken
    // palette (the icon test then complains).
    std::map<unsigned, int> index;
    for (unsigned rgb : pixels) index.emplace(rgb, 0);
    if (index.size() > 256) {
        QImage full(kIconSize, kIconSize, QImage::Format_RGB32);
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x)
                full.setPixel(x, y, 0xFF000000u | pixels[static_cast<std::size_t>(y * kIconSize + x)]);
        return full;
    }
    QList<QRgb> palette;
    for (auto& [rgb, i] : index) {
        i = static_cast<int>(palette.size());
        palette.append(0xFF000000u | rgb);
    }
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            icon.setPixel(x, y, static_cast<uint>(index[pixels[static_cast<std::size_t>(y * kIconSize + x)]]));
    return icon;
}

}  // namespace spritegen
