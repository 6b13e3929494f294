// The Perfil tab with a lab's points, fitted, at the window's opening size and
// at its smallest: the profile's chart keeps at least two thirds of the two
// charts' height and its plot most of its own, no tick, title or legend entry
// is cut to "…", the residuals' axes tick at round values and share the
// profile's x axis, and the models differ in line style as well as colour.
// Then the fit's result: it names the model, follows the model chosen after a
// new file, gives χ²/ν's unit without u_mT, and "Usar estos valores" puts the
// fitted winding into Bobinado.

#include <QCheckBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <cmath>
#include <set>

#include "explorer/guide.h"
#include "explorer/measured_profile.h"
#include "explorer/number_field.h"
#include "measurements_fixture.h"

namespace {

using namespace trazemo;
using explorer_test::Lab;
using explorer_test::WaitUntil;
using test_support::SyntheticLab;
using test_support::SyntheticTable;

class MeasuredTab : public explorer_test::Measurements {
protected:
    QChartView& Upper() const { return *window->profileTab()->chartView(); }
    QChartView& Lower() const { return *Panel().residualView(); }

    bool Fit() {
        QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
        return WaitForFit() && Panel().Fit().has_value();
    }

    // The charts laid out at the views' present size, their plot areas aligned.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

// The texts a chart draws that Qt Charts cut to fit ("−4…", "lámi..."),
// with every text it draws.
QStringList CutTexts(QChart& chart, QStringList& all) {
    QStringList cut;
    for (QGraphicsItem* item : chart.scene()->items()) {
        if (!item->isVisible() || !chart.isAncestorOf(item)) continue;
        QString text;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item)) text = rich->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) text = simple->text();
        else continue;
        if (text.isEmpty()) continue;
        all << text;
        if (text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026))) cut << text;
    }
    return cut;
}

// 1, 2, 2.5 or 5 times a power of ten.
bool Round(double interval) {
    const double mantissa = interval / std::pow(10.0, std::floor(std::log10(interval)));
    for (const double round : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (std::fabs(mantissa - round) < 1e-9) return true;
    return false;
}

struct SizeCase {
    const char* name;
    bool smallest;  // else the opening size, 1180×760
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class ChartSizes : public MeasuredTab, public testing::WithParamInterface<SizeCase> {};

TEST_P(ChartSizes, StayReadableWithFittedPoints) {
    if (GetParam().smallest) {
        window->resize(window->minimumSize());
        ASSERT_TRUE(WaitUntil([&] { return window->size() == window->minimumSize(); }, 5000));
    }
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 7)));
    ASSERT_TRUE(Fit()) << Panel().errorLabel()->text().toStdString();
    Settle();
    SCOPED_TRACE(testing::Message() << "window " << window->width() << "×" << window->height());

    // The profile's chart keeps at least two thirds of the charts' height
    // (to the layout's rounding of a pixel), and its plot most of the chart:
    // the title takes a line or two.
    const int upper = Upper().height(), lower = Lower().height();
    EXPECT_GE(3 * (upper + 1), 2 * (upper + lower)) << upper << " over " << lower;
    const QRectF plot = Upper().chart()->plotArea();
    EXPECT_GE(plot.height(), 0.5 * upper) << "plot " << plot.height() << " of " << upper;
    EXPECT_GE(Lower().chart()->plotArea().height(), 40);
    // The fit's values are under the charts, not in the title.
    EXPECT_FALSE(Upper().chart()->title().contains(QStringLiteral("ajuste")));
    EXPECT_TRUE(Panel().resultLabel()->isVisible());
    EXPECT_GE(Panel().resultLabel()->height(), Panel().resultLabel()->heightForWidth(Panel().resultLabel()->width()));

    // Nothing is cut: the ticks, the titles, every legend entry.
    for (QChartView* view : {&Upper(), &Lower()}) {
        QStringList all;
        EXPECT_EQ(CutTexts(*view->chart(), all), QStringList()) << all.join(QStringLiteral(" | ")).toStdString();
        EXPECT_GT(all.size(), 4);
    }
    int shown = 0;
    for (QLegendMarker* marker : Upper().chart()->legend()->markers())
        if (marker->isVisible()) ++shown;
    EXPECT_EQ(shown, 3);  // the sheet, the formula, the points

    // Round ticks on both charts; the residuals share the profile's x axis.
    auto axis = [](QChartView& view, Qt::Orientation orientation) {
        return static_cast<QCategoryAxis*>(view.chart()->axes(orientation).front());
    };
    auto ticks = [](QCategoryAxis& axis) {
        std::vector<double> at;
        for (const QString& label : axis.categoriesLabels()) at.push_back(axis.endValue(label));
        return at;
    };
    QCategoryAxis& x = *axis(Upper(), Qt::Horizontal);
    QCategoryAxis& residualX = *axis(Lower(), Qt::Horizontal);
    QCategoryAxis& residualY = *axis(Lower(), Qt::Vertical);
    EXPECT_EQ(residualX.min(), x.min());
    EXPECT_EQ(residualX.max(), x.max());
    const std::vector<double> xTicks = ticks(residualX);
    EXPECT_EQ(xTicks, ticks(x));
    ASSERT_GE(xTicks.size(), 2u);
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        const double interval = xTicks[1] - xTicks[0];
        EXPECT_TRUE(Round(interval)) << interval;
        EXPECT_NEAR(xTicks[i] / interval, std::round(xTicks[i] / interval), 1e-9) << "a multiple of the interval";
        if (i > 0) {
            EXPECT_NEAR(xTicks[i] - xTicks[i - 1], interval, 1e-9 * interval);
        }
    }
    const std::vector<double> yTicks = ticks(residualY);
    ASSERT_EQ(yTicks.size(), 3u);
    EXPECT_EQ(yTicks[0], -yTicks[2]);
    EXPECT_EQ(yTicks[1], 0);
    EXPECT_TRUE(Round(yTicks[2])) << yTicks[2];
    EXPECT_EQ(residualY.min(), -residualY.max());
    EXPECT_EQ(residualY.max(), yTicks[2]);
    // Every residual within the axis.
    for (const models::ComparedPoint& point : Panel().Profile()->points)
        EXPECT_LE(std::fabs(*point.residual.value * 1000), residualY.max());
    // The plots' left and right edges line up.
    EXPECT_NEAR(Upper().chart()->plotArea().left(), Lower().chart()->plotArea().left(), 1.5);
    EXPECT_NEAR(Upper().chart()->plotArea().right(), Lower().chart()->plotArea().right(), 1.5);

    // The models' lines differ in style as well as colour.
    std::set<int> styles;
    int lines = 0;
    for (QAbstractSeries* series : Upper().chart()->series())
        if (series->type() == QAbstractSeries::SeriesTypeLine && static_cast<QLineSeries*>(series)->count() > 0) {
            ++lines;
            styles.insert(int(static_cast<QLineSeries*>(series)->pen().style()));
        }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(int(styles.size()), lines);
}

INSTANTIATE_TEST_SUITE_P(MeasuredTab, ChartSizes,
                         testing::Values(SizeCase{"Opening", false}, SizeCase{"Smallest", true}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// The result names the model fitted, in the label and in an exported
// picture's title.
TEST_F(MeasuredTab, TheResultNamesTheModel) {
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 3)));
    ASSERT_TRUE(Fit());
    EXPECT_TRUE(Panel().resultLabel()->text().startsWith(QStringLiteral("Ajuste con la lámina de corriente — ")))
        << Panel().resultLabel()->text().toStdString();
    const QString svg = dir.filePath(QStringLiteral("perfil.svg"));
    QString error;
    ASSERT_TRUE(window->ExportPictureTo(svg, error)) << error.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("ajuste con la lámina de corriente:")));
}

// Without u_mT χ²/ν is the residuals' variance: its unit, mT², is said;
// with u_mT it is a pure number.
TEST_F(MeasuredTab, ChiSquaredCarriesItsUnitWithoutUncertainties) {
    SyntheticLab lab = Lab();
    lab.withUncertainty = false;
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 4)));
    ASSERT_TRUE(Fit());
    EXPECT_TRUE(Panel().resultLabel()->text().contains(QRegularExpression(QStringLiteral("χ²/ν: [0-9.E-]+\\x{00A0}mT²"))))
        << Panel().resultLabel()->text().toStdString();
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 4)));
    ASSERT_TRUE(Fit());
    EXPECT_TRUE(Panel().resultLabel()->text().contains(QStringLiteral("χ²/ν: ")));
    EXPECT_FALSE(Panel().resultLabel()->text().contains(QStringLiteral("mT²")))
        << Panel().resultLabel()->text().toStdString();
}

// With the helix chosen, a new file's residuals are the helix's once its sums
// are done, and a fit with the helix is named so; after another file they
// are the helix's again, not silently the sheet's. A coarse step keeps the
// sums short.
TEST_F(MeasuredTab, TheResidualsFollowTheModelChosenAfterANewFile) {
    Type(window->inputs()->step(), QStringLiteral("0.1"));
    Panel().fitModel()->setCurrentIndex(Panel().fitModel()->findData(int(models::Model::Helix)));
    ASSERT_EQ(Panel().ChosenModel(), models::Model::Helix);
    auto helixResiduals = [&] {
        return WaitUntil([&] {
            return Panel().Profile()->comparison.models.First() == models::Model::Helix &&
                   Lower().chart()->title().contains(QStringLiteral("hélice"));
        });
    };
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 1)));
    EXPECT_TRUE(helixResiduals());
    Panel().fitOffset()->setChecked(false);
    ASSERT_TRUE(Fit()) << Panel().errorLabel()->text().toStdString();
    EXPECT_EQ(Panel().Fit()->model, models::Model::Helix);
    EXPECT_TRUE(Panel().resultLabel()->text().startsWith(QStringLiteral("Ajuste con la hélice — ")));
    EXPECT_TRUE(helixResiduals());

    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 2)));
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_TRUE(helixResiduals());
    EXPECT_DOUBLE_EQ(Panel().Profile()->table->points.front().milliTesla,
                     SyntheticTable(Lab(), 2).points.front().milliTesla);

    // Back to the sheet: the residuals are the sheet's at once.
    Panel().fitModel()->setCurrentIndex(Panel().fitModel()->findData(int(models::Model::Sheet)));
    QApplication::processEvents();
    EXPECT_EQ(Panel().Profile()->comparison.models.First(), models::Model::Sheet);
    EXPECT_TRUE(Lower().chart()->title().contains(QStringLiteral("lámina")));
}

// "Usar estos valores" puts the fitted current, length (with its turns per
// metre, N kept) and radius into Bobinado; the views then draw that winding
// and the fit, made for it, stays.
TEST_F(MeasuredTab, UseTheseValuesPutsTheFittedWindingIntoBobinado) {
    SyntheticLab lab = Lab();
    lab.truth.lengthCm = 58.5;
    lab.truth.turns = 3420 * 60 / 58.5;  // the window's turns, on a shorter coil
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 6)));
    EXPECT_FALSE(Panel().useButton()->isEnabled());
    EXPECT_FALSE(Panel().fitLength()->isChecked());
    EXPECT_FALSE(Panel().fitRadius()->isChecked());
    Panel().fitLength()->setChecked(true);
    ASSERT_TRUE(Fit()) << Panel().errorLabel()->text().toStdString();
    const models::FitResult fit = *Panel().Fit();
    ASSERT_EQ(fit.parameters.size(), 4u);
    EXPECT_EQ(fit.parameters[3].parameter, models::FitParameter::Length);
    EXPECT_LT(std::fabs(fit.parameters[3].value - 58.5), 4 * fit.parameters[3].uncertainty);
    EXPECT_NEAR(fit.winding.turns * fit.winding.lengthCm, 3420 * 60, 1e-6);
    EXPECT_TRUE(Panel().resultLabel()->text().contains(QStringLiteral("longitud:\u00a0")));
    EXPECT_TRUE(Panel().resultLabel()->text().contains(QStringLiteral("vueltas por metro: ")));

    ASSERT_TRUE(Panel().useButton()->isEnabled());
    QTest::mouseClick(Panel().useButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(*window->inputs()->current()->Value(), fit.winding.current);
    EXPECT_EQ(*window->inputs()->length()->Value(), fit.winding.lengthCm);
    EXPECT_EQ(*window->inputs()->turns()->Value(), fit.winding.turns);
    EXPECT_EQ(*window->inputs()->radius()->Value(), fit.winding.radiusCm);
    // Shown to six digits: "1.62012", not seventeen.
    EXPECT_LE(window->inputs()->current()->text().size(), 8) << window->inputs()->current()->text().toStdString();
    ASSERT_TRUE(Panel().Fit().has_value());
    EXPECT_EQ(window->profileTab()->LineRequest().typedWinding->lengthCm, fit.winding.lengthCm);
    EXPECT_EQ(window->profileTab()->LineRequest().system.coils[0].current, fit.winding.current);
}

// The guide's example file is a file the panel reads, and its fit gives the
// current the guide says, near 1.62 A.
TEST_F(MeasuredTab, TheGuidesExampleLoadsAndFits) {
    const QString path = Write(QStringLiteral("ejemplo.csv"), explorer::GuideExampleFile().toStdString());
    EXPECT_TRUE(explorer::GuideHtml().contains(QStringLiteral("1,62 A")));
    ASSERT_TRUE(Panel().LoadFile(path)) << Panel().errorLabel()->text().toStdString();
    Panel().fitOffset()->setChecked(false);
    Panel().fitBackground()->setChecked(false);
    ASSERT_TRUE(Fit()) << Panel().errorLabel()->text().toStdString();
    EXPECT_NEAR(Panel().Fit()->winding.current, 1.62, 0.005);
    EXPECT_LT(Panel().Fit()->chi2PerDof, 3);
}

// The guide's second example, in metres and gauss from one end of the
// winding, read with the origin it names (30 cm), is the first example's
// points: the same Zo and mT, and the same uncertainties.
TEST_F(MeasuredTab, TheGuidesOriginExampleReadsAsItsFirst) {
    const models::TableReading first =
        models::ReadMeasurementText(explorer::GuideExampleFile().toStdString(), "ejemplo.csv");
    ASSERT_TRUE(first.table);
    EXPECT_TRUE(explorer::GuideHtml().contains(QStringLiteral("Origen de z 30")));
    ASSERT_TRUE(Panel().LoadFile(Write(QStringLiteral("extremo.csv"), explorer::GuideOriginExampleFile().toStdString())))
        << Panel().errorLabel()->text().toStdString();
    explorer::NumberField& origin = *Panel().originField();
    origin.selectAll();
    QTest::keyClicks(&origin, QStringLiteral("30"));
    ASSERT_TRUE(WaitUntil([&] { return Panel().Profile() && Panel().Profile()->table->points.front().at.zCm == -40; }));
    const models::MeasurementTable& read = *Panel().Profile()->table;
    EXPECT_EQ(read.quantity, first.table->quantity);
    EXPECT_TRUE(read.hasUncertainty);
    ASSERT_EQ(read.points.size(), first.table->points.size());
    for (std::size_t i = 0; i < read.points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(read.points[i].at.zCm, first.table->points[i].at.zCm, 1e-12);
        EXPECT_NEAR(read.points[i].milliTesla, first.table->points[i].milliTesla, 1e-12);
        EXPECT_NEAR(read.points[i].uncertaintyMilliTesla, first.table->points[i].uncertaintyMilliTesla, 1e-12);
    }
}

}  // namespace
