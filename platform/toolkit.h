// Toolkit services the game needs that Qt does not offer in this form.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

inline constexpr const char* kAppTitle = "Ulvaran";

// Modal message box captioned with the game's title, one OK button, no icon.
// Returns when the player has dismissed it.
void MsgBox(const QString& text);

// The real box behind MsgBox, whatever the seam holds.
void ShowMessageBox(const QString& text);

// Ends the program: the main loop returns at its next check and main() exits.
void EndProgram();
bool ProgramEnding();

// Delivers pending window events. With a real clock it first waits up to
// waitMs for an event, so an idle loop does not spin a core.
void PumpEvents(std::uint32_t waitMs);

// Number to text as the game shows numbers: at most 15 significant
// digits, trailing zeros dropped, no decimal point for whole numbers.
QString NumberToText(double value);

// Seams replaced by the test doubles.
struct Seams {
    std::function<void(const QString&)> msgBox;
    std::function<void(const QString& url, QWidget* owner)> openUrl;
    std::function<void()> endProgram;
};
Seams& seams();

void SetFakeClock(bool on, std::uint32_t now = 0);
bool ClockIsFake();
void SetFakeNow(std::uint32_t now);
std::uint32_t FakeNow();

void ResetProgramEnding();

// Benchmarks only: with waiting off, an idle loop spins instead of sleeping.
void SetIdleWait(bool on);

}  // namespace platform
