// Level 1: one big branching wall in the middle, a bent wall on the left and
// two bars on the floor. The ship circles the whole level to reach the
// landing pocket under the big wall's head.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

// A rocky outline: jagged a little, then rounded once.
std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2.5) {
    return smooth(jag(pts, 11, amount, seed), 1);
}

}  // namespace

void DrawLevel1(Canvas& c) {
    // The big wall's head hangs from the top frame. Its upper edge slopes down
    // to the crest that carries the upper fuel pad, in a low pocket under the
    // frame; its right end hangs down in a lobe.
    c.polygon(smooth({{129, -4}, {157, -4}, {170, 10}, {188, 27}, {200, 41}, {216, 41}, {288, 41},
                      {297, 46}, {301, 58}, {301, 88}, {297, 98}, {288, 101}, {279, 97}, {276, 86},
                      {263, 77}, {240, 72}, {210, 69}, {180, 71}, {158, 74}, {146, 78}, {136, 90},
                      {126, 90}, {124, 60}, {126, 22}},
                     2));
    c.rect(129, 0, 157, 6, Fill);
    c.rect(208, 41, 286, 46, Fill);  // the crest stays flat under the pad
    // The left arm drops from the head to its foot, where the body starts.
    c.polygon(Rock({{124, 70}, {141, 70}, {141, 231}, {124, 240}}, 3, 1.5));
    // Its face beside the landing pocket stays straight, so its outline meets
    // the pad's left end with no open sliver between them.
    c.rect(136, 180, 141, 225, Fill);
    // The body climbs from the arm's foot up to the right. The pocket between
    // it, the arm and the head's underside holds the landing pad and opens
    // only to the upper right, under the lobe.
    c.polygon({{124, 222}, {141, 231}, {200, 214}, {278, 192}, {338, 163}, {405, 158}, {429, 160},
               {258, 232}, {227, 250}, {189, 250}, {124, 244}});
    // Upward spike from the body.
    c.taper({{418.5, 175}, {419, 120}, {418, 72}}, {21, 13, 4});
    // Short leg and long leg under the body.
    c.taper({{316, 200}, {336, 265}, {352, 318}}, {34, 17, 5});
    c.polygon(Rock({{189, 246}, {227, 246}, {270, 340}, {331, 466}, {302, 466}, {250, 360}}, 5));
    c.ellipse(316.5, 465, 14.5, 5);

    // Right of the spike a band slopes down into a V with the second spike;
    // under the V hang the short spike and the leg.
    c.polygon(Rock({{422, 118}, {480, 200}, {536, 285}, {560, 180}, {586, 76}, {590, 76},
                    {588, 180}, {585, 270}, {590, 318}, {600, 285}, {607, 318}, {602, 338},
                    {575, 346}, {520, 342}, {470, 330}, {457, 300}, {440, 240}, {424, 190}},
                   7, 2));
    c.ellipse(588, 78, 2.5, 3);
    c.ellipse(600, 287, 1.5, 2);
    c.taper({{583, 335}, {583, 400}, {583, 464}}, {13, 12, 13});

    // Stalactite from the top frame.
    c.taper({{501, -2}, {502, 25}, {500, 50}, {501, 69}}, {14, 12, 13, 11});

    // The left wall: up-right from the left frame to a knee, then tapering up
    // and to the left to a thin tip.
    c.polygon(Rock({{-4, 480}, {60, 460}, {126, 441}, {102, 370}, {74, 290}, {63, 256}, {61, 253},
                    {64, 254}, {110, 320}, {160, 385}, {183, 418}, {183, 432}, {160, 452},
                    {100, 478}, {40, 505}, {-4, 521}},
                   11));
    c.rect(0, 480, 6, 521, Fill);
    c.ellipse(62, 257, 1.5, 4);

    // Two bars on the floor: the left one leans right, the right one left.
    c.polygon(Rock({{126, 540}, {165, 540}, {196, 515}, {225, 491}, {217, 491}, {170, 516}}, 13, 1.5));
    c.ellipse(221, 492, 4, 2.5);
    c.polygon(Rock({{491, 540}, {509, 540}, {466, 460}, {423, 383}, {405, 383}, {450, 462}}, 17, 1.5));
    c.ellipse(414, 383, 9, 3);

    c.frame(5, 5, 5, 5);
    c.outline(8);

    c.basin(216, 33, 274, 39, Fuel);
    c.strip(5, 531, 116, 533, Fuel);
    c.rect(117, 531, 118, 533, Wall);  // the strip ends against wall
    c.pour(150, 185, 269, 220, Landing);
    c.startMark(5, 5, 128, 38);
}

}  // namespace levelgen
