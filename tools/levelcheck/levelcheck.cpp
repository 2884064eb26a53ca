/*
 * Checks a level picture against a fixed layout for one of eight levels and returns every broken
 * rule as a Violation, with optional Details for inspection. The Checker maps each pixel to one of
 * seven colour classes once, then Run calls the checks in a fixed order, each appending to out_
 * and carrying on after a failure. Several checks share state: CheckPads fills padId_ and
 * regionOfPad_, which CheckPadReach reads to tell which pad a touch belongs to, and CheckReach
 * fills state_, dist_ and ways_, which DrawReach paints. Reach is a breadth-first search of ship
 * positions on a half-pixel lattice, judged by the pixels the ship's probes read. Check refuses a
 * bad level number, a null picture or a wrong size before any Checker is built.
 */
#include "tools/levelcheck/levelcheck.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/probes.h"

namespace levelcheck {
namespace {

// Picture size in pixels; Check refuses pictures of any other size, so the row-major index y * kW
// + x used throughout stays inside the per-pixel vectors.
constexpr int kW = 671;
constexpr int kH = 539;
constexpr int kSeenRows = 538;  // row 538 lies under the HUD: probes there read no colour
// The ship's size as handed to ProbeAt; the start box and probe box loops use the same 37 and 19
// as literals.
constexpr double kShipW = 37;
constexpr double kShipH = 19;
// The ship's top-left at the start; the start box spans x 10..47 and y 30..49, inclusive.
constexpr int kStartX = 10;
constexpr int kStartY = 30;

// One class per pixel; the first six index kRgb and, with Other, kColName, so this order must stay
// in step with both tables.
enum Col : std::uint8_t { Space, Wall, Fill, Mark, Landing, Fuel, Other };
// Compared with a pixel's colour after its alpha byte is masked off; a pixel matching none of
// these stays Other.
constexpr std::array<QRgb, 6> kRgb = {0x000000, 0x0000FF, 0x996600, 0x9900FF, 0x00FF00, 0x00FFFF};
const char* const kColName[] = {"SpaceColor",   "WallColor", "WallFillColor", "StartMarkColor",
                                "LandingColor", "FuelColor", "a foreign colour"};

// Landing and fuel pads are treated alike by most checks; matching against the layout and pad
// colour tests tell them apart.
bool IsPad(Col c) { return c == Landing || c == Fuel; }

// Columns x0..x1 inclusive on one row.
struct Span {
    int x0, x1, row;
};

// One pad of a layout: a region of this colour whose bounding box must equal box exactly.
struct PadSpec {
    Col colour;
    Box box;
    std::vector<Span> top;  // the flat top row; empty: the box's top row, full width
};

// Inclusive coordinates along one frame edge; InRanges widens each by its slack.
struct Range {
    int lo, hi;
};

// A level's layout; Spec fills it by aggregate initialisation, so the order of these fields must
// match every initialiser there.
struct LevelSpec {
    int top, right, bottom, left;  // frame widths
    Box mark;
    bool markUnderTopProbe;
    std::vector<PadSpec> pads;
    int landings, fuels;
    // Where wall fill may take the frame's place, along each edge.
    std::vector<Range> fillTop, fillRight, fillBottom, fillLeft;
    int outline;  // every pixel closer than this to fill is not open space
    // CenterProbe zones where the passage may be lower than usual.
    std::vector<Box> lowPockets;
};

// The eight levels, as the level designers draw them.
LevelSpec Spec(int level) {
    // Levels outside 1..8 get an empty layout, but Check refuses those levels before a Checker is
    // built.
    switch (level) {
        case 1:
            // In field order: frame widths top, right, bottom, left; the start mark's box; whether
            // TopProbe must read the mark; the pads; landing and fuel counts; fill ranges on the
            // top, right, bottom and left edges; outline width; low pockets.
            return {5, 5, 5, 5, {5, 5, 128, 38}, true,
                    {{Landing, {150, 185, 269, 220}, {}},
                     {Fuel, {216, 33, 274, 39}, {}},
                     {Fuel, {5, 531, 116, 533}, {}}},
                    1, 2, {}, {}, {}, {}, 7,
                    // The pocket over the crest of the big wall's head,
                    // under the top frame left of the head's right end.
                    {{120, 0, 320, 70}}};
        case 2:
            // The first landing pad's flat top runs only x 288..373 on row 522, so its box is
            // wider than its top; the second is a single pixel at (387, 523).
            return {6, 6, 4, 4, {9, 6, 171, 31}, false,
                    {{Landing, {283, 522, 378, 534}, {{288, 373, 522}}},
                     {Landing, {387, 523, 387, 523}, {}},
                     {Fuel, {328, 414, 470, 424}, {}}},
                    2, 1, {}, {}, {}, {}, 7, {}};
        case 3:
            return {5, 5, 5, 5, {5, 5, 99, 25}, false,
                    {{Landing, {569, 520, 642, 533}, {}}, {Fuel, {5, 525, 147, 533}, {}}},
                    1, 1, {}, {}, {}, {}, 8, {}};
        case 4:
            // This fuel pad's top steps down a row at x 334: columns 305..333 top out on row 420
            // and columns 334..351 on row 421.
            return {6, 5, 4, 5, {5, 6, 130, 39}, true,
                    {{Landing, {532, 59, 590, 78}, {}},
                     {Fuel, {305, 420, 351, 431}, {{305, 333, 420}, {334, 351, 421}}},
                     {Fuel, {528, 472, 656, 522}, {}}},
                    1, 2, {}, {}, {}, {}, 7, {}};
        case 5:
            return {5, 5, 5, 5, {10, 5, 70, 12}, false,
                    {{Landing, {5, 312, 43, 318}, {}}, {Fuel, {538, 204, 586, 218}, {}}},
                    1, 1, {}, {}, {}, {}, 7, {}};
        case 6:
            // Fill may replace the top frame at x 86..98, 285..305 and 535..552, each widened by
            // InRanges' 3 pixels of slack.
            return {5, 5, 5, 5, {5, 5, 81, 14}, false,
                    {{Landing, {542, 529, 664, 533}, {}}, {Fuel, {485, 74, 545, 87}, {}}},
                    1, 1, {{86, 98}, {285, 305}, {535, 552}}, {}, {}, {}, 7, {}};
        // No fuel pad here, so CheckPads reports any FuelColor region as one too many.
        case 7:
            return {5, 5, 5, 5, {5, 5, 67, 14}, false,
                    {{Landing, {611, 528, 665, 533}, {}}},
                    1, 0, {{342, 375}}, {}, {{91, 194}, {593, 603}}, {{430, 439}}, 7, {}};
        // Fill may stand in the top, right and bottom frame; ranges running into a corner also
        // open the neighbouring edge near that corner, as CheckFrame works out.
        case 8:
            return {5, 5, 5, 5, {5, 5, 110, 19}, false,
                    {{Landing, {540, 528, 660, 533}, {}}},
                    1, 0, {{120, 130}, {420, 444}}, {{192, 538}}, {{0, 11}, {527, 536}, {669, 670}},
                    {}, 7, {}};
        default:
            return {};
    }
}

// Open space the ship can never reach. Each listed pocket must match the box
// of a closed pocket of its own within kPocketSlack pixels on every side it
// gives (a side of -1 is not given). A group asks for at least `count`
// closed pockets lying wholly inside `area`, where a layout names small
// pockets without their boxes.
struct PocketGroup {
    // A closed pocket counts only when both corners of its box lie in this area.
    Box area;
    // The fewest closed pockets of at least kSmallestRegion pixels the area must hold.
    int count;
    // Text naming the area in reports and in the summary.
    const char* where;
};

// What a level's open space must look like outside the start's region.
struct OpenSpaceSpec {
    bool oneRegion = false;  // every pixel of open space belongs to the start's region
    // Boxes of closed pockets that must exist, matched one to one by MatchPockets; a y1 of -1
    // leaves the bottom side unchecked.
    std::vector<Box> pockets;
    std::vector<PocketGroup> groups;
};

// The largest PocketOffset at which a found region still answers to a listed pocket.
constexpr int kPocketSlack = 10;
constexpr int kSmallestRegion = 20;  // smaller shut-in open space shows as stray dots and lines

// Level 1 must be one region; the other levels list their closed pockets, and levels 2 and 4 also
// ask for counts of small pockets by area.
OpenSpaceSpec OpenSpace(int level) {
    switch (level) {
        case 1: return {true, {}, {}};
        case 2:
            return {false,
                    {{4, 215, 231, 534}},
                    {{{150, 6, 664, 50}, 2, "between the top band and the top frame"}}};
        // The third pocket gives no bottom side, so only its left, top and right sides are
        // compared.
        case 3: return {false, {{336, 415, 528, 533}, {360, 5, 665, 53}, {137, 5, 247, -1}}, {}};
        case 4:
            return {false,
                    {{344, 389, 512, 534}},
                    {{{123, 6, 526, 30}, 1, "between the top band and the top frame"},
                     {{120, 500, 665, 534}, 1, "between the bottom band and the bottom frame"}}};
        case 5: return {false, {{122, 5, 665, 94}, {5, 337, 64, 533}, {529, 490, 665, 533}}, {}};
        case 6: return {false, {{569, 5, 665, 85}}, {}};
        case 7: return {false, {{210, 157, 595, 533}}, {}};
        case 8: return {false, {{21, 262, 515, 533}, {458, 5, 665, 179}}, {}};
        default: return {};
    }
}

// Formats like printf into a fixed buffer; snprintf cuts longer text at 511 characters rather than
// writing past the buffer.
std::string Fmt(const char* fmt, auto... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// A one-pixel box prints as a single point, e.g. (387, 523).
std::string BoxText(const Box& b) {
    if (b.x0 == b.x1 && b.y0 == b.y1) return Fmt("(%d, %d)", b.x0, b.y0);
    return Fmt("(%d, %d)-(%d, %d)", b.x0, b.y0, b.x1, b.y1);
}

// A listed pocket's box; sides it does not give are left out.
std::string PocketText(const Box& b) {
    std::string t = Fmt("x %d..%d", b.x0, b.x1);
    // A y1 below zero means the listed pocket gives no bottom side.
    if (b.y1 < 0) return t + Fmt(", y from %d", b.y0);
    return t + Fmt(", y %d..%d", b.y0, b.y1);
}

// How far a region's box is from a listed box: the largest difference over
// the sides the listed box gives.
int PocketOffset(const Box& listed, const Box& found) {
    // E.g. listed (137, 5)-(247, -1) against found (140, 5)-(250, 90): the sides differ by 3, 0
    // and 3, the bottom is skipped, so the offset is 3.
    int off = std::max({std::abs(listed.x0 - found.x0), std::abs(listed.y0 - found.y0),
                        std::abs(listed.x1 - found.x1)});
    if (listed.y1 >= 0) off = std::max(off, std::abs(listed.y1 - found.y1));
    return off;
}

// For each listed pocket, the index of the found box that answers to it, or
// -1; no box answers to two. Serves as many listed pockets as any one-to-one
// choice within kPocketSlack can: handing out nearest boxes in turn can give
// a pocket's only match to one that had another.
std::vector<int> MatchPockets(const std::vector<Box>& listed, const std::vector<Box>& found) {
    // near[k] holds every found box within kPocketSlack of listed pocket k, the only boxes that
    // pocket may ever hold.
    std::vector<std::vector<int>> near(listed.size());
    for (std::size_t k = 0; k < listed.size(); ++k) {
        for (std::size_t f = 0; f < found.size(); ++f)
            if (PocketOffset(listed[k], found[f]) <= kPocketSlack) near[k].push_back(static_cast<int>(f));
        // Nearest first: a pocket keeps its nearest box unless another needs it.
        std::stable_sort(near[k].begin(), near[k].end(), [&](int a, int b) {
            return PocketOffset(listed[k], found[a]) < PocketOffset(listed[k], found[b]);
        });
    }
    // match maps listed to found and owner maps found back to listed, -1 meaning unpaired on
    // either side.
    std::vector<int> match(listed.size(), -1), owner(found.size(), -1);
    std::vector<char> tried;
    // Pocket k takes a free box, or one whose holder can move on to another.
    auto take = [&](auto& self, int k) -> bool {
        for (int f : near[k]) {
            if (tried[f]) continue;
            tried[f] = 1;
            // A held box is taken only if its holder can move to another box, searched
            // recursively: with A near boxes 0 and 1 and B near only 0, A first takes 0, then B's
            // search moves A to 1 and takes 0.
            if (owner[f] < 0 || self(self, owner[f])) {
                owner[f] = k;
                match[k] = f;
                return true;
            }
        }
        return false;
    };
    for (int k = 0; k < static_cast<int>(listed.size()); ++k) {
        // Clearing tried per pocket lets each search try every box once, which bounds the
        // recursion; earlier pairs change only when a search moves them.
        tried.assign(found.size(), 0);
        take(take, k);
    }
    return match;
}

std::string PadName(const PadSpec& p) {
    return std::string(p.colour == Landing ? "landing pad " : "fuel pad ") + BoxText(p.box);
}

struct Pt {
    int x, y;
};

// Groups points that lie within `gap` pixels of each other, so that a broken
// stretch is reported once and not pixel by pixel.
std::vector<std::vector<int>> Cluster(const std::vector<Pt>& pts, int gap) {
    // Points on the same pixel are chained, so each joins its group once.
    std::vector<int> at(kW * kH, -1);
    // at holds, per pixel, the lowest index of a point on it, and same links each point to the
    // next point on the same pixel; every point must lie inside the picture to index at.
    std::vector<int> same(pts.size(), -1);
    // Walking backwards leaves each chain in ascending index order, headed by its earliest point.
    for (int i = static_cast<int>(pts.size()) - 1; i >= 0; --i) {
        int& slot = at[pts[i].y * kW + pts[i].x];
        same[i] = slot;
        slot = i;
    }
    std::vector<char> seen(pts.size(), 0);
    std::vector<std::vector<int>> groups;
    // Adds a whole chain, marking each point so no point lands in two groups.
    auto join = [&](std::vector<int>& group, int i) {
        for (; i >= 0; i = same[i]) {
            seen[i] = 1;
            group.push_back(i);
        }
    };
    for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
        if (seen[i]) continue;
        std::vector<int> group;
        join(group, at[pts[i].y * kW + pts[i].x]);
        // The group grows while it is walked, so each newly joined point also searches around
        // itself; an index survives the push_back where an iterator would not.
        for (std::size_t k = 0; k < group.size(); ++k) {
            const Pt p = pts[group[k]];
            // Neighbours are taken in a square, so points up to gap apart in both x and y join:
            // with gap 2, (10, 10) and (12, 12) join, (10, 10) and (13, 10) do not directly.
            for (int dy = -gap; dy <= gap; ++dy)
                for (int dx = -gap; dx <= gap; ++dx) {
                    const int x = p.x + dx, y = p.y + dy;
                    if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                    const int j = at[y * kW + x];
                    if (j >= 0 && !seen[j]) join(group, j);
                }
        }
        // Groups come out in the order of their earliest point, which for callers scanning row by
        // row is the group's topmost, then leftmost point.
        groups.push_back(std::move(group));
    }
    return groups;
}

Box BoundsOf(const std::vector<Pt>& pts, const std::vector<int>& idx) {
    // An empty list would leave this inverted box; Cluster never yields an empty group.
    Box b{kW, kH, -1, -1};
    for (int i : idx) {
        b.x0 = std::min(b.x0, pts[i].x);
        b.y0 = std::min(b.y0, pts[i].y);
        b.x1 = std::max(b.x1, pts[i].x);
        b.y1 = std::max(b.y1, pts[i].y);
    }
    return b;
}

// At most this many places per report; the rest are summed up in one line.
constexpr std::size_t kMaxPlaces = 8;

// Holds one picture's colour classes and every intermediate result of the checks; Check builds a
// fresh one per call, and Run is its only public entry.
class Checker {
public:
    Checker(const QImage& picture, int level, const std::vector<Box>* pockets)
        : level_(level), spec_(Spec(level)), openSpace_(OpenSpace(level)) {
        // Pockets given by the caller replace the layout's list; the layout's groups and oneRegion
        // still apply.
        if (pockets) openSpace_.pockets = *pockets;
        // Converted so every scanline holds 32-bit pixels, read below as QRgb.
        const QImage img = picture.convertToFormat(QImage::Format_RGB32);
        // Pixels that no table colour matches stay Other.
        px_.assign(kW * kH, Other);
        for (int y = 0; y < kH; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < kW; ++x) {
                // Alpha is masked off so only the RGB value decides the class.
                const QRgb rgb = line[x] & 0xFFFFFF;
                for (int c = 0; c < 6; ++c)
                    if (kRgb[c] == rgb) px_[y * kW + x] = static_cast<Col>(c);
            }
        }
    }

    // The checks run in this order because CheckReach reads padId_ and regionOfPad_ from
    // CheckPads; each check appends to out_ and keeps going after a failure, so one run reports
    // every broken rule.
    std::vector<Violation> Run(Details* details) {
        CheckColours();
        CheckFrame();
        CheckFillTouch();
        CheckOutline();
        CheckStart();
        CheckPads();
        CheckOpenSpace();
        CheckReach();
        // Details are filled after all checks, so the reach picture includes the found ways and
        // narrow places.
        if (details) {
            details->reach = DrawReach();
            details->notes = notes_;
            details->space = space_;
        }
        return std::move(out_);
    }

private:
    // No bounds check: callers test inside() first or stay within the picture.
    Col at(int x, int y) const { return px_[y * kW + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < kW && y < kH; }
    void Add(const char* rule, std::string text) { out_.push_back({rule, std::move(text)}); }

    // Reports each group of bad pixels with its box and one example.
    void AddPlaces(const char* rule, const std::string& what, const std::vector<Pt>& pts,
                   int gap = 2) {
        if (pts.empty()) return;
        // Clusters bad pixels so a broken stretch gives one message; gap 2 joins pixels up to two
        // apart.
        const auto groups = Cluster(pts, gap);
        for (std::size_t g = 0; g < groups.size() && g < kMaxPlaces; ++g) {
            // The example is the group's earliest pixel in pts order, and its colour name is read
            // from the picture.
            const Pt p = pts[groups[g].front()];
            Add(rule, Fmt("%s: %zu pixel(s) in %s, e.g. %s at (%d, %d)", what.c_str(),
                          groups[g].size(), BoxText(BoundsOf(pts, groups[g])).c_str(),
                          kColName[at(p.x, p.y)], p.x, p.y));
        }
        // Groups past kMaxPlaces are counted but not described.
        if (groups.size() > kMaxPlaces)
            Add(rule, Fmt("%s: and %zu more place(s)", what.c_str(), groups.size() - kMaxPlaces));
    }

    // Any pixel matching none of the six table colours fails here and shows as Other in later
    // messages.
    void CheckColours() {
        std::vector<Pt> bad;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (at(x, y) == Other) bad.push_back({x, y});
        AddPlaces("colours", "pixels in none of the six level colours", bad);
    }

    // Whether v lies in any range, each extended by kSlack at both ends: the range 86..98 accepts
    // 83..101.
    static bool InRanges(int v, const std::vector<Range>& ranges) {
        constexpr int kSlack = 3;  // wall ends are drawn as curves, not cut to the pixel
        for (const Range& r : ranges)
            if (v >= r.lo - kSlack && v <= r.hi + kSlack) return true;
        return false;
    }

    void CheckFrame() {
        const LevelSpec& s = spec_;
        // Where fill may stand in the frame, per edge. A place that runs into a
        // corner lets the fill round it onto the next edge, for as far as it
        // reaches along its own edge (at most 12 pixels).
        std::vector<Range> top = s.fillTop, bottom = s.fillBottom, left = s.fillLeft,
                           right = s.fillRight;
        // along holds one edge's ranges, last its last coordinate, otherLast the last coordinate
        // on the neighbouring edges; atStart and atEnd receive the neighbours at this edge's two
        // ends, and nearOtherEnd puts the added ranges at the neighbours' far end, as for the
        // bottom and right edges.
        auto roundCorners = [](const std::vector<Range>& along, int last, int otherLast,
                               std::vector<Range>& atStart, std::vector<Range>& atEnd, bool nearOtherEnd) {
            for (const Range& r : along) {
                // E.g. level 8's bottom range 0..11 reaches 11 and runs into the left end, letting
                // fill stand in the left band at rows 527..538; its right range 192..538 gives the
                // bottom band columns 658..670.
                const int reach = std::min(r.hi - r.lo, 12);
                const Range onto = nearOtherEnd ? Range{otherLast - reach, otherLast} : Range{0, reach};
                // Lying within 3 pixels of an edge's end counts as running into that corner.
                if (r.lo <= 3) atStart.push_back(onto);
                if (r.hi >= last - 3) atEnd.push_back(onto);
            }
        };
        roundCorners(s.fillTop, kW - 1, kH - 1, left, right, false);
        roundCorners(s.fillBottom, kW - 1, kH - 1, left, right, true);
        roundCorners(s.fillLeft, kH - 1, kW - 1, top, bottom, false);
        roundCorners(s.fillRight, kH - 1, kW - 1, top, bottom, true);
        std::vector<Pt> bad, border;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Only pixels in some band are checked; a corner pixel lies in two bands and
                // passes as fill if either edge allows it.
                const bool inTop = y < s.top, inBottom = y >= kH - s.bottom;
                const bool inLeft = x < s.left, inRight = x >= kW - s.right;
                if (!(inTop || inBottom || inLeft || inRight)) continue;
                const Col c = at(x, y);
                // Open space on the outermost ring is reported on its own, besides failing the
                // frame rule.
                if (c == Space && (x == 0 || y == 0 || x == kW - 1 || y == kH - 1))
                    border.push_back({x, y});
                // WallColor is right anywhere in a band; fill only where its edge's widened ranges
                // allow it.
                if (c == Wall) continue;
                if (c == Fill && ((inTop && InRanges(x, top)) || (inBottom && InRanges(x, bottom)) ||
                                  (inLeft && InRanges(y, left)) || (inRight && InRanges(y, right))))
                    continue;
                bad.push_back({x, y});
            }
        AddPlaces("frame",
                  Fmt("frame band (top %d, right %d, bottom %d, left %d) not WallColor", s.top,
                      s.right, s.bottom, s.left),
                  bad);
        AddPlaces("border", "SpaceColor on the picture's border", border);

        // A band drawn one wider than its width shows as open space right
        // inside a band one wider, and nowhere as open space (or a pad) right
        // inside a band of the right width. Edges where walls run along the
        // frame show neither, and pass.
        auto tooWide = [&](auto pixelAt, int length) {
            int exact = 0, wider = 0;
            auto open = [](Col c) { return c == Space || IsPad(c); };
            for (int i = 0; i < length; ++i) {
                if (pixelAt(i, -1) != Wall) continue;
                // E.g. a top band of 5 drawn 6 rows deep: row 4 is wall, row 5 wall, row 6 open,
                // so wider counts and exact stays 0 wherever the frame meets open space.
                if (open(pixelAt(i, 0))) ++exact;
                else if (pixelAt(i, 0) == Wall && open(pixelAt(i, 1))) ++wider;
            }
            // One column with open space right inside the stated width clears the whole edge.
            return exact == 0 && wider > 0;
        };
        if (tooWide([&](int i, int d) { return at(i, s.top + d); }, kW))
            Add("frame", Fmt("the top band is wider than %d rows all along the edge", s.top));
        // Depths count inward from the bottom: d = -1 is row kH - bottom, the band's top row.
        if (tooWide([&](int i, int d) { return at(i, kH - 1 - s.bottom - d); }, kW))
            Add("frame", Fmt("the bottom band is wider than %d rows all along the edge", s.bottom));
        if (tooWide([&](int i, int d) { return at(s.left + d, i); }, kH))
            Add("frame", Fmt("the left band is wider than %d columns all along the edge", s.left));
        if (tooWide([&](int i, int d) { return at(kW - 1 - s.right - d, i); }, kH))
            Add("frame", Fmt("the right band is wider than %d columns all along the edge", s.right));
    }

    // An open pixel fails if any of its eight neighbours is fill, so both colours never meet, even
    // corner to corner.
    void CheckFillTouch() {
        std::vector<Pt> bad;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (at(x, y) != Space) continue;
                bool touches = false;
                for (int dy = -1; dy <= 1 && !touches; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (inside(x + dx, y + dy) && at(x + dx, y + dy) == Fill) touches = true;
                if (touches) bad.push_back({x, y});
            }
        AddPlaces("fill-touch", "SpaceColor touching WallFillColor (also corner to corner)", bad);
    }

    // An outline w wide: no open space within distance w (round) of any fill
    // pixel. Straight outlines of w pixels pass, w - 1 do not.
    void CheckOutline() {
        // For each fill pixel, best keeps the smallest squared distance to a rim open pixel within
        // radius w and bestSpace that open pixel's index; fill that no open pixel came near keeps
        // -1.
        const int w = spec_.outline;
        std::vector<int> best(kW * kH, std::numeric_limits<int>::max());
        std::vector<int> bestSpace(kW * kH, -1);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (at(x, y) != Space) continue;
                // Only open space at the rim of a region can be the nearest to a fill pixel.
                const bool rim = (x > 0 && at(x - 1, y) != Space) ||
                                 (x < kW - 1 && at(x + 1, y) != Space) ||
                                 (y > 0 && at(x, y - 1) != Space) ||
                                 (y < kH - 1 && at(x, y + 1) != Space);
                if (!rim) continue;
                // Scanning out from open pixels rather than from fill lets the search skip every
                // open pixel inside a region.
                for (int dy = -w; dy <= w; ++dy)
                    for (int dx = -w; dx <= w; ++dx) {
                        const int d2 = dx * dx + dy * dy;
                        // Round radius: w = 7 accepts d2 up to 49, so fill exactly 7 pixels from
                        // open space fails, while fill 8 away, behind a 7-pixel outline, passes.
                        if (d2 > w * w || !inside(x + dx, y + dy)) continue;
                        const int i = (y + dy) * kW + x + dx;
                        if (px_[i] == Fill && d2 < best[i]) {
                            best[i] = d2;
                            bestSpace[i] = y * kW + x;
                        }
                    }
            }
        std::vector<Pt> bad;
        for (int i = 0; i < kW * kH; ++i)
            if (bestSpace[i] >= 0) bad.push_back({i % kW, i / kW});
        if (bad.empty()) return;
        // Gap 3 joins thin places along one outline into a single message.
        const auto groups = Cluster(bad, 3);
        for (std::size_t g = 0; g < groups.size() && g < kMaxPlaces; ++g) {
            // Each group reports its fill pixel nearest to open space, the narrowest point of that
            // stretch.
            int worst = groups[g].front();
            for (int k : groups[g]) {
                const int i = bad[k].y * kW + bad[k].x;
                if (best[i] < best[bad[worst].y * kW + bad[worst].x]) worst = k;
            }
            const int i = bad[worst].y * kW + bad[worst].x;
            Add("outline", Fmt("outline thinner than %d px around fill %s: narrowest at fill (%d, %d), "
                               "SpaceColor at (%d, %d) only %.1f px away",
                               w, BoxText(BoundsOf(bad, groups[g])).c_str(), bad[worst].x,
                               bad[worst].y, bestSpace[i] % kW, bestSpace[i] / kW,
                               std::sqrt(static_cast<double>(best[i]))));
        }
        if (groups.size() > kMaxPlaces)
            Add("outline", Fmt("and %zu more thin places", groups.size() - kMaxPlaces));
    }

    void CheckStart() {
        // Grown over every mark pixel; x1 still -1 afterwards means the picture holds no mark.
        Box b{kW, kH, -1, -1};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (at(x, y) == Mark) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        if (b.x1 < 0)
            Add("start-mark", "no StartMarkColor in the picture");
        else if (!(b == spec_.mark))
            Add("start-mark", Fmt("StartMarkColor spans %s, must span %s", BoxText(b).c_str(),
                                  BoxText(spec_.mark).c_str()));

        std::vector<Pt> bad;
        // The start box is the ship's 38 by 20 pixel area at (10, 30); only open space and the
        // mark may lie in it.
        for (int y = kStartY; y <= kStartY + 19; ++y)
            for (int x = kStartX; x <= kStartX + 37; ++x)
                if (at(x, y) != Space && at(x, y) != Mark) bad.push_back({x, y});
        AddPlaces("start-box", "start box (10, 30)-(47, 49) holds more than SpaceColor and StartMarkColor",
                  bad);

        if (spec_.markUnderTopProbe) {
            // For levels that ask it, the pixel TopProbe reads with the ship at the start must be
            // the mark.
            const ProbePoint p = ProbeAt(TopProbe, kStartX, kStartY, kShipW, kShipH);
            const int x = ProbePixel(p.x), y = ProbePixel(p.y);
            if (at(x, y) != Mark)
                Add("start-box", Fmt("TopProbe at the start reads %s at (%d, %d), must read StartMarkColor",
                                     kColName[at(x, y)], x, y));
        }
    }

    // Pad regions: 8-connected regions of LandingColor or FuelColor.
    void FindPadRegions() {
        // padId_ holds each pad pixel's region index, -1 elsewhere; a pixel is marked when pushed,
        // so it is pushed once.
        padId_.assign(kW * kH, -1);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Col c = at(x, y);
                if (!IsPad(c) || padId_[y * kW + x] >= 0) continue;
                const int id = static_cast<int>(regions_.size());
                // The seed is popped first, so pixels.front() is the region's topmost, then
                // leftmost pixel, the first one the row scan met.
                Region r{c, {x, y, x, y}, {}};
                std::vector<Pt> stack{{x, y}};
                padId_[y * kW + x] = id;
                while (!stack.empty()) {
                    const Pt p = stack.back();
                    stack.pop_back();
                    r.pixels.push_back(p);
                    r.box = {std::min(r.box.x0, p.x), std::min(r.box.y0, p.y),
                             std::max(r.box.x1, p.x), std::max(r.box.y1, p.y)};
                    // Eight neighbours: pad pixels meeting corner to corner are one pad.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = p.x + dx, ny = p.y + dy;
                            // Only the same colour joins, so touching landing and fuel pixels form
                            // separate regions.
                            if (inside(nx, ny) && at(nx, ny) == c && padId_[ny * kW + nx] < 0) {
                                padId_[ny * kW + nx] = id;
                                stack.push_back({nx, ny});
                            }
                        }
                }
                regions_.push_back(std::move(r));
            }
    }

    void CheckPads() {
        FindPadRegions();
        // regionOfPad_ links each layout pad to its region in regions_, or -1 when none was found;
        // CheckPadReach skips those.
        regionOfPad_.assign(spec_.pads.size(), -1);
        std::vector<char> used(regions_.size(), 0);
        bool missingLanding = false, missingFuel = false;
        for (std::size_t k = 0; k < spec_.pads.size(); ++k) {
            const PadSpec& pad = spec_.pads[k];
            // The region with the most pixels inside the pad's box.
            int bestRegion = -1, bestCount = 0;
            // Pads are matched in layout order and a taken region is not offered again, so two
            // pads never share a region.
            for (std::size_t r = 0; r < regions_.size(); ++r) {
                if (used[r] || regions_[r].colour != pad.colour) continue;
                int n = 0;
                for (const Pt& p : regions_[r].pixels) n += pad.box.contains(p.x, p.y);
                // Strictly more wins, so a region with no pixel in the box is never taken and ties
                // keep the earlier region.
                if (n > bestCount) {
                    bestCount = n;
                    bestRegion = static_cast<int>(r);
                }
            }
            if (bestRegion < 0) {
                Add("pad", PadName(pad) + ": no " + kColName[pad.colour] + " in its box");
                (pad.colour == Landing ? missingLanding : missingFuel) = true;
                continue;
            }
            used[bestRegion] = 1;
            regionOfPad_[k] = bestRegion;
            CheckPad(pad, regions_[bestRegion]);
        }
        // Any pad region that no layout pad took is reported as extra.
        for (std::size_t r = 0; r < regions_.size(); ++r)
            if (!used[r])
                Add("pad-count", Fmt("a %s region that is no pad of this level: %zu pixel(s) in %s",
                                     kColName[regions_[r].colour], regions_[r].pixels.size(),
                                     BoxText(regions_[r].box).c_str()));
        int landings = 0, fuels = 0;
        // All regions count, matched or not; a count message is skipped when a missing pad already
        // accounts for the difference.
        for (const Region& r : regions_) (r.colour == Landing ? landings : fuels)++;
        // A missing pad is already reported with its box.
        if (landings != spec_.landings && !missingLanding)
            Add("pad-count", Fmt("%d LandingColor region(s), level %d has %d", landings, level_,
                                 spec_.landings));
        if (fuels != spec_.fuels && !missingFuel)
            Add("pad-count",
                spec_.fuels == 0
                    ? Fmt("level %d must hold no FuelColor, found %d region(s)", level_, fuels)
                    : Fmt("%d FuelColor region(s), level %d has %d", fuels, level_, spec_.fuels));
    }

    // A pad region: its colour, bounding box and pixels, the seed first.
    struct Region {
        Col colour;
        Box box;
        std::vector<Pt> pixels;
    };

    void CheckPad(const PadSpec& pad, const Region& r) {
        const std::string name = PadName(pad);
        if (!(r.box == pad.box))
            Add("pad", Fmt("%s: its region spans %s", name.c_str(), BoxText(r.box).c_str()));
        // The region's id, read at its seed pixel, lets mine() tell its own pixels from another
        // region of the same colour.
        const int id = padId_[r.pixels.front().y * kW + r.pixels.front().x];
        auto mine = [&](int x, int y) { return inside(x, y) && padId_[y * kW + x] == id; };

        std::vector<Span> top = pad.top;
        // Without spans the whole top row of the box is the flat top.
        if (top.empty()) top.push_back({pad.box.x0, pad.box.x1, pad.box.y0});
        // topRow gives, per column, the row its flat top lies on, or -1 where no span runs.
        std::vector<int> topRow(kW, -1);
        for (const Span& s : top)
            for (int x = s.x0; x <= s.x1; ++x) topRow[x] = s.row;
        // flatRow is the highest row any span lies on; in columns without a span, pad pixels on or
        // above it count as beside the top.
        int flatRow = kH;
        for (const Span& s : top) flatRow = std::min(flatRow, s.row);

        std::vector<Pt> missing, notSpace, above;
        for (const Span& s : top)
            for (int x = s.x0; x <= s.x1; ++x) {
                if (!mine(x, s.row)) missing.push_back({x, s.row});
                // Every pixel right above a top span must be open space.
                if (s.row > 0 && at(x, s.row - 1) != Space) notSpace.push_back({x, s.row - 1});
            }
        for (const Pt& p : r.pixels) {
            // E.g. level 2's first landing pad: (285, 522) lies in no span's column and on flatRow
            // 522, so it counts; (285, 523) does not.
            const int want = topRow[p.x];
            // Above the top row, or level with it where the top row does not run.
            if ((want >= 0 && p.y < want) || (want < 0 && p.y <= flatRow)) above.push_back(p);
        }
        auto topText = [&] {
            std::string t;
            for (const Span& s : top) t += Fmt("%sx %d..%d on row %d", t.empty() ? "" : ", ", s.x0, s.x1, s.row);
            return t;
        };
        if (!missing.empty())
            Add("pad", Fmt("%s: top row (%s) not all pad, e.g. (%d, %d) is %s", name.c_str(),
                           topText().c_str(), missing[0].x, missing[0].y,
                           kColName[at(missing[0].x, missing[0].y)]));
        if (!above.empty())
            Add("pad", Fmt("%s: %zu pad pixel(s) above or beside its flat top row (%s), e.g. (%d, %d)",
                           name.c_str(), above.size(), topText().c_str(), above[0].x, above[0].y));
        if (!notSpace.empty()) {
            // Gap 1 keeps separate stretches apart, one message each.
            const auto groups = Cluster(notSpace, 1);
            for (std::size_t g = 0; g < groups.size() && g < kMaxPlaces; ++g) {
                const Pt p = notSpace[groups[g].front()];
                Add("pad", Fmt("%s: not SpaceColor directly above its top row at %s, e.g. %s at (%d, %d)",
                               name.c_str(), BoxText(BoundsOf(notSpace, groups[g])).c_str(),
                               kColName[at(p.x, p.y)], p.x, p.y));
            }
        }

        std::vector<Pt> below, touching;
        for (const Pt& p : r.pixels) {
            // A pixel's lower neighbour must be its own pad or wall; a pad pixel on the bottom row
            // has no lower neighbour and fails.
            if (!mine(p.x, p.y + 1) && !(inside(p.x, p.y + 1) && at(p.x, p.y + 1) == Wall))
                below.push_back({p.x, std::min(p.y + 1, kH - 1)});
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.x + dx, y = p.y + dy;
                    if (!inside(x, y)) continue;
                    const Col c = at(x, y);
                    // Fill, the start mark or the other pad colour among the eight neighbours
                    // fails; a neighbour shared by several pad pixels is counted each time.
                    if (c == Fill || c == Mark || (IsPad(c) && c != pad.colour)) touching.push_back({x, y});
                }
        }
        if (!below.empty())
            Add("pad", Fmt("%s: %zu pixel(s) under the pad are not WallColor, e.g. %s at (%d, %d)",
                           name.c_str(), below.size(), kColName[at(below[0].x, below[0].y)], below[0].x,
                           below[0].y));
        if (!touching.empty())
            Add("pad", Fmt("%s: touches %s at (%d, %d)%s", name.c_str(),
                           kColName[at(touching[0].x, touching[0].y)], touching[0].x, touching[0].y,
                           touching.size() > 1 ? Fmt(" and %zu more", touching.size() - 1).c_str() : ""));
    }

    // ---- Open space --------------------------------------------------------
    //
    // Regions of SpaceColor, 4-connected: two open pixels that meet only
    // corner to corner lie between walls and are no way through. The start's
    // region is the one holding the open space of the start box; every other
    // region is a closed pocket.

    struct SpaceRegion {
        // Bounding box of the region.
        Box box;
        // Pixel count.
        int size;
    };

    void FindSpaceRegions() {
        // spaceId_ gives each open pixel its region index; marking on push keeps each pixel pushed
        // once.
        spaceId_.assign(kW * kH, -1);
        std::vector<Pt> stack;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (at(x, y) != Space || spaceId_[y * kW + x] >= 0) continue;
                const int id = static_cast<int>(spaceRegions_.size());
                SpaceRegion r{{x, y, x, y}, 0};
                stack.push_back({x, y});
                spaceId_[y * kW + x] = id;
                while (!stack.empty()) {
                    const Pt p = stack.back();
                    stack.pop_back();
                    ++r.size;
                    r.box = {std::min(r.box.x0, p.x), std::min(r.box.y0, p.y), std::max(r.box.x1, p.x),
                             std::max(r.box.y1, p.y)};
                    // Four neighbours only, per the rule above.
                    for (const Pt d : {Pt{-1, 0}, Pt{1, 0}, Pt{0, -1}, Pt{0, 1}}) {
                        const int nx = p.x + d.x, ny = p.y + d.y;
                        if (inside(nx, ny) && at(nx, ny) == Space && spaceId_[ny * kW + nx] < 0) {
                            spaceId_[ny * kW + nx] = id;
                            stack.push_back({nx, ny});
                        }
                    }
                }
                spaceRegions_.push_back(r);
            }
        // The start's region is that of the first open pixel in the start box, row by row; with no
        // open pixel there startRegion_ stays -1 and every region counts as closed.
        for (int y = kStartY; y <= kStartY + 19 && startRegion_ < 0; ++y)
            for (int x = kStartX; x <= kStartX + 37 && startRegion_ < 0; ++x)
                if (at(x, y) == Space) startRegion_ = spaceId_[y * kW + x];
    }

    void CheckOpenSpace() {
        FindSpaceRegions();
        const OpenSpaceSpec& spec = openSpace_;
        // closed is every region but the start's; small holds regions under kSmallestRegion, the
        // start's included.
        std::vector<int> closed, small;
        for (int r = 0; r < static_cast<int>(spaceRegions_.size()); ++r) {
            if (r != startRegion_) closed.push_back(r);
            if (spaceRegions_[r].size < kSmallestRegion) small.push_back(r);
        }
        auto regionText = [&](int r) {
            return Fmt("%d pixel(s) in %s", spaceRegions_[r].size, BoxText(spaceRegions_[r].box).c_str());
        };
        auto report = [&](const char* rule, const std::vector<int>& regions, const char* what) {
            for (std::size_t k = 0; k < regions.size() && k < kMaxPlaces; ++k)
                Add(rule, Fmt("%s: %s", what, regionText(regions[k]).c_str()));
            if (regions.size() > kMaxPlaces)
                Add(rule, Fmt("%s: and %zu more", what, regions.size() - kMaxPlaces));
        };
        // Fmt's temporary string lives to the end of this statement, long enough for report.
        report("speck", small, Fmt("open space in a region under %d pixels", kSmallestRegion).c_str());
        if (spec.oneRegion)
            report("one-region", closed,
                   Fmt("level %d is all one region of open space, but this is shut off from the start", level_)
                       .c_str());

        // boxes[i] belongs to closed[i], so MatchPockets' indices are positions in closed.
        std::vector<Box> boxes;
        for (int r : closed) boxes.push_back(spaceRegions_[r].box);
        const std::vector<int> match = MatchPockets(spec.pockets, boxes);
        // holder inverts match: for each closed region, the listed pocket holding it, or -1.
        std::vector<int> holder(closed.size(), -1);
        for (std::size_t k = 0; k < match.size(); ++k)
            if (match[k] >= 0) holder[match[k]] = static_cast<int>(k);
        for (std::size_t k = 0; k < spec.pockets.size(); ++k) {
            const Box& listed = spec.pockets[k];
            const std::string name = "closed pocket " + PocketText(listed);
            if (match[k] >= 0) {
                space_.push_back(name + Fmt(": its closed pocket: %s, off by %d px",
                                            regionText(closed[match[k]]).c_str(),
                                            PocketOffset(listed, boxes[match[k]])));
                continue;
            }
            // nearest is the closest closed region to the listed pocket, nearestLeft the closest
            // one held by no listed pocket.
            int nearest = -1, nearestLeft = -1;
            for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
                const int off = PocketOffset(listed, boxes[i]);
                if (nearest < 0 || off < PocketOffset(listed, boxes[nearest])) nearest = i;
                if (holder[i] < 0 && (nearestLeft < 0 || off < PocketOffset(listed, boxes[nearestLeft])))
                    nearestLeft = i;
            }
            std::string why;
            if (nearest < 0) {
                why = "there is no closed pocket at all";
            } else if (const int off = PocketOffset(listed, boxes[nearest]); off > kPocketSlack) {
                why = Fmt("nearest closed pocket: %s, off by %d px, more than %d", regionText(closed[nearest]).c_str(),
                          off, kPocketSlack);
            } else {
                // Every box within the slack answers to another listed pocket.
                why = Fmt("no closed pocket of its own within %d px: the nearest, %s (off by %d px), is taken by "
                          "closed pocket %s",
                          kPocketSlack, regionText(closed[nearest]).c_str(), off,
                          PocketText(spec.pockets[holder[nearest]]).c_str());
                // A free box within the slack would have been taken by this pocket's search, so
                // nearestLeft, if any, lies beyond the slack here.
                why += nearestLeft < 0 ? "; no closed pocket is left free"
                                       : Fmt("; the nearest left, %s, is off by %d px",
                                             regionText(closed[nearestLeft]).c_str(),
                                             PocketOffset(listed, boxes[nearestLeft]));
            }
            // Misses go both to the violations and to the open-space summary.
            Add("pocket", name + ": " + why);
            space_.push_back(name + ": " + why);
        }
        // A group counts any closed pocket in its area, one a listed pocket
        // took included: no layout lists a pocket inside a group's area.
        for (const PocketGroup& g : spec.groups) {
            std::vector<int> in;
            for (int r : closed) {
                const Box& b = spaceRegions_[r].box;
                // Specks are left out of the count, and a region counts if both corners of its box
                // lie in the area.
                if (spaceRegions_[r].size >= kSmallestRegion && g.area.contains(b.x0, b.y0) &&
                    g.area.contains(b.x1, b.y1))
                    in.push_back(r);
            }
            std::string list;
            for (int r : in) list += (list.empty() ? " (" : "; ") + regionText(r);
            if (!list.empty()) list += ")";
            const std::string name = Fmt("closed pockets %s, within %s: %zu", g.where, BoxText(g.area).c_str(),
                                         in.size());
            // Fewer than count fails; more passes.
            if (static_cast<int>(in.size()) < g.count)
                Add("pocket", name + Fmt(", at least %d wanted", g.count) + list);
            space_.push_back(name + list);
        }

        // Every closed region is listed in the summary, matched or not.
        for (int r : closed) space_.push_back("closed pocket: " + regionText(r));
        int smallest = -1;
        for (int r = 0; r < static_cast<int>(spaceRegions_.size()); ++r)
            if (smallest < 0 || spaceRegions_[r].size < spaceRegions_[smallest].size) smallest = r;
        space_.push_back(Fmt("%zu region(s) of open space, the start's %s; the smallest %s",
                             spaceRegions_.size(), startRegion_ < 0 ? "none" : regionText(startRegion_).c_str(),
                             smallest < 0 ? "none" : regionText(smallest).c_str()));
    }

    // ---- Reach -------------------------------------------------------------
    //
    // The ship's positions are searched on a lattice of quarter-pixel offsets,
    // x = i / 2 - 0.25 and y = j / 2 - 0.25, stepping half a pixel. At an
    // integer position the half-pixel probe coordinates round to even, so
    // CenterProbe, TopProbe and BottomProbe would only ever read even columns
    // and the side probes even rows; a ship in flight sits between integers
    // and reads the odd ones too (level 2's one-pixel pad lies on an odd
    // column). Each lattice point reads what every position within a quarter
    // pixel of it reads, so the lattice covers all that slow flight can touch.
    // The start (10, 30) reads exactly what (9.75, 30.25) reads.

    static constexpr int kNX = 1270;  // x from -0.25 to 634.25
    static constexpr int kNY = 1040;  // y from -0.25 to 519.25
    // Turns a lattice index into a ship coordinate; the same formula serves both axes.
    static double LatticeX(int i) { return i / 2.0 - 0.25; }
    // Blocked: a probe reads wall, or a probe other than BottomProbe reads a pad. Out: not
    // blocked, but a probe reads no colour. Goal: free with BottomProbe on a pad. Free: anything
    // else.
    enum State : std::uint8_t { Blocked, Free, Goal, Out };

    void CheckReach() {
        // Probe pixels are tabled per axis by moving one coordinate with the other at 0, so a
        // probe's column is taken from the ship's x alone and its row from its y alone.
        for (int p = 0; p < kProbeCount; ++p) {
            for (int i = 0; i < kNX; ++i)
                probeX_[p][i] = ProbePixel(ProbeAt(static_cast<Probe>(p), LatticeX(i), 0, kShipW, kShipH).x);
            for (int j = 0; j < kNY; ++j)
                probeY_[p][j] = ProbePixel(ProbeAt(static_cast<Probe>(p), 0, LatticeX(j), kShipW, kShipH).y);
        }
        state_.assign(kNX * kNY, Blocked);
        for (int j = 0; j < kNY; ++j)
            for (int i = 0; i < kNX; ++i) {
                // A probe off the picture or under the HUD reads no colour:
                // harmless in itself, but a way out of the level.
                bool out = false, blocked = false;
                for (int p = 0; p < kProbeCount; ++p) {
                    const int x = probeX_[p][i], y = probeY_[p][j];
                    // Row kSeenRows and below, and anything off the picture, read no colour.
                    if (x < 0 || x >= kW || y < 0 || y >= kSeenRows) {
                        out = true;
                        continue;
                    }
                    const Col c = at(x, y);
                    if (c == Wall || (IsPad(c) && p != BottomProbe)) blocked = true;
                }
                // Blocked outranks Out: a position against a wall never counts as an escape.
                State s = blocked ? Blocked : out ? Out : Free;
                // Only a free position can be a goal; BottomProbe is on the picture there, since
                // Out would have been chosen otherwise.
                if (s == Free && IsPad(at(probeX_[BottomProbe][i], probeY_[BottomProbe][j]))) s = Goal;
                state_[j * kNX + i] = s;
            }

        dist_.assign(kNX * kNY, -1);
        // (2 * 30 + 1) * kNX + 20 is j = 61, i = 20, the point (9.75, 30.25).
        const int start = StartState();
        if (state_[start] != Free) {
            Add("reach", "the ship cannot stand at the start position (10, 30)");
            return;
        }
        std::vector<int> queue{start};
        // Reserved to spare reallocations; the queue can still grow past it.
        queue.reserve(kNX * kNY / 2);
        dist_[start] = 0;
        std::vector<Pt> escapes;
        // Breadth-first: dist_ counts half-pixel steps from the start, and the index q walks the
        // queue instead of popping it.
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const int s = queue[q];
            if (state_[s] == Goal) continue;  // touching a pad ends the flight
            const int i = s % kNX, j = s / kNX;
            const int ni[4] = {i - 1, i + 1, i, i};
            const int nj[4] = {j, j, j - 1, j + 1};
            for (int k = 0; k < 4; ++k) {
                // Off the lattice every probe position is off the picture.
                if (ni[k] < 0 || nj[k] < 0 || ni[k] >= kNX || nj[k] >= kNY ||
                    state_[nj[k] * kNX + ni[k]] == Out) {
                    escapes.push_back(Corner(s));
                    continue;
                }
                const int n = nj[k] * kNX + ni[k];
                // Blocked positions and ones already reached are skipped, so each position is
                // queued once.
                if (state_[n] == Blocked || dist_[n] >= 0) continue;
                dist_[n] = dist_[s] + 1;
                queue.push_back(n);
            }
        }
        // Corners near the edge can lie off the picture; clamping keeps them valid for Cluster.
        for (Pt& p : escapes) {
            p.x = std::clamp(p.x, 0, kW - 1);
            p.y = std::clamp(p.y, 0, kH - 1);
        }
        if (!escapes.empty()) {
            const auto groups = Cluster(escapes, 2);
            for (std::size_t g = 0; g < groups.size() && g < kMaxPlaces; ++g)
                Add("reach", Fmt("the ship can put a probe off the picture or under the HUD: from top-left "
                                 "corners in %s",
                                 BoxText(BoundsOf(escapes, groups[g])).c_str()));
            if (groups.size() > kMaxPlaces)
                Add("reach", Fmt("and %zu more places where a probe gets off the picture",
                                 groups.size() - kMaxPlaces));
        }
        // ways_ keeps one path per layout pad, empty when none is found.
        ways_.assign(spec_.pads.size(), {});
        for (std::size_t k = 0; k < spec_.pads.size(); ++k) CheckPadReach(k);
    }

    int StartState() const {
        // (9.75, 30.25) on the lattice: i = 2 * (x + 0.25), j = 2 * (y + 0.25).
        return (2 * kStartY + 1) * kNX + 2 * kStartX;
    }
    // The pixel column of LeftProbe and row of TopProbe: the top-left of the ship's probe box.
    Pt Corner(int s) const {
        const int i = s % kNX, j = s / kNX;
        return {probeX_[LeftProbe][i], probeY_[TopProbe][j]};
    }
    // The pixel under CenterProbe, used as the ship's middle for passage widths and drawing.
    Pt CenterPixel(int s) const {
        const int i = s % kNX, j = s / kNX;
        return {probeX_[CenterProbe][i], probeY_[CenterProbe][j]};
    }

    void CheckPadReach(std::size_t k) {
        const PadSpec& pad = spec_.pads[k];
        const std::string name = PadName(pad);
        const int region = regionOfPad_[k];
        if (region < 0) return;  // already reported
        // A ship resting on the pad's top row has its probe box top 19 rows above, e.g. 166 for a
        // pad whose box starts at row 185.
        const int wantTop = pad.box.y0 - 19;
        int best = -1, bestAny = -1;
        std::vector<int> heights;
        for (int s = 0; s < kNX * kNY; ++s) {
            // Only reached goal positions count; unreached ones have dist_ -1.
            if (state_[s] != Goal || dist_[s] < 0) continue;
            const int i = s % kNX, j = s / kNX;
            // The touch belongs to this pad if BottomProbe lands in its region.
            if (padId_[probeY_[BottomProbe][j] * kW + probeX_[BottomProbe][i]] != region) continue;
            const int top = probeY_[TopProbe][j];
            if (std::find(heights.begin(), heights.end(), top) == heights.end()) heights.push_back(top);
            if (bestAny < 0 || dist_[s] < dist_[bestAny]) bestAny = s;
            // The nearest touch at the right height is preferred; failing that, the nearest touch
            // of any height stands in after the report.
            if (top == wantTop && (best < 0 || dist_[s] < dist_[best])) best = s;
        }
        if (bestAny < 0) {
            Add("reach", name + ": the ship cannot reach it (no first-touch position is reachable)");
            return;
        }
        if (best < 0) {
            std::sort(heights.begin(), heights.end());
            std::string hs;
            for (int h : heights) hs += Fmt("%s%d", hs.empty() ? "" : ", ", h);
            Add("reach", Fmt("%s: first touched only with the ship's top at y %s, never at y %d",
                             name.c_str(), hs.c_str(), wantTop));
            best = bestAny;
        }
        // Walk back along falling distances to the start.
        std::vector<int> way{best};
        // Each reached position other than the start was queued from a Free neighbour one step
        // nearer, so a candidate exists at every step and the walk ends at the start.
        for (int s = best; dist_[s] > 0;) {
            const int i = s % kNX, j = s / kNX;
            const int cand[4] = {j * kNX + i - 1, j * kNX + i + 1, (j - 1) * kNX + i, (j + 1) * kNX + i};
            for (int n : cand)
                if (n >= 0 && n < kNX * kNY && dist_[n] == dist_[s] - 1 && state_[n] == Free) {
                    s = n;
                    break;
                }
            way.push_back(s);
        }
        // Reversed so the way runs from the start to the first touch.
        std::reverse(way.begin(), way.end());
        ways_[k] = way;
        CheckPassage(name, way);
    }

    // The run of non-WallColor pixels through (x, y) along a row or a column.
    std::pair<int, int> RunAcross(int x, int y) const {
        // Grows both ways from (x, y) while pixels are not wall; pads, fill and open space all
        // count as open.
        int a = x, b = x;
        while (a > 0 && at(a - 1, y) != Wall) --a;
        while (b < kW - 1 && at(b + 1, y) != Wall) ++b;
        return {a, b};
    }
    std::pair<int, int> RunAlong(int x, int y) const {
        // As RunAcross, but up and down a column.
        int a = y, b = y;
        while (a > 0 && at(x, a - 1) != Wall) --a;
        while (b < kH - 1 && at(x, b + 1) != Wall) ++b;
        return {a, b};
    }

    void CheckPassage(const std::string& name, const std::vector<int>& way) {
        // Required run lengths: across the centre row, along the centre column, and along inside a
        // low pocket.
        constexpr int kAcross = 41, kAlong = 35, kAlongPocket = 25;
        std::string narrowest;
        for (const bool across : {true, false}) {
            auto runAt = [&](std::size_t step) {
                const Pt c = CenterPixel(way[step]);
                return across ? RunAcross(c.x, c.y) : RunAlong(c.x, c.y);
            };
            auto needAt = [&](std::size_t step) {
                return across ? kAcross : InLowPocket(CenterPixel(way[step])) ? kAlongPocket : kAlong;
            };
            auto describe = [&](std::size_t step) {
                const Pt c = CenterPixel(way[step]), corner = Corner(way[step]);
                const auto [a, b] = runAt(step);
                return across ? Fmt("with the ship at (%d, %d) its middle row %d is open x %d..%d (%d px)",
                                    corner.x, corner.y, c.y, a, b, b - a + 1)
                              : Fmt("with the ship at (%d, %d) its middle column %d is open y %d..%d (%d px)",
                                    corner.x, corner.y, c.x, a, b, b - a + 1);
            };
            // Consecutive narrow steps form one place; its narrowest step is reported.
            std::size_t places = 0, worst = 0, overall = 0;
            bool inPlace = false;
            auto size = [&](std::size_t step) {
                const auto [a, b] = runAt(step);
                return b - a + 1;
            };
            // The pass runs one step past the end so a narrow stretch reaching the last step is
            // still closed and reported.
            for (std::size_t step = 0; step <= way.size(); ++step) {
                // E.g. across sizes 50, 39, 38, 45 make one place of steps 1 and 2, reported when
                // step 3 ends it, with step 2's 38 px.
                const bool narrow = step < way.size() && size(step) < needAt(step);
                if (narrow) narrowAt_.push_back(CenterPixel(way[step]));
                if (step < way.size() && size(step) < size(overall)) overall = step;
                if (narrow && (!inPlace || size(step) < size(worst))) worst = step;
                // Places past kMaxPlaces are only counted.
                if (inPlace && !narrow && ++places <= kMaxPlaces)
                    Add("passage", Fmt("on the way to the %s: %s, needs %d", name.c_str(), describe(worst).c_str(),
                                       needAt(worst)));
                inPlace = narrow;
            }
            if (places > kMaxPlaces)
                Add("passage", Fmt("on the way to the %s: and %zu more place(s) too narrow %s", name.c_str(),
                                   places - kMaxPlaces, across ? "across" : "along"));
            // overall is the narrowest step, narrow or not, noted for every way.
            narrowest += Fmt("; narrowest %s: %s", across ? "across" : "along", describe(overall).c_str());
        }
        const Pt end = Corner(way.back());
        // The step count is the first touch's distance from the start in half-pixel steps.
        notes_.push_back(Fmt("%s: first touched with the ship at (%d, %d), %zu half-pixel steps from the start%s",
                             name.c_str(), end.x, end.y, way.size() - 1, narrowest.c_str()));
    }

    // Tested against the ship's centre pixel.
    bool InLowPocket(Pt c) const {
        for (const Box& b : spec_.lowPockets)
            if (b.contains(c.x, c.y)) return true;
        return false;
    }

    // Paints the picture's classes with foreign colours grey, then reached probe corners, each
    // pad's way and probe box, and narrow places, in that order so later marks cover earlier ones.
    QImage DrawReach() const {
        QImage img(kW, kH, QImage::Format_RGB32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Col c = at(x, y);
                img.setPixel(x, y, c == Other ? 0xFF808080u : (0xFF000000u | kRgb[c]));
            }
        if (dist_.empty()) return img;
        auto put = [&](int x, int y, QRgb rgb) {
            if (x >= 0 && y >= 0 && x < kW && y < kH) img.setPixel(x, y, 0xFF000000u | rgb);
        };
        // Reachable top-left corners: open space turns dark purple, other
        // colours are half blended so the walls stay readable.
        std::vector<char> reached(kW * kH, 0);
        // Per corner pixel, 2 if any reached position there touches a pad, else 1.
        for (int s = 0; s < kNX * kNY; ++s) {
            if (dist_[s] < 0) continue;
            const Pt c = Corner(s);
            char& r = reached[c.y * kW + c.x];
            r = std::max<char>(r, state_[s] == Goal ? 2 : 1);
        }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const char r = reached[y * kW + x];
                if (!r) continue;
                const QRgb tint = r == 2 ? 0xFFFF00 : 0x703050;
                const QRgb old = img.pixel(x, y) & 0xFFFFFF;
                // Open space and touching corners take the tint outright; elsewhere each channel
                // is averaged with the tint.
                if (at(x, y) == Space || r == 2) {
                    put(x, y, tint);
                    continue;
                }
                // E.g. a channel of 255 under a tint channel of 112 becomes (255 + 112) / 2 = 183.
                auto mix = [&](int shift) { return ((((old >> shift) & 0xFF) + ((tint >> shift) & 0xFF)) / 2) << shift; };
                put(x, y, static_cast<QRgb>(mix(16) | mix(8) | mix(0)));
            }
        for (std::size_t k = 0; k < ways_.size(); ++k) {
            if (ways_[k].empty()) continue;
            // Landing and fuel ways get different colours.
            const QRgb colour = spec_.pads[k].colour == Landing ? 0xFFFFFF : 0xFF9900;
            for (int s : ways_[k]) {
                const Pt c = CenterPixel(s);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) put(c.x + dx, c.y + dy, colour);
            }
            // The ship's probe box at the first touch.
            const Pt c = Corner(ways_[k].back());
            // The probe box spans 38 by 20 pixels from the corner, the size of the start box.
            for (int x = c.x; x <= c.x + 37; ++x) {
                put(x, c.y, colour);
                put(x, c.y + 19, colour);
            }
            for (int y = c.y; y <= c.y + 19; ++y) {
                put(c.x, y, colour);
                put(c.x + 37, y, colour);
            }
        }
        // Narrow places from every way are drawn last, over the ways.
        for (const Pt& p : narrowAt_)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) put(p.x + dx, p.y + dy, 0xFF0000);
        return img;
    }

    int level_;
    LevelSpec spec_;
    OpenSpaceSpec openSpace_;
    // One class per pixel, row-major, set once in the constructor.
    std::vector<Col> px_;
    // The violations, in the order the checks found them.
    std::vector<Violation> out_;
    // One line per reached pad, for Details.
    std::vector<std::string> notes_;
    // The open-space summary, for Details.
    std::vector<std::string> space_;
    // Pad region index per pixel, -1 off pads.
    std::vector<int> padId_;
    std::vector<Region> regions_;
    // Index in regions_ per layout pad, -1 when unmatched.
    std::vector<int> regionOfPad_;
    // Open-space region index per pixel, -1 off open space.
    std::vector<int> spaceId_;
    std::vector<SpaceRegion> spaceRegions_;
    int startRegion_ = -1;
    // Pixel column each probe reads per lattice x index; probeY_ holds rows per lattice y index.
    std::array<std::array<int, kNX>, kProbeCount> probeX_{};
    std::array<std::array<int, kNY>, kProbeCount> probeY_{};
    // One State per lattice position, at index j * kNX + i.
    std::vector<State> state_;
    // Half-pixel steps from the start, -1 where not reached.
    std::vector<int> dist_;
    // Lattice positions from the start to each pad's first touch.
    std::vector<std::vector<int>> ways_;
    std::vector<Pt> narrowAt_;  // ship centres where a passage is too narrow
};

}  // namespace

namespace {

// The level number, a null picture and the size are checked in that order, each ending the check
// with a single violation.
std::vector<Violation> Check(const QImage& picture, int level, const std::vector<Box>* pockets, Details* details) {
    if (level < 1 || level > 8) return {{"level", Fmt("no level %d: levels are 1..8", level)}};
    if (picture.isNull()) return {{"size", "no picture (it could not be read)"}};
    if (picture.width() != kW || picture.height() != kH)
        return {{"size", Fmt("picture is %d x %d, must be %d x %d", picture.width(), picture.height(), kW, kH)}};
    return Checker(picture, level, pockets).Run(details);
}

}  // namespace

// Checks against the layout's own pocket list.
std::vector<Violation> CheckLevel(const QImage& picture, int level, Details* details) {
    return Check(picture, level, nullptr, details);
}

// Checks with the caller's pockets in place of the layout's.
std::vector<Violation> CheckLevelWithPockets(const QImage& picture, int level, const std::vector<Box>& pockets,
                                             Details* details) {
    return Check(picture, level, &pockets, details);
}

// A violation as one line, rule first.
std::string Describe(const Violation& v) { return v.rule + ": " + v.text; }

}  // namespace levelcheck
