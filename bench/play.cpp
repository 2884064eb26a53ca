// Runs the real game window and main loop for a while, then exits, so that an
// outside measurer can read the CPU time of the game and of the X server.
//   bench_play paused SECONDS   the game as it starts: nothing pressed
//   bench_play flying SECONDS   the pilot flies level 1, as a player would
// At the end it prints one line: steps, step intervals and what the pilot did.
#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/pilot.h"
#include "core/gamestate.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "screens/form1.h"

int main(int argc, char** argv) {
    const bool flying = argc > 1 && std::strcmp(argv[1], "flying") == 0;
    if (argc < 2 || (!flying && std::strcmp(argv[1], "paused") != 0)) {
        std::fprintf(stderr, "usage: bench_play paused|flying [seconds]\n");
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;

    platform::Application app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    platform::InstallKeyFilter();
    platform::seams().msgBox = [](const QString&) {};

    Form1 form;
    form.show();
    GameLoop& loop = form.Loop();
    loop.FirstActivation();  // as the window's first activation does, without entering the loop
    Pilot pilot(loop);

    std::vector<double> intervals = RunLoop(loop, flying ? &pilot : nullptr, seconds);
    std::sort(intervals.begin(), intervals.end());
    auto at = [&](double q) {
        return intervals.empty() ? 0.0 : intervals[static_cast<size_t>(q * static_cast<double>(intervals.size() - 1))];
    };
    const Pilot::Log& log = pilot.log();
    std::printf("%s: %zu steps, interval median %.2f ms p99 %.2f ms", flying ? "flying" : "paused",
                intervals.size() + 1, at(0.5), at(0.99));
    if (flying)
        std::printf(", thrust in %llu steps, %llu key presses, fuel used %.0f, %llu starts, %llu boxes, x %.0f..%.0f"
                    ", y %.0f..%.0f",
                    static_cast<unsigned long long>(log.thrustSteps), static_cast<unsigned long long>(log.presses),
                    log.fuelUsed, static_cast<unsigned long long>(log.starts),
                    static_cast<unsigned long long>(log.boxes), log.minX, log.maxX, log.minY, log.maxY);
    std::printf("\n");
    return 0;
}
