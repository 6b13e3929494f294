#include "explorer/measurement_panel.h"

#include <QAccessible>
#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QGraphicsLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/chart_view.h"
#include "explorer/exportable_view.h"
#include "explorer/job_progress.h"
#include "explorer/number_field.h"
#include "explorer/spanish_text.h"
#include "models/measurement_table.h"

namespace trazemo::explorer {

namespace {

constexpr auto kSpanish = models::Language::Spanish;

// A chart flush with its view: no padding and no rounded frame around its
// white background, whose height goes to the plot.
void CloseFitting(QChart& chart) {
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
    QMargins margins = chart.margins();
    margins.setTop(std::min(margins.top(), 4));
    chart.setMargins(margins);
}

QCheckBox* FitBox(const QString& text, const QString& tip, bool checked = true) {
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    box->setToolTip(tip);
    box->setAccessibleName(QStringLiteral("Ajustar %1").arg(text));
    return box;
}

}  // namespace

MeasurementPanel::MeasurementPanel(QThreadPool& pool, char separator, QWidget* parent)
    : QWidget(parent), pool_(pool), separator_(separator), inputs_{models::DefaultWinding(), std::nullopt} {
    load_ = new QPushButton(tr("Cargar medidas…"));
    load_->setToolTip(tr("Lee una tabla de medidas (CSV o TXT): la posición (z, zo, x, posición), el radio (r, ro, "
                         "radio) en m, cm o mm; un campo (bz, br, b, campo) en T, mT, µT o G; y su incertidumbre "
                         "(u, incertidumbre, sigma, err); la unidad entre paréntesis o tras «_»: z (cm), B_gauss"));
    load_->setAccessibleName(QStringLiteral("Cargar medidas"));
    clear_ = new QPushButton(tr("&Quitar medidas"));
    clear_->setToolTip(tr("Vuelve al perfil por la sonda"));
    clear_->setAccessibleName(QStringLiteral("Quitar medidas"));
    fileLabel_ = new QLabel;
    fileLabel_->setAccessibleName(QStringLiteral("Medidas cargadas"));
    fileLabel_->setWordWrap(true);
    auto* fileRow = new QHBoxLayout;
    origin_ = new NumberField(tr("Origen de z"), QStringLiteral("Origen de z en centímetros"), QStringLiteral("0"));
    origin_->setToolTip(tr("Dónde está el centro del bobinado en la posición del archivo (cm): cada Zo se cuenta "
                           "desde él, y también el desplazamiento ajustado"));
    origin_->setMaximumWidth(origin_->fontMetrics().horizontalAdvance(QStringLiteral("-0000,000")) + 16);
    auto* originLabel = new QLabel(tr("Origen de z (cm):"));
    originLabel->setBuddy(origin_);
    fileRow->addWidget(load_);
    fileRow->addWidget(originLabel);
    fileRow->addWidget(origin_);
    fileRow->addWidget(clear_);
    fileRow->addStretch(1);

    current_ = FitBox(tr("corriente"), tr("Ajusta la corriente del bobinado (A), partiendo de la de Bobinado"));
    offset_ = FitBox(tr("desplazamiento"), tr("Ajusta dónde está el centro del bobinado en el Zo de las medidas (cm)"));
    background_ = FitBox(tr("fondo"), tr("Ajusta un campo constante sumado al modelo (mT): el cero de la sonda y el "
                                          "campo terrestre"));
    // The geometry as measured with a ruler is where the fit starts: unchecked.
    length_ = FitBox(tr("longitud"),
                     tr("Ajusta la longitud del bobinado (cm) con sus vueltas totales N = n·L fijas: las vueltas por "
                        "metro pasan a ser N/L"),
                     false);
    radius_ = FitBox(tr("radio"), tr("Ajusta el radio del bobinado (cm)"), false);
    model_ = new QComboBox;
    for (const models::Model model : {models::Model::Sheet, models::Model::Helix})
        model_->addItem(QString::fromUtf8(models::NamesOf(model).spanishShort), int(model));
    model_->setToolTip(tr("El modelo que se ajusta a las medidas y del que son los residuos: la lámina de corriente "
                          "(exacta) o la hélice (suma), más lenta"));
    model_->setAccessibleName(QStringLiteral("Modelo del ajuste"));
    fitButton_ = new QPushButton(tr("A&justar"));
    fitButton_->setToolTip(tr("Ajuste por mínimos cuadrados ponderados del modelo a las medidas"));
    fitButton_->setAccessibleName(QStringLiteral("Ajustar"));
    use_ = new QPushButton(tr("&Usar estos valores"));
    use_->setToolTip(tr("Pone en Bobinado la corriente ajustada y, si se ajustaron, la longitud (con las vueltas "
                        "por metro que da) y el radio"));
    use_->setAccessibleName(QStringLiteral("Usar los valores ajustados en Bobinado"));
    resultLabel_ = new QLabel;
    resultLabel_->setAccessibleName(QStringLiteral("Resultado del ajuste"));
    resultLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultLabel_->setWordWrap(true);
    // The parameters to fit, unlabelled: "Ajustar" is the button under them,
    // and the row is as wide as the window's smallest width allows.
    auto* fitRow = new QHBoxLayout;
    fitRow->addWidget(current_);
    fitRow->addWidget(offset_);
    fitRow->addWidget(background_);
    fitRow->addWidget(length_);
    fitRow->addWidget(radius_);
    fitRow->addStretch(1);
    // The model and the button on a row of their own: the window's smallest
    // width leaves the tab too narrow for both rows in one.
    auto* modelLabel = new QLabel(tr("con el modelo:"));
    modelLabel->setBuddy(model_);
    auto* modelRow = new QHBoxLayout;
    modelRow->addWidget(modelLabel);
    modelRow->addWidget(model_);
    modelRow->addWidget(fitButton_);
    modelRow->addWidget(use_);
    modelRow->addStretch(1);

    errorLabel_ = new QLabel;
    errorLabel_->setWordWrap(true);
    errorLabel_->setStyleSheet(QStringLiteral("color: #b00020;"));
    errorLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorLabel_->setFocusPolicy(Qt::ClickFocus);  // takes the focus when a file fails (AnnounceError)
    errorLabel_->hide();
    fitProgress_ = new JobProgress(fitJob_.Watcher(), [this] { fitJob_.Cancel(); }, tr("Ajuste:"));
    helixProgress_ =
        new JobProgress(helixJob_.Watcher(), [this] { helixJob_.Cancel(); }, tr("Medidas con la hélice:"));
    // Their room goes to the charts while no job runs.
    for (JobProgress* strip : {fitProgress_, helixProgress_}) strip->KeepRoomWhenHidden(false);

    residualView_ = new QChartView;
    residualView_->setRenderHint(QPainter::Antialiasing);
    residualView_->setFocusPolicy(Qt::NoFocus);
    residualView_->setAccessibleName(QStringLiteral("Gráfica de los residuos"));
    residualView_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fileRow);
    // The file's name and its points on a line of their own: beside the
    // buttons and the origin, the window's smallest width leaves it no room.
    layout->addWidget(fileLabel_);
    // The fit's controls, its results and its strips show once points are
    // loaded: until then the chart above has their room.
    fitControls_ = new QWidget;
    auto* fitLayout = new QVBoxLayout(fitControls_);
    fitLayout->setContentsMargins(0, 0, 0, 0);
    fitLayout->addLayout(fitRow);
    fitLayout->addLayout(modelRow);
    fitLayout->addWidget(resultLabel_);
    fitLayout->addWidget(fitProgress_);
    fitLayout->addWidget(helixProgress_);
    layout->addWidget(fitControls_);
    layout->addWidget(errorLabel_);

    connect(load_, &QPushButton::clicked, this, &MeasurementPanel::ChooseFile);
    connect(clear_, &QPushButton::clicked, this, &MeasurementPanel::Clear);
    connect(origin_, &NumberField::Settled, this, &MeasurementPanel::OriginEdited);
    connect(fitButton_, &QPushButton::clicked, this, &MeasurementPanel::StartFit);
    connect(use_, &QPushButton::clicked, this, [this] {
        if (fit_ && fit_->system) emit UseSystem(*fit_->system);
        else if (fit_) emit UseWinding(fit_->winding);
    });
    connect(model_, &QComboBox::currentIndexChanged, this, &MeasurementPanel::ModelChosen);
    connect(fitProgress_, &JobProgress::Recalculate, this, &MeasurementPanel::StartFit);
    connect(helixProgress_, &JobProgress::Recalculate, this, [this] {
        if (view_) Show(inputs_.winding, inputs_.system, *view_);
    });
    for (QCheckBox* box : {current_, offset_, background_, length_, radius_})
        connect(box, &QCheckBox::toggled, this, &MeasurementPanel::UpdateControls);
    connect(&fitJob_.Watcher(), &QFutureWatcherBase::started, this, &MeasurementPanel::UpdateControls);
    connect(&fitJob_.Watcher(), &QFutureWatcherBase::finished, this, &MeasurementPanel::FitFinished);
    connect(&helixJob_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<MeasuredProfile>& outcome = helixJob_.Outcome();
        if (outcome.IsFailed()) helixProgress_->ShowFailure(SpanishFailure(outcome.Why(), separator_));
        if (!outcome.IsFinished() || !view_) return;
        profile_ = outcome.Value();
        Draw();
    });
    UpdateControls();
}

MeasurementPanel::~MeasurementPanel() = default;

models::Model MeasurementPanel::ChosenModel() const { return models::Model(model_->currentData().toInt()); }

models::FitChoice MeasurementPanel::Choice() const {
    return {current_->isChecked(), offset_->isChecked(), background_->isChecked(), length_->isChecked(),
            radius_->isChecked()};
}

// The residuals follow the model chosen; a fit with another model is dropped.
void MeasurementPanel::ModelChosen() {
    if (fit_ && fit_->model != ChosenModel()) {
        DropFit();
        resultLabel_->clear();
    }
    if (Loaded()) emit changed();
}

void MeasurementPanel::ChooseFile() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Cargar medidas"), QString(),
                                                      tr("Tablas de medidas (*.csv *.txt);;Todos los archivos (*)"));
    if (!path.isEmpty()) LoadFile(path);
}

bool MeasurementPanel::LoadFile(const QString& path) {
    models::TableReading reading = models::ReadMeasurementFile(QFile::encodeName(path).toStdString());
    if (reading.error) {
        ShowError(QString::fromStdString(models::TableErrorText(*reading.error, kSpanish)));
        AnnounceError();
        return false;
    }
    DropFit();
    fileTable_ = std::move(reading.table);
    table_ = std::make_shared<const models::MeasurementTable>(models::WithOrigin(*fileTable_, originCm_));
    fileName_ = QFileInfo(path).fileName();
    ShowFileSummary();
    resultLabel_->clear();
    ShowError(QString());
    UpdateControls();
    emit changed();
    return true;
}

void MeasurementPanel::OriginEdited() {
    origin_->SetFault(QString());
    QString problem = origin_->ProblemText();
    const std::optional<double> origin = origin_->Value();
    if (problem.isEmpty() && origin && !(std::fabs(*origin) <= models::kMaxOriginCm)) {
        problem = tr("Origen de z: debe estar entre −1000000 y 1000000 cm.");
        origin_->SetFault(problem);
        ShowError(problem);
        return;
    }
    ShowError(problem);
    if (!problem.isEmpty() || *origin == originCm_) return;
    originCm_ = *origin;
    if (!fileTable_) return;
    // Other points: a fit made for the old ones says nothing of these.
    DropFit();
    resultLabel_->clear();
    table_ = std::make_shared<const models::MeasurementTable>(models::WithOrigin(*fileTable_, originCm_));
    ShowFileSummary();
    emit changed();
}

void MeasurementPanel::Clear() {
    DropFit();
    fileTable_.reset();
    table_.reset();
    profile_.reset();
    view_ = nullptr;
    fileName_.clear();
    fileLabel_->clear();
    fileLabel_->setAccessibleDescription(QString());
    resultLabel_->clear();
    ShowError(QString());
    UpdateControls();
    emit changed();
}

const MeasuredProfile& MeasurementPanel::Show(const models::Winding& inputs, QChartView& view) {
    return Show(inputs, std::nullopt, view);
}

const MeasuredProfile& MeasurementPanel::Show(const models::Winding& winding,
                                              const std::optional<models::CoilSystem>& system, QChartView& view) {
    const Compared inputs{winding, system};
    // A fit made or running for other inputs says nothing about these; the
    // fitted winding or system itself ("Usar estos valores") keeps it.
    const bool fitted = fit_ && (system ? fit_->system == system : fit_->winding == winding);
    if (fitStart_ && !(*fitStart_ == inputs) && !fitted) {
        DropFit();
        resultLabel_->clear();
    }
    if (fitStart_) fitStart_ = inputs;
    inputs_ = inputs;
    view_ = &view;
    helixJob_.Cancel();
    // The sheet at once; with the helix chosen, the helix joins it and gives
    // the residuals when its sums are done.
    // The sheet of valid inputs, which nothing stops: it finishes.
    profile_ = ComputeMeasuredProfile(table_, winding, system, fit_).Value();
    Draw();
    if (ChosenModel() == models::Model::Helix)
        helixJob_.Start(pool_, [table = table_, inputs, fit = fit_](
                                   const std::stop_token& stop, const BackgroundJob<MeasuredProfile>::Progress&) {
            return ComputeMeasuredProfile(table, inputs.winding, inputs.system, fit, models::Model::Helix, stop);
        });
    UpdateControls();
    return *profile_;
}

void MeasurementPanel::Draw() {
    auto* upper = new QChart;
    auto* residuals = new QChart;
    // The fit's values are under the chart, in the result's line: the chart keeps its height.
    plot::BuildMeasuredCharts(*upper, *residuals, profile_->PlotData(), separator_, plot::ChartPlace::View);
    for (QChart* chart : {upper, residuals}) CloseFitting(*chart);
    ReplaceChart(*view_, upper);
    ReplaceChart(*residualView_, residuals);
    // The two views are as wide as each other: their x axes line up once the
    // charts have laid themselves out at the views' size, and again after.
    // The profile's view may show another chart by the time a call comes.
    // A chart laid out at once at its view's size changes its plot area no
    // more: the first alignment is asked for here.
    const QPointer<QChart> shown(upper);
    const auto align = [shown, residuals] {
        if (shown) plot::AlignPlotAreas(*shown, *residuals);
    };
    for (QChart* chart : {upper, residuals}) connect(chart, &QChart::plotAreaChanged, residuals, align, Qt::QueuedConnection);
    QMetaObject::invokeMethod(residuals, align, Qt::QueuedConnection);
}

void MeasurementPanel::StartFit() {
    if (!table_) return;
    ShowError(QString());  // an old file's error says nothing of the fit
    const models::FitChoice choice = Choice();
    if (!choice.Count()) return;
    const models::FitRequest request{inputs_.winding, ChosenModel(), choice, inputs_.system};
    fit_.reset();
    fitStart_ = inputs_;
    fitPending_ = true;
    resultLabel_->setText(tr("Ajustando…"));
    ShowError(QString());
    fitJob_.Start(pool_, [table = table_, request](const std::stop_token& stop,
                                                   const BackgroundJob<models::FitResult>::Progress& progress) {
        // Each pass of the model over the points is a share of the bar.
        models::FitControl control{stop, [&](int, std::int64_t done, std::int64_t total) { progress(done, total); }};
        return models::FitMeasurements(*table, request, control);
    });
    UpdateControls();
    // The curves leave the values of an earlier fit.
    emit changed();
}

void MeasurementPanel::FitFinished() {
    if (!fitPending_) return;  // dropped
    fitPending_ = false;
    const models::Outcome<models::FitResult>& outcome = fitJob_.Outcome();
    if (outcome.IsFinished()) {
        fit_ = outcome.Value();
        resultLabel_->setText(FitSummary(*fit_, table_->hasUncertainty, separator_));
        emit changed();
    } else if (outcome.IsFailed()) {
        resultLabel_->clear();
        ShowError(tr("No se puede ajustar: %1").arg(SpanishFailure(outcome.Why(), separator_)));
    } else if (!fit_) {
        resultLabel_->setText(tr("Ajuste cancelado."));
    }
    resultLabel_->setAccessibleDescription(resultLabel_->text());
    UpdateControls();
}

void MeasurementPanel::DropFit() {
    fitPending_ = false;
    fitJob_.Cancel();
    helixJob_.Cancel();
    fit_.reset();
    fitStart_.reset();
}

void MeasurementPanel::ShowFileSummary() {
    const QString summary = QStringLiteral("«%1»: %2").arg(fileName_, TableSummary(*table_, separator_));
    fileLabel_->setText(summary);
    // A screen reader hears what was loaded, not only that something was.
    fileLabel_->setAccessibleDescription(summary);
}

void MeasurementPanel::ShowError(const QString& text) {
    errorLabel_->setText(text);
    errorLabel_->setAccessibleName(text.isEmpty() ? QStringLiteral("Error de las medidas") : text);
    errorLabel_->setAccessibleDescription(text);
    errorLabel_->setVisible(!text.isEmpty());
}

void MeasurementPanel::AnnounceError() {
    // The message takes the focus and is announced as an alert: the file
    // dialog has just closed, and a screen reader would otherwise say nothing.
    errorLabel_->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent alert(errorLabel_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MeasurementPanel::UpdateControls() {
    const bool running = fitPending_;
    clear_->setEnabled(Loaded());
    for (QCheckBox* box : {current_, offset_, background_, length_, radius_}) box->setEnabled(Loaded() && !running);
    model_->setEnabled(Loaded() && !running);
    fitButton_->setEnabled(Loaded() && !running && Choice().Count() > 0);
    use_->setEnabled(Loaded() && !running && fit_.has_value());
    residualView_->setVisible(Loaded());
    fitControls_->setVisible(Loaded());
}

bool MeasurementPanel::WritePicture(const QString& file, QString& error) const {
    if (!profile_) {
        error = tr("Las medidas aún no se han dibujado.");
        return false;
    }
    if (plot::WriteMeasuredPlot(profile_->PlotData(), {file, QSize(900, 600), separator_}, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool MeasurementPanel::WriteData(const QString& file, QString& error) const {
    if (!profile_) {
        error = tr("Las medidas aún no se han dibujado.");
        return false;
    }
    return WriteTextFile(file, MeasuredCsv(*profile_, {fileName_, originCm_}, separator_), error);
}

}  // namespace trazemo::explorer
