/*
 * A double-buffered surface. Drawing goes through hDC into persistent_. Cls restores the
 * background where drawn_ says drawing happened. Refresh copies the changed_ parts into
 * presented_, which paintEvent and Point read. A frame goes setAutoRedraw(true), Cls, hDC drawing,
 * then Refresh. A frame that draws in one small rectangle then restores and presents only that
 * one. presentAll_ makes the next refresh copy everything after a change of background or size.
 */
#include "platform/picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel of its region, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage* picture) {
    picture_ = picture;
    backgroundChanged();
    update();
}

void PictureBox::setOwnPicture(const QImage& picture) {
    // In RGB32, restoreBackground can copy rows with memcpy.
    ownPicture_ = picture.convertToFormat(QImage::Format_RGB32);
    setPicture(&ownPicture_);
}

void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    backgroundChanged();
    update();
}

void PictureBox::backgroundChanged() {
    // Before the image exists there is nothing to restore: it starts whole.
    drawn_ = persistent_.rect();
    presentAll_ = true;
}

void PictureBox::setAutoRedraw(bool on) {
    autoRedraw_ = on;
    if (on) ensureImage();
}

void PictureBox::ensureImage() {
    // Any size change rebuilds the image, including one caught only by the next hDC, Cls or
    // Refresh.
    if (persistent_.size() == size()) return;
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(backColor_);
    // Resizing keeps the overlapping top rows: 100 by 50 grown to 100 by 80 keeps 50 rows, and 30
    // new rows take the background colour. The picture is drawn only into a first image.
    if (!persistent_.isNull()) {
        const int rows = std::min(persistent_.height(), grown.height());
        const auto bytes = std::min(persistent_.bytesPerLine(), grown.bytesPerLine());
        for (int y = 0; y < rows; ++y)
            std::memcpy(grown.scanLine(y), persistent_.constScanLine(y), static_cast<size_t>(bytes));
    } else if (picture_) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *picture_);
    }
    persistent_ = std::move(grown);
    drawn_ = persistent_.rect();
    changed_ = persistent_.rect();
    presentAll_ = true;
}

HDC PictureBox::hDC() {
    ensureImage();
    drawn_ = persistent_.rect();
    changed_ = persistent_.rect();
    return &persistent_;
}

HDC PictureBox::hDC(const QRect& area) {
    ensureImage();
    // Clipped to the image: a ship at x = -4, 20 wide, marks columns 0 to 15.
    const QRect inside = area & persistent_.rect();
    // drawn_ is one rectangle, so two separate areas make it their bounding box and the next Cls
    // restores the gap too.
    drawn_ |= inside;
    changed_ |= inside;
    return &persistent_;
}

void PictureBox::Cls() {
    ensureImage();
    restoreBackground(drawn_);
    // Restored pixels now differ from the presented ones and must be presented.
    changed_ |= drawn_;
    drawn_ = QRect();
}

void PictureBox::restoreBackground(const QRect& area) {
    if (area.isEmpty()) return;
    const QRect under = picture_ && !picture_->isNull() ? area & picture_->rect() : QRect();
    // The background colour only where the picture does not cover.
    const QRgb back = backColor_.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(persistent_.scanLine(y));
        if (under.isEmpty() || y < under.top() || y > under.bottom()) {
            // Rows beyond the picture are all background.
            std::fill(row + area.left(), row + area.right() + 1, back);
            continue;
        }
        // Left and right of the picture; an empty range fills nothing.
        std::fill(row + area.left(), row + under.left(), back);
        std::fill(row + under.right() + 1, row + area.right() + 1, back);
    }
    if (under.isEmpty()) return;
    // Other formats are drawn with Source composition, so nothing blends with what was there.
    if (picture_->format() == QImage::Format_RGB32) {
        const auto bytes = static_cast<size_t>(under.width()) * sizeof(QRgb);
        for (int y = under.top(); y <= under.bottom(); ++y)
            std::memcpy(reinterpret_cast<QRgb*>(persistent_.scanLine(y)) + under.left(),
                        reinterpret_cast<const QRgb*>(picture_->constScanLine(y)) + under.left(), bytes);
    } else {
        QPainter p(&persistent_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(under.topLeft(), *picture_, under);
    }
}

void PictureBox::Refresh() {
    ensureImage();
    // A new size reallocates the presented image and forces a full copy, since row layouts differ.
    if (presented_.size() != persistent_.size()) {
        presented_ = QImage(persistent_.size(), QImage::Format_RGB32);
        presentAll_ = true;
    }
    if (presentAll_) {
        // Both images are RGB32 and the same size, so one copy of the whole buffer is exact.
        std::memcpy(presented_.bits(), persistent_.constBits(), static_cast<size_t>(persistent_.sizeInBytes()));
        update();
    } else {
        // Copy and repaint only the rows that really changed, so a frame
        // like the one before costs the window system nothing.
        QRegion shown;
        for (const QRect& r : changed_) {
            const auto bytes = static_cast<size_t>(r.width()) * sizeof(QRgb);
            int top = -1, bottom = -1;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb* from = reinterpret_cast<const QRgb*>(persistent_.constScanLine(y)) + r.left();
                QRgb* to = reinterpret_cast<QRgb*>(presented_.scanLine(y)) + r.left();
                // If Cls restores the ship's last rectangle and the ship is drawn again in the
                // same place, every row matches and nothing is repainted.
                if (std::memcmp(to, from, bytes) == 0) continue;
                std::memcpy(to, from, bytes);
                if (top < 0) top = y;
                bottom = y;
            }
            // One rectangle for each changed area, from its first to its last differing row.
            if (top >= 0) shown += QRect(r.left(), top, r.width(), bottom - top + 1);
        }
        if (!shown.isEmpty()) update(shown);
    }
    changed_ = QRegion();
    presentAll_ = false;
}

COLORREF PictureBox::Point(float x, float y) const {
    if (!isVisible() || window()->isMinimized()) return kNoColor;
    // This also rejects NaN and infinity, before rounding to int.
    if (!(std::fabs(x) < 1e6f && std::fabs(y) < 1e6f)) return kNoColor;
    const QPoint at(NearestPixel(x), NearestPixel(y));
    if (!rect().contains(at)) return kNoColor;
    if (const QWidget* child = childAt(at); child && child->isVisible()) return kNoColor;
    // Reads what the screen shows, not what is still being drawn. Before the first Refresh the
    // presented image is empty, so GetPixel's bounds check returns kNoColor.
    return GetPixel(const_cast<QImage*>(&presented_), at.x(), at.y());
}

void PictureBox::setBoxHeight(int height) {
    resize(width(), std::max(0, height));
    if (autoRedraw_) ensureImage();
}

void PictureBox::autoSizeToPicture() {
    if (picture_) resize(picture_->size());
    if (autoRedraw_) ensureImage();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Between two frames, a repaint shows the last presented frame. The
    // background colour goes only where no picture covers.
    const QImage* shown = !presented_.isNull() ? &presented_ : picture_;
    QRegion bare = event->region();
    if (shown && !shown->isNull()) {
        for (const QRect& r : event->region() & shown->rect()) p.drawImage(r.topLeft(), *shown, r);
        bare -= shown->rect();
    }
    for (const QRect& r : bare) p.fillRect(r, backColor_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (autoRedraw_) ensureImage();
}

int TwipsToRows(float twips) {
    // Zero, negative and NaN give no rows.
    if (!(twips > 0)) return 0;
    // Partial pixels are dropped: 1024 twips is 68.27 pixels, so 68 rows.
    return static_cast<int>(std::floor(twips / 15.0f));
}

}  // namespace platform
