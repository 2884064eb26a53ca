// Writes sprites.png and icon.png into the folder given as the argument.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "tools/spritegen/spritegen.h"

namespace {

bool Write(const QDir& out, const char* name, const QImage& image) {
    const QString path = out.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "spritegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    // Each written path is printed on stdout.
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "spritegen: no folder %s\n", argv[1]);
        return 1;
    }
    // The sheet is written first, so a failed sheet write stops before the icon is drawn and exits
    // with 1. Wrong usage exits with 2.
    if (!Write(out, "sprites.png", spritegen::DrawSpriteSheet())) return 1;
    if (!Write(out, "icon.png", spritegen::DrawIcon())) return 1;
    return 0;
}
