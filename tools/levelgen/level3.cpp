// Level 3, flown with gravity reversed: a jagged stalactite with a hook and a
// long curving arm on the left, a tree in the middle, a band under the top
// frame that wraps down the right side, and a hook over the fuel strip.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2.5) {
    return smooth(jag(pts, 11, amount, seed), 1);
}

}  // namespace

void DrawLevel3(Canvas& c) {
    // ---- The top network ----
    // The jagged stalactite; at its fork a short hook bends left and down.
    c.polygon(Rock({{107, -4}, {131, -4}, {128, 60}, {133, 120}, {127, 180}, {131, 215},
                    {132, 250}, {110, 256}, {94, 268}, {86, 300}, {84, 330}, {76, 326},
                    {76, 280}, {84, 250}, {108, 212}, {103, 150}, {109, 90}, {104, 40}},
                   41, 3.5));
    // The arm that curves right and down from the fork to its tip.
    c.taper(smoothPath({{112, 232}, {190, 244}, {250, 292}, {284, 360}, {297, 431}}, 3),
            44, 5);
    // The band under the top frame: a dip over a small closed pocket on the
    // left, then it sags away from the frame, leaving a closed pocket above,
    // and runs into the right band.
    c.polygon(smooth({{107, -4}, {128, -4}, {134, 24}, {190, 32}, {244, 24}, {256, -4}, {312, -4},
                      {346, 6}, {405, 40}, {500, 62}, {580, 60}, {640, 56}, {675, 55},
                      {675, 110}, {652, 110}, {640, 72}, {590, 66}, {540, 76}, {500, 80},
                      {440, 68}, {400, 58}, {300, 46}, {200, 42}, {131, 42}},
                     2));
    // The right band down the right frame: narrow beside the crown, broad
    // where the short arm leaves it, then narrow again at the landing slot.
    c.polygon(Rock({{652, 60}, {675, 60}, {675, 540}, {652, 540}, {652, 490}, {638, 484},
                    {626, 470}, {625, 380}, {622, 352}, {620, 290}, {636, 250}, {652, 220}},
                   43, 1.5));
    // The short arm pointing left from the right band.
    c.polygon(Rock({{630, 288}, {590, 290}, {560, 289}, {540, 292}, {536, 298}, {560, 310},
                    {600, 340}, {630, 352}},
                   45, 2));

    // ---- The central tree ----
    // The crown: two arms meeting on the trunk; the trunk; two roots. Each
    // part reaches well into the trunk so that they join without seams.
    c.polygon(Rock({{400, 190}, {441, 190}, {441, 405}, {400, 405}}, 47, 2));
    c.taper({{236, 121}, {320, 165}, {420, 208}}, {5, 14, 26});
    c.polygon(Rock({{410, 196}, {450, 196}, {520, 170}, {570, 142}, {590, 129}, {586, 140},
                    {560, 170}, {546, 200}, {530, 210}, {460, 212}, {437, 218}, {410, 218}},
                   51, 1.5));
    c.polygon(Rock({{404, 385}, {420, 392}, {380, 450}, {340, 500}, {321, 540}, {300, 540},
                    {330, 480}, {370, 432}},
                   49, 2));
    c.polygon(Rock({{420, 380}, {470, 398}, {510, 416}, {540, 432}, {559, 452}, {559, 540},
                    {535, 540}, {535, 470}, {505, 444}, {470, 428}, {420, 412}},
                   55, 2));
    // The right root's foot stands straight, one side of the landing slot.
    c.rect(535, 500, 559, 540, Fill);
    c.replace(560, 480, 600, 540, Fill, Space);

    // ---- The hook ----
    // From the left frame along above the fuel strip, rising to a tip.
    c.polygon(Rock({{-4, 420}, {40, 422}, {110, 440}, {170, 440}, {172, 380}, {180, 364},
                    {188, 360}, {197, 364}, {204, 380}, {204, 465}, {120, 465}, {40, 452},
                    {-4, 450}},
                   53, 2));

    c.frame(5, 5, 5, 5);
    c.outline(9);

    // The fuel strip lies on the bottom frame, open along its right end.
    c.rect(5, 525, 147, 533, Fuel);
    c.pour(569, 520, 642, 533, Landing);
    c.startMark(5, 5, 99, 25);
}

}  // namespace levelgen
