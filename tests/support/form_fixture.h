#pragma once
// A fresh window for each test, shown offscreen, with its message boxes
// recorded, the working state zeroed and '.' as the decimal separator.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <memory>

#include "tests/support/message_recorder.h"
#include "tests/support/qstring_printer.h"
#include "ui/calc_state.h"
#include "ui/form1.h"
#include "ui/toolkit/tbutton.h"
#include "ui/toolkit/tcombobox.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/tlabel.h"
#include "ui/toolkit/tprogressbar.h"

class FormTest : public ::testing::Test {
public:
    // The seven numeric fields, in the order the calculation reads them.
    struct Fields {
        const char* turns;
        const char* length;
        const char* radius;
        const char* current;
        const char* ro;
        const char* zo;
        const char* step;
    };

protected:
    void SetUp() override {
        trazemo::CalcState = {};
        form = std::make_unique<trazemo::TForm1>('.');
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    void TearDown() override {
        form.reset();
    }

    // The four results as shown: Bt, Br, Bz, B.
    QStringList Results() const {
        return {form->Bangulo->Caption(), form->Campoy->Caption(), form->Campoz->Caption(),
                form->moduB->Caption()};
    }

    void SetFields(const Fields& f) {
        form->Evueltas->SetText(QString::fromLatin1(f.turns));
        form->Elongitud->SetText(QString::fromLatin1(f.length));
        form->Eradio->SetText(QString::fromLatin1(f.radius));
        form->Ecorriente->SetText(QString::fromLatin1(f.current));
        form->EdYo->SetText(QString::fromLatin1(f.ro));
        form->EdZo->SetText(QString::fromLatin1(f.zo));
        form->Edeltaa->SetText(QString::fromLatin1(f.step));
    }

    MessageRecorder messages;
    std::unique_ptr<trazemo::TForm1> form;
};
