// The speed bar: a horizontal scroll bar that changes only by its arrows, its
// trough (one step each) and its thumb, whatever the desktop's style does.
#pragma once

#include <QScrollBar>

class SpeedBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SpeedBar(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
