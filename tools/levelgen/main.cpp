// Writes level1.png .. level8.png into the folder given as the argument.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/levelgen/levelgen.h"

// A wrong argument count exits with 2 after printing usage. A missing folder or a failed save
// exits with 1, stopping at the first level that could not be written; each written path is
// printed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "levelgen: no folder %s\n", argv[1]);
        return 1;
    }
    for (int level = 1; level <= 8; ++level) {
        const QString path = out.filePath(QStringLiteral("level%1.png").arg(level));
        if (!levelgen::DrawLevel(level).save(path, "PNG")) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
