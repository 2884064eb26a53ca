#include "platform/placement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <xcb/xcb.h>

namespace platform {

QPoint CentredPlace(const QRect& available, const QSize& outer) {
    // On a screen smaller than the window its top left stays on the screen,
    // where the ship starts and the help window's Play arrow is.
    return {available.x() + std::max(0, (available.width() - outer.width()) / 2),
            available.y() + std::max(0, (available.height() - outer.height()) / 2)};
}

namespace {

// The frame the window manager gave the last window it framed: the best guess
// for the next one, so that it rarely has to move once shown.
QMargins g_lastFrame;

// Sits on a centred window and remembers the frame it was centred by.
class Centring : public QObject {
public:
    explicit Centring(QWidget* window) : QObject(window) {}
    QMargins placedBy;
};

// No findChild here: without a meta-object of its own, Centring would match
// any child.
Centring* CentringOf(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* centring = dynamic_cast<Centring*>(child)) return centring;
    return nullptr;
}

QMargins RealFrame(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

void Place(QWidget* window, Centring* centring, const QMargins& frame) {
    centring->placedBy = frame;
    QScreen* screen = window->screen();
    if (!screen) return;
    const QPoint outer = CentredPlace(screen->availableGeometry(), window->size().grownBy(frame));
    // The client area's place, whatever Qt believes of the frame so far.
    window->setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window->size()));
}

void Recentre(const QPointer<QWidget>& window) {
    if (!window || !window->isVisible()) return;
    auto* centring = CentringOf(window);
    if (!centring) return;
    const QMargins frame = RealFrame(window);
    // While the window is not framed yet, it shows no frame; while the window
    // manager is still building the frame (openbox, for one, reparents the
    // window before the frame has its size), it shows one with sides below
    // zero. Neither says anything against the frame it was placed by.
    const bool built = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    if (frame == centring->placedBy || frame.isNull() || !built) return;
    g_lastFrame = frame;
    Place(window, centring, frame);
}

// A window manager frames a window after it is mapped: it reparents it, tells
// it where it now stands and sets the frame's extents. Each of these may
// change what Qt reports as the window's frame.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = 0;
        switch (event->response_type & 0x7F) {
        case XCB_REPARENT_NOTIFY:
            window = static_cast<const xcb_reparent_notify_event_t*>(message)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            window = static_cast<const xcb_configure_notify_event_t*>(message)->window;
            break;
        case XCB_PROPERTY_NOTIFY:
            window = static_cast<const xcb_property_notify_event_t*>(message)->window;
            break;
        default:
            return false;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->internalWinId() != window || !CentringOf(top)) continue;
            // Once Qt has handled the event itself and knows the new frame.
            QMetaObject::invokeMethod(
                qApp, [w = QPointer<QWidget>(top)] { Recentre(w); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void WatchFrames() {
    static FrameWatch watch;
    static bool installed = false;
    if (installed || !qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    qApp->installNativeEventFilter(&watch);
    installed = true;
}

}  // namespace

void CentreOnScreen(QWidget* window) {
    WatchFrames();
    auto* centring = CentringOf(window);
    if (!centring) centring = new Centring(window);
    // A borderless window has no frame to guess.
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    const QMargins known = RealFrame(window);
    Place(window, centring, !known.isNull() || !framed ? known : g_lastFrame);
}

}  // namespace platform
