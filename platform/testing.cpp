/*
 * Swaps the platform seams for recorders: message boxes are logged and then handed to an optional
 * hook, shell opens are logged with their owner, and program ends are only counted. ResetDoubles
 * also clears the ending flag, because once EndProgram has run, MsgBox drops every later box until
 * that flag is reset.
 */
#include "platform/testing.h"

#include "platform/keys.h"
#include "platform/toolkit.h"

namespace platform::testing {

namespace {
std::vector<QString> g_messages;
std::vector<ShellOpen> g_opens;
int g_exits = 0;
std::function<void(const QString&)> g_hook;
}  // namespace

void InstallDoubles() {
    seams().msgBox = [](const QString& text) {
        g_messages.push_back(text);
        // The text is already in Messages when the hook runs.
        if (g_hook) g_hook(text);
    };
    seams().openUrl = [](const QString& url, QWidget* owner) { g_opens.push_back({url, owner}); };
    // Only counts; nothing leaves a modal box or the event loop, so the code under test carries on
    // after EndProgram.
    seams().endProgram = [] { ++g_exits; };
    ResetDoubles();
}

void ResetDoubles() {
    SetFakeClock(true, 0);
    ResetKeys();
    g_messages.clear();
    g_opens.clear();
    g_exits = 0;
    g_hook = nullptr;
    ResetProgramEnding();
}

void SetClock(std::uint32_t ms) { SetFakeNow(ms); }
void AdvanceClock(std::uint32_t ms) { SetFakeNow(FakeNow() + ms); }
std::uint32_t Clock() { return FakeNow(); }

void PressKey(int vk) { KeyDown(vk); }
void ReleaseKey(int vk) { KeyUp(vk); }
void TapKey(int vk) {
    KeyDown(vk);
    KeyUp(vk);
}

std::vector<QString>& Messages() { return g_messages; }
std::vector<ShellOpen>& ShellOpens() { return g_opens; }
int ExitCount() { return g_exits; }
void OnMessage(std::function<void(const QString&)> hook) { g_hook = std::move(hook); }

}  // namespace platform::testing
