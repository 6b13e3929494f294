// The point marker follows the point while it is typed: across from Ro, the
// angle and the radius, along from Zo and the length. Each update decides alone
// whether the marker or the out-of-picture warning shows. A change of the
// radius or the length reaches the marker by rewriting the point's field.

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "ui/calc_state.h"
#include "ui/form1.h"
#include "ui/marker_geometry.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/tcombobox.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/timage.h"
#include "ui/toolkit/tlabel.h"
#include "ui/toolkit/tshape.h"

namespace trazemo {

namespace {

// A minus that is neither the number's sign at the start nor an exponent's
// sign right after its 'E' (the program writes small values as "1E-5").
bool HasMinusOutOfPlace(const QString& text) {
    if (text.startsWith(QLatin1Char('-'))) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool exponentSign = i > 0 && (text[i - 1] == QLatin1Char('E') || text[i - 1] == QLatin1Char('e'));
        if (text[i] == QLatin1Char('-') && !exponentSign) return true;
    }
    return false;
}

}  // namespace

void TForm1::EdYoChange() {
    if (HasBothSeparators(FieldText(*EdYo))) {
        ShowInvalidValueMessage();
        EdYo->SetText(QString());
    }
    PlaceMarkerAcross();
}

void TForm1::AnguloChange() { PlaceMarkerAcross(); }

void TForm1::EdZoChange() { PlaceMarkerAlong(); }

void TForm1::EradioChange() { RetriggerField(*EdYo); }

void TForm1::ElongitudChange() { RetriggerField(*EdZo); }

void TForm1::ShowMarker(bool inside) {
    // The marker and the warning never show together.
    Shape1->setVisible(inside);
    Lerrorpunto->setVisible(!inside);
}

void TForm1::PlaceMarkerAcross() {
    CalcStateRecord& s = CalcState;
    s.W = Image1->width();
    s.H = Image1->height();
    // The angle picks the side: the first item ("0") is the right-hand side,
    // every other state of the combo box the left-hand one.
    if (Eradio->Text().isEmpty())
        s.a = 0;
    else if (Angulo->ItemIndex() == 0)
        s.a = Metres(ReadNumber(*Eradio));
    else
        s.a = -Metres(ReadNumber(*Eradio));  // rounding to double is symmetric: exactly the negated quotient
    s.sr = s.a != 0 ? PixelsPerMetre(s.W, s.a) : 0;
    s.y0 = EdYo->Text().isEmpty() ? 0 : Metres(ReadNumber(*EdYo));

    const std::int32_t left = MarkerLeft(s.W, s.y0, s.sr, Image1->x(), Shape1->width());
    s.markerLeft = left;
    const bool inside = WithinPicture(left, Image1->x(), Image1->width());
    if (inside) Shape1->move(left, Shape1->y());
    ShowMarker(inside);
}

void TForm1::PlaceMarkerAlong() {
    CalcStateRecord& s = CalcState;
    s.W = Image1->width();
    s.H = Image1->height();
    if (HasBothSeparators(FieldText(*EdZo))) {
        ShowInvalidValueMessage();
        EdZo->SetText(QString());
    }
    s.L = Elongitud->Text().isEmpty() ? 0 : Metres(ReadNumber(*Elongitud));
    s.sz = s.L != 0 ? PixelsPerMetre(s.H, s.L) : 0;

    // z0 is measured from the winding's lower end. A lone minus is the start of
    // a negative number and keeps the z0 last computed, by whichever handler.
    const QString zo = EdZo->Text();
    if (zo.isEmpty()) {
        s.z0 = StoreDouble(0.5L * s.L);
    } else if (zo == QStringLiteral("-")) {
        // z0 stays as it is.
    } else if (HasMinusOutOfPlace(zo)) {
        toolkit::ShowMessageBox(QStringLiteral("Ingresa un valor aceptable!"));
        EdZo->SetText(QString());  // places the marker for the empty field
    } else {
        s.z0 = AxialFromLowerEnd(ReadNumber(*EdZo), s.L);
    }

    const int offset = s.z0 > 0 ? 2 : 4;
    const std::int32_t top = MarkerTop(s.H, s.z0, s.sz, offset, Image1->y(), Shape1->height());
    s.markerTop = top;
    const bool inside = WithinPicture(top, Image1->y(), Image1->height());
    if (inside) Shape1->move(Shape1->x(), top);
    ShowMarker(inside);
}

void TForm1::RetriggerField(toolkit::TEdit& field) {
    // Writing the field twice, with a different text in between, runs its
    // change handler even when the value stays; it ends in the general form.
    const Extended x = field.Text().isEmpty() ? 0 : Extended(ReadNumber(field));
    field.SetText(QString::fromLatin1(FloatToText(x + 1, decimalSeparator_)));
    field.SetText(QString::fromLatin1(FloatToText(x, decimalSeparator_)));
}

}  // namespace trazemo
