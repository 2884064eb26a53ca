#include "platform/placement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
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

xcb_connection_t* Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_atom_t FrameExtents() {
    static const xcb_atom_t atom = Atom(Connection(), "_NET_FRAME_EXTENTS");
    return atom;
}

// A window property of 32-bit items, as far as it goes.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    std::vector<uint32_t> items;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

// What the window manager says of the window's frame. Under a window manager
// that states its frames, only its word counts: what Qt works out from the
// windows around ours while the frame is being built can be anything.
struct Frame {
    bool known;
    QMargins sides;
};

Frame RealFrame(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->handle()) return {false, {}};
    if (xcb_connection_t* c = Connection()) {
        const xcb_atom_t extents = FrameExtents();
        static const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
        // left, right, top, bottom
        const auto sides = Property(c, static_cast<xcb_window_t>(handle->winId()), extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4)
            return {true, QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                                   static_cast<int>(sides[3]))};
        const auto stated = Property(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, supported,
                                     XCB_ATOM_ATOM);
        if (std::find(stated.begin(), stated.end(), extents) != stated.end()) return {false, {}};  // not yet
    }
    // No word from a window manager: Qt's reckoning. No frame may mean none
    // yet; sides below zero, a frame still being built.
    const QMargins m = handle->frameMargins();
    const bool built = m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
    return {built && !m.isNull(), m};
}

void Place(QWidget* window, const QMargins& frame) {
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
    const Frame frame = RealFrame(window);
    // No frame on a window that asks for one means no frame yet: openbox, for
    // one, states no frame for a moment while it takes a window shown again
    // into a new frame. Moving the window for it would race the move back.
    if (!frame.known || frame.sides.isNull() || frame.sides == centring->placedBy) return;
    g_lastFrame = frame.sides;
    centring->placedBy = frame.sides;
    Place(window, frame.sides);
}

// A window manager frames a window after it is mapped: it reparents it, tells
// it where it now stands and states the frame's extents. Each of these may
// change what is known of the window's frame.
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
        case XCB_PROPERTY_NOTIFY: {
            // Not the others: Qt sets one on every key press.
            const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
            if (changed->atom != FrameExtents()) return false;
            window = changed->window;
            break;
        }
        default:
            return false;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->internalWinId() != window) continue;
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
    // A borderless window has no frame to wait for.
    if (window->windowFlags() & Qt::FramelessWindowHint) {
        Place(window, QMargins());
        return;
    }
    WatchFrames();
    auto* centring = CentringOf(window);
    if (!centring) centring = new Centring(window);
    const Frame known = RealFrame(window);
    centring->placedBy = known.known && !known.sides.isNull() ? known.sides : g_lastFrame;
    Place(window, centring->placedBy);
}

}  // namespace platform
