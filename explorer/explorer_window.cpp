/*
 * Builds the main window and carries data between its panels and its views. given_ holds the
 * current inputs: a panel's signal updates it, HandInputs gives the whole set to each view, and
 * the view decides whether to compute. Problems take a second path: each panel's message is
 * stored, and ShowProblems turns the messages into veils over the views and the probe's table; a
 * veiled view is not exported. Typing takes a third path, which stops running work before the new
 * value is accepted. The constructor's order counts: the views come before their veils, and the
 * text fields before the event filter is installed on them.
 */
#include "explorer/explorer_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "explorer/convergence_tab.h"
#include "explorer/explorer_view.h"
#include "explorer/guide.h"
#include "explorer/inductance_tab.h"
#include "explorer/inputs_column.h"
#include "explorer/inputs_panel.h"
#include "explorer/measurement_panel.h"
#include "explorer/map_tab.h"
#include "explorer/probe_panel.h"
#include "explorer/profile_tab.h"
#include "explorer/stale_cover.h"
#include "models/coil_spec_text.h"

namespace trazemo::explorer {

// Registers a view twice: in views_, so that HandInputs and the typing signal reach it, and as a
// tab, which takes ownership of the widget. It returns the concrete type, so the caller can keep a
// MapTab* and not just an ExplorerView*. A view added to tabs_ alone would be shown but never
// handed inputs.
template <class View>
View* ExplorerWindow::AddView(View* view, const QString& title, const QString& tip) {
    views_.push_back(view);
    tabs_->setTabToolTip(tabs_->addTab(view, title), tip);
    return view;
}

ExplorerWindow::ExplorerWindow(char separator, QWidget* parent) : QMainWindow(parent), given_(DefaultInputs()) {
    setWindowTitle(tr("Trazemo: explorador del campo"));
    // Each job spreads its sums over every core itself; a few jobs at once
    // (map, probe, profile) keep the window's answers coming.
    pool_.setMaxThreadCount(4);

    inputs_ = new InputsPanel(separator);
    probe_ = new ProbePanel(pool_, separator);
    tabs_ = new QTabWidget;
    tabs_->setAccessibleName(QStringLiteral("Vistas del campo"));
    // The views, each handed the same inputs (HandInputs).
    mapTab_ = AddView(new MapTab(pool_, separator), tr("&Mapa"),
                      tr("El campo en todo el plano R–Z, con sus líneas de campo; un clic fija la sonda."));
    profileTab_ = AddView(new ProfileTab(pool_, separator), tr("Per&fil"),
                          tr("Br, Bz y |B| por los tres modelos a lo largo de una recta por la sonda."));
    convergenceTab_ = AddView(new ConvergenceTab(pool_, separator), tr("Conver&gencia"),
                              tr("Cómo se acerca la suma de la hélice en la sonda a su límite al afinar el paso."));
    inductanceTab_ = AddView(new InductanceTab(pool_, separator), tr("I&nductancia"),
                             tr("La inductancia del bobinado por seis modelos y el coeficiente de Nagaoka."));
    // A veil on each view: the tab shown raises its view over a veil shared by all.
    for (int tab = 0; tab < tabs_->count(); ++tab) viewCovers_ << new StaleCover(*tabs_->widget(tab));
    // The probe's table has its own veil, outside viewCovers_, because it stays on screen
    // whichever tab is shown.
    tableCover_ = new StaleCover(*probe_->table(), probe_->veilNote());

    auto* exportPicture = new QPushButton(tr("Exportar imagen…"));
    exportPicture->setAccessibleName(QStringLiteral("Exportar la imagen de la vista"));
    exportPicture->setToolTip(tr("Guarda la imagen de la vista actual en PNG o SVG (Ctrl+E)."));
    auto* exportData = new QPushButton(tr("Exportar datos…"));
    exportData->setAccessibleName(QStringLiteral("Exportar los datos de la vista en CSV"));
    exportData->setToolTip(tr("Guarda los datos de la vista actual en CSV (Ctrl+D)."));
    auto* exports = new QHBoxLayout;
    exports->addStretch(1);
    exports->addWidget(exportPicture);
    exports->addWidget(exportData);

    auto* left = new InputsColumn({inputs_, probe_});
    auto* right = new QVBoxLayout;
    right->addWidget(tabs_, 1);
    right->addLayout(exports);
    // The window's smallest size is its layout's: every field, the probe's
    // table and the inductance's table and chart whole.
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    columns->addWidget(left);
    // The stretch of 1 gives the views all the extra width; the column of fields has none.
    columns->addLayout(right, 1);
    setCentralWidget(central);

    QMenu* file = menuBar()->addMenu(tr("&Archivo"));
    file->addAction(tr("A&brir sistema…"), QKeySequence::Open, this, &ExplorerWindow::AskAndOpenSystem);
    file->addAction(tr("&Guardar sistema…"), QKeySequence::Save, this, &ExplorerWindow::AskAndSaveSystem);
    file->addSeparator();
    // Kept in a member because eventFilter compares keys with this action's shortcut.
    exportPicture_ = file->addAction(tr("Exportar &imagen…"), QKeySequence(tr("Ctrl+E")), this,
                                     [this] { AskAndExport(true); });
    exportData_ = file->addAction(tr("Exportar &datos (CSV)…"), QKeySequence(tr("Ctrl+D")), this,
                                  [this] { AskAndExport(false); });
    // The tab is switched first, so the panel is on screen when its own button is clicked; the
    // loading itself has one path, the button's.
    file->addAction(tr("Cargar &medidas…"), this, [this] {
        tabs_->setCurrentWidget(profileTab_);
        profileTab_->measurements()->loadButton()->click();
    });
    file->addSeparator();
    file->addAction(tr("&Salir"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(tr("A&yuda"));
    guide_ = help->addAction(tr("&Guía del explorador"), QKeySequence::HelpContents, this, &ExplorerWindow::ShowGuide);
    help->addAction(tr("&Acerca de…"), this, &ExplorerWindow::ShowAbout);
    // A text field would take Ctrl+E as "end of line": the window's shortcuts
    // come first there.
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);

    connect(inputs_, &InputsPanel::InputsChanged, this, &ExplorerWindow::InputsChanged);
    // The wire's diameter goes to the views alone, not to the probe. Of the views, those whose
    // InputsRead leaves the wire out find their answer still the same and do not compute.
    connect(inputs_, &InputsPanel::WireDiameterChanged, this, [this](double millimetres) {
        given_.wireMm = millimetres;
        HandInputs();
    });
    // The two panels' problems are stored apart, so that clearing one does not lift the veil while
    // the other still holds.
    connect(inputs_, &InputsPanel::ProblemChanged, this, [this](const QString& problem) {
        inputsProblem_ = problem;
        ShowProblems();
    });
    connect(probe_, &ProbePanel::ProblemChanged, this, [this](const QString& problem) {
        probeProblem_ = problem;
        ShowProblems();
    });
    connect(probe_, &ProbePanel::ProbeMoved, this, [this](const PlanePoint& probe) {
        given_.probe = probe;
        HandInputs();
    });
    // A key in a field stops what the field's old value feeds: the value typed
    // is taken once its typing settles.
    auto stopWhatTypingFeeds = [this](InputPart typed) {
        // The probe's table reads the field; its own fields stop its sums themselves.
        if (typed == InputPart::Field) probe_->StopStale();
        // Each view is told, and each one ignores a part it does not read.
        for (ExplorerView* view : views_) view->StopStale(typed);
    };
    connect(inputs_, &InputsPanel::Typing, this, stopWhatTypingFeeds);
    // This signal carries no part, so the lambda supplies Probe; the inputs panel's own signal
    // names the part typed.
    connect(probe_, &ProbePanel::Typing, this, [stopWhatTypingFeeds] { stopWhatTypingFeeds(InputPart::Probe); });
    // A click on the map goes to the panel and not straight to given_, so that the panel's fields
    // and the views' probe do not part ways.
    connect(mapTab_, &MapTab::ProbeChosen, probe_, &ProbePanel::MoveProbe);
    connect(profileTab_->measurements(), &MeasurementPanel::UseWinding, inputs_, &InputsPanel::ShowWinding);
    connect(profileTab_->measurements(), &MeasurementPanel::UseSystem, inputs_, &InputsPanel::ShowSystem);
    connect(exportPicture, &QPushButton::clicked, this, [this] { AskAndExport(true); });
    connect(exportData, &QPushButton::clicked, this, [this] { AskAndExport(false); });

    // The probe is read directly here, since anything the panel announced while being built came
    // before the connections above. The window is not visible yet, so this first hand-over leaves
    // the views stale until their showEvent, save those that compute while hidden.
    given_.probe = probe_->Probe();
    HandInputs();
    statusBar()->showMessage(tr("Un clic en el mapa fija la sonda. Ayuda: F1."));
}

// Members are destroyed before the base class deletes its child widgets, so without this line
// pool_ would go first and the views would outlive the pool they hold. Deleting the central widget
// takes the tabs and the views with it.
ExplorerWindow::~ExplorerWindow() {
    // The views cancel their jobs as they go; the pool then waits for them.
    delete takeCentralWidget();
}

// Filters the line edits that existed when the constructor ran; one created later needs the filter
// installed too. The event's type is tested before the cast, as only a key event carries a key
// combination.
bool ExplorerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        // Not claimed by the field: the shortcut then goes to the window's action.
        if (keys == exportPicture_->shortcut() || keys == exportData_->shortcut()) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs after either panel's problem changes and rewrites all the notes from both stored texts; an
// empty note means no veil. With both panels in trouble the messages are joined by a space, inputs
// first.
void ExplorerWindow::ShowProblems() {
    QStringList problems;
    for (const QString& problem : {inputsProblem_, probeProblem_})
        if (!problem.isEmpty()) problems << problem;
    const QString problem = problems.join(QLatin1Char(' '));
    for (StaleCover* cover : viewCovers_)
        cover->SetNote(problem.isEmpty() ? QString()
                                         : tr("La vista muestra los últimos datos válidos, no los de los campos. %1")
                                               .arg(problem));
    // Under the table, in the notes' two lines, where the problem is said;
    // heard whole.
    const QString where = inputsProblem_.isEmpty() ? tr("véase la sonda en rosa") : tr("véase el aviso bajo Bobinado");
    // The first text is short and only points to the place: with both problems present it points
    // to the inputs, as `where` looks at the probe only when the inputs are fine. The second text
    // carries the full problem.
    tableCover_->SetNote(problem.isEmpty() ? QString() : tr("La tabla es de los últimos datos válidos: %1.").arg(where),
                         tr("La tabla es de los últimos datos válidos, no de los campos. %1").arg(problem));
}

// The default -1 stands for the tab shown. An index past the end gives a null pointer, because
// QList::value returns a default for it.
StaleCover* ExplorerWindow::viewsCover(int tab) const {
    return viewCovers_.value(tab < 0 ? tabs_->currentIndex() : tab);
}

QString ExplorerWindow::VeilNote() const { return viewsCover()->Note(); }

// One guide per window: it is looked up among the children and created only the first time.
// Raising and activating bring it forward when it is already open behind the window.
void ExplorerWindow::ShowGuide() {
    auto* guide = findChild<GuideWindow*>();
    if (!guide) guide = new GuideWindow(this);
    guide->show();
    guide->raise();
    guide->activateWindow();
}

void ExplorerWindow::ShowAbout() { QMessageBox::about(this, tr("Acerca del explorador"), AboutHtml()); }

// To be called after each change of given_; a change without it stays unknown to the views.
void ExplorerWindow::HandInputs() {
    for (ExplorerView* view : views_) view->SetInputs(given_);
}

// The signal brings only the winding, so the system and the wire are asked of the panel, which
// must already hold its new values when it emits. The probe's panel is not in views_ and is handed
// its inputs separately.
void ExplorerWindow::InputsChanged(const models::Winding& inputs) {
    given_.winding = inputs;
    given_.system = inputs_->System();
    // The panel announces only inputs whose every field is a number.
    given_.wireMm = inputs_->WireDiameterMm().value_or(0);
    probe_->SetInputs(inputs, given_.system);
    HandInputs();
}

// The cast goes through ExplorerView because ExportableView is not a QObject. The map stands in
// when no tab is current, so the reference is valid in any case.
const ExportableView& ExplorerWindow::CurrentView() const {
    if (const auto* view = qobject_cast<const ExplorerView*>(tabs_->currentWidget())) return *view;
    return *mapTab_;
}

// On a failed reading the panel is left as it was and only `error` is set. If the current's field
// holds no number, 1 A is the fallback for coils that give none.
bool ExplorerWindow::OpenSystemFile(const QString& file, QString& error) {
    // A coil without its own current takes the current's field.
    const models::SystemFileReading reading =
        models::ReadCoilSystemFile(file.toStdString(), inputs_->current()->Value().value_or(1));
    if (reading.error) {
        error = QString::fromStdString(models::SystemFileErrorText(*reading.error, models::Language::Spanish));
        return false;
    }
    inputs_->ShowSystemFile(reading.specs);
    return true;
}

// Only the inputs' problem prevents saving: the file holds coils and no probe, so a wrong Zo or Ro
// does not matter here.
bool ExplorerWindow::SaveSystemFile(const QString& file, QString& error) const {
    if (!inputsProblem_.isEmpty()) {
        error = tr("El sistema no se puede guardar mientras los datos no son válidos. %1").arg(inputsProblem_);
        return false;
    }
    return WriteTextFile(file,
                         models::CoilSystemText(inputs_->SystemSpecs(),
                                                {"Trazemo, explorador del campo: un sistema de bobinas, una por línea "
                                                 "(trazemo-profile --coils)"}),
                         error);
}

void ExplorerWindow::AskAndOpenSystem() {
    const QString file = QFileDialog::getOpenFileName(this, tr("Abrir un sistema de bobinas"), QString(),
                                                      tr("Sistemas de bobinas (*.txt *.coils);;Todos los archivos (*)"));
    // An empty name means the dialog was cancelled: nothing is opened and nothing is said.
    if (file.isEmpty()) return;
    QString error;
    if (OpenSystemFile(file, error)) statusBar()->showMessage(tr("Abierto «%1».").arg(file), 5000);
    else QMessageBox::warning(this, tr("Abrir sistema"), error);
}

void ExplorerWindow::AskAndSaveSystem() {
    QFileDialog dialog(this, tr("Guardar el sistema de bobinas"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("Sistemas de bobinas (*.txt)")});
    // Completes a name typed without an ending: "bobinas" is saved as "bobinas.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("sistema"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    QString error;
    if (SaveSystemFile(file, error)) statusBar()->showMessage(tr("Guardado en «%1».").arg(file), 5000);
    else QMessageBox::warning(this, tr("Guardar sistema"), error);
}

// The veil is asked first: a view may hold a complete answer, and so have no objection of its own,
// while that answer belongs to earlier inputs.
QString ExplorerWindow::NothingToExport() const {
    // The view veiled shows other data than the fields': it is not exported as theirs.
    if (const QString veiled = VeilNote(); !veiled.isEmpty()) return tr("No se exporta. %1").arg(veiled);
    return CurrentView().NothingToExport();
}

// Checks only the veil; a view with nothing computed reports that itself from WritePicture. Since
// the veil is known to be up, NothingToExport returns its text here.
bool ExplorerWindow::ExportPictureTo(const QString& file, QString& error) const {
    if (const QString veiled = VeilNote(); !veiled.isEmpty()) {
        error = NothingToExport();
        return false;
    }
    return CurrentView().WritePicture(file, error);
}

bool ExplorerWindow::ExportDataTo(const QString& file, QString& error) const {
    if (const QString veiled = VeilNote(); !veiled.isEmpty()) {
        error = NothingToExport();
        return false;
    }
    return CurrentView().WriteData(file, error);
}

// The check is made again by ExportPictureTo or ExportDataTo after the dialog, because exec() runs
// an event loop and the view's state can change while a name is being chosen.
void ExplorerWindow::AskAndExport(bool picture) {
    // Nothing to write is said before a file name is asked for.
    if (const QString nothing = NothingToExport(); !nothing.isEmpty()) {
        QMessageBox::information(this, tr("Exportar"), nothing);
        return;
    }
    QFileDialog dialog(this, picture ? tr("Exportar la imagen") : tr("Exportar los datos"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    // Room for the folder's names and the file's: Qt's own dialog opens small.
    dialog.resize(std::min(840, width()), std::min(520, height()));
    if (picture) {
        dialog.setNameFilters({tr("Imagen PNG (*.png)"), tr("Imagen SVG (*.svg)")});
        // Matches the first filter of the list, the one selected at the start, before
        // filterSelected has fired.
        dialog.setDefaultSuffix(QStringLiteral("png"));
        // A name typed without an ending takes the chosen filter's.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.svg")) ? QStringLiteral("svg")
                                                                             : QStringLiteral("png"));
        });
    } else {
        dialog.setNameFilters({tr("Datos CSV (*.csv)")});
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    }
    // The base name has no ending, so the default suffix completes it: "mapa-del-campo" becomes
    // "mapa-del-campo.svg" once the SVG filter is chosen. This matters beyond the name, as the
    // view picks the picture's format from the ending.
    dialog.selectFile(CurrentView().ExportBaseName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    QString error;
    const bool written = picture ? ExportPictureTo(file, error) : ExportDataTo(file, error);
    if (written) statusBar()->showMessage(tr("Guardado en «%1».").arg(file), 5000);
    else QMessageBox::warning(this, tr("Exportar"), error);
}

}  // namespace trazemo::explorer
