#pragma once
// The "Mapa" tab: the field map of the chosen quantity, model and colour
// scale, redrawn as the inputs change: the sheet's at once, the helix's in the
// background while the sheet's stands in for it. Zoomed or panned, both maps
// are computed again for the region shown; "Ver todo" brings back the whole.
// The pointer's grid point and its field are shown under the map (and are the
// readout's accessible name); a click on the map moves the probe there.

#include <QWidget>
#include <optional>

#include "explorer/background_job.h"
#include "explorer/explorer_inputs.h"
#include "explorer/explorer_view.h"
#include "models/field_map.h"
#include "plot/field_map_plot.h"

class QComboBox;
class QLabel;
class QPushButton;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;
class MapView;

class MapTab : public ExplorerView {
    Q_OBJECT
public:
    MapTab(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~MapTab() override;

    QString ExportBaseName() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    MapView* view() const { return view_; }
    QComboBox* quantity() const { return quantity_; }
    QComboBox* model() const { return model_; }
    QComboBox* scale() const { return scale_; }
    QComboBox* uniformity() const { return uniformity_; }
    QPushButton* showAll() const { return showAll_; }
    // The part of the plane shown, and whether it is the whole region.
    const plot::MapRegion& Region() const { return region_; }
    bool ShowsWhole() const { return whole_; }
    QLabel* pointer() const { return pointer_; }
    QLabel* note() const { return note_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<models::Outcome<models::FieldMap>>& helixJob() { return helixJob_.Watcher(); }

signals:
    void ProbeChosen(const trazemo::models::PlanePoint& point);

private:
    // The sheet's map is drawn at once, shown or not; the probe is a mark on it.
    void Compute() override;
    void CancelJob() override;
    // Typing stops the helix's sums; the next inputs start them again.
    bool StopJob() override;
    void InputsGiven() override;
    bool ComputesWhileHidden() const override { return true; }

    // The region of the inputs seen whole.
    plot::MapRegion Whole() const;
    bool HelixChosen() const;
    // The maps of the region shown: the sheet's now, the helix's started.
    void ComputeMaps();
    void StartHelixMap();
    void ShowMap();
    void ShowRegion(const plot::MapRegion& region);
    // Whether the sheet's map stands in for the helix's, and why; the zoom.
    void ShowNote();
    QString PointText(const PlanePoint& point) const;
    void ShowPointer(const PlanePoint& point);

    QThreadPool& pool_;
    char separator_;
    plot::MapRegion region_;
    bool whole_ = true;
    bool drawing_ = false;  // the helix's map handed to the view, its picture not yet drawn
    bool stopped_ = false;  // the helix's sums stopped by typing, until the next inputs
    std::optional<PlanePoint> readAt_;  // the point the readout names, read again from each new map
    std::optional<models::FieldMap> sheetMap_, helixMap_;  // of the inputs shown
    QComboBox *quantity_, *model_, *scale_, *uniformity_;
    QPushButton* showAll_;
    MapView* view_;
    QLabel *pointer_, *note_;
    BackgroundJob<models::FieldMap> helixJob_;
    JobProgress* progress_;
};

}  // namespace trazemo::explorer
