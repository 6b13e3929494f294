#pragma once
// The explorer's help: a short guide in Spanish (what the views show, the
// three models and when they differ, the angle step, T = 0°/180°, the field
// lines, the probe, the map's zoom, a lab's measured points and their fit,
// the inductance, the coil systems) in a window of its own, and "Acerca de".

#include <QDialog>

class QTextBrowser;

namespace trazemo::explorer {

// The guide's text, as rich text.
QString GuideHtml();

// The small file of measured points the guide shows as its example.
QString GuideExampleFile();

// The same points as a spreadsheet in metres and gauss from one end of the
// winding writes them: with the origin 30 cm they read as the example's.
QString GuideOriginExampleFile();

// The small coil system file the guide shows as its example.
QString GuideSystemExampleFile();

class GuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// The program's name, version and purpose, for "Acerca de".
QString AboutHtml();

}  // namespace trazemo::explorer
