#pragma once
// A lab's measured points on the Perfil tab: "Cargar medidas…" reads a table
// (CSV or TXT), the tab then draws the models along the points' line with the
// points and their error bars, and the residuals in a chart under it;
// "Ajustar" fits the sheet's or the helix's current, offset, background,
// length and radius (those checked) on the window's pool, cancellable, and
// shows the model and the values with their uncertainties and χ²/ν; the
// residuals are from the model chosen (the helix joins the curves when its
// sums are done); "Usar estos valores" hands the fitted winding to Bobinado;
// "Quitar medidas" returns the tab to the probe's line. The residuals' chart
// is the panel's, placed by the tab under its own chart.
// A file's error is shown in Spanish with its line, the points in hand kept.
// "Origen de z (cm)" is the file's position of the winding's middle: every
// point's Zo is counted from it, and so is the fitted offset.

#include <QWidget>
#include <memory>
#include <optional>

#include "explorer/background_job.h"
#include "explorer/measured_profile.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;
class NumberField;

class MeasurementPanel : public QWidget {
    Q_OBJECT
public:
    // Numbers are shown with `separator`.
    MeasurementPanel(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~MeasurementPanel() override;

    // Reads the file: true when its points replace those in hand; otherwise
    // its error is shown and nothing changes. What "Cargar medidas…" calls
    // after its file dialog.
    bool LoadFile(const QString& path);
    // Back to no points ("Quitar medidas").
    void Clear();
    bool Loaded() const { return table_ != nullptr; }

    // Computes the points beside the models of `inputs` (with the fit's
    // values when the fit was made for them; a fit for other inputs is
    // dropped), draws them in `view` and the residuals in the panel's chart;
    // the profile drawn.
    const MeasuredProfile& Show(const models::Winding& inputs, QChartView& view);
    // Fits the checked parameters on the pool, from the last inputs shown.
    void StartFit();

    bool WritePicture(const QString& file, QString& error) const;
    bool WriteData(const QString& file, QString& error) const;

    const MeasuredProfile* Profile() const { return profile_ ? &*profile_ : nullptr; }
    const std::optional<models::FitResult>& Fit() const { return fit_; }
    // A fit started whose end the panel has not yet shown.
    bool FitPending() const { return fitPending_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* clearButton() const { return clear_; }
    NumberField* originField() const { return origin_; }
    QPushButton* fitButton() const { return fitButton_; }
    QCheckBox* fitCurrent() const { return current_; }
    QCheckBox* fitOffset() const { return offset_; }
    QCheckBox* fitBackground() const { return background_; }
    QCheckBox* fitLength() const { return length_; }
    QCheckBox* fitRadius() const { return radius_; }
    QComboBox* fitModel() const { return model_; }
    QPushButton* useButton() const { return use_; }
    // The model the residuals are from and the fit fits.
    models::Model ChosenModel() const;
    QLabel* fileLabel() const { return fileLabel_; }
    QLabel* errorLabel() const { return errorLabel_; }
    QLabel* resultLabel() const { return resultLabel_; }
    QChartView* residualView() const { return residualView_; }
    // The residuals' chart under the profile's: at most tall enough for its
    // axis and five ticks, at least for its labels and three.
    static constexpr int kResidualMostHeight = 190;
    static constexpr int kResidualLeastHeight = 90;
    JobProgress* fitProgress() const { return fitProgress_; }
    QFutureWatcher<models::Outcome<models::FitResult>>& fitJob() { return fitJob_.Watcher(); }
    QFutureWatcher<models::Outcome<MeasuredProfile>>& helixJob() { return helixJob_.Watcher(); }

signals:
    // Points loaded or removed, or a fit's values arrived: the tab draws again.
    void changed();
    // "Usar estos valores": the fitted winding (current, and the length,
    // turns per metre and radius when fitted) for Bobinado.
    void UseWinding(const trazemo::models::Winding& winding);

private:
    void ChooseFile();
    // The origin typed: the points counted from it, or its problem shown.
    void OriginEdited();
    // The profile in hand in the views.
    void Draw();
    void FitFinished();
    void ModelChosen();
    models::FitChoice Choice() const;
    void ShowError(const QString& text);
    void AnnounceError();
    void ShowFileSummary();
    void UpdateControls();
    // Stops the fit in hand and forgets its values: the points or the inputs changed.
    void DropFit();

    QThreadPool& pool_;
    char separator_;
    std::optional<models::MeasurementTable> fileTable_;  // as read, before the origin
    double originCm_ = 0;                                // the last origin taken
    std::shared_ptr<const models::MeasurementTable> table_;  // counted from the origin
    QString fileName_;
    models::Winding inputs_;  // the inputs last shown, from which a fit starts
    std::optional<models::Winding> fitStart_;  // the inputs of the fit in hand or running
    std::optional<models::FitResult> fit_;
    bool fitPending_ = false;
    std::optional<MeasuredProfile> profile_;
    BackgroundJob<models::FitResult> fitJob_;
    BackgroundJob<MeasuredProfile> helixJob_;  // the profile with the helix fitted
    QChartView* view_ = nullptr;               // the profile's chart

    QPushButton* load_;
    QPushButton* clear_;
    NumberField* origin_;
    QLabel* fileLabel_;
    QCheckBox* current_;
    QCheckBox* offset_;
    QCheckBox* background_;
    QCheckBox* length_;
    QCheckBox* radius_;
    QComboBox* model_;
    QPushButton* fitButton_;
    QPushButton* use_;
    QLabel* resultLabel_;
    QWidget* fitControls_;
    QLabel* errorLabel_;
    JobProgress* fitProgress_;
    JobProgress* helixProgress_;
    QChartView* residualView_;
};

}  // namespace trazemo::explorer
