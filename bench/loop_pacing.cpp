// Runs the real main loop for a few seconds and reports the flight-step
// intervals and the CPU time used per second, beside a plain 15 ms sleep loop
// and the same game loop made to spin. Flying, the pilot flies level 1 as a
// player would. Usage: bench_loop [seconds]
// (QT_QPA_PLATFORM=offscreen, or a DISPLAY such as Xvfb's).
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "bench/pilot.h"
#include "core/gamestate.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"
#include "screens/form1.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Figures {
    double median, p99, max, cpuPerSecond;
};

Figures Summarise(std::vector<double> intervals, double cpu, double wall) {
    std::sort(intervals.begin(), intervals.end());
    if (intervals.empty()) return {0, 0, 0, 0};
    auto at = [&](double q) { return intervals[static_cast<size_t>(q * static_cast<double>(intervals.size() - 1))]; };
    return {at(0.5), at(0.99), intervals.back(), cpu / wall};
}

void Print(const char* name, const Figures& f) {
    std::printf("%-26s median %6.2f ms  p99 %6.2f ms  max %6.2f ms  cpu %5.1f ms/s\n", name, f.median, f.p99, f.max,
                f.cpuPerSecond * 1000);
}

Figures SleepLoop(double seconds) {
    std::vector<double> intervals;
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    auto last = start;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        const auto now = Clock::now();
        intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    return Summarise(intervals, CpuSeconds() - cpu0, seconds);
}

Figures GameLoopRun(Form1& form, double seconds, bool flying) {
    GameLoop& loop = form.Loop();
    Pilot pilot(loop);
    const double cpu0 = CpuSeconds();
    const std::vector<double> intervals = RunLoop(loop, flying ? &pilot : nullptr, seconds);
    platform::ResetKeys();
    return Summarise(intervals, CpuSeconds() - cpu0, seconds);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    platform::Application app(argc, argv);
    // No message box may stop the run; the pilot answers them while it flies.
    platform::seams().msgBox = [](const QString&) {};
    Form1 form;
    form.show();
    form.Loop().FirstActivation();
    Game.SpeedX = 0;

    std::printf("platform: %s, %.1f s per run\n", qPrintable(QGuiApplication::platformName()), seconds);
    const Figures sleeping = SleepLoop(seconds);
    Print("plain 15 ms sleep loop", sleeping);
    const Figures paused = GameLoopRun(form, seconds, false);
    Print("game loop, paused", paused);
    const Figures flying = GameLoopRun(form, seconds, true);
    Print("game loop, flying", flying);
    platform::SetIdleWait(false);
    const Figures spinning = GameLoopRun(form, seconds, true);
    Print("game loop spinning, flying", spinning);

    // The loop's targets: steps on time, no later than a plain sleep allows,
    // and far cheaper than spinning.
    for (auto [name, f] : {std::pair{"paused", paused}, std::pair{"flying", flying}}) {
        const bool median = std::abs(f.median - 15) <= 0.5;
        const bool p99 = f.p99 <= sleeping.p99 + 2;
        const bool cpu = f.cpuPerSecond < spinning.cpuPerSecond / 5;
        std::printf("%-7s median within 0.5 ms of 15: %s; p99 within sleep's + 2 ms (%.2f): %s;"
                    " cpu under a fifth of spinning (%.0f ms/s): %s\n",
                    name, median ? "PASS" : "FAIL", sleeping.p99 + 2, p99 ? "PASS" : "FAIL",
                    spinning.cpuPerSecond * 1000 / 5, cpu ? "PASS" : "FAIL");
    }
    return 0;
}
