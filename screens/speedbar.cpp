/*
 * Keeps the speed bar's value from being set by the mouse wheel, a context menu or a click that
 * would jump the thumb: a proxy style answers 0 to those style hints, and the two handlers ignore
 * their events.
 */
#include "screens/speedbar.h"

#include <QContextMenuEvent>
#include <QProxyStyle>
#include <QWheelEvent>

namespace {
// No style may make a click in the trough jump the thumb to the pointer.
class StepOnlyStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_MiddleClickAbsolutePosition ||
            hint == SH_ScrollBar_ContextMenu)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}  // namespace

SpeedBar::SpeedBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    auto* style = new StepOnlyStyle;
    // Parented to the bar so it is deleted with it.
    style->setParent(this);
    setStyle(style);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SpeedBar::wheelEvent(QWheelEvent* event) { event->ignore(); }
void SpeedBar::contextMenuEvent(QContextMenuEvent* event) { event->ignore(); }
