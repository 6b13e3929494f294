#include "explorer/inductance_tab.h"

#include <QGridLayout>
#include <QPainter>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <cmath>

#include "explorer/chart_view.h"
#include "explorer/job_progress.h"
#include "explorer/readable_unit.h"
#include "explorer/spanish_text.h"
#include "explorer/system_inductance_view.h"
#include "models/coil_inductance_csv.h"
#include "explorer/csv_comments.h"
#include "models/inductance_csv.h"
#include "plot/chart_file.h"
#include "models/nagaoka_curve.h"
#include "plot/nagaoka_plot.h"

namespace trazemo::explorer {

namespace {

enum Column { kModel, kInductance, kRelative, kEnergy, kColumns };

// A cell's text, and what its tip and a screen reader say (the text itself unless told).
void SetCell(QTableWidgetItem& item, const QString& text, const QString& said = QString()) {
    item.setText(text);
    item.setToolTip(said);
    item.setData(Qt::AccessibleTextRole, said.isEmpty() ? text : said);
}

QString Significant(double value, int digits, char separator) {
    return QString::fromStdString(models::SignificantText(value, digits, separator));
}

// The value to `digits` significant digits with the trailing zeros kept, so
// that a column reads alike: "221,450" beside "221,451", not "221,45".
QString AllDigits(double value, int digits, char separator) {
    QString text = Significant(value, digits, separator);
    if (text.contains(QLatin1Char('E'))) return text;
    int significant = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (!c.isDigit()) continue;
        if (c != QLatin1Char('0')) leading = false;
        if (!leading) ++significant;
    }
    if (significant == 0 || significant >= digits) return text;
    if (!text.contains(QLatin1Char(separator))) text += QLatin1Char(separator);
    return text + QString(digits - significant, QLatin1Char('0'));
}

}  // namespace

InductanceTab::InductanceTab(QThreadPool& pool, char separator, QWidget* parent)
    : ExplorerView({.wire = true}, parent), pool_(pool), separator_(separator), request_(models::DefaultInductanceRequest()) {
    note_ = new QLabel;
    note_->setWordWrap(true);
    table_ = new QTableWidget(int(models::kInductanceModels.size()), kColumns);
    table_->setAccessibleName(QStringLiteral("Inductancia del bobinado por modelo"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);  // Tab goes on to the next control
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The models' names on one line: the rows, and the window's smallest height, keep still.
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(kModel, QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Every row shows at any window size: the window's smallest height allows for them.
    table_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(column == kModel ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    for (models::InductanceModel model : models::kInductanceModels)
        table_->item(int(model), kModel)->setText(QString::fromUtf8(models::NamesOf(model).spanish));
    chartView_ = new ChartView(QStringLiteral("Gráfica del coeficiente de Nagaoka"));
    // Its axes and curves readable under the table: the window's smallest height allows for it.
    chartView_->setMinimumHeight(300);
    progress_ = new JobProgress(job_.Watcher(), [this] { job_.Cancel(); }, tr("Integral de la hélice:"));
    progress_->ShowBusyOnly();  // one integral: no count of its part done
    connect(progress_, &JobProgress::Recalculate, this, &InductanceTab::ComputeNow);
    systemView_ = new SystemInductanceView(pool_, separator_);
    systemView_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(table_);
    // The strip lies over the chart's foot while the integral runs: the
    // window's smallest height need not allow for it.
    auto* chartArea = new QGridLayout;
    chartArea->addWidget(chartView_, 0, 0);
    chartArea->addWidget(progress_, 0, 0, Qt::AlignBottom);
    progress_->setAutoFillBackground(true);
    progress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addLayout(chartArea, 1);
    layout->addWidget(systemView_, 1);
    connect(systemView_, &SystemInductanceView::Done, this, [this] { shownFor_ = Answering(); });
    ClearTable();
    connect(&job_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<models::InductanceResult>& outcome = job_.Outcome();
        if (outcome.IsStopped()) {
            // Cancelar: the table stays empty and says so; a new request's job follows otherwise.
            if (progress_->recalculateButton()->isVisibleTo(progress_))
                note_->setText(tr("Cálculo cancelado: pulse Recalcular para calcular la inductancia."));
            return;
        }
        shownFor_ = Answering();
        Show(outcome);
    });
}

InductanceTab::~InductanceTab() = default;

void InductanceTab::CancelJob() {
    job_.Cancel();
    systemView_->Cancel();
}

bool InductanceTab::StopJob() {
    systemView_->Cancel();
    if (!job_.Running()) return false;
    job_.Cancel();
    note_->setText(tr("La inductancia se calculará cuando los campos estén escritos."));
    return true;
}

void InductanceTab::Compute() {
    const bool system = Given().system.has_value();
    for (QWidget* winding : {static_cast<QWidget*>(note_), static_cast<QWidget*>(table_),
                             static_cast<QWidget*>(chartView_)})
        winding->setVisible(!system);
    systemView_->setVisible(system);
    if (system) {
        result_.reset();
        systemView_->Compute(WithWire(*Given().system, Given().wireMm));
        return;
    }
    request_ = {Given().winding, Given().wireMm};
    // The numbers of another winding say nothing of this one.
    result_.reset();
    ClearTable();
    note_->setText(tr("Calculando la integral de la hélice…"));
    // The chart marks the coil being computed, whose shape is known already.
    auto* chart = new QChart;
    plot::BuildNagaokaChart(*chart, models::NagaokaCurveAround(2 * request_.winding.radiusCm / request_.winding.lengthCm), separator_);
    ReplaceChart(*chartView_, chart);
    job_.Start(pool_, [request = request_](const std::stop_token& stop,
                                           const BackgroundJob<models::InductanceResult>::Progress&) {
        // A wire too thick leaves the four models of the sheet, which know no wire.
        return models::ComputeInductance(request, stop, models::ThickWire::RefusesTheWiresModels);
    });
}

void InductanceTab::ClearTable() {
    table_->setHorizontalHeaderLabels(
        {tr("Modelo"), tr("L"), tr("Diferencia con\nla hélice (%)"), tr("Energía\n½·L·I²")});
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->columnSpan(row, kInductance) > 1) {
            table_->setSpan(row, kInductance, 1, 1);
            table_->item(row, kInductance)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        for (int column = kInductance; column < kColumns; ++column)
            SetCell(*table_->item(row, column), QStringLiteral("—"), tr("—: aún no calculado"));
    }
}

void InductanceTab::Show(const models::Outcome<models::InductanceResult>& outcome) {
    if (outcome.IsFailed()) {
        // The models' refusal of the winding is said as it is; anything else went wrong.
        const QString why = SpanishFailure(outcome.Why(), separator_);
        note_->setText(outcome.Why().As<models::InductanceProblem>() ? why : tr("El cálculo falló: %1").arg(why));
        return;
    }
    const models::InductanceResult& result = outcome.Value();
    result_ = result;
    double largestHenries = 0, largestJoules = 0;
    for (const models::InductanceRow& row : result.rows) {
        if (row.refusal) continue;
        largestHenries = std::max(largestHenries, std::fabs(row.henries));
        largestJoules = std::max(largestJoules, std::fabs(row.joules));
    }
    const ReadableUnit henry = ReadableUnitOf(largestHenries, QStringLiteral("H")),
                       joule = ReadableUnitOf(largestJoules, QStringLiteral("J"));
    // Two lines a header: the columns stay as narrow as their numbers.
    table_->setHorizontalHeaderLabels({tr("Modelo"), tr("L (%1)").arg(henry.name), tr("Diferencia con\nla hélice (%)"),
                                       tr("Energía\n½·L·I² (%1)").arg(joule.name)});
    for (const models::InductanceRow& row : result.rows) {
        const int line = int(row.model);
        if (row.refusal) {
            // The reason across the row's three values, which it has none of.
            table_->setSpan(line, kInductance, 1, kColumns - kInductance);
            QTableWidgetItem& reason = *table_->item(line, kInductance);
            SetCell(reason, QString::fromStdString(models::RefusalText(*row.refusal, models::Language::Spanish)));
            reason.setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            continue;
        }
        SetCell(*table_->item(line, kInductance), AllDigits(row.henries / henry.scale, 6, separator_));
        if (row.model == models::InductanceModel::Helix) SetCell(*table_->item(line, kRelative), tr("referencia"));
        else if (result.HasHelix())
            SetCell(*table_->item(line, kRelative), Significant(row.relativeToHelixPct, 3, separator_));
        else SetCell(*table_->item(line, kRelative), QStringLiteral("—"), tr("—: sin la hélice no hay referencia"));
        SetCell(*table_->item(line, kEnergy), AllDigits(row.joules / joule.scale, 6, separator_));
    }
    note_->setText(
        tr("%1 vueltas, 2a/l = %2. La hélice es el hilo mismo (la integral doble de Neumann); las demás "
           "son la lámina de corriente y sus aproximaciones.")
            .arg(Significant(result.turns, 6, separator_), Significant(result.diameterOverLength, 4, separator_)));
    auto* chart = new QChart;
    plot::BuildNagaokaChart(*chart, models::NagaokaCurveAround(result.diameterOverLength), separator_);
    ReplaceChart(*chartView_, chart);
}

QString InductanceTab::ExportBaseName() const { return QStringLiteral("inductancia"); }

QString InductanceTab::NothingToExport() const {
    if (Given().system) return systemView_->Result() ? QString() : tr("La inductancia aún no está calculada.");
    return result_ ? QString() : tr("La inductancia aún no está calculada.");
}

bool InductanceTab::WritePicture(const QString& file, QString& error) const {
    if (!result_) {
        error = NothingToExport();
        return false;
    }
    // The table as it shows, and the chart under it at the pictures' size.
    const QSize chartSize(900, 600), tableSize = table_->size();
    QChart chart;
    plot::BuildNagaokaChart(chart, models::NagaokaCurveAround(result_->diameterOverLength), separator_);
    const auto table = [&](QPainter& painter) {
        table_->render(&painter, QPoint((std::max(chartSize.width(), tableSize.width()) - tableSize.width()) / 2, 0),
                       QRegion(), QWidget::DrawChildren);
    };
    if (plot::WriteChartFile(chart, plot::NagaokaPlotTitle(), file, chartSize, error, tableSize, table)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool InductanceTab::WriteData(const QString& file, QString& error) const {
    if (Given().system && systemView_->Result()) {
        // As trazemo-inductance --coil --digits full writes it.
        return WriteTextFile(file,
                             CommentLine("Trazemo, explorador del campo: inductancias del sistema de bobinas") +
                                 models::CoilInductanceCsv(*systemView_->Result(), true),
                             error);
    }
    if (!result_) {
        error = NothingToExport();
        return false;
    }
    // As trazemo-inductance --digits full writes it.
    const std::string comments =
        CommentLine("Trazemo, explorador del campo: inductancia del bobinado por cada modelo") +
        WindingComment(request_.winding, separator_) +
        CommentLine("hilo: " + CommentNumber(request_.wireDiameterMm, separator_) + " mm de diámetro");
    return WriteTextFile(file, comments + models::InductanceCsv(*result_, true, models::CsvFormatFor(separator_)),
                         error);
}

}  // namespace trazemo::explorer
