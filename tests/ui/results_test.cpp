// Borrar and Copiar act on the result captions exactly as shown.

#include <QClipboard>
#include <QGuiApplication>

#include "tests/support/form_fixture.h"
#include "ui/toolkit/tmemo.h"
#include "ui/toolkit/tshape.h"

using trazemo::CalcState;

TEST_F(FormTest, CopyPutsTheResultLineOnTheClipboard) {
    struct Step {
        const char* name;
        void (*act)(trazemo::TForm1&);
        QString line;
    };
    const Step steps[] = {
        {"before any calculation", [](trazemo::TForm1&) {}, "Bt=  mT  Br=  mT  Bz=  mT  B= mT"},
        {"after Calcular", [](trazemo::TForm1& f) { f.Button1->click(); },
         "Bt= 0.000 mT  Br= 0.000 mT  Bz= 6.935 mT  B=6.935 mT"},
        {"after Borrar", [](trazemo::TForm1& f) { f.Button3->click(); }, "Bt=   mT  Br=   mT  Bz=   mT  B=  mT"},
        {"zero current", [](trazemo::TForm1& f) {
             f.Ecorriente->SetText("0");
             f.Button1->click();
         },
         "Bt= 0.000 mT  Br= 0.000 mT  Bz= 0.000 mT  B=0.000 mT"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*form);
        QGuiApplication::clipboard()->setText("something else");
        form->BCopiar->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), step.line);
        EXPECT_EQ(CalcState.clipboardText, step.line);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(FormTest, BorrarBlanksOnlyTheResults) {
    form->EdYo->SetText("4");
    form->Button1->click();
    form->ProgressBar1->SetPosition(7);
    const QPoint marker = form->Shape1->pos();

    form->Button3->click();

    EXPECT_EQ(Results(), (QStringList{" ", " ", " ", " "}));
    EXPECT_EQ(form->EdYo->Text(), "4");
    EXPECT_EQ(form->Evueltas->Text(), "3420");
    EXPECT_EQ(form->ProgressBar1->Position(), 7);
    EXPECT_EQ(form->Shape1->pos(), marker);
}
