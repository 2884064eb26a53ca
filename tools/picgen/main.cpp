// Writes hud.png, fuelgauge.png and help.png into the folder given as the
// argument.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>

#include "tools/picgen/picgen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        // Wrong usage exits with 2, apart from the 1 used for a missing folder, a failed write or
        // an exception.
        return 2;
    }
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before any drawing, and setting the platform first lets it start
    // without a display.
    QGuiApplication app(argc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "picgen: no folder %s\n", argv[1]);
        return 1;
    }
    struct Picture {
        const char* file;
        QImage (*draw)();
    };
    // Pictures are drawn and saved in this order, and the first failure ends the run, leaving any
    // earlier files written.
    const Picture pictures[] = {
        {"hud.png", picgen::DrawHudPanel},
        {"fuelgauge.png", picgen::DrawFuelGauge},
        {"help.png", picgen::DrawHelpPicture},
    };
    try {
        for (const Picture& picture : pictures) {
            const QString path = out.filePath(QString::fromLatin1(picture.file));
            // 24-bit RGB, no alpha channel in the file.
            const QImage image = picture.draw().convertToFormat(QImage::Format_RGB888);
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
            // Each written path goes to standard output, one per line.
            std::printf("%s\n", qPrintable(path));
        }
    } catch (const std::exception& e) {
        // This catches the std::runtime_error that LiberationFont throws when a font file cannot
        // be loaded.
        std::fprintf(stderr, "picgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
