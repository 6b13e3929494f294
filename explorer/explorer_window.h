#pragma once
// The explorer's window: the winding and the probe on the left, the views
// (Mapa, Perfil, Convergencia, Inductancia) in tabs on the right, the export of the
// current view's picture or data, and the help. While a field is not valid
// the views and the probe's table, which keep the last valid data, are
// veiled with a note that names the field.

#include <QMainWindow>
#include <QThreadPool>

#include "explorer/explorer_inputs.h"

class QAction;
class QPushButton;
class QTabWidget;

namespace trazemo::explorer {

class ConvergenceTab;
class ExportableView;
class InductanceTab;
class InputsPanel;
class MapTab;
class ProbePanel;
class ProfileTab;
class StaleCover;

class ExplorerWindow : public QMainWindow {
    Q_OBJECT
public:
    // Numbers are shown with `separator` as the decimal separator.
    explicit ExplorerWindow(char separator, QWidget* parent = nullptr);
    ~ExplorerWindow() override;

    // Writes the current view's picture or data to the file, without asking;
    // false with the reason in `error`.
    bool ExportPictureTo(const QString& file, QString& error) const;
    bool ExportDataTo(const QString& file, QString& error) const;

    InputsPanel* inputs() const { return inputs_; }
    ProbePanel* probe() const { return probe_; }
    QTabWidget* tabs() const { return tabs_; }
    MapTab* mapTab() const { return mapTab_; }
    ProfileTab* profileTab() const { return profileTab_; }
    ConvergenceTab* convergenceTab() const { return convergenceTab_; }
    InductanceTab* inductanceTab() const { return inductanceTab_; }
    // The veils over each view (by tab; the current one without a tab) and over the probe's table.
    StaleCover* viewsCover(int tab = -1) const;
    StaleCover* tableCover() const { return tableCover_; }
    // Why the views do not show the fields' data, or an empty text.
    QString VeilNote() const;
    QAction* guideAction() const { return guide_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InputsChanged(const models::Winding& inputs);
    void ProbeMoved(const PlanePoint& probe);
    const ExportableView& CurrentView() const;
    // Why the current view is not exported (veiled, or not computed), or an empty text.
    QString NothingToExport() const;
    // The file dialog, then the export; a failure is shown in a message box.
    void AskAndExport(bool picture);
    // Veils the views while the inputs' or the probe's fields are not valid.
    void ShowProblems();
    void ShowGuide();
    void ShowAbout();

    // The jobs' threads. The destructor deletes the views first, which cancel
    // their jobs, so that the pool's own destructor, which waits for them,
    // returns at once.
    QThreadPool pool_;
    models::Winding current_;
    InputsPanel* inputs_;
    ProbePanel* probe_;
    QTabWidget* tabs_;
    MapTab* mapTab_;
    ProfileTab* profileTab_;
    ConvergenceTab* convergenceTab_;
    InductanceTab* inductanceTab_;
    QList<StaleCover*> viewCovers_;  // by tab
    StaleCover* tableCover_;
    QString inputsProblem_, probeProblem_;
    QAction *exportPicture_, *exportData_, *guide_;
};

}  // namespace trazemo::explorer
