#include "explorer/map_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "explorer/background_job.h"
#include "explorer/helix_map.h"
#include "explorer/job_progress.h"
#include "explorer/map_csv.h"
#include "explorer/map_region.h"
#include "explorer/map_view.h"
#include "explorer/probe_fields.h"
#include "explorer/spanish_text.h"

namespace trazemo::explorer {

namespace {

using profile::MapQuantity;

const MapQuantity kQuantities[] = {MapQuantity::B, MapQuantity::Bz, MapQuantity::Br, MapQuantity::Bt};

// The grid point nearest to a point of the plane.
const profile::GridPoint& NearestPoint(const profile::FieldMap& map, const ProbePoint& point) {
    const profile::FieldGrid& g = map.grid;
    const auto index = [](double value, const profile::Coordinate& axis) {
        return std::clamp(int(std::lround((value - axis.from) / (axis.to - axis.from) * (axis.count - 1))), 0,
                          axis.count - 1);
    };
    return map.At(index(point.zoCm, g.zo), index(point.roCm, g.ro));
}

}  // namespace

MapTab::MapTab(QThreadPool& pool, char separator, QWidget* parent)
    : QWidget(parent), pool_(pool), separator_(separator), inputs_(DefaultInputs()) {
    quantity_ = new QComboBox;
    quantity_->addItems({QStringLiteral("|B|: módulo"), QStringLiteral("Bz: axial"), QStringLiteral("Br: radial"),
                         QStringLiteral("Bt: azimutal")});
    quantity_->setAccessibleName(QStringLiteral("Magnitud del mapa"));
    model_ = new QComboBox;
    model_->addItems({QStringLiteral("lámina de corriente (exacta)"), QStringLiteral("hélice (suma)")});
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
    progress_ = new JobProgress(helixJob_, tr("Mapa de la hélice:"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(view_, 1);
    layout->addWidget(pointer_);
    layout->addWidget(note_);
    layout->addWidget(progress_);

    connect(quantity_, &QComboBox::currentIndexChanged, this, &MapTab::ShowMap);
    connect(model_, &QComboBox::currentIndexChanged, this, [this] {
        if (HelixChosen() && !helixMap_ && !helixJob_.isRunning()) StartHelixMap();
        ShowMap();
    });
    connect(view_, &MapView::PointerMoved, this, &MapTab::ShowPointer);
    connect(view_, &MapView::ProbeChosen, this, &MapTab::ProbeChosen);
    connect(&helixJob_, &QFutureWatcherBase::finished, this, [this] {
        if (helixJob_.isCanceled() || helixJob_.future().resultCount() == 0) {
            ShowNote();
            return;
        }
        helixMap_ = helixJob_.result();
        ShowMap();
    });
    SetInputs(inputs_);
}

MapTab::~MapTab() { helixJob_.cancel(); }

bool MapTab::HelixChosen() const { return model_->currentIndex() == 1; }

void MapTab::SetInputs(const ExplorerInputs& inputs) {
    inputs_ = inputs;
    helixJob_.cancel();
    helixMap_.reset();
    sheetMap_ = profile::ComputeSheetFieldMap(inputs.winding, MapGridFor(inputs.winding, kSheetPointsAlongLonger));
    if (HelixChosen()) StartHelixMap();
    ShowMap();
}

void MapTab::SetProbe(const ProbePoint& probe) { view_->SetProbe(probe); }

void MapTab::StartHelixMap() {
    const ExplorerInputs inputs = inputs_;
    const profile::FieldGrid grid = MapGridFor(inputs.winding, kHelixPointsAlongLonger);
    helixJob_.setFuture(StartJob<profile::FieldMap>(pool_, [inputs, grid](QPromise<profile::FieldMap>& promise) {
        promise.setProgressRange(0, int(grid.PointCount()));
        profile::FieldMap map = ComputeHelixMap(inputs, grid, [&](long long done, long long) {
            promise.setProgressValue(int(done));
            return !promise.isCanceled();
        });
        if (map.Complete()) promise.addResult(std::move(map));
    }));
}

void MapTab::ShowMap() {
    const bool helix = HelixChosen() && helixMap_;
    const profile::FieldMap& map = helix ? *helixMap_ : *sheetMap_;
    profile::MapPlotOptions options;
    options.quantity = kQuantities[quantity_->currentIndex()];
    options.model = helix ? profile::HelixModelText(inputs_.step) : profile::SheetModelText();
    view_->SetMap(map, options);
    ShowNote();
}

void MapTab::ShowNote() {
    if (HelixChosen() && !helixMap_)
        note_->setText(helixJob_.isRunning() ? tr("Se muestra la lámina de corriente mientras se suma la hélice.")
                                             : tr("Cálculo de la hélice cancelado: se muestra la lámina de corriente."));
    else
        note_->clear();
}

void MapTab::ShowPointer(const ProbePoint& point) {
    const std::optional<profile::FieldMap>& map = view_->Map();
    if (!map) return;
    const profile::GridPoint& p = NearestPoint(*map, point);
    // The grid's coordinates to the hundredth of a cm, as the probe takes them.
    const ProbePoint at = RoundedProbe({p.zoCm, p.roCm});
    QString text = tr("Ro = %1 cm, Zo = %2 cm: ").arg(NumberText(at.roCm, separator_), NumberText(at.zoCm, separator_));
    if (!p.field) {
        text += SpanishReason(p.missing);
    } else {
        const profile::PhysicalField& f = *p.field;
        text += tr("|B| = %1 mT, Bz = %2 mT, Br = %3 mT, Bt = %4 mT")
                    .arg(ShownMillitesla(f.b, separator_), ShownMillitesla(f.bz, separator_),
                         ShownMillitesla(f.br, separator_), ShownMillitesla(f.bt, separator_));
    }
    pointer_->setText(text);
}

QString MapTab::ExportBaseName() const { return QStringLiteral("mapa-del-campo"); }

bool MapTab::WritePicture(const QString& file, QString& error) const {
    const std::optional<profile::FieldMap>& map = view_->Map();
    if (!map) {
        error = tr("No hay mapa que exportar.");
        return false;
    }
    profile::MapPlotOptions options = view_->Options();
    options.size = QSize();  // the map's own size, as trazemo-profile draws it
    if (profile::WriteFieldMap(*map, options, file, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool MapTab::WriteData(const QString& file, QString& error) const {
    const std::optional<profile::FieldMap>& map = view_->Map();
    if (!map) {
        error = tr("No hay mapa que exportar.");
        return false;
    }
    return WriteTextFile(file, MapCsv(*map), error);
}

}  // namespace trazemo::explorer
