// Level 6: a stalactite with two arms on the left, an S-shaped hook rising
// from a long wall, a chevron hanging from the top frame, a long diagonal
// carrying the fuel basin at its upper end, and a J down the right side. The
// ship winds over the hook and around the chevron's tip up to the basin, then
// down the right side and back under the J to the strip on the floor.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

// A rocky outline: jagged a little, then rounded.
std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2) {
    return smooth(jag(pts, 12, amount, seed), 2);
}

}  // namespace

void DrawLevel6(Canvas& c) {
    // The stalactite runs through the top frame; its thin arm reaches right
    // near the top, its thick arm climbs up-right from low down.
    c.polygon(Rock({{86, -4},  {98, -4},  {98, 14},  {94, 30},  {95, 120}, {93, 200},
                    {95, 280}, {94, 340}, {92, 385}, {88, 400}, {84, 398}, {81, 380},
                    {82, 300}, {81, 200}, {82, 100}, {83, 40},  {86, 14}},
                   1, 1.5));
    c.stroke(smoothPath({{94, 58}, {150, 51}, {212, 42}}), 3);
    c.polygon(smooth({{90, 250}, {130, 228}, {160, 213}, {181, 204}, {200, 199}, {208, 200},
                      {212, 204}, {204, 209}, {185, 214}, {168, 226}, {140, 254}, {115, 278},
                      {95, 300}},
                     2));

    // The S-shaped hook: up from the fork on the long wall, up to the right,
    // straight up, then curling left into a drooping tip.
    c.polygon(Rock({{160, 445}, {161, 390}, {162, 345}, {166, 326}, {200, 290}, {250, 255},
                    {290, 228}, {300, 218}, {300, 160}, {292, 143}, {270, 136}, {230, 134},
                    {200, 136}, {182, 139}, {177, 144}, {168, 144}, {164, 139}, {170, 126},
                    {190, 116}, {230, 110}, {280, 110}, {303, 114}, {314, 127}, {314, 160},
                    {314, 228}, {300, 245}, {280, 245}, {240, 275}, {200, 310}, {186, 335},
                    {184, 370}, {186, 400}, {195, 425}, {205, 435}},
                   2, 1.5));

    // The chevron: from the top frame down to its corner, then back down-left,
    // pinched to bare outline before its lower tip.
    c.polygon(Rock({{285, -4}, {305, -4}, {305, 6},   {345, 50},  {395, 100}, {440, 150},
                    {458, 176}, {459, 184}, {450, 192}, {432, 186}, {400, 135}, {360, 92},
                    {320, 50},  {292, 20},  {285, 6}},
                   3, 1.5));
    c.taper({{452, 186}, {400, 229}, {350, 273}}, {20, 14, 2});
    c.stroke({{350, 273}, {335, 290}}, 16, Wall);
    c.taper({{335, 290}, {300, 318}, {257, 350}}, {2, 11, 4});

    // The long wall from the left frame to the fork, and the diagonal from the
    // fork up to the right, bending back up-left under the basin.
    c.polygon(Rock({{-4, 465},  {60, 465},  {120, 462}, {150, 455}, {162, 440}, {200, 432},
                    {250, 414}, {280, 403}, {315, 390}, {380, 350}, {462, 300}, {520, 262},
                    {560, 228}, {574, 200}, {566, 170}, {552, 135}, {540, 106}, {533, 95},
                    {543, 92},  {552, 110}, {566, 140}, {580, 172}, {588, 200}, {585, 216},
                    {570, 240}, {530, 272}, {489, 300}, {420, 345}, {370, 372}, {336, 392},
                    {300, 404}, {280, 412}, {250, 426}, {220, 446}, {180, 468}, {150, 480},
                    {-4, 482}},
                   4, 1.5));
    // The knob that holds the basin, flat on top.
    c.polygon(smooth({{478, 84}, {550, 84}, {554, 92}, {548, 102}, {530, 107}, {500, 105},
                      {484, 97}, {476, 90}},
                     2));
    c.rect(478, 82, 550, 90, Fill);

    // The J: from the top frame round the corner, down the right side, down to
    // the left and back left along the floor.
    c.polygon(Rock({{552, -4}, {552, 5},   {562, 14},  {600, 22},  {630, 33},  {645, 48},
                    {652, 70},  {656, 86},  {665, 96},  {665, 210}, {660, 260}, {640, 320}, {618, 370}, {608, 400},
                    {600, 425}, {585, 448}, {560, 462}, {500, 468}, {420, 474}, {350, 478},
                    {290, 482}, {272, 481}, {268, 476}, {272, 471}, {290, 468}, {350, 462},
                    {420, 456}, {500, 448}, {560, 440}, {585, 425}, {594, 400}, {605, 360},
                    {628, 300}, {645, 250}, {654, 210}, {654, 120}, {648, 95},  {635, 70},
                    {610, 48},  {580, 32},  {556, 22},  {542, 14},  {535, 6},   {535, -4}},
                   5, 1.5));

    // The frame, with the fill of the stalactite, the chevron and the J
    // running through its top band.
    c.frame(5, 5, 5, 5);
    c.rect(86, 0, 98, 10, Fill);
    c.rect(285, 0, 305, 8, Fill);
    c.rect(535, 0, 552, 5, Fill);
    c.outline(8);

    c.basin(485, 74, 545, 87, Fuel);
    c.rect(542, 529, 664, 533, Landing);  // on the bottom frame, open at both ends
    c.startMark(5, 5, 81, 14);
}

}  // namespace levelgen
