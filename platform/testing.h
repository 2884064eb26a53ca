// Test doubles for the seams of the platform layer: the clock, the keys,
// message boxes, shell opens and the end of the program.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace platform::testing {

// Fake clock at 0, keys cleared, boxes and opens recorded, exit recorded.
void InstallDoubles();
// Clears what the doubles recorded and the key state; the clock goes back to 0.
void ResetDoubles();

void SetClock(std::uint32_t ms);
void AdvanceClock(std::uint32_t ms);
std::uint32_t Clock();

void PressKey(int vk);    // held down from now on
void ReleaseKey(int vk);  // up; a press since the last query still counts once
void TapKey(int vk);      // pressed and let go between two queries

struct ShellOpen {
    QString url;
    QWidget* owner;
};

std::vector<QString>& Messages();
std::vector<ShellOpen>& ShellOpens();
int ExitCount();

// Runs while a message box is "open", before it is answered.
void OnMessage(std::function<void(const QString&)> hook);

}  // namespace platform::testing
