#pragma once
// The program's one window: every control as a named member (also its object
// name), and every event handler as a method named after its control and event.

#include <QMainWindow>

class QAction;
class QMenu;
class QMenuBar;

namespace trazemo::toolkit {
class TButton;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TProgressBar;
class TShape;
class TTimer;
}  // namespace trazemo::toolkit

namespace trazemo {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `decimalSeparator` is the one of the user's locale, '.' or ','.
    explicit TForm1(char decimalSeparator, QWidget* parent = nullptr);

    // The decimal separator that number conversion and formatting follow, as
    // the locale's regional settings give it.
    char DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(char separator);

    // The client area below the menu: every position is relative to it.
    QWidget* Client;

    // Headings and static texts.
    toolkit::TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    toolkit::TLabel *Label10, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18;
    toolkit::TLabel *Label19, *Label20, *Label21, *Label22, *Label23, *Lerrorpunto, *cal;
    // The results: Bt, Br, Bz and B.
    toolkit::TLabel *Bangulo, *Campoy, *Campoz, *moduB;

    // The inputs, in tab order.
    toolkit::TEdit *Evueltas, *Eradio, *Elongitud, *Ecorriente;
    toolkit::TComboBox* Angulo;
    toolkit::TEdit *EdYo, *EdZo;
    toolkit::TButton *Button1, *BCopiar, *Button3, *Button2;
    toolkit::TEdit* Edeltaa;
    toolkit::TProgressBar* ProgressBar1;
    toolkit::TMemo* Memo1;

    toolkit::TImage* Image1;
    toolkit::TShape* Shape1;
    toolkit::TTimer* Timer1;

    QMenuBar* MainMenu1;
    QMenu* A1;
    QAction* Salir1;
    QAction* Autor1;

    // Calcular.
    void Button1Click();
    // Borrar, Copiar and the clipboard line.
    void Button3Click();
    void BCopiarClick();
    QString ComposeResultText() const;
    // Cerrar, the menu.
    void Button2Click();
    void Salir1Click();
    void Autor1Click();

    // Key filters of the numeric fields and the help text.
    void EvueltasKeyPress(char& key);
    void EradioKeyPress(char& key);
    void ElongitudKeyPress(char& key);
    void EcorrienteKeyPress(char& key);
    void EdYoKeyPress(char& key);
    void EdZoKeyPress(char& key);
    void EdeltaaKeyPress(char& key);
    void Memo1KeyPress(char& key);

    // The schematic, drawn once shortly after start.
    void Timer1Timer();
    void DrawSchematic();

    // The point marker follows the point's and the winding's fields.
    void EdYoChange();
    void AnguloChange();
    void EdZoChange();
    void EradioChange();
    void ElongitudChange();
    void PlaceMarkerAcross();
    void PlaceMarkerAlong();
    // Rewrites the field with its value plus one, then with its value, in the
    // general number form, so that its change handler runs twice.
    void RetriggerField(toolkit::TEdit& field);

private:
    double ReadNumber(const toolkit::TEdit& field) const;
    void ShowMarker(bool inside);
    void CreateControls();
    void BindEvents();

    char decimalSeparator_;
};

// The text of the authors box.
QString AuthorsText();

}  // namespace trazemo
