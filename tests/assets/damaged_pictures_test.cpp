// The check the game makes of its own pictures before it builds a window.
#include <QFile>
#include <gtest/gtest.h>

#include "screens/pictures.h"

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the assertion below turns into a
    // failure before any case runs.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EmbeddedPictures, EveryOneTheGameShipsIsSound) {
    // Thirteen pictures are listed, and with the real loader none of them is reported.
    EXPECT_EQ(EmbeddedPictures().size(), 13u);
    EXPECT_EQ(FirstDamagedPicture(), QString());
}

TEST(EmbeddedPictures, ADamagedOneIsNamedWithWhatIsWrong) {
    const QString level3 = QStringLiteral(":/assets/level3.png");
    const QString sprites = QStringLiteral(":/assets/sprites.png");
    const QByteArray level3Png = Bytes(level3);
    ASSERT_FALSE(level3Png.isEmpty());

    QImage offColour(level3);
    // Converted to 32-bit RGB so that setPixel takes the colour itself rather than a palette
    // index.
    offColour = offColour.convertToFormat(QImage::Format_RGB32);
    offColour.setPixel(300, 200, qRgb(0, 0, 254));  // next to the wall colour, harmless to the probes

    struct Case {
        const char* what;
        QString path;
        QImage image;
        const char* expected;
    };
    const Case cases[] = {
        {"missing", sprites, QImage(), "the picture assets/sprites.png does not decode"},
        {"truncated", level3, QImage::fromData(level3Png.left(level3Png.size() / 2)),
         "the picture assets/level3.png does not decode"},
        {"wrong size", sprites, QImage(sprites).copy(0, 0, 100, 19),
         "the picture assets/sprites.png is 100 x 19 pixels, not 222 x 19"},
        {"wrong colour", level3, offColour,
         "the picture assets/level3.png has a pixel at (300, 200) of colour 0000fe, which is no level colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loader swaps in the case's image only for its own path and reads every other picture
        // from the resources, so the one damaged picture is the one the report must name.
        const QString problem = FirstDamagedPicture([&](const QString& path) {
            return path == c.path ? c.image : QImage(path);
        });
        // Only the start of the message is fixed; more may follow it.
        EXPECT_TRUE(problem.startsWith(QString::fromLatin1(c.expected))) << problem.toStdString();
        EXPECT_FALSE(problem.contains('\n'));
    }
}

}  // namespace
