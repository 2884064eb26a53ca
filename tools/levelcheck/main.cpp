// levelcheck <picture.png> <level 1..8> [reach.png]
// Prints every rule the picture breaks, one per line, then "info:" lines on
// the closed pockets of open space and on the way to each pad; exit status 1
// if any rule is broken.
// The optional reach picture shows the level with the ship's reachable
// top-left corners tinted (dark purple; yellow where the ship touches a pad)
// and the shortest way to each pad traced by the ship's centre (white to the
// landing pads, orange to the fuel pads), with the ship's probe box drawn
// where it first touches the pad; red marks the centre wherever a passage on
// a way is too narrow.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/levelcheck/levelcheck.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <picture.png> <level 1..8> [reach.png]\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long level = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || level < 1 || level > 8) {
        std::fprintf(stderr, "levelcheck: level must be 1..8, not %s\n", argv[2]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "levelcheck: cannot read %s\n", argv[1]);
        return 2;
    }
    levelcheck::Details details;
    const auto violations = levelcheck::CheckLevel(picture, static_cast<int>(level), &details);
    for (const auto& v : violations) std::printf("%s\n", levelcheck::Describe(v).c_str());
    for (const auto& note : details.space) std::printf("info: %s\n", note.c_str());
    for (const auto& note : details.notes) std::printf("info: %s\n", note.c_str());
    if (argc == 4) {
        if (details.reach.isNull() || !details.reach.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "levelcheck: cannot write %s\n", argv[3]);
            return 2;
        }
    }
    if (violations.empty()) std::printf("level %ld: no violations\n", level);
    return violations.empty() ? 0 : 1;
}
