// How uniform a coil system's field is. Perfil: the sheet's |B| along the
// line as its deviation from the centre's, in % on a second axis at the
// right; none for the solenoid of today nor for a system without a field at
// its centre. Mapa: the outline chosen of where |B| is within a per cent of
// the centre's.

#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>

#include "explorer/probe_fields.h"
#include "explorer/map_tab.h"
#include "explorer/map_view.h"
#include "explorer/profile_tab.h"
#include "models/map_lines.h"
#include "plot/field_map_plot.h"
#include "explorer_fixture.h"
#include "tests/plot/axis_labels.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
namespace models = trazemo::models;

struct UniformityCase {
    const char* name;
    SystemChoice choice;
    bool drawn;
};

void PrintTo(const UniformityCase& c, std::ostream* os) { *os << c.name; }

class Uniformity : public ExplorerFixture, public testing::WithParamInterface<UniformityCase> {};

QLineSeries* DeviationSeries(QChart& chart) {
    for (QAbstractSeries* series : chart.series())
        if (series->name().startsWith(QStringLiteral("desviación"))) return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

TEST_P(Uniformity, IsTheDeviationFromTheCentreOnASecondAxis) {
    const UniformityCase& c = GetParam();
    if (c.choice != SystemChoice::Solenoid) window->inputs()->Choose(c.choice);
    ProfileTab& tab = *window->profileTab();
    window->tabs()->setCurrentWidget(&tab);
    QChart& chart = *tab.chartView()->chart();
    QLineSeries* series = DeviationSeries(chart);
    ASSERT_EQ(series != nullptr, c.drawn);
    if (!series) {
        EXPECT_TRUE(chart.axes(Qt::Vertical).size() == 1);
        return;
    }
    ASSERT_EQ(chart.axes(Qt::Vertical, series).size(), 1);
    EXPECT_EQ(chart.axes(Qt::Vertical, series).front()->alignment(), Qt::AlignRight);
    // Both axes of the field and this one: labels in the program's form (the fixture's '.'), where they stand.
    trazemo::plot::tests::ExpectLabelsAreTheirValues(chart, '.', false);
    auto* percent = qobject_cast<QCategoryAxis*>(chart.axes(Qt::Vertical, series).front());
    ASSERT_NE(percent, nullptr);
    for (const QPointF& point : series->points()) {
        EXPECT_GE(point.y(), percent->min());
        EXPECT_LE(point.y(), percent->max());
    }
    const models::CoilSystem& system = tab.LineRequest().system;
    const double centre = *SystemFieldAt(system, 0.01, {}, models::Model::Sheet).Value().b.value;
    ASSERT_GT(series->count(), 50);
    bool sawCentre = false;
    for (const QPointF& point : series->points()) {
        const double b = *SystemFieldAt(system, 0.01, {.rhoCm = 0, .zCm = point.x()}, models::Model::Sheet).Value().b.value;
        EXPECT_NEAR(point.y(), 100 * (b - centre) / centre, 1e-9) << "Zo = " << point.x();
        if (point.x() == 0) sawCentre = true;
    }
    EXPECT_TRUE(sawCentre);
    // A Helmholtz pair is flat about its centre: within 0.1 % over ±R/10.
    if (c.choice == SystemChoice::Helmholtz)
        for (const QPointF& point : series->points())
            if (std::abs(point.x()) <= 0.8) {
                EXPECT_LT(std::abs(point.y()), 0.1) << "Zo = " << point.x();
            }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, Uniformity,
    testing::Values(UniformityCase{"helmholtz", SystemChoice::Helmholtz, true},
                    UniformityCase{"maxwell", SystemChoice::Maxwell, true},
                    UniformityCase{"anti_helmholtz_has_no_centre_field", SystemChoice::AntiHelmholtz, false},
                    UniformityCase{"solenoid_as_today", SystemChoice::Solenoid, false}),
    [](const testing::TestParamInfo<UniformityCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Mapa: the chosen outline of uniform field is drawn about a Helmholtz
// pair's centre, as the command line's --uniformity draws it.
class MapUniformity : public ExplorerFixture {};

TEST_F(MapUniformity, OutlinesTheRegionChosen) {
    window->inputs()->Choose(SystemChoice::Helmholtz);
    MapTab& tab = *window->mapTab();
    window->tabs()->setCurrentWidget(&tab);
    const auto outline = [&] {
        const models::FieldMap& map = *tab.view()->Map();
        return models::MapLinesOf(map, trazemo::plot::LinesToCompute(map, tab.view()->Options())).uniformity;
    };
    EXPECT_EQ(tab.view()->Options().uniformityPercent, std::nullopt);
    EXPECT_TRUE(outline().empty());
    const QImage without = tab.view()->grab().toImage();
    tab.uniformity()->setCurrentIndex(tab.uniformity()->findText(QStringLiteral("|B| a ±1 % del centro")));
    ASSERT_EQ(tab.view()->Options().uniformityPercent, 1);
    const std::vector<models::ContourLine> lines = outline();
    ASSERT_FALSE(lines.empty());
    // One line goes round the centre, within a radius of it (10 cm; the coils at z = ±5 cm).
    const auto aroundTheCentre = [](const models::ContourLine& line) {
        double rhoLow = 1e9, rhoHigh = -1e9, zLow = 1e9, zHigh = -1e9;
        for (const models::PlanePoint& point : line.points) {
            rhoLow = std::min(rhoLow, point.rhoCm), rhoHigh = std::max(rhoHigh, point.rhoCm);
            zLow = std::min(zLow, point.zCm), zHigh = std::max(zHigh, point.zCm);
        }
        return rhoLow < 0 && rhoHigh > 0 && zLow < 0 && zHigh > 0 && -rhoLow < 10 && rhoHigh < 10 && -zLow < 10 &&
               zHigh < 10;
    };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), aroundTheCentre));
    EXPECT_NE(tab.view()->grab().toImage(), without);
}

}  // namespace
