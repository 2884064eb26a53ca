// Cost of DrawFrame (still, moving, and on a new level) beside a plain copy of
// one 671 x 650 frame, of MakeMask, and of one running flight step with its
// probes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>

#include "core/gamestate.h"
#include "core/module.h"
#include "drawing/draw.h"
#include "platform/application.h"
#include "platform/picturebox.h"
#include "platform/toolkit.h"
#include "screens/form1.h"

namespace {
Form1* g_form = nullptr;

void PlainFrameCopy(benchmark::State& state) {
    QImage src(671, 650, QImage::Format_RGB32), dst(671, 650, QImage::Format_RGB32);
    src.fill(Qt::black);
    for (auto _ : state) {
        std::memcpy(dst.bits(), src.constBits(), static_cast<size_t>(src.sizeInBytes()));
        benchmark::DoNotOptimize(dst.bits());
    }
}
BENCHMARK(PlainFrameCopy);

// Nothing changes from one frame to the next: nothing is presented.
void DrawFrameStill(benchmark::State& state) {
    Game.ShipX = 300.4;
    Game.ShipY = 250.6;
    for (auto _ : state) DrawFrame();
}
BENCHMARK(DrawFrameStill);

// The ship moves a pixel and the fuel figure changes every frame, as in flight.
void DrawFrameMoving(benchmark::State& state) {
    Game.ShipY = 250.6;
    Game.Fuel = 1024;
    double step = 1;
    for (auto _ : state) {
        Game.ShipX = Game.ShipX + step;
        if (Game.ShipX > 400 || Game.ShipX < 300) step = -step;
        Game.Fuel = Game.Fuel > 0 ? Game.Fuel - 1 : 1024;
        DrawFrame();
    }
}
BENCHMARK(DrawFrameMoving);

// A new level: the whole window is drawn and presented.
void DrawFrameNewLevel(benchmark::State& state) {
    for (auto _ : state) {
        g_form->setPicture(g_form->picture());
        DrawFrame();
    }
}
BENCHMARK(DrawFrameNewLevel);

void MakeMaskOnce(benchmark::State& state) {
    for (auto _ : state) {
        platform::PictureBox box;
        box.setOwnPicture(QImage(QStringLiteral(":/assets/sprites.png")));
        box.setAutoRedraw(true);
        box.autoSizeToPicture();
        MakeMask(&box);
    }
}
BENCHMARK(MakeMaskOnce);

void FlightStepRunning(benchmark::State& state) {
    for (auto _ : state) {
        Game.Running = True;
        Game.ShipX = 300;
        Game.ShipY = 250;
        FlightStep();
    }
}
BENCHMARK(FlightStepRunning);
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::seams().msgBox = [](const QString&) {};
    Form1 form;
    g_form = &form;
    form.show();
    form.Loop().FirstActivation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
