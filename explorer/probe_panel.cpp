#include "explorer/probe_panel.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>

#include "explorer/background_job.h"
#include "explorer/number_field.h"
#include "explorer/probe_fields.h"
#include "explorer/spanish_text.h"
#include "profile/model_plot.h"

namespace trazemo::explorer {

namespace {

enum Row { kHelixRow, kSheetRow, kIdealRow };

}  // namespace

ProbePanel::ProbePanel(QThreadPool& pool, char separator, QWidget* parent)
    : QGroupBox(tr("Sonda"), parent), pool_(pool), separator_(separator), inputs_(DefaultInputs()) {
    auto* form = new QFormLayout(this);
    zo_ = new NumberField(QStringLiteral("Zo de la sonda en centímetros"), QStringLiteral("0"), this);
    ro_ = new NumberField(QStringLiteral("Ro de la sonda en centímetros"), QStringLiteral("0"), this);
    form->addRow(tr("&Zo (cm):"), zo_);
    form->addRow(tr("R&o (cm):"), ro_);
    connect(zo_, &NumberField::Edited, this, &ProbePanel::FieldEdited);
    connect(ro_, &NumberField::Edited, this, &ProbePanel::FieldEdited);

    table_ = new QTableWidget(3, 4, this);
    table_->setAccessibleName(QStringLiteral("Campo en la sonda en militesla, por modelo"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Bt (mT)"), QStringLiteral("Br (mT)"), QStringLiteral("Bz (mT)"),
                                       QStringLiteral("|B| (mT)")});
    table_->setVerticalHeaderLabels({QString::fromUtf8(profile::kHelixName), QString::fromUtf8(profile::kSheetName),
                                     QString::fromUtf8(profile::kIdealName)});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab leaves the table, as it leaves every other control
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    form->addRow(table_);

    connect(&helixJob_, &QFutureWatcherBase::finished, this, [this] {
        if (!helixJob_.isCanceled() && helixJob_.future().resultCount() > 0) ShowRow(kHelixRow, helixJob_.result());
    });
    Recompute();
}

ProbePanel::~ProbePanel() { helixJob_.cancel(); }

void ProbePanel::SetInputs(const ExplorerInputs& inputs) {
    inputs_ = inputs;
    Recompute();
}

void ProbePanel::MoveProbe(const ProbePoint& point) {
    probe_ = RoundedProbe(point);
    zo_->ShowValue(probe_.zoCm, separator_);
    ro_->ShowValue(probe_.roCm, separator_);
    Recompute();
    emit ProbeMoved(probe_);
}

void ProbePanel::FieldEdited() {
    const std::optional<double> zo = zo_->Value(), ro = ro_->Value();
    if (!zo || !ro) return;
    probe_ = ProbePoint{*zo, *ro};
    Recompute();
    emit ProbeMoved(probe_);
}

void ProbePanel::ShowRow(int row, const profile::ModelField& field) {
    const profile::Cell* cells[] = {&field.bt, &field.br, &field.bz, &field.b};
    for (int column = 0; column < 4; ++column) {
        const QString text = CellText(*cells[column], separator_);
        table_->item(row, column)->setText(text);
        table_->item(row, column)->setToolTip(text);
    }
}

void ProbePanel::Recompute() {
    helixJob_.cancel();
    const ProbeFields fields = SheetAndIdealAt(inputs_, probe_);
    ShowRow(kSheetRow, fields.sheet);
    ShowRow(kIdealRow, fields.ideal);
    for (int column = 0; column < 4; ++column) table_->item(kHelixRow, column)->setText(tr("calculando…"));
    const ExplorerInputs inputs = inputs_;
    const ProbePoint probe = probe_;
    helixJob_.setFuture(StartJob<profile::ModelField>(pool_, [inputs, probe](QPromise<profile::ModelField>& promise) {
        promise.addResult(HelixAt(inputs, probe, [&] { ThrowIfCancelled(promise); }));
    }));
}

}  // namespace trazemo::explorer
