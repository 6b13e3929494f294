// A lab's points measured on a coil system, on Perfil: compared with the
// system's own field and fitted for its current, offset and background; the
// fitted coils taken into the table by "Usar estos valores".

#include <QPushButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "explorer/coil_table.h"
#include "explorer/profile_tab.h"
#include "models/coil_field.h"
#include "measurements_fixture.h"

namespace {

using namespace trazemo;
using namespace trazemo::explorer;
using trazemo::explorer_test::Measurements;

TEST_F(Measurements, APairsPointsAreFittedForItsCurrentOffsetAndBackground) {
    window->inputs()->Choose(SystemChoice::Helmholtz);
    ASSERT_TRUE(window->profileTab()->Given().system);
    // The lab's pair carries 2 A where the window's carries 1.67 A.
    models::CoilSystem truth = *window->profileTab()->Given().system;
    for (models::Coil& coil : truth.coils) coil.current = 2;
    test_support::SyntheticLab lab;
    lab.system = truth;
    lab.adjustment = {1.2, 0.02};
    lab.noiseMilliTesla = 0.001;
    lab.fromCm = -15;
    lab.toCm = 15;
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 3)));
    // Compared with the system's field, not the winding's.
    EXPECT_FALSE(Panel().Profile()->comparison.typedWinding);
    EXPECT_EQ(Panel().Profile()->comparison.system, *window->profileTab()->Given().system);
    EXPECT_EQ(window->profileTab()->LineRequest().system, Panel().Profile()->comparison.system);

    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value()) << Panel().resultLabel()->text().toStdString();
    const models::FitResult& fit = *Panel().Fit();
    ASSERT_EQ(fit.parameters.size(), 3u);
    const double truths[] = {2, 1.2, 0.02};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(fit.parameters[i].value, truths[i], 5 * fit.parameters[i].uncertainty + 1e-9)
            << "parameter " << i;
    ASSERT_TRUE(fit.system);
    EXPECT_EQ(Panel().Profile()->comparison.system, *fit.system);

    QTest::mouseClick(Panel().useButton(), Qt::LeftButton);
    EXPECT_EQ(window->inputs()->Choice(), SystemChoice::Custom);
    ASSERT_TRUE(window->profileTab()->Given().system);
    for (const models::Coil& coil : window->profileTab()->Given().system->coils)
        EXPECT_NEAR(coil.current, fit.parameters[0].value, 1e-12);
    // The fit stays: the window now holds the fitted system itself.
    EXPECT_TRUE(Panel().Fit().has_value());
}

QLineSeries* Deviation(QChart& chart) {
    for (QAbstractSeries* series : chart.series())
        if (series->name().startsWith(QStringLiteral("desviación"))) return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

// Beside a pair's measured points, its field's deviation from its centre,
// which stands at the fitted offset on the file's ruler; none beside the
// single winding's.
TEST_F(Measurements, APairsMeasuredProfileShowsItsDeviationFromTheCentre) {
    window->tabs()->setCurrentWidget(window->profileTab());
    test_support::SyntheticLab lab;
    lab.fromCm = -15;
    lab.toCm = 15;
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 3)));
    EXPECT_EQ(Deviation(*window->profileTab()->chartView()->chart()), nullptr);

    window->inputs()->Choose(SystemChoice::Helmholtz);
    lab.system = *window->profileTab()->Given().system;
    lab.adjustment = {1.2, 0};
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 3)));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value()) << Panel().resultLabel()->text().toStdString();
    QLineSeries* series = Deviation(*window->profileTab()->chartView()->chart());
    ASSERT_NE(series, nullptr);
    ASSERT_GT(series->count(), 20);
    const models::Comparison& compared = Panel().Profile()->comparison;
    const double offset = compared.adjustment.offsetCm;
    EXPECT_NEAR(offset, 1.2, 0.05);
    const double centre = *models::SheetFieldOf(compared.system, {}).b.value;
    for (const QPointF& point : series->points()) {
        const double b = *models::SheetFieldOf(compared.system, {.rhoCm = 0, .zCm = point.x() - offset}).b.value;
        EXPECT_NEAR(point.y(), 100 * (b - centre) / centre, 1e-9) << "at " << point.x();
        // The pair is flat about its centre, on the ruler at the offset.
        if (std::abs(point.x() - offset) < 0.8) {
            EXPECT_LT(std::abs(point.y()), 0.1) << "at " << point.x();
        }
    }
}

}  // namespace
