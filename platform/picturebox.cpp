#include "platform/picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage* picture) {
    picture_ = picture;
    update();
}

void PictureBox::setOwnPicture(const QImage& picture) {
    ownPicture_ = picture.convertToFormat(QImage::Format_RGB32);
    setPicture(&ownPicture_);
}

void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::setAutoRedraw(bool on) {
    autoRedraw_ = on;
    if (on) ensureImage();
}

void PictureBox::ensureImage() {
    if (persistent_.size() == size()) return;
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(backColor_);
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
}

HDC PictureBox::hDC() {
    ensureImage();
    return &persistent_;
}

void PictureBox::Cls() {
    // The last presented frame may share this image's pixels; start a new
    // one rather than copy pixels that are about to be overwritten.
    if (persistent_.size() != size() || !persistent_.isDetached())
        persistent_ = QImage(size(), QImage::Format_RGB32);
    persistent_.fill(backColor_);
    if (!picture_ || picture_->isNull()) return;
    if (picture_->format() == QImage::Format_RGB32) {
        const int rows = std::min(picture_->height(), persistent_.height());
        const int bytes = std::min(picture_->width(), persistent_.width()) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(persistent_.scanLine(y), picture_->constScanLine(y), static_cast<size_t>(bytes));
    } else {
        QPainter p(&persistent_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *picture_);
    }
}

void PictureBox::Refresh() {
    ensureImage();
    presented_ = persistent_;  // shared, not copied
    update();
}

COLORREF PictureBox::Point(float x, float y) const {
    if (!isVisible() || window()->isMinimized()) return kNoColor;
    if (!(std::fabs(x) < 1e6f && std::fabs(y) < 1e6f)) return kNoColor;
    const QPoint at(NearestPixel(x), NearestPixel(y));
    if (!rect().contains(at)) return kNoColor;
    if (const QWidget* child = childAt(at); child && child->isVisible()) return kNoColor;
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
    const QRect area = event->rect();
    p.fillRect(area, backColor_);
    // Between two frames, a repaint shows the last presented frame.
    const QImage* shown = !presented_.isNull() ? &presented_ : picture_;
    if (shown) p.drawImage(area.topLeft(), *shown, area);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (autoRedraw_) ensureImage();
}

int TwipsToRows(float twips) {
    if (!(twips > 0)) return 0;
    return static_cast<int>(std::floor(twips / 15.0f));
}

}  // namespace platform
