// Level 8, flown with gravity reversed: a big mass down the right side with a
// hooked arm and two juts, a left network of a diagonal, a knot, a hooked arm
// on a stem, a long arm and a trunk, and a thin stalactite by the start. No
// fuel: the ship zigzags over and under the arms, then between the juts and
// the trunk's branch down to the strip on the floor.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

// A rocky outline: jagged a little, then rounded.
std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2) {
    return smooth(jag(pts, 12, amount, seed), 2);
}

}  // namespace

void DrawLevel8(Canvas& c) {
    // The left network. The diagonal climbs from the bottom-left corner to the
    // knot, from which the long arm runs right.
    c.polygon(Rock({{-4, 542},  {-4, 526},  {5, 518},   {40, 448},  {80, 352},  {110, 272},
                    {127, 220}, {140, 192}, {190, 188}, {215, 190}, {218, 230}, {232, 254},
                    {300, 260}, {400, 258}, {500, 262}, {550, 258}, {585, 263}, {576, 270},
                    {520, 276}, {450, 295}, {390, 320}, {334, 322}, {280, 322}, {220, 316},
                    {182, 294}, {160, 262}, {148, 238}, {110, 350}, {70, 440},  {30, 520},  {14, 530},
                    {11, 542}},
                   1, 1.5));
    // The stem rises from the knot into the hooked arm, whose end curls down.
    c.polygon(Rock({{190, 200}, {190, 90},  {196, 80},  {300, 80},  {385, 80},  {398, 82},
                    {405, 90},  {404, 101}, {396, 112}, {390, 104}, {380, 105}, {300, 105},
                    {215, 105}, {215, 200}},
                   2, 1.5));
    // The trunk runs down-right from the long arm to the bottom frame; its side
    // branch reaches right.
    c.polygon(Rock({{334, 318}, {390, 318}, {440, 390}, {490, 460}, {536, 542}, {527, 542},
                    {470, 480}, {400, 400}},
                   3, 1.5));
    c.taper({{462, 446}, {510, 441}, {561, 439}}, {22, 16, 9});

    c.frame(5, 5, 5, 5);

    // The thin stalactite runs through the top frame and slants down-left.
    c.taper({{125, -4}, {118, 30}, {105, 70}, {90, 108}}, {10, 9, 6, 2});

    // The big mass runs through the top frame down to the right edge, which it
    // takes over; the closed pocket above it fills the top-right corner. Its
    // hooked arm reaches left, and lower down its left face juts out twice.
    c.polygon(Rock({{420, -4},  {444, -4},  {444, 5},   {480, 40},  {530, 85},  {580, 125},
                    {620, 155}, {650, 175}, {671, 192}, {675, 192}, {675, 545}, {669, 545},
                    {669, 522}, {666, 515}, {658, 508}, {640, 500}, {610, 492}, {602, 487},
                    {608, 482}, {628, 462}, {645, 440}, {655, 420}, {650, 380}, {640, 368},
                    {600, 364}, {560, 362}, {535, 358}, {530, 350}, {535, 342}, {560, 332},
                    {600, 318}, {648, 300}, {648, 230}, {640, 215}, {610, 202}, {560, 196},
                    {480, 190}, {400, 186}, {320, 182}, {302, 180}, {296, 186}, {288, 180},
                    {285, 172}, {292, 165}, {310, 163}, {340, 165}, {420, 165}, {480, 163},
                    {500, 155}, {545, 148}, {530, 120}, {505, 95},  {470, 60},  {440, 30},
                    {420, 5}},
                   4, 1.5));
    c.rect(669, 500, 670, 538, Fill);

    // Fill through the bottom frame under the diagonal and the trunk.
    c.rect(0, 534, 11, 538, Fill);
    c.rect(527, 534, 536, 538, Fill);
    c.outline(8);

    c.strip(540, 528, 660, 533, Landing);
    c.startMark(5, 5, 110, 19);
}

}  // namespace levelgen
