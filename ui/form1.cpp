#include "ui/form1.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <iterator>
#include <stdexcept>

#include "compute/window_defaults.h"
#include "trazemo_version.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/handlers.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/tbutton.h"
#include "ui/toolkit/tcombobox.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/timage.h"
#include "ui/toolkit/tlabel.h"
#include "ui/toolkit/tmemo.h"
#include "ui/toolkit/tprogressbar.h"
#include "ui/toolkit/tshape.h"
#include "ui/toolkit/ttimer.h"
#include "ui/window_style.h"

namespace trazemo {

using namespace toolkit;

namespace {

// The client area's size: the window's outer 783 x 638 less a 4-pixel frame on
// each side, a 26-pixel caption and a 20-pixel menu bar.
constexpr int kClientWidth = 775;
constexpr int kClientHeight = 584;

template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

enum class LabelStyle { Plain, Heading, Bold };

TLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
                  LabelStyle style = LabelStyle::Plain) {
    auto* label = new TLabel(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    if (style == LabelStyle::Heading) StyleAsHeading(label);
    if (style == LabelStyle::Bold) StyleAsBold(label);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

TEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width, const char* text) {
    auto* edit = Place(new TEdit(parent), name, left, top, width, 21);
    edit->SetText(QString::fromLatin1(text));
    return edit;
}

TButton* MakeButton(QWidget* parent, const char* name, int left, int top, const QString& caption,
                    bool handCursor) {
    auto* button = Place(new TButton(caption, parent), name, left, top, 89, 25);
    if (handCursor) button->setCursor(Qt::PointingHandCursor);
    return button;
}

const QStringList kHelpLines = {
    QStringLiteral("Cálculo del campo magnético  generado por la "),
    QStringLiteral("corriente que circula por un trazemo cuyo eje "),
    QStringLiteral("coincide con el eje z de las coordenadas "),
    QStringLiteral("cartesianas y se extiende desde z=-L/2 hasta "),
    QStringLiteral("z=L/2,  donde 'L' es la longitud del trazemo. "),
    QStringLiteral("En esta version se utilizan coordenadas "),
    QStringLiteral("cilíndricas, siendo T el angulo Theta."),
    QString(),
    QStringLiteral("Se integra la expresión de Biot y Savart"),
    QStringLiteral("por el método de los trapecios. "),
};

}  // namespace

QString AuthorsText() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Autores:") + crlf + crlf + QStringLiteral("Lucía Benítez") + crlf + crlf +
           QStringLiteral("Tomás Ibarra") + crlf + crlf + QStringLiteral("Valeria Sosa") + crlf + crlf + crlf +
           QStringLiteral("Facultad de Ciencias Exactas y Tecnología") + crlf +
           QStringLiteral("Universidad Nacional - Grupo Ostrakel");
}

TForm1::TForm1(char decimalSeparator, QWidget* parent) : QMainWindow(parent) {
    SetDecimalSeparator(decimalSeparator);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trazemo %1 // Grupo Ostrakel").arg(QLatin1String(kVersion)));
    setWindowIcon(QIcon(QStringLiteral(":/icons/trazemo.png")));
    setFont(WindowFont());
    CreateControls();
    BindEvents();
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    move(191, 113);
    Evueltas->setFocus();
}

void TForm1::SetDecimalSeparator(char separator) {
    if (separator != '.' && separator != ',')
        throw std::invalid_argument("the decimal separator must be '.' or ','");
    decimalSeparator_ = separator;
}

double TForm1::ReadNumber(const toolkit::TEdit& field) const { return trazemo::ReadNumber(field, decimalSeparator_); }

void TForm1::CreateControls() {
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    UseButtonFaceBackground(Client);
    setCentralWidget(Client);
    QWidget* c = Client;

    Label16 = MakeLabel(c, "Label16", 8, 216, QStringLiteral("Datos del trazemo: "), LabelStyle::Heading);
    Label1 = MakeLabel(c, "Label1", 8, 240, QStringLiteral("&Nº de vueltas por metro:"));
    Label2 = MakeLabel(c, "Label2", 8, 272, QStringLiteral("&Radio del trazemo (cm):"));
    Label3 = MakeLabel(c, "Label3", 11, 304, QStringLiteral("&Longitud del trazemo (cm):"));
    Label4 = MakeLabel(c, "Label4", 8, 337, QStringLiteral("C&orriente que circula (A):"));
    Label9 = MakeLabel(c, "Label9", 24, 552, QStringLiteral("Intervalo de discretización del ángulo (rad):"));
    Label5 = MakeLabel(c, "Label5", 640, 72, QStringLiteral("Coordenadas del punto:"), LabelStyle::Heading);
    Label6 = MakeLabel(c, "Label6", 648, 96, QStringLiteral("To="));
    Label7 = MakeLabel(c, "Label7", 648, 120, QStringLiteral("Ro="));
    Label8 = MakeLabel(c, "Label8", 648, 152, QStringLiteral("Zo="));
    Label21 = MakeLabel(c, "Label21", 736, 88, QStringLiteral("º"));
    Label22 = MakeLabel(c, "Label22", 736, 120, QStringLiteral("cm"));
    Label23 = MakeLabel(c, "Label23", 736, 152, QStringLiteral("cm"));
    Label17 = MakeLabel(c, "Label17", 432, 8, QStringLiteral("Z"), LabelStyle::Bold);
    Label18 = MakeLabel(c, "Label18", 584, 176, QStringLiteral("R (T=0)"), LabelStyle::Bold);
    Label20 = MakeLabel(c, "Label20", 240, 176, QStringLiteral("R (T=180)"), LabelStyle::Bold);
    Lerrorpunto = MakeLabel(c, "Lerrorpunto", 352, 336, QStringLiteral("El punto esta fuera del area del grafico"));
    Label10 = MakeLabel(c, "Label10", 256, 360,
                        QStringLiteral("Componentes del campo magnético en el punto (To, Ro, Zo)  (mT):"),
                        LabelStyle::Heading);
    Label19 = MakeLabel(c, "Label19", 256, 384, QStringLiteral("Bt="));
    Bangulo = MakeLabel(c, "Bangulo", 280, 384, QString());
    Label12 = MakeLabel(c, "Label12", 256, 408, QStringLiteral("Br="));
    Campoy = MakeLabel(c, "Campoy", 280, 408, QString());
    Label13 = MakeLabel(c, "Label13", 256, 432, QStringLiteral("Bz="));
    Campoz = MakeLabel(c, "Campoz", 280, 432, QString());
    Label14 = MakeLabel(c, "Label14", 256, 456,
                        QStringLiteral("Magnitud del campo magnético en el punto (To,Ro, Zo) : (mT):"),
                        LabelStyle::Heading);
    Label15 = MakeLabel(c, "Label15", 256, 480, QStringLiteral("B="));
    moduB = MakeLabel(c, "moduB", 281, 480, QString());
    cal = MakeLabel(c, "cal", 512, 536, QStringLiteral("Tiempo de cálculo:"));
    Lerrorpunto->hide();

    Image1 = Place(new TImage(c), "Image1", 304, 24, 273, 305);
    Shape1 = Place(new TShape(c), "Shape1", 432, 184, 5, 9);

    Evueltas = MakeEdit(c, "Evueltas", 144, 240, 65, defaults::kTurns);
    Eradio = MakeEdit(c, "Eradio", 144, 272, 65, defaults::kRadiusCm);
    Elongitud = MakeEdit(c, "Elongitud", 144, 304, 65, defaults::kLengthCm);
    Ecorriente = MakeEdit(c, "Ecorriente", 144, 336, 65, defaults::kCurrent);
    Angulo = Place(new TComboBox(c), "Angulo", 680, 88, 49, 21);
    Angulo->addItems({QStringLiteral("0"), QStringLiteral("180")});
    Angulo->SetItemIndex(0);
    EdYo = MakeEdit(c, "EdYo", 680, 120, 49, defaults::kRoCm);
    EdZo = MakeEdit(c, "EdZo", 680, 152, 49, defaults::kZoCm);
    Button1 = MakeButton(c, "Button1", 656, 184, QStringLiteral("&Calcular"), true);
    Button1->setDefault(true);
    BCopiar = MakeButton(c, "BCopiar", 656, 224, QStringLiteral("Copiar"), false);
    Button3 = MakeButton(c, "Button3", 656, 264, QStringLiteral("&Borrar"), true);
    Button2 = MakeButton(c, "Button2", 656, 304, QStringLiteral("C&errar"), true);
    Edeltaa = MakeEdit(c, "Edeltaa", 240, 552, 73, defaults::kStep);
    ProgressBar1 = Place(new TProgressBar(c), "ProgressBar1", 496, 552, 177, 17);
    ProgressBar1->SetPosition(0);
    Memo1 = Place(new TMemo(c), "Memo1", 8, 32, 233, 145);
    Memo1->SetLines(kHelpLines);

    Label1->setBuddy(Evueltas);
    Label2->setBuddy(Eradio);
    Label3->setBuddy(Elongitud);
    Label4->setBuddy(Ecorriente);

    // The progress bar has its place in the order but, showing only, never takes the focus.
    QWidget* tabOrder[] = {Evueltas, Eradio, Elongitud, Ecorriente, Angulo, EdYo, EdZo,
                           Button1,  BCopiar, Button3,  Button2,    Edeltaa, ProgressBar1, Memo1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(30);
    Timer1->SetEnabled(true);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    A1 = MainMenu1->addMenu(QStringLiteral("Archivo"));
    A1->setObjectName(QStringLiteral("A1"));
    Salir1 = A1->addAction(QStringLiteral("Salir"));
    Salir1->setObjectName(QStringLiteral("Salir1"));
    Autor1 = MainMenu1->addAction(QStringLiteral("Autores"));
    Autor1->setObjectName(QStringLiteral("Autor1"));
}

// Every event of the window is bound here, and only here.
void TForm1::BindEvents() {
    Evueltas->OnKeyPress = [this](char& key) { EvueltasKeyPress(key); };
    Eradio->OnKeyPress = [this](char& key) { EradioKeyPress(key); };
    Elongitud->OnKeyPress = [this](char& key) { ElongitudKeyPress(key); };
    Ecorriente->OnKeyPress = [this](char& key) { EcorrienteKeyPress(key); };
    EdYo->OnKeyPress = [this](char& key) { EdYoKeyPress(key); };
    EdZo->OnKeyPress = [this](char& key) { EdZoKeyPress(key); };
    Edeltaa->OnKeyPress = [this](char& key) { EdeltaaKeyPress(key); };
    Memo1->OnKeyPress = [this](char& key) { Memo1KeyPress(key); };

    Eradio->OnChange = [this] { EradioChange(); };
    Elongitud->OnChange = [this] { ElongitudChange(); };
    Angulo->OnChange = [this] { AnguloChange(); };
    EdYo->OnChange = [this] { EdYoChange(); };
    EdZo->OnChange = [this] { EdZoChange(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };

    Button1->OnClick = [this] { Button1Click(); };
    BCopiar->OnClick = [this] { BCopiarClick(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    connect(Salir1, &QAction::triggered, this, [this] { RunHandler([this] { Salir1Click(); }); });
    connect(Autor1, &QAction::triggered, this, [this] { RunHandler([this] { Autor1Click(); }); });

    // Enter presses Calcular (or the focused button), Escape presses Cerrar.
    new DialogKeys(this, Button1, Button2);
}

void TForm1::Button2Click() { close(); }

void TForm1::Salir1Click() { close(); }

void TForm1::Autor1Click() { ShowMessageBox(AuthorsText()); }

}  // namespace trazemo
