// The schematic of the winding's cross-section, drawn once shortly after start:
// both axes with their arrowheads, the two ends of the winding, and two columns
// of ten wires, with a cross on the right (current into the picture) and a dot
// on the left (current out of it). Every coordinate is a fixed fraction of the
// picture's size.

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "ui/calc_state.h"
#include "ui/form1.h"
#include "ui/marker_geometry.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/tcanvas.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/timage.h"
#include "ui/toolkit/tshape.h"
#include "ui/toolkit/ttimer.h"

namespace trazemo {

namespace {

// A pixel coordinate: the nearest integer (ties to even), low 32 bits.
int Px(Extended value) { return Low32(Round(value)); }

void Line(toolkit::TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// A wire seen end-on: a circle of radius 4 around (xc, yc).
void WireCircle(toolkit::TCanvas& canvas, double xc, double yc) {
    canvas.Ellipse(Px(Extended(xc) - 4), Px(Extended(yc) - 4), Px(Extended(xc) + 4), Px(Extended(yc) + 4));
}

}  // namespace

void TForm1::Timer1Timer() {
    // Stopped first: the drawing happens once, even if it fails.
    Timer1->SetEnabled(false);
    DrawSchematic();
}

void TForm1::DrawSchematic() {
    CalcStateRecord& s = CalcState;
    s.n = ReadNumber(*Evueltas);
    s.L = Metres(ReadNumber(*Elongitud));
    s.a = Metres(ReadNumber(*Eradio));
    s.I = ReadNumber(*Ecorriente);
    s.x0 = 0;
    s.y0 = Metres(ReadNumber(*EdYo));
    s.z0 = Metres(ReadNumber(*EdZo));  // from the winding's middle: the drawing does not shift it
    s.dTheta = ReadNumber(*Edeltaa);
    s.p = Pitch(s.n);
    s.W = Image1->width();
    s.H = Image1->height();
    s.sz = PixelsPerMetre(s.H, s.L);
    s.sr = PixelsPerMetre(s.W, s.a);

    toolkit::TCanvas& canvas = Image1->Canvas();
    canvas.SetPenColor(Qt::black);
    const Extended W = s.W, H = s.H;

    // The axes: Z down the middle, R seven pixels below the middle.
    const int axisR = Px(H / 2) + 7;
    Line(canvas, Px(W / 2), 0, Px(W / 2), Px(H));
    Line(canvas, 0, axisR, Px(W), axisR);
    // Arrowheads: top, bottom, right, left.
    Line(canvas, Px(W / 2), 0, Px(W / 2 + 6), 6);
    Line(canvas, Px(W / 2), 0, Px(W / 2 - 6), 6);
    Line(canvas, Px(W / 2), Px(H), Px(W / 2 + 6), Px(H - 6));
    Line(canvas, Px(W / 2), Px(H), Px(W / 2 - 6), Px(H - 6));
    Line(canvas, Px(W), axisR, Px(W - 6), Px(H / 2 - 6) + 7);
    Line(canvas, Px(W), axisR, Px(W - 6), Px(H / 2 + 6) + 7);
    Line(canvas, 0, axisR, 6, Px(H / 2 - 6) + 7);
    Line(canvas, 0, axisR, 6, Px(H / 2 + 6) + 7);

    // The ends of the winding: z = L at the top, z = 0 at the bottom.
    const int endLeft = Px(W / 2 - 0.2L * s.a * s.sr), endRight = Px(0.2L * s.a * s.sr + W / 2);
    const int upperEnd = Px(3 * H / 4 - 0.9L * s.L * s.sz - 4), lowerEnd = Px(3 * H / 4 + 4);
    Line(canvas, endLeft, upperEnd, endRight, upperEnd);
    Line(canvas, endLeft, lowerEnd, endRight, lowerEnd);

    // Ten wires a column, evenly spaced from the lower end to the upper one;
    // both columns stand at the same heights.
    double wireY[10];
    for (int i = 0; i <= 9; ++i) {
        const double turnsBelow = StoreDouble(Extended(s.n) * s.L * i / 9);
        const double zi = StoreDouble(Extended(s.p) * turnsBelow);
        wireY[i] = StoreDouble(3 * H / 4 - 0.9L * zi * s.sz);
    }
    const double rightX = StoreDouble(0.2L * s.a * s.sr + W / 2);
    for (const double yc : wireY) {
        WireCircle(canvas, rightX, yc);
        Line(canvas, Px(Extended(rightX) - 2), Px(Extended(yc) - 2), Px(Extended(rightX) + 2), Px(Extended(yc) + 2));
        Line(canvas, Px(Extended(rightX) - 2), Px(Extended(yc) + 2), Px(Extended(rightX) + 2), Px(Extended(yc) - 2));
    }
    const double leftX = StoreDouble(0.2L * -Extended(s.a) * s.sr + W / 2);
    for (const double yc : wireY) {
        WireCircle(canvas, leftX, yc);
        canvas.Ellipse(Px(Extended(leftX) - 1), Px(Extended(yc) - 1), Px(Extended(leftX) + 1), Px(Extended(yc) + 1));
    }

    // The marker, at the point as the fields give it.
    s.markerLeft = MarkerLeft(s.W, s.y0, s.sr, Image1->x(), Shape1->width());
    Shape1->move(s.markerLeft, Shape1->y());
    EdZo->SetText(QStringLiteral("0"));
    s.markerTop = MarkerTop(s.H, 0.5L * s.L + s.z0, s.sz, 2, Image1->y(), Shape1->height());
    Shape1->move(Shape1->x(), s.markerTop);
}

}  // namespace trazemo
