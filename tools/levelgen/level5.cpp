// Level 5: a band under the top frame with two stalactites, a U-shaped wall
// whose right end rises into a hook, and thin walls along the left and the
// bottom-right. The ship weaves up and down between the stalactites, the
// stalk and the hook to the fuel basin in the hook's crook, then goes down the
// right side and back left along the bottom to the ledge on the left.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

// A rocky outline: jagged a little, then rounded.
std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2.5) {
    return smooth(jag(pts, 12, amount, seed), 2);
}

}  // namespace

void DrawLevel5(Canvas& c) {
    // The top network: a branch from the top frame runs down into a band under
    // the frame, which turns the top-right corner and runs down the right
    // frame. The band's top leaves a closed pocket under the frame.
    c.polygon(Rock({{80, -4},   {115, -4},  {120, 12},  {132, 28},  {150, 38},  {178, 41},
                    {300, 40},  {450, 40},  {600, 40},  {630, 50},  {648, 74},  {657, 96},
                    {676, 106}, {676, 372}, {656, 370}, {645, 352}, {643, 322}, {648, 292},
                    {656, 262}, {656, 200}, {652, 160}, {645, 122}, {634, 94},  {615, 73},
                    {590, 61},  {555, 55},  {520, 52},  {490, 53},  {460, 59},  {430, 67},
                    {400, 72},  {344, 76},  {300, 78},  {250, 79},  {200, 80},  {160, 80},
                    {138, 70},  {116, 48},  {96, 22},   {84, 6}},
                   1, 2));
    // First stalactite: thick at the band, a thin spike lower down.
    c.taper({{204, 70}, {206, 150}, {212, 250}, {218, 330}, {220, 362}}, {38, 22, 16, 10, 4});
    // Second stalactite: a broad root narrowing to a tip, its left side
    // sloping so the channel beside the stalk stays open.
    c.polygon(Rock({{344, 70}, {425, 66}, {426, 140}, {423, 220}, {418, 280}, {414, 308},
                    {410, 308}, {403, 280}, {392, 232}, {376, 172}, {359, 122}, {346, 84}},
                   2, 2));

    // The U: its left arm leaves the left frame and runs down-right and down,
    // its floor rises to the right into the hook's stem, which ends in a tip;
    // the curl to the right of the stem carries the fuel basin on its flat top.
    c.polygon(Rock({{-4, 110}, {5, 110},   {40, 152},  {80, 212},  {110, 266}, {132, 300},
                    {136, 340}, {139, 375}, {150, 405}, {170, 425}, {200, 436}, {250, 439},
                    {290, 420}, {325, 393}, {345, 381}, {400, 379}, {460, 378}, {497, 373},
                    {500, 340}, {502, 290}, {505, 250}, {506, 200}, {505, 160}, {508, 130},
                    {512, 114}, {517, 126}, {522, 150}, {525, 180}, {527, 204}, {531, 215},
                    {586, 215}, {594, 222}, {594, 240}, {588, 250}, {566, 255}, {552, 262},
                    {550, 300}, {551, 360}, {545, 394}, {530, 407}, {500, 413}, {440, 419},
                    {380, 425}, {330, 435}, {290, 449}, {250, 460}, {200, 465}, {160, 465},
                    {148, 460}, {144, 440}, {130, 400}, {118, 350}, {112, 300}, {80, 257},
                    {40, 202},  {5, 170},   {-4, 170}},
                   3, 2));
    c.rect(537, 212, 588, 222, Fill);  // the curl stays flat under the basin
    // The stalk stands on the floor and leans up to the left.
    c.taper({{330, 390}, {326, 350}, {318, 280}, {307, 195}, {301, 153}}, {16, 14, 12, 8, 3});

    // A thin wall along the bottom frame that climbs the right frame, leaving a
    // closed pocket in the corner under it.
    c.stroke(smoothPath({{664, 352}, {664, 456}, {660, 476}, {640, 491}, {600, 506},
                         {565, 515}, {540, 519}, {522, 525}, {500, 533}, {460, 534}, {215, 534}},
                        3),
             6);

    // A thin wall along the left frame: a shelf carrying the landing ledge,
    // then down to the bottom frame and along it, closing a pocket behind it.
    c.polygon(smooth({{-4, 320}, {45, 320}, {51, 324}, {54, 332}, {59, 380}, {68, 430},
                      {76, 470}, {84, 500}, {96, 520}, {112, 530}, {170, 531}, {176, 535},
                      {176, 542}, {58, 542}, {68, 500}, {60, 440}, {50, 390}, {44, 350},
                      {38, 334}, {28, 330}, {-4, 330}},
                     2));
    c.rect(0, 320, 48, 329, Fill);  // the ledge's top stays flat

    c.frame(5, 5, 5, 5);
    c.outline(8);

    c.basin(538, 204, 586, 218, Fuel);
    // The landing ledge, with a short bump under its middle.
    c.rect(5, 312, 43, 316, Landing);
    c.halfEllipse(14, 317, 34, 318, Landing);
    c.seatPad(5, 312, 43, 318, Landing);
    c.startMark(10, 5, 70, 12);
}

}  // namespace levelgen
