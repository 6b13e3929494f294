// Borrar and Copiar: they act on the result captions as the user sees them.

#include <QClipboard>
#include <QGuiApplication>

#include "ui/calc_state.h"
#include "ui/form1.h"
#include "ui/toolkit/tlabel.h"

namespace trazemo {

void TForm1::Button3Click() {
    for (toolkit::TLabel* result : {Campoy, Campoz, moduB, Bangulo}) result->SetCaption(QStringLiteral(" "));
}

QString TForm1::ComposeResultText() const {
    return QStringLiteral("Bt= ") + Bangulo->Caption() + QStringLiteral(" mT  Br= ") + Campoy->Caption() +
           QStringLiteral(" mT  Bz= ") + Campoz->Caption() + QStringLiteral(" mT  B=") + moduB->Caption() +
           QStringLiteral(" mT");
}

void TForm1::BCopiarClick() {
    CalcState.clipboardText = ComposeResultText();
    QGuiApplication::clipboard()->setText(CalcState.clipboardText);
}

}  // namespace trazemo
