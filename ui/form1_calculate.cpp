// Calcular: from the seven field texts to the four results.

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/helix_field.h"
#include "compute/number_text.h"
#include "ui/calc_state.h"
#include "ui/form1.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/handlers.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/tlabel.h"
#include "ui/toolkit/tprogressbar.h"

namespace trazemo {

namespace {
void Reject(toolkit::TEdit* field) {
    ShowInvalidValueMessage();
    field->SetText(QString());
    toolkit::Abort();
}

QString Millitesla(double tesla, char separator) { return QString::fromLatin1(MilliteslaText(tesla, separator)); }
}  // namespace

void TForm1::Button1Click() {
    CalcStateRecord& s = CalcState;

    // An empty field counts as 0; filling it runs the field's change handler.
    for (toolkit::TEdit* field : {Evueltas, Elongitud, Eradio, Ecorriente, EdYo, EdZo, Edeltaa})
        if (field->Text().isEmpty()) field->SetText(QStringLiteral("0"));

    // A text with both separators would convert to neither reading; refuse it.
    for (toolkit::TEdit* field : {Elongitud, Eradio, Ecorriente, Edeltaa})
        if (HasBothSeparators(FieldText(*field))) Reject(field);

    s.n = ReadNumber(*Evueltas);
    s.L = Metres(ReadNumber(*Elongitud));
    s.a = Metres(ReadNumber(*Eradio));
    s.I = ReadNumber(*Ecorriente);
    s.x0 = 0;
    s.y0 = Metres(ReadNumber(*EdYo));
    s.z0 = AxialFromLowerEnd(ReadNumber(*EdZo), s.L);
    s.dTheta = ReadNumber(*Edeltaa);

    if (s.dTheta == 0) Reject(Edeltaa);
    if (s.n == 0) Reject(Evueltas);
    s.p = Pitch(s.n);

    // The expected number of samples sizes the progress bar; a negative count
    // is refused by the bar before any summing.
    const std::int32_t N = ExpectedSampleCount(s.L, s.p, s.dTheta);
    ProgressBar1->SetMax(N);
    ProgressBar1->SetStep(ProgressBar1->Max() / 10);

    const HelixSumInputs inputs{
        .n = s.n, .L = s.L, .a = s.a, .I = s.I, .x0 = s.x0, .y0 = s.y0, .z0 = s.z0, .dTheta = s.dTheta, .N = N};
    const HelixFieldResult field = IntegrateHelixField(inputs, [this] { ProgressBar1->StepIt(); });
    s.Bx = field.Bx;
    s.By = field.By;
    s.Bz = field.Bz;
    s.B = field.B;
    ProgressBar1->SetPosition(0);

    Campoy->SetCaption(Millitesla(s.By, decimalSeparator_));
    Campoz->SetCaption(Millitesla(s.Bz, decimalSeparator_));
    moduB->SetCaption(Millitesla(s.B, decimalSeparator_));
    // The point lies on the winding's y axis, where the field has no azimuthal part.
    Bangulo->SetCaption(QStringLiteral("0.000"));
}

}  // namespace trazemo
