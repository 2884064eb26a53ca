// Where the five colour probes of the ship read the window, and how a probe
// coordinate selects a pixel.
#pragma once

#include "platform/winapi.h"

struct ProbePoint {
    float x;
    float y;
};

enum Probe { LeftProbe, CenterProbe, TopProbe, BottomProbe, RightProbe, kProbeCount };

// Summed in double precision, then rounded to single precision.
inline ProbePoint ProbeAt(Probe probe, double shipX, double shipY, double shipWidth,
                          double shipHeight) {
    double x = shipX, y = shipY;
    switch (probe) {
        case LeftProbe: y = shipY + shipHeight / 2; break;
        case CenterProbe: x = shipX + shipWidth / 2; y = shipY + shipHeight / 2; break;
        case TopProbe: x = shipX + shipWidth / 2; break;
        case BottomProbe: x = shipX + shipWidth / 2; y = shipY + shipHeight; break;
        case RightProbe: x = shipX + shipWidth; y = shipY + shipHeight / 2; break;
        default: break;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The pixel a probe coordinate reads: the window's pixel read decides.
inline int ProbePixel(float v) { return platform::NearestPixel(v); }
