// The window as it opens: every control with its place, size, caption and
// default; the help text, the menu, the fonts and the tab order.

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "ui/toolkit/timage.h"
#include "ui/toolkit/tmemo.h"
#include "ui/toolkit/tshape.h"
#include "ui/toolkit/ttimer.h"

namespace {

struct Placement {
    const char* name;
    int left, top, width, height;
};

const Placement kControls[] = {
    {"Evueltas", 144, 240, 65, 21},   {"Eradio", 144, 272, 65, 21},     {"Elongitud", 144, 304, 65, 21},
    {"Ecorriente", 144, 336, 65, 21}, {"Angulo", 680, 88, 49, 21},      {"EdYo", 680, 120, 49, 21},
    {"EdZo", 680, 152, 49, 21},       {"Button1", 656, 184, 89, 25},    {"BCopiar", 656, 224, 89, 25},
    {"Button3", 656, 264, 89, 25},    {"Button2", 656, 304, 89, 25},    {"Edeltaa", 240, 552, 73, 21},
    {"ProgressBar1", 496, 552, 177, 17}, {"Memo1", 8, 32, 233, 145},    {"Image1", 304, 24, 273, 305},
    {"Shape1", 432, 184, 5, 9},
};

struct LabelText {
    const char* name;
    int left, top;
    const char* caption;
};

const LabelText kLabels[] = {
    {"Label16", 8, 216, "Datos del trazemo: "},
    {"Label1", 8, 240, "&Nº de vueltas por metro:"},
    {"Label2", 8, 272, "&Radio del trazemo (cm):"},
    {"Label3", 11, 304, "&Longitud del trazemo (cm):"},
    {"Label4", 8, 337, "C&orriente que circula (A):"},
    {"Label9", 24, 552, "Intervalo de discretización del ángulo (rad):"},
    {"Label5", 640, 72, "Coordenadas del punto:"},
    {"Label6", 648, 96, "To="},
    {"Label7", 648, 120, "Ro="},
    {"Label8", 648, 152, "Zo="},
    {"Label21", 736, 88, "º"},
    {"Label22", 736, 120, "cm"},
    {"Label23", 736, 152, "cm"},
    {"Label17", 432, 8, "Z"},
    {"Label18", 584, 176, "R (T=0)"},
    {"Label20", 240, 176, "R (T=180)"},
    {"Lerrorpunto", 352, 336, trazemo::expected::kOutsidePicture},
    {"Label10", 256, 360, "Componentes del campo magnético en el punto (To, Ro, Zo)  (mT):"},
    {"Label19", 256, 384, "Bt="},
    {"Bangulo", 280, 384, ""},
    {"Label12", 256, 408, "Br="},
    {"Campoy", 280, 408, ""},
    {"Label13", 256, 432, "Bz="},
    {"Campoz", 280, 432, ""},
    {"Label14", 256, 456, "Magnitud del campo magnético en el punto (To,Ro, Zo) : (mT):"},
    {"Label15", 256, 480, "B="},
    {"moduB", 281, 480, ""},
    {"cal", 512, 536, "Tiempo de cálculo:"},
};

}  // namespace

TEST_F(FormTest, WindowHasItsCaptionPlaceAndFont) {
    EXPECT_EQ(form->windowTitle(), "Trazemo 2.1 // Grupo Ostrakel");
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->font().families().value(0), "MS Sans Serif");
    EXPECT_EQ(form->Client->size(), QSize(775, 584));
    EXPECT_EQ(form->Client->mapTo(form.get(), QPoint(0, 0)).y(), form->MainMenu1->height());
}

TEST_F(FormTest, WindowShowsTheSolenoidIconAt32By32) {
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage drawn(QStringLiteral(TRAZEMO_ICON_PNG));
    ASSERT_EQ(drawn.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(FormTest, EveryControlSitsAtItsPlace) {
    for (const Placement& p : kControls) {
        SCOPED_TRACE(p.name);
        auto* control = form->Client->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), form->Client);
        EXPECT_EQ(control->geometry(), QRect(p.left, p.top, p.width, p.height));
    }
}

TEST_F(FormTest, LabelsShowTheirCaptionsAndStyles) {
    for (const LabelText& l : kLabels) {
        SCOPED_TRACE(l.name);
        auto* label = form->Client->findChild<trazemo::toolkit::TLabel*>(l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), QString::fromUtf8(l.caption));
        EXPECT_EQ(label->pos(), QPoint(l.left, l.top));
    }
    for (auto* heading : {form->Label16, form->Label5, form->Label10, form->Label14}) {
        EXPECT_TRUE(heading->font().underline()) << heading->objectName().toStdString();
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    for (auto* bold : {form->Label17, form->Label18, form->Label20}) EXPECT_TRUE(bold->font().bold());
    EXPECT_FALSE(form->Lerrorpunto->isVisible());
    EXPECT_TRUE(form->Shape1->isVisible());
}

TEST_F(FormTest, FieldsStartWithTheirDefaults) {
    const std::pair<trazemo::toolkit::TEdit*, const char*> defaults[] = {
        {form->Evueltas, "3420"}, {form->Eradio, "8"}, {form->Elongitud, "60"}, {form->Ecorriente, "1.67"},
        {form->EdYo, "0"},        {form->EdZo, "0"},   {form->Edeltaa, "0.01"},
    };
    for (const auto& [field, text] : defaults) EXPECT_EQ(field->Text(), text) << field->objectName().toStdString();
    EXPECT_EQ(form->Angulo->count(), 2);
    EXPECT_EQ(form->Angulo->itemText(0), "0");
    EXPECT_EQ(form->Angulo->itemText(1), "180");
    EXPECT_EQ(form->Angulo->ItemIndex(), 0);
    EXPECT_EQ(form->Angulo->Text(), "0");
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_EQ(Results(), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(form->Button1->isDefault());
    for (auto* hand : {form->Button1, form->Button3, form->Button2})
        EXPECT_EQ(hand->cursor().shape(), Qt::PointingHandCursor) << hand->objectName().toStdString();
    EXPECT_EQ(form->BCopiar->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form->Timer1->Interval(), 30);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Image1->HasPicture());
}

TEST_F(FormTest, HelpTextHasItsTenLines) {
    const QStringList lines = {
        "Cálculo del campo magnético  generado por la ",
        "corriente que circula por un trazemo cuyo eje ",
        "coincide con el eje z de las coordenadas ",
        "cartesianas y se extiende desde z=-L/2 hasta ",
        "z=L/2,  donde 'L' es la longitud del trazemo. ",
        "En esta version se utilizan coordenadas ",
        "cilíndricas, siendo T el angulo Theta.",
        "",
        "Se integra la expresión de Biot y Savart",
        "por el método de los trapecios. ",
    };
    EXPECT_EQ(form->Memo1->Lines(), lines);
    EXPECT_TRUE(form->Memo1->isReadOnly());
}

TEST_F(FormTest, TabRunsThroughTheInputsInOrderAndSkipsTheProgressBar) {
    const QWidget* order[] = {form->Eradio, form->Elongitud, form->Ecorriente, form->Angulo,
                              form->EdYo,   form->EdZo,      form->Button1,    form->BCopiar,
                              form->Button3, form->Button2,  form->Edeltaa,    form->Memo1,
                              form->Evueltas};
    form->Evueltas->setFocus();
    for (const QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->parentWidget() == form->Angulo) focus = form->Angulo;  // its edit part
        EXPECT_EQ(focus, expected) << expected->objectName().toStdString();
    }
}

TEST_F(FormTest, FocusStartsInTurnsPerMetre) {
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->Evueltas);
}

TEST_F(FormTest, MenuHasArchivoSalirAndAutores) {
    const QList<QAction*> top = form->MainMenu1->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "Archivo");
    EXPECT_EQ(top[0]->menu(), form->A1);
    EXPECT_EQ(form->A1->actions(), QList<QAction*>{form->Salir1});
    EXPECT_EQ(form->Salir1->text(), "Salir");
    EXPECT_EQ(top[1], form->Autor1);
    EXPECT_EQ(form->Autor1->text(), "Autores");
    EXPECT_EQ(form->Autor1->menu(), nullptr);
}

TEST_F(FormTest, AutoresShowsTheAuthorsBox) {
    form->Autor1->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    const QString text = messages.boxes[0].text;
    EXPECT_EQ(text, trazemo::AuthorsText());
    EXPECT_EQ(messages.boxes[0].icon, trazemo::toolkit::MessageIcon::None);
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Autores:");
    for (int empty : {1, 3, 5, 7, 8}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    for (int named : {2, 4, 6, 9, 10}) EXPECT_FALSE(lines[named].trimmed().isEmpty()) << named;
    EXPECT_FALSE(text.contains('\n' + QString('\n')));  // every line ends with CR LF
}
