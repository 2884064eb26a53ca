// Level 4: a serpentine. Walls A, C, E and G hang from a band under the top
// frame, B, D and F rise from a band along the floor, and the ship flies up
// and down the narrow channels between them in turn.
#include "tools/levelgen/levelgen.h"

namespace levelgen {

namespace {

std::vector<Pt> Rock(const std::vector<Pt>& pts, unsigned seed, double amount = 2.5) {
    return smooth(jag(pts, 11, amount, seed), 1);
}

// A thin wall drawn as WallColor alone, rounded at its ends.
void Spine(Canvas& c, const std::vector<Pt>& path, double width) {
    c.stroke(smoothPath(path, 3), width, Wall);
}

}  // namespace

void DrawLevel4(Canvas& c) {
    // ---- Hanging from the top ----
    // The top band, with a dip over a small closed pocket between C and E.
    c.polygon(Rock({{123, -4}, {296, -4}, {304, 22}, {338, 22}, {346, -4}, {526, -4}, {526, 30},
                    {400, 31}, {300, 29}, {200, 31}, {123, 30}},
                   61, 1.5));
    // A: broad under the start mark's right end, narrowing as it hangs down.
    c.polygon(Rock({{126, -4}, {131, -4}, {129, 60}, {117, 130}, {100, 220}, {86, 300}, {80, 380},
                    {80, 444}, {75, 451}, {70, 444}, {70, 380}, {74, 300}, {90, 200}, {94, 110},
                    {95, 58}, {108, 42}, {122, 32}, {127, 20}},
                   63, 1.5));
    // C: a short broad root narrowing into a spine.
    c.polygon(Rock({{218, 20}, {275, 20}, {266, 60}, {252, 100}, {238, 100}, {226, 60}}, 65, 1.5));
    Spine(c, {{245, 96}, {242, 150}, {247, 205}, {244, 258}}, 14);
    // E: broad at the band, a spine down past the small fuel pad that curls
    // left and up into a J-shaped foot. The foot's fill keeps clear of the
    // pad's top.
    c.polygon(Rock({{360, 20}, {410, 20}, {400, 55}, {388, 92}, {373, 92}, {366, 55}}, 67, 1.5));
    Spine(c, {{380, 88}, {377, 150}, {382, 230}, {379, 300}, {380, 330}, {377, 380}, {370, 405}, {359, 424}, {338, 442},
              {300, 442}, {284, 433}},
          14);
    c.polygon({{277, 431}, {290, 429}, {300, 431}, {310, 433}, {329, 435}, {329, 444}, {277, 444}});
    // G: hangs at the band's right end, forks into a right arm rising to a
    // tip and a jagged stem going on down.
    c.polygon(Rock({{506, 20}, {523, 20}, {523, 88}, {540, 86}, {566, 78}, {580, 70}, {595, 69},
                    {592, 80}, {572, 98}, {540, 116}, {526, 124}, {528, 180}, {522, 240},
                    {526, 280}, {516, 296}, {508, 280}, {512, 220}, {506, 160}, {508, 100}},
                   69, 2));

    // ---- Rising from the floor ----
    // The floor band, with a small closed pocket under it, and the block in
    // the bottom-right corner that holds the deep fuel basin.
    c.polygon(Rock({{120, 540}, {120, 500}, {300, 500}, {340, 500}, {340, 540}, {292, 540},
                    {288, 520}, {252, 520}, {248, 540}},
                   71, 1.5));
    c.polygon({{515, 540}, {515, 481}, {675, 481}, {675, 540}});
    // B: broad at the floor, a spine above; its arm reaches right to D.
    c.polygon(Rock({{140, 540}, {190, 540}, {190, 400}, {186, 360}, {182, 328}, {170, 328},
                    {160, 360}, {142, 420}},
                   73, 1.5));
    Spine(c, {{176, 340}, {178, 280}, {174, 220}, {177, 160}, {176, 137}}, 14);
    c.polygon(Rock({{186, 350}, {240, 349}, {290, 352}, {306, 356}, {311, 362}, {305, 367},
                    {280, 368}, {230, 376}, {188, 392}},
                   75, 1.5));
    // D: a spine standing on B's arm.
    Spine(c, {{315, 362}, {318, 300}, {313, 230}, {316, 170}, {315, 117}}, 15);
    // F: an inverted Y, its stem a spine, its legs walls. The left leg drops
    // from the fork and sweeps down-left onto the floor, so the channel
    // between E and F slants into the way along the floor under E's foot; the
    // right leg goes straight down. Between the legs the floor is open down
    // to the frame, a closed pocket.
    Spine(c, {{448, 380}, {450, 320}, {446, 260}, {448, 217}}, 14);
    c.polygon(Rock({{441, 372}, {456, 372}, {457, 380}, {456, 402}, {452, 428}, {444, 452},
                    {428, 474}, {405, 494}, {380, 506}, {355, 516}, {340, 526}, {334, 540},
                    {320, 540}, {320, 500}, {360, 499}, {385, 492}, {405, 480}, {422, 462},
                    {432, 440}, {438, 410}},
                   77, 1.5));
    c.polygon(Rock({{446, 372}, {476, 378}, {503, 394}, {518, 412}, {519, 470}, {519, 540},
                    {515, 540}, {515, 430}, {502, 404}, {476, 388}, {455, 382}},
                   79, 1.5));

    c.frame(6, 5, 4, 5);
    c.outline(8);

    // The landing basin in G's fork, seated in solid wall.
    c.basin(532, 59, 590, 78, Landing);
    c.replace(524, 60, 593, 80, Space, Wall);
    // The small fuel basin in E's foot: its right part lies a row lower.
    c.halfEllipse(305, 420, 351, 431, Fuel);
    c.rect(334, 420, 351, 420, Space);
    c.seatPad(305, 420, 351, 431, Fuel);
    c.replace(352, 421, 362, 440, Space, Wall);
    // The deep fuel basin in the bottom-right corner.
    c.basin(528, 472, 656, 522, Fuel);
    c.replace(528, 473, 656, 522, Space, Wall);
    c.startMark(5, 6, 130, 39);
}

}  // namespace levelgen
