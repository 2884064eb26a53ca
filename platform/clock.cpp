/*
 * A millisecond clock read from the monotonic system clock, or in fake mode a value set by hand,
 * so time can be stepped exactly.
 */
#include <ctime>

#include "platform/toolkit.h"
#include "platform/winapi.h"

namespace platform {

namespace {
bool g_fake = false;
std::uint32_t g_fakeNow = 0;
}  // namespace

std::uint32_t timeGetTime() {
    if (g_fake) return g_fakeNow;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The monotonic clock ignores changes to the wall clock.
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);  // wraps every 49.7 days; callers take unsigned differences
}

void SetFakeClock(bool on, std::uint32_t now) {
    g_fake = on;
    g_fakeNow = now;
}
bool ClockIsFake() { return g_fake; }
void SetFakeNow(std::uint32_t now) { g_fakeNow = now; }
std::uint32_t FakeNow() { return g_fakeNow; }

}  // namespace platform
