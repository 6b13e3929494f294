#include "explorer/system_inductance_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "explorer/job_progress.h"
#include "explorer/readable_unit.h"
#include "explorer/spanish_text.h"
#include "models/inductance_csv.h"

namespace trazemo::explorer {

namespace {

QString Significant(double value, char separator) {
    return QString::fromStdString(models::SignificantText(value, 6, separator));
}

QString ProblemOf(const models::CoilValue& value) {
    return value.problem ? QString::fromStdString(models::ProblemText(*value.problem, models::Language::Spanish))
                         : QStringLiteral("—");
}

}  // namespace

models::CoilSystem WithWire(models::CoilSystem system, double wireMm) {
    for (models::Coil& coil : system.coils)
        if (coil.kind != models::CoilKind::Thick && coil.wireDiameter == 0) coil.wireDiameter = wireMm / 1000;
    return system;
}

SystemInductanceView::SystemInductanceView(QThreadPool& pool, char separator, QWidget* parent)
    : QWidget(parent), pool_(pool), separator_(separator) {
    note_ = new QLabel;
    note_->setWordWrap(true);
    matrix_ = new QTableWidget;
    matrix_->setAccessibleName(QStringLiteral("Inductancias propias y mutuas de las bobinas y fuerza axial"));
    matrix_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matrix_->setSelectionMode(QAbstractItemView::NoSelection);
    matrix_->setTabKeyNavigation(false);
    matrix_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    matrix_->setToolTip(tr("En la diagonal, la inductancia propia de cada bobina; fuera de ella, la mutua de cada "
                           "par. La última columna es la fuerza a lo largo de +z sobre cada bobina."));
    progress_ = new JobProgress(job_.Watcher(), [this] { Cancel(); }, tr("Integrales de la inductancia:"));
    connect(progress_, &JobProgress::Recalculate, this, [this] { Compute(system_); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note_);
    layout->addWidget(matrix_, 1);
    layout->addWidget(progress_);
    connect(&job_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<models::SystemInductance> outcome = job_.Outcome();
        if (outcome.IsFailed()) {
            note_->setText(tr("El cálculo falló: %1").arg(SpanishFailure(outcome.Why(), separator_)));
            progress_->ShowFailure(SpanishFailure(outcome.Why(), separator_));
        } else if (outcome.IsStopped()) {
            note_->setText(tr("Cálculo cancelado: no hay inductancias de estos datos."));
        } else {
            Show(outcome.Value());
        }
        if (!outcome.IsStopped()) emit Done();
    });
}

SystemInductanceView::~SystemInductanceView() = default;

void SystemInductanceView::Compute(const models::CoilSystem& system) {
    system_ = system;
    result_.reset();
    const int n = int(system.coils.size());
    matrix_->clear();
    matrix_->setRowCount(n);
    matrix_->setColumnCount(n + 1);
    QStringList names;
    for (int i = 0; i < n; ++i) names << tr("Bobina %1").arg(i + 1);
    matrix_->setVerticalHeaderLabels(names);
    matrix_->setHorizontalHeaderLabels(names + QStringList{tr("Fuerza axial")});
    note_->setText(tr("Calculando las inductancias de %1 bobinas…").arg(n));
    job_.Start(pool_, [system](const std::stop_token& stop, const BackgroundJob<models::SystemInductance>::Progress&) {
        return models::InductanceOf(system, stop);
    });
}

void SystemInductanceView::Show(const models::SystemInductance& result) {
    result_ = result;
    const int n = int(result.self.size());
    double largest = 0;
    for (int i = 0; i < n; ++i) {
        if (result.self[i].value) largest = std::max(largest, std::fabs(*result.self[i].value));
        for (int j = 0; j < n; ++j)
            if (i != j && result.mutual[i][j].value) largest = std::max(largest, std::fabs(*result.mutual[i][j].value));
    }
    const ReadableUnit henry = ReadableUnitOf(largest, QStringLiteral("H"));
    QStringList columns;
    // Units under the names: the columns as narrow as their numbers.
    for (int i = 0; i < n; ++i) columns << tr("Bobina %1\n(%2)").arg(i + 1).arg(henry.name);
    matrix_->setHorizontalHeaderLabels(columns + QStringList{tr("Fuerza axial\n(N)")});
    const auto cell = [&](int row, int column, const models::CoilValue& value, double scale) {
        auto* item = new QTableWidgetItem(value.value ? Significant(*value.value / scale, separator_) : ProblemOf(value));
        item->setTextAlignment(value.value ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        item->setToolTip(item->text());
        matrix_->setItem(row, column, item);
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) cell(i, j, i == j ? result.self[i] : result.mutual[i][j], henry.scale);
        cell(i, n, result.forceZ[i], 1);
    }
    // In the unit that keeps the number readable, the total as the matrix.
    const auto text = [&](const models::CoilValue& value, const QString& base) {
        if (!value.value) return ProblemOf(value);
        const ReadableUnit unit = ReadableUnitOf(std::fabs(*value.value), base);
        return Significant(*value.value / unit.scale, separator_) + QLatin1Char(' ') + unit.name;
    };
    note_->setText(tr("Inductancia total del sistema: %1; energía ½·Σ Iᵢ·Iⱼ·Mᵢⱼ: %2. La fuerza es la axial, "
                      "positiva hacia +z.")
                       .arg(text(result.total, QStringLiteral("H")), text(result.energy, QStringLiteral("J"))));
}

}  // namespace trazemo::explorer
