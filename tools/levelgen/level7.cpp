// Level 7: a thin wall with a barbed wedge beside the start, a loop-shaped
// wall, a curved wall from the top frame and a tent whose spike stands beside
// the right frame. No fuel: the ship goes round through the loop, over its top
// arm, down and back under the curved wall, then over the spike and down the
// slot to the strip.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

// A rocky outline: jagged a little, then rounded.
std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2) {
    return smooth(jag(pts, 12, amount, seed), 2);
}

}  // namespace

void DrawLevel7(Canvas& c) {
    // The thin wall: a fill line slanting down from the top frame. Its wedge
    // reaches right and ends in a barb, bare outline at its point.
    c.stroke({{74, 6}, {57, 331}}, 2);
    c.polygon(Rock({{62, 122}, {150, 127}, {200, 134}, {212, 140}, {214, 148}, {206, 154},
                    {150, 154}, {62, 158}},
                   1, 1.5));
    c.taper({{205, 148}, {227, 180}}, {10, 2});
    c.taper({{227, 180}, {245, 225}}, {14, 4}, Wall);

    // The loop: a band from the left frame up to a junction with a barb on
    // it, then right and up to a bulge, up the right side, and back left as
    // the top arm.
    c.polygon(Rock({{-4, 439},  {30, 437},  {62, 425},  {92, 405},  {115, 380}, {132, 350},
                    {150, 330}, {180, 322}, {240, 320}, {300, 306}, {350, 287}, {385, 265},
                    {396, 245}, {398, 220}, {392, 200}, {380, 168}, {364, 135}, {346, 102},
                    {327, 76},  {310, 60},  {290, 54},  {220, 54},  {168, 54},  {160, 59},
                    {163, 65},  {220, 65},  {290, 66},  {305, 76},  {320, 100}, {333, 130},
                    {336, 168}, {324, 200}, {320, 232}, {316, 252}, {298, 266}, {268, 281},
                    {240, 290}, {150, 290}, {149, 245}, {141, 231}, {137, 227}, {133, 231},
                    {125, 245}, {125, 290}, {124, 310}, {120, 338}, {108, 360}, {85, 383},
                    {55, 405},  {25, 418},  {-4, 421}},
                   2, 1.5));

    // The curved wall: from the top frame down to the right, straight down,
    // then a long slope down to the left ending in a blunt point.
    c.polygon(Rock({{342, -4}, {375, -4}, {375, 5},   {400, 22},  {440, 50},  {470, 75},
                    {488, 95},  {490, 110}, {490, 232}, {467, 232}, {467, 115}, {458, 100},
                    {440, 88},  {410, 65},  {375, 38},  {350, 15},  {342, 5}},
                   3, 1.5));
    c.taper({{478.5, 225}, {476, 265}, {455, 298}, {420, 321}, {370, 344}, {300, 376},
             {230, 404}, {175, 425}, {145, 438}},
            {23, 20, 18, 16, 15, 14, 14, 13, 10});

    // The tent: a foot on the bottom frame, a long climb to the spike, and the
    // spike's straight right side down to the floor. The space under it is
    // closed.
    c.polygon(Rock({{91, 542},  {91, 538},  {140, 520}, {200, 497}, {309, 450}, {420, 395},
                    {509, 350}, {540, 322}, {552, 290}, {557, 230}, {563, 160}, {569, 100},
                    {575, 68},  {581, 80},  {594, 105}, {605, 130}, {608, 150}, {608, 470},
                    {603, 505}, {601, 542}, {593, 542}, {596, 505}, {596, 160}, {589, 148}, {580, 143},
                    {573, 160}, {568, 250}, {562, 305}, {545, 335}, {527, 352}, {450, 398},
                    {361, 450}, {260, 503}, {200, 530}, {194, 542}},
                   4, 1.5));

    // The frame, with the fill running through it where the walls meet it.
    c.frame(5, 5, 5, 5);
    c.rect(342, 0, 375, 4, Fill);
    c.rect(91, 534, 194, 538, Fill);
    c.rect(593, 534, 601, 538, Fill);
    c.rect(0, 430, 4, 439, Fill);
    c.outline(8);

    c.strip(611, 528, 665, 533, Landing);
    c.startMark(5, 5, 67, 14);
}

}  // namespace levelgen
