// Level 2: two interlocked wall networks. The top one hangs from the top
// frame and wraps down the right side and along the floor; the left one
// grows from the left frame into a bird-headed trunk and a long arm that
// ends in a jagged spike. The landing pad fills a pit beside the trunk.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2.5) {
    return smooth(jag(pts, 11, amount, seed), 1);
}

}  // namespace

void DrawLevel2(Canvas& c) {
    // ---- The top network ----
    // The thick band under the top frame. Its left end keeps clear of the
    // start mark; two dips in its upper edge leave small closed pockets under
    // the frame.
    c.polygon(smooth({{182, -4}, {260, -4}, {262, 10}, {272, 26}, {300, 26}, {310, 10}, {312, -4},
                      {560, -4}, {562, 10}, {572, 24}, {598, 24}, {608, 10}, {610, -4}, {675, -4},
                      {675, 52}, {600, 50}, {535, 46}, {485, 48}, {400, 52}, {300, 49}, {200, 51},
                      {155, 54}, {136, 44}, {152, 33}, {166, 23}, {178, 10}},
                     2));
    // The stalactite at the band's left end, with its side arm to the right.
    c.polygon(Rock({{137, 40}, {153, 40}, {153, 180}, {200, 172}, {240, 196}, {250, 208},
                    {244, 216}, {200, 214}, {153, 222}, {152, 330}, {146, 345}, {139, 335}},
                   21, 2));
    // The tongue: down-left from the band to a tip over the long arm.
    c.polygon(Rock({{485, 40}, {535, 40}, {525, 110}, {480, 220}, {430, 320}, {406, 362}, {400, 366},
                    {399, 355}, {412, 320}, {445, 200}, {475, 110}},
                   23, 2));
    // The thin band down the right frame and along the floor.
    c.polygon(Rock({{650, 30}, {675, 30}, {675, 540}, {443, 540}, {443, 514}, {520, 511}, {600, 508},
                    {640, 500}, {650, 470}, {651, 300}},
                   25, 1.5));

    // ---- The left network ----
    // The band from the left frame, down the left side and along to the trunk.
    c.polygon(Rock({{-4, 180}, {20, 179}, {36, 186}, {66, 200}, {67, 300}, {66, 420}, {74, 446},
                    {120, 450}, {200, 450}, {240, 446}, {240, 495}, {150, 496}, {70, 494},
                    {44, 480}, {36, 460}, {36, 260}, {20, 212}, {-4, 210}},
                   31, 2));
    // The trunk with its foot narrowing over the pit, the body, the neck and
    // the hooked head with its beak pointing left.
    c.polygon(Rock({{236, 540}, {274, 540}, {276, 520}, {284, 490}, {291, 470}, {291, 360},
                    {320, 345}, {342, 335}, {353, 318}, {355, 298}, {362, 280}, {362, 180}, {366, 150},
                    {373, 130}, {366, 114}, {340, 108}, {300, 110}, {272, 117}, {252, 126},
                    {242, 140}, {256, 136}, {268, 142}, {300, 146}, {320, 152}, {320, 290},
                    {290, 290}, {240, 292}, {219, 310}, {225, 336}, {236, 350}},
                   33, 2));
    // The long arm from the trunk's foot, climbing into a broad jagged spike.
    // The arm's upper side stays straight where it carries the fuel basin.
    c.rect(285, 422, 482, 446, Fill);
    c.polygon(Rock({{285, 430}, {400, 430}, {470, 430}, {482, 420}, {505, 360}, {530, 290},
                    {550, 225}, {556, 203}, {567, 199}, {578, 203}, {584, 260}, {589, 330},
                    {588, 400}, {584, 448}, {500, 450}, {400, 450}, {285, 450}},
                   35, 3));

    c.frame(6, 6, 4, 4);
    c.outline(8);

    // The pit's walls overhang the pad a little on both sides; the right one
    // is the pointed end of the floor band's outline, and the single landing
    // pixel sits on that point's right flank.
    c.polygon({{268, 521}, {287, 521}, {287, 522}, {282, 534}, {268, 534}}, Wall);
    c.polygon({{374, 522}, {376, 519}, {379, 519}, {387, 522.6}, {392, 524}, {398, 522}, {420, 514},
               {445, 506}, {445, 540}, {379, 540}, {379, 534}},
              Wall);
    c.polygon({{288, 522}, {373, 522}, {378, 534}, {283, 534}}, Landing);
    c.seatPad(283, 522, 378, 534, Landing);
    c.set(387, 523, Landing);
    c.basin(328, 414, 470, 424, Fuel);
    c.startMark(9, 6, 171, 31);
}

}  // namespace levelgen
