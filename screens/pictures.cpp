/*
 * Lists each picture in the resources with its expected size, and whether it may hold only level
 * colours, then checks those pictures. The eight level pictures must be 671 x 539 and use only the
 * six level colours; the rest are checked only for decoding and size. PictureProblem returns an
 * empty string for a sound picture, or else a phrase. FirstDamagedPicture walks the list in order
 * and turns the first problem into a sentence. Its loader is a parameter, so images can be
 * supplied from outside the resources.
 */
#include "screens/pictures.h"

#include <algorithm>
#include <iterator>

#include "core/levelcolors.h"

const std::vector<EmbeddedPicture>& EmbeddedPictures() {
    // Built once, on the first call; later calls return the same list.
    static const std::vector<EmbeddedPicture> pictures = [] {
        std::vector<EmbeddedPicture> list;
        for (int level = 1; level <= 8; ++level)
            list.push_back({QStringLiteral(":/assets/level%1.png").arg(level), {671, 539}, true});
        list.push_back({QStringLiteral(":/assets/sprites.png"), {222, 19}, false});
        list.push_back({QStringLiteral(":/assets/hud.png"), {671, 108}, false});
        list.push_back({QStringLiteral(":/assets/fuelgauge.png"), {174, 73}, false});
        list.push_back({QStringLiteral(":/assets/help.png"), {550, 400}, false});
        list.push_back({QStringLiteral(":/assets/icon.png"), {32, 32}, false});
        return list;
    }();
    return pictures;
}

QString PictureProblem(const QImage& image, const EmbeddedPicture& picture) {
    // Decoding, then size, then colours: only the first failure is reported.
    if (image.isNull()) return QStringLiteral("does not decode");
    if (image.size() != picture.size)
        return QStringLiteral("is %1 x %2 pixels, not %3 x %4")
            .arg(image.width())
            .arg(image.height())
            .arg(picture.size.width())
            .arg(picture.size.height());
    if (!picture.levelColoursOnly) return {};
    const platform::COLORREF levelColours[] = {SpaceColor,     WallColor,    WallFillColor,
                                               StartMarkColor, LandingColor, FuelColor};
    // Alpha is ignored; each pixel is compared in the game's 0x00BBGGRR order. For example, a pure
    // red pixel 0xFFFF0000 becomes RGB(255, 0, 0) = 0x0000FF.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = row[x];
            // The message prints the pixel as RRGGBB, so that red pixel reads "ff0000", not in the
            // 0x00BBGGRR order used for the match.
            if (std::find(std::begin(levelColours), std::end(levelColours),
                          platform::RGB(qRed(p), qGreen(p), qBlue(p))) == std::end(levelColours))
                return QStringLiteral("has a pixel at (%1, %2) of colour %3, which is no level colour")
                    .arg(x)
                    .arg(y)
                    .arg(p & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

QString FirstDamagedPicture(const std::function<QImage(const QString& path)>& load) {
    for (const EmbeddedPicture& picture : EmbeddedPictures()) {
        const QString problem = PictureProblem(load(picture.path), picture);
        // The ":/" prefix is cut off, so ":/assets/level3.png" is named as "assets/level3.png".
        if (!problem.isEmpty())
            return QStringLiteral("the picture %1 %2; the program is damaged, build it again")
                .arg(picture.path.mid(QStringLiteral(":/").size()), problem);
    }
    return {};
}

QString FirstDamagedPicture() {
    return FirstDamagedPicture([](const QString& path) { return QImage(path); });
}
