/*
 * Loads Liberation fonts from a fixed folder, caching one registered font per file path, and turns
 * text into glyph outlines fitted to pixel boxes. LiberationFont registers each file once and
 * returns a copy sized to the requested pixels. TextPath lays the text out at the origin, and
 * FillTextInBox stretches that outline so its ink, grown by any stroke, fills the box.
 */
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QTransform>
#include <stdexcept>

#include "tools/picgen/internal.h"

namespace picgen {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/liberation2/";
}  // namespace

QFont LiberationFont(const char* fileName, double pixelSize) {
    // One registration per file; the family and style come from the file.
    static QHash<QString, QFont> loaded;
    const QString path = QString::fromLatin1(kFontDir) + QString::fromLatin1(fileName);
    auto it = loaded.find(path);
    if (it == loaded.end()) {
        const int id = QFontDatabase::addApplicationFont(path);
        // A negative id means the file could not be added, so the family lookup is skipped and the
        // throw below fires.
        const QStringList families = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            throw std::runtime_error("cannot load font " + path.toStdString() +
                                     " (Debian package fonts-liberation2)");
        }
        QFont font(families.first());
        const QString name = QString::fromLatin1(fileName);
        // Bold and italic are read from the file name, not from the font data.
        font.setBold(name.contains(QLatin1String("Bold")));
        font.setItalic(name.contains(QLatin1String("Italic")));
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(true);
        it = loaded.insert(path, font);
    }
    QFont font = *it;
    // Sizing happens on the copy, so the cached font is never changed; qRound turns 12.5 into 13.
    font.setPixelSize(qRound(pixelSize));
    return font;
}

QPainterPath TextPath(const QFont& font, const QString& text) {
    QPainterPath path;
    // The point is the baseline, so most of the ink lies above y 0.
    path.addText(QPointF(0, 0), font, text);
    return path;
}

QRectF InkBox(const QFont& font, const QString& text) {
    return TextPath(font, text).boundingRect();
}

void FillTextInBox(QPainter& p, const QFont& font, const QString& text, const QRect& box,
                   const QColor& colour, double embolden) {
    const QPainterPath glyphs = TextPath(font, text);
    const QRectF ink = glyphs.boundingRect();
    // The pen grows the ink by half its width on every side.
    const QRectF target = QRectF(box.x(), box.y(), box.width(), box.height())
                              .adjusted(embolden / 2, embolden / 2, -embolden / 2, -embolden / 2);
    QTransform fit;
    fit.translate(target.x(), target.y());
    // Width and height scale independently, so the aspect ratio is not kept. With ink 20 x 10, a
    // 40 x 30 box and embolden 2, the target is 38 x 28 and the scale is 1.9 x 2.8.
    fit.scale(target.width() / ink.width(), target.height() / ink.height());
    // Steps apply to points in reverse order: the ink corner moves to the origin, is scaled, then
    // is moved onto the target.
    fit.translate(-ink.x(), -ink.y());
    const QPainterPath placed = fit.map(glyphs);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (embolden > 0) {
        p.setPen(QPen(colour, embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(colour);
    p.drawPath(placed);
    p.restore();
}

}  // namespace picgen
