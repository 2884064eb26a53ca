/*
 * Gives the game's top-level windows a close event when their X11 window is destroyed from
 * outside. A native filter on the xcb connection watches for DestroyNotify and posts the event to
 * each matching window. It is installed at most once, and only on xcb.
 */
#include "platform/outsideclose.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <xcb/xcb.h>

namespace platform {

namespace {

class DestroyWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type only marks events sent by another client, so masking it
        // lets those count too.
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->internalWinId() != destroyed->window) continue;
            // Delivered after this native event is done with, as a close of the
            // window would be.
            QCoreApplication::postEvent(window, new QCloseEvent);
        }
        // The event still goes on to Qt's own handling.
        return false;
    }
};

}  // namespace

void InstallOutsideCloseWatch() {
    static DestroyWatch watch;
    static bool installed = false;
    if (installed || !qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    qApp->installNativeEventFilter(&watch);
    installed = true;
}

}  // namespace platform
