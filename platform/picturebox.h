// A window surface in the manner the game expects of its toolkit: a
// background colour and picture, a persistent off-screen image that drawing
// goes to while it is on, a refresh that presents it, and a pixel read of
// what was last presented.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/winapi.h"

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The background picture, drawn unscaled at the top left. Held by
    // reference: the owner keeps the image alive and no pixel is copied.
    void setPicture(const QImage* picture);
    const QImage* picture() const { return picture_; }
    // Takes a picture of its own (pictures the box alone uses).
    void setOwnPicture(const QImage& picture);

    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }

    // Persistent image on: hDC() addresses the off-screen image, which keeps
    // what is drawn into it. Switching it off changes nothing on screen.
    void setAutoRedraw(bool on);
    bool autoRedraw() const { return autoRedraw_; }

    // Device context of the persistent image (sized to the box). Drawing
    // through it may touch any pixel, so the next clear and refresh take in
    // the whole image.
    HDC hDC();
    // The same, for drawing that stays inside `area`: the next clear restores
    // and the next refresh presents only there.
    HDC hDC(const QRect& area);
    // Fills the persistent image with the background colour and draws the
    // picture. Only what was drawn since the last clear is restored; all of
    // it when the background or the size has changed.
    void Cls();
    // Shows the persistent image on screen; it becomes the presented image.
    // Only what changed since the last refresh is copied and repainted; all of
    // it when the background or the size has changed. (Showing, restoring or
    // uncovering the window repaints it whole from the presented image.)
    void Refresh();
    const QImage& presented() const { return presented_; }

    // Colour number of the presented image at the nearest pixel (halves to
    // even, as drawing rounds), or kNoColor outside the box, under a visible
    // child, or while the box or its window is hidden or minimised.
    COLORREF Point(float x, float y) const;

    // Scale extent: the client area in its own units (pixels).
    float ScaleLeft() const { return 0.0f; }
    float ScaleTop() const { return 0.0f; }
    float ScaleWidth() const { return static_cast<float>(width()); }
    float ScaleHeight() const { return static_cast<float>(height()); }

    // Height change keeping the top rows: the persistent image grows at the
    // bottom with background colour, or is cut at the new bottom edge.
    void setBoxHeight(int height);

    // Sizes the box and its persistent image to the picture.
    void autoSizeToPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    void restoreBackground(const QRect& area);
    void backgroundChanged();

    const QImage* picture_ = nullptr;
    QImage ownPicture_;
    QColor backColor_{0x80, 0x80, 0x80};
    bool autoRedraw_ = false;
    QImage persistent_;
    QImage presented_;  // never shares pixels with persistent_
    QRect drawn_;             // where the persistent image may differ from the background
    QRegion changed_;         // where the persistent image may differ from the presented one
    bool presentAll_ = true;  // the next refresh presents everything
};

// Whole pixel rows for a height given in twips (fifteen to a pixel).
int TwipsToRows(float twips);

}  // namespace platform
