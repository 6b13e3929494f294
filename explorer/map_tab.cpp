#include "explorer/map_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "explorer/background_job.h"
#include "explorer/job_progress.h"
#include "explorer/map_csv.h"
#include "explorer/map_region.h"
#include "explorer/map_view.h"
#include "explorer/probe_fields.h"
#include "explorer/spanish_text.h"

namespace trazemo::explorer {

namespace {

using plot::MapQuantity;

const MapQuantity kQuantities[] = {MapQuantity::B, MapQuantity::Bz, MapQuantity::Br, MapQuantity::Bt};

// The row or column of the grid point nearest to a coordinate.
int NearestIndex(double value, const models::Axis& axis) {
    return std::clamp(int(std::lround((value - axis.from) / (axis.to - axis.from) * (axis.count - 1))), 0,
                      axis.count - 1);
}

}  // namespace

MapTab::MapTab(QThreadPool& pool, char separator, QWidget* parent)
    : QWidget(parent), pool_(pool), separator_(separator), inputs_(models::DefaultWinding()) {
    quantity_ = new QComboBox;
    quantity_->addItems({QStringLiteral("|B|: módulo"), QStringLiteral("Bz: axial"), QStringLiteral("Br: radial"),
                         QStringLiteral("Bt: azimutal")});
    quantity_->setAccessibleName(QStringLiteral("Magnitud del mapa"));
    model_ = new QComboBox;
    model_->addItems({QString::fromUtf8(models::NamesOf(models::Model::Sheet).spanish),
                      QString::fromUtf8(models::NamesOf(models::Model::Helix).spanish)});
    model_->setAccessibleName(QStringLiteral("Modelo del mapa"));
    auto* magnitudeLabel = new QLabel(tr("&Magnitud:"));
    magnitudeLabel->setBuddy(quantity_);
    auto* modelLabel = new QLabel(tr("Mo&delo:"));
    modelLabel->setBuddy(model_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(magnitudeLabel);
    choices->addWidget(quantity_);
    choices->addSpacing(16);
    choices->addWidget(modelLabel);
    choices->addWidget(model_);
    choices->addStretch(1);

    view_ = new MapView;
    pointer_ = new QLabel(tr("Pase el puntero sobre el mapa para leer el campo; un clic fija la sonda."));
    pointer_->setAccessibleName(QStringLiteral("Campo bajo el puntero"));
    pointer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_ = new QLabel;
    note_->setAccessibleName(QStringLiteral("Estado del mapa"));
    progress_ = new JobProgress(helixJob_.Watcher(), [this] { helixJob_.Cancel(); }, tr("Mapa de la hélice:"));
    connect(progress_, &JobProgress::Recalculate, this, [this] { StartHelixMap(); ShowNote(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(view_, 1);
    layout->addWidget(pointer_);
    layout->addWidget(note_);
    layout->addWidget(progress_);

    connect(quantity_, &QComboBox::currentIndexChanged, this, &MapTab::ShowMap);
    connect(model_, &QComboBox::currentIndexChanged, this, [this] {
        // A job cancelled by an input change may still be winding down: it counts as not running.
        if (HelixChosen() && !helixMap_ && !helixJob_.Running()) StartHelixMap();
        ShowMap();
    });
    connect(view_, &MapView::PointerMoved, this, &MapTab::ShowPointer);
    connect(view_, &MapView::ProbeChosen, this, &MapTab::ProbeChosen);
    connect(&helixJob_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        if (!helixJob_.Done()) {
            ShowNote();
            return;
        }
        helixMap_ = helixJob_.Result();
        ShowMap();
    });
    SetInputs(inputs_);
}

MapTab::~MapTab() = default;

bool MapTab::HelixChosen() const { return model_->currentIndex() == 1; }

void MapTab::SetInputs(const models::Winding& inputs) {
    inputs_ = inputs;
    helixJob_.Cancel();
    helixMap_.reset();
    sheetMap_ = models::ComputeFieldMap(inputs, MapGridFor(inputs, kSheetPointsAlongLonger), models::Model::Sheet, {});
    if (HelixChosen()) StartHelixMap();
    ShowMap();
}

void MapTab::SetProbe(const ProbePoint& probe) { view_->SetProbe(probe); }

void MapTab::StartHelixMap() {
    const models::Winding inputs = inputs_;
    const models::PointSet grid = MapGridFor(inputs, kHelixPointsAlongLonger);
    helixJob_.Start(pool_, [inputs, grid](const std::stop_token& stop,
                                          const BackgroundJob<models::FieldMap>::Progress& progress) {
        models::FieldMap map = models::ComputeFieldMap(inputs, grid, models::Model::Helix, stop, progress);
        return map.Complete() && map.centre ? std::optional(std::move(map)) : std::nullopt;
    });
}

void MapTab::ShowMap() {
    const bool helix = HelixChosen() && helixMap_;
    const models::FieldMap& map = helix ? *helixMap_ : *sheetMap_;
    plot::MapPlotOptions options;
    options.quantity = kQuantities[quantity_->currentIndex()];
    options.separator = separator_;
    view_->SetMap(map, options);
    ShowNote();
}

void MapTab::ShowNote() {
    if (HelixChosen() && !helixMap_)
        note_->setText(helixJob_.Running() ? tr("Se muestra la lámina de corriente mientras se suma la hélice.")
                       : helixJob_.Failure()
                           ? tr("El cálculo de la hélice falló (%1): se muestra la lámina de corriente.")
                                 .arg(QString::fromStdString(*helixJob_.Failure()))
                           : tr("Cálculo de la hélice cancelado: se muestra la lámina de corriente."));
    else
        note_->clear();
}

void MapTab::ShowPointer(const ProbePoint& point) {
    const std::optional<models::FieldMap>& map = view_->Map();
    if (!map) return;
    const int row = NearestIndex(point.zoCm, map->grid.zo), column = NearestIndex(point.roCm, map->grid.ro);
    const models::Field& f = map->At(row, column);
    // The grid's coordinates to the hundredth of a cm, as the probe takes them.
    const ProbePoint at = RoundedProbe({map->grid.zo.Value(row), map->grid.ro.Value(column)});
    QString text = tr("Ro = %1 cm, Zo = %2 cm: ").arg(NumberText(at.roCm, separator_), NumberText(at.zoCm, separator_));
    if (!f.br.value || !f.bz.value || !f.b.value) {
        text += SpanishReason(f.FirstReason());
    } else {
        // The sheet has no azimuthal field: its Bt is 0.
        text += tr("|B| = %1 mT, Bz = %2 mT, Br = %3 mT, Bt = %4 mT")
                    .arg(ShownMillitesla(*f.b.value, separator_), ShownMillitesla(*f.bz.value, separator_),
                         ShownMillitesla(*f.br.value, separator_), ShownMillitesla(f.bt.value.value_or(0), separator_));
    }
    pointer_->setText(text);
}

QString MapTab::ExportBaseName() const { return QStringLiteral("mapa-del-campo"); }

bool MapTab::WritePicture(const QString& file, QString& error) const {
    const std::optional<models::FieldMap>& map = view_->Map();
    if (!map) {
        error = tr("No hay mapa que exportar.");
        return false;
    }
    plot::MapPlotOptions options = view_->Options();
    options.size = QSize();  // the map's own size, as trazemo-profile draws it
    if (plot::WriteFieldMap(*map, options, file, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool MapTab::WriteData(const QString& file, QString& error) const {
    const std::optional<models::FieldMap>& map = view_->Map();
    if (!map) {
        error = tr("No hay mapa que exportar.");
        return false;
    }
    return WriteTextFile(file, MapCsv(*map), error);
}

}  // namespace trazemo::explorer
