#include "explorer/map_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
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
#include "plot/picture_text.h"
#include "models/map_lines.h"

namespace trazemo::explorer {

namespace {

using plot::MapQuantity;

const MapQuantity kQuantities[] = {MapQuantity::B, MapQuantity::Bz, MapQuantity::Br, MapQuantity::Bt};
// The outlines of uniform field offered, in % of the centre's |B| (0: none).
const double kUniformityPercents[] = {0, 0.1, 1, 10};

// A label whose text is also what a screen reader says of it.
void SetSpokenText(QLabel& label, const QString& text) {
    label.setText(text);
    label.setAccessibleName(text);
}

}  // namespace

MapTab::MapTab(QThreadPool& pool, char separator, QWidget* parent)
    // The whole plane: the probe only moves its mark (InputsGiven).
    : ExplorerView({}, parent), pool_(pool), separator_(separator), region_(WholeRegion(Given())) {
    quantity_ = new QComboBox;
    quantity_->addItems({QStringLiteral("|B|: módulo"), QStringLiteral("Bz: axial"), QStringLiteral("Br: radial"),
                         QStringLiteral("Bt: azimutal")});
    quantity_->setAccessibleName(QStringLiteral("Magnitud del mapa"));
    model_ = new QComboBox;
    model_->addItems({QString::fromUtf8(models::NamesOf(models::Model::Sheet).spanish),
                      QString::fromUtf8(models::NamesOf(models::Model::Helix).spanish)});
    model_->setAccessibleName(QStringLiteral("Modelo del mapa"));
    quantity_->setToolTip(tr("La componente del campo que colorea el mapa: el módulo |B|, la axial Bz, la radial Br "
                             "(hacia fuera) o la azimutal Bt, que solo tiene la hélice."));
    model_->setToolTip(tr("La lámina se dibuja al instante; la hélice suma el hilo punto a punto en segundo plano, "
                          "y mientras tanto la lámina ocupa su lugar."));
    scale_ = new QComboBox;
    scale_->addItems({QStringLiteral("lineal"), QStringLiteral("logarítmica")});
    scale_->setAccessibleName(QStringLiteral("Escala de colores"));
    scale_->setToolTip(tr("Logarítmica: los colores siguen el logaritmo del tamaño |valor|, "
                          "de modo que se ven también los campos débiles lejos del bobinado."));
    uniformity_ = new QComboBox;
    for (const double percent : kUniformityPercents)
        uniformity_->addItem(percent == 0 ? QStringLiteral("sin contorno")
                                          : QStringLiteral("|B| a ±%1 % del centro")
                                                .arg(plot::PictureNumber(percent, separator_)));
    uniformity_->setAccessibleName(QStringLiteral("Contorno de campo uniforme"));
    uniformity_->setToolTip(tr("Rodea la región donde |B| difiere menos de ese porcentaje de su valor en el centro: "
                               "la zona útil de un par de Helmholtz, por ejemplo."));
    showAll_ = new QPushButton(tr("Ver todo"));
    showAll_->setAccessibleName(QStringLiteral("Ver todo el mapa"));
    showAll_->setToolTip(tr("Vuelve a la región entera (tecla Inicio sobre el mapa). La rueda acerca y aleja, "
                            "arrastrar desplaza; en el mapa, + y − acercan y alejan, Control con las flechas desplaza."));
    auto* magnitudeLabel = new QLabel(tr("Magni&tud:"));
    magnitudeLabel->setBuddy(quantity_);
    auto* modelLabel = new QLabel(tr("Mod&elo:"));
    modelLabel->setBuddy(model_);
    auto* scaleLabel = new QLabel(tr("E&scala:"));
    scaleLabel->setBuddy(scale_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(magnitudeLabel);
    choices->addWidget(quantity_);
    choices->addSpacing(12);
    choices->addWidget(modelLabel);
    choices->addWidget(model_);
    choices->addStretch(1);
    view_ = new MapView;
    pointer_ = new QLabel;
    pointer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long readout wraps at the map's width rather than widening the window;
    // two lines always, so that the map keeps its size.
    pointer_->setWordWrap(true);
    pointer_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pointer_->setFixedHeight(2 * pointer_->fontMetrics().lineSpacing() + 2);
    SetSpokenText(*pointer_, tr("Pase el puntero sobre el mapa para leer el campo; un clic fija la sonda."));
    note_ = new QLabel;
    note_->setWordWrap(true);
    note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Two lines always: the map keeps its size as the note comes and goes.
    note_->setFixedHeight(2 * note_->fontMetrics().lineSpacing() + 2);
    progress_ = new JobProgress(helixJob_.Watcher(), [this] { helixJob_.Cancel(); }, tr("Mapa de la hélice:"));
    connect(progress_, &JobProgress::Recalculate, this, [this] {
        stopped_ = false;
        StartHelixMap();
        ShowNote();
    });

    auto* viewChoices = new QHBoxLayout;
    viewChoices->addWidget(scaleLabel);
    viewChoices->addWidget(scale_);
    viewChoices->addSpacing(12);
    viewChoices->addWidget(uniformity_);
    viewChoices->addSpacing(12);
    viewChoices->addWidget(showAll_);
    viewChoices->addStretch(1);
    // The helix's progress lies over the foot of the map (its legend) while
    // the sums run: it comes and goes without moving or shrinking the map.
    auto* mapArea = new QGridLayout;
    mapArea->addWidget(view_, 0, 0);
    mapArea->addWidget(progress_, 0, 0, Qt::AlignBottom);
    progress_->setAutoFillBackground(true);
    progress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // as wide as the map, never wider
    if (progress_->layout()) progress_->layout()->setContentsMargins(6, 3, 6, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(viewChoices);
    layout->addLayout(mapArea, 1);
    layout->addWidget(pointer_);
    layout->addWidget(note_);

    connect(quantity_, &QComboBox::currentIndexChanged, this, &MapTab::ShowMap);
    connect(scale_, &QComboBox::currentIndexChanged, this, &MapTab::ShowMap);
    connect(uniformity_, &QComboBox::currentIndexChanged, this, &MapTab::ShowMap);
    connect(model_, &QComboBox::currentIndexChanged, this, [this] {
        if (!HelixChosen()) {
            // Nobody looks at the helix's map any more: its sums stop.
            helixJob_.Cancel();
            progress_->hide();
        } else if (!helixMap_ && !helixJob_.Running()) {
            // A job cancelled by an input change may still be winding down: it counts as not running.
            StartHelixMap();
        }
        ShowMap();
    });
    connect(showAll_, &QPushButton::clicked, this, [this] { ShowRegion(Whole()); });
    connect(view_, &MapView::PointerMoved, this, &MapTab::ShowPointer);
    connect(view_, &MapView::CursorMoved, this, [this](const PlanePoint& point) {
        ShowPointer(point);
        view_->setAccessibleDescription(PointText(point));
    });
    connect(view_, &MapView::ProbeChosen, this, &MapTab::ProbeChosen);
    connect(view_, &MapView::ZoomRequested, this, [this](const PlanePoint& about, const MapRegion& region) {
        // Within the bounds, the point about which it zooms kept in place.
        ShowRegion(ZoomedRegion(region, about.rhoCm, about.zCm, 1, Whole()));
    });
    connect(view_, &MapView::PanRequested, this, [this](double dr, double dz) {
        ShowRegion(PannedRegion(region_, dr, dz, Whole()));
    });
    connect(view_, &MapView::WholeRequested, this, [this] { ShowRegion(Whole()); });
    connect(&helixJob_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<models::FieldMap>& outcome = helixJob_.Outcome();
        if (!outcome.IsFinished()) {
            ShowNote();
            return;
        }
        helixMap_ = outcome.Value();
        // Drawing the helix's map and its field lines takes a while of its own:
        // the strip says so until the picture is drawn, shown before it starts.
        progress_->ShowFinalPhase(tr("Dibujando el mapa de la hélice…"));
        QTimer::singleShot(0, this, [this] {
            if (!helixMap_) return;  // new inputs meanwhile
            drawing_ = true;
            ShowMap();
        });
    });
    connect(view_, &MapView::Drawn, this, [this] {
        if (!drawing_) return;
        drawing_ = false;
        progress_->hide();
    });
    ComputeNow();
}

MapTab::~MapTab() = default;

bool MapTab::HelixChosen() const { return model_->currentIndex() == 1; }

void MapTab::Compute() {
    const MapRegion whole = Whole();
    region_ = whole_ ? whole : SaneRegion(region_, whole);
    ComputeMaps();
}

void MapTab::CancelJob() { helixJob_.Cancel(); }

MapRegion MapTab::Whole() const { return WholeRegion(Given()); }

void MapTab::InputsGiven() { view_->SetProbe(Given().probe); }

void MapTab::ShowRegion(const MapRegion& region) {
    const MapRegion whole = Whole();
    whole_ = region == whole;
    if (region == region_) return;
    region_ = region;
    ComputeMaps();
}

void MapTab::ComputeMaps() {
    helixJob_.Cancel();
    stopped_ = false;
    drawing_ = false;
    helixMap_.reset();
    // The inputs can build the sheet (the inputs panel passes no others) and nothing stops it: it finishes.
    sheetMap_ = models::ComputeFieldMap(RequestFor(Given(), MapGridFor(ClearRadiusCm(Given()), region_, kSheetPointsAlongLonger),
                                                   models::ModelSet::Only(models::Model::Sheet)),
                                        models::Model::Sheet, {})
                    .Value();
    if (HelixChosen()) StartHelixMap();
    ShowMap();
}

bool MapTab::StopJob() {
    if (!helixJob_.Running()) return false;
    helixJob_.Cancel();
    stopped_ = true;
    ShowNote();
    return true;
}

void MapTab::StartHelixMap() {
    const models::PointSet grid = MapGridFor(ClearRadiusCm(Given()), region_, kHelixPointsAlongLonger);
    const models::FieldRequest request = RequestFor(Given(), grid, models::ModelSet::Only(models::Model::Helix));
    helixJob_.Start(pool_, [request](const std::stop_token& stop,
                                     const BackgroundJob<models::FieldMap>::Progress& progress) {
        return models::ComputeFieldMap(request, models::Model::Helix, stop, progress);
    });
}

void MapTab::ShowMap() {
    const bool helix = HelixChosen() && helixMap_;
    const models::FieldMap& map = helix ? *helixMap_ : *sheetMap_;
    plot::MapPlotOptions options;
    options.quantity = kQuantities[quantity_->currentIndex()];
    options.separator = separator_;
    options.region = region_;
    options.logarithmic = scale_->currentIndex() == 1;
    if (const double percent = kUniformityPercents[uniformity_->currentIndex()]; percent > 0)
        options.uniformityPercent = percent;
    view_->SetMap(map, options);
    // The readout follows the map it reads: new inputs, model or region.
    if (readAt_) {
        const MapRegion shown = region_;
        if (readAt_->rhoCm >= shown.rFrom && readAt_->rhoCm <= shown.rTo && readAt_->zCm >= shown.zFrom &&
            readAt_->zCm <= shown.zTo)
            SetSpokenText(*pointer_, PointText(*readAt_));
        else
            SetSpokenText(*pointer_, tr("Pase el puntero sobre el mapa para leer el campo; un clic fija la sonda."));
    }
    ShowNote();
}

void MapTab::ShowNote() {
    QStringList lines;
    if (HelixChosen() && !helixMap_)
        lines << (helixJob_.Running() ? tr("Se muestra la lámina de corriente mientras se suma la hélice.")
                  : stopped_ ? tr("La hélice se sumará cuando los campos estén escritos: se muestra la lámina de "
                                  "corriente.")
                  : helixJob_.Outcome().IsFailed()
                      ? tr("El cálculo de la hélice falló (%1): se muestra la lámina de corriente.")
                            .arg(SpanishFailure(helixJob_.Outcome().Why(), separator_))
                      : tr("Cálculo de la hélice cancelado: se muestra la lámina de corriente."));
    if (!whole_)
        lines << tr("Región mostrada: Ro de %1 a %2 cm, Zo de %3 a %4 cm («Ver todo» o Inicio: la región entera).")
                     .arg(NumberText(RoundedProbe({.rhoCm = region_.rFrom}).rhoCm, separator_),
                          NumberText(RoundedProbe({.rhoCm = region_.rTo}).rhoCm, separator_),
                          NumberText(RoundedProbe({.zCm = region_.zFrom}).zCm, separator_),
                          NumberText(RoundedProbe({.zCm = region_.zTo}).zCm, separator_));
    SetSpokenText(*note_, lines.join(QLatin1Char('\n')));
}

QString MapTab::PointText(const PlanePoint& point) const {
    const std::optional<models::FieldMap>& map = view_->Map();
    if (!map) return {};
    const int row = map->grid.zo.Nearest(point.zCm), column = map->grid.ro.Nearest(point.rhoCm);
    const models::Field& f = map->At(row, column);
    // The grid's coordinates to the hundredth of a cm, as the probe takes them.
    const PlanePoint at = RoundedProbe({.rhoCm = map->grid.ro.Value(column), .zCm = map->grid.zo.Value(row)});
    QString text = tr("Ro = %1 cm, Zo = %2 cm: ").arg(NumberText(at.rhoCm, separator_), NumberText(at.zCm, separator_));
    if (!f.br.value || !f.bz.value || !f.b.value) return text + SpanishReason(f.FirstReason());
    // As the probe's table shows them: "—" where the model says nothing (the sheet's Bt).
    return text + tr("|B| = %1 mT, Bz = %2 mT, Br = %3 mT, Bt = %4")
                      .arg(ShownMillitesla(*f.b.value, separator_), ShownMillitesla(*f.bz.value, separator_),
                           ShownMillitesla(*f.br.value, separator_),
                           f.bt.value ? ShownMillitesla(*f.bt.value, separator_) + QStringLiteral(" mT")
                                      : CellText(f.bt, separator_));
}

void MapTab::ShowPointer(const PlanePoint& point) {
    if (!view_->Map()) return;
    readAt_ = point;
    SetSpokenText(*pointer_, PointText(point));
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
    if (const std::optional<PlanePoint>& probe = view_->Probe()) options.probe = *probe;
    if (plot::WriteFieldMap(*map, models::MapLinesOf(*map, plot::LinesToCompute(*map, options)), options, file, error))
        return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool MapTab::WriteData(const QString& file, QString& error) const {
    const std::optional<models::FieldMap>& map = view_->Map();
    if (!map) {
        error = tr("No hay mapa que exportar.");
        return false;
    }
    return WriteTextFile(file, MapCsv(*map, separator_), error);
}

}  // namespace trazemo::explorer
