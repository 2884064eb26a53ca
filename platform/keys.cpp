/*
 * Keeps the key state the game polls: one down flag and one pressed-since-last-query mark for each
 * virtual-key code. An application-wide event filter turns Qt key events into codes and feeds
 * KeyDown, KeyUp and KeyStillHeld. It lets go of every key when focus leaves. GetAsyncKeyState
 * reports both flags in one value and clears the mark. It can log each queried code for
 * TakeKeyQueryLog.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <vector>

#include "platform/keys.h"
#include "platform/winapi.h"

namespace platform {

namespace {
struct KeyStore {
    // Indexed by virtual-key code, 0 to 255.
    std::array<bool, 256> down{};
    std::array<bool, 256> pressedSinceQuery{};
    bool logging = false;
    std::vector<int> log;
};
KeyStore& store() {
    static KeyStore s;
    return s;
}
}  // namespace

int VirtualKeyFromQt(int qtKey) {
    // Qt's letter keys are consecutive: Key_D gives 0x41 + 3 = 0x44.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 0x41 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x30 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: return 0x09;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return 0x10;
        case Qt::Key_Control: return 0x11;
        case Qt::Key_Alt: return 0x12;
        case Qt::Key_Pause: return 0x13;
        case Qt::Key_CapsLock: return 0x14;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return 0x21;
        case Qt::Key_PageDown: return 0x22;
        case Qt::Key_End: return 0x23;
        case Qt::Key_Home: return 0x24;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return 0x2D;
        case Qt::Key_Delete: return 0x2E;
        // Code 0 means unmapped; the setters reject it, so such keys are never stored.
        default: return 0;
    }
}

void KeyDown(int vk) {
    if (vk <= 0 || vk > 255) return;
    store().down[vk] = true;
    store().pressedSinceQuery[vk] = true;
}

void KeyStillHeld(int vk) {
    if (vk <= 0 || vk > 255) return;
    store().down[vk] = true;
}

void KeyUp(int vk) {
    if (vk <= 0 || vk > 255) return;
    store().down[vk] = false;
}

void ReleaseAllKeys() { store().down.fill(false); }

void ResetKeys() {
    store().down.fill(false);
    store().pressedSinceQuery.fill(false);
}

void SetKeyQueryLogging(bool on) {
    store().logging = on;
    store().log.clear();
}
// Hands over the collected codes and leaves the log empty.
std::vector<int> TakeKeyQueryLog() { return std::exchange(store().log, {}); }

std::int16_t GetAsyncKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    auto& s = store();
    if (s.logging) s.log.push_back(vk);
    std::uint16_t result = 0;
    // High bit for held, low bit for pressed since the last query: a press and release between two
    // queries reads 0x0001, still nonzero.
    if (s.down[vk]) result |= 0x8000u;
    if (s.pressedSinceQuery[vk]) result |= 0x0001u;
    // Cleared on every read, so a second query straight after sees only whether the key is held.
    s.pressedSinceQuery[vk] = false;
    return static_cast<std::int16_t>(result);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            const int vk = VirtualKeyFromQt(ke->key());
            // A repeated press sets no mark and a repeated release is ignored, so a held key stays
            // down.
            if (!ke->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress) KeyDown(vk);
                else KeyUp(vk);
            } else if (event->type() == QEvent::KeyPress) {
                // A repeat is no new press, but it tells the key is still held,
                // also after the focus has moved and the key was counted as let go.
                KeyStillHeld(vk);
            }
            break;
        }
        case QEvent::WindowDeactivate:
            // The focus leaves one of the game's windows: a release may now go
            // where the game never sees it.
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) ReleaseAllKeys();
            break;
        case QEvent::ApplicationStateChange:
            // Keys released while another program has the focus never reach us.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) ReleaseAllKeys();
            break;
        default: break;
    }
    // The base filter does not consume the event, so it still reaches its target; this filter only
    // watches.
    return QObject::eventFilter(watched, event);
}

void InstallKeyFilter() {
    // Static, so the filter outlives every window. Without an application nothing is installed,
    // and a later call can still install it.
    static KeyFilter filter;
    static bool installed = false;
    if (!installed && qApp) {
        qApp->installEventFilter(&filter);
        installed = true;
    }
}

}  // namespace platform
