#pragma once
// The working values shared by the window's handlers. Every handler reads the
// fields it needs afresh and overwrites what it computes; the one value a
// handler leaves for another is the point's axial coordinate z0.

#include <QString>
#include <cstdint>

namespace trazemo {

struct CalcStateRecord {
    double n = 0;       // turns per metre
    double L = 0;       // length, m
    double a = 0;       // radius, m (signed in the marker code)
    double I = 0;       // current, A
    double dTheta = 0;  // angle step, rad
    double p = 0;       // pitch, m
    double x0 = 0, y0 = 0, z0 = 0;  // the point, m, in the winding's frame
    double Bx = 0, By = 0, Bz = 0, B = 0;  // the last results, T
    double W = 0, H = 0;    // the picture's width and height, pixels
    double sr = 0, sz = 0;  // pixels per metre across and along
    std::int32_t markerLeft = 0, markerTop = 0;
    QString clipboardText;  // the last line composed for the clipboard
};

// Created zeroed at start and kept for the life of the program.
extern CalcStateRecord CalcState;

}  // namespace trazemo
