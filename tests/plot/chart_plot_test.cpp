// The charts of lines and of the sum's convergence: what they say under
// their titles and on their axes, the models' and components' names in the
// legend, and every number with the decimal separator they are given.
#include <gtest/gtest.h>

#include <QSvgRenderer>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "models/coil_spec.h"
#include "models/field_run.h"
#include "models/ideal_curve.h"
#include "models/nagaoka_curve.h"
#include "models/step_sweep.h"
#include "plot/chart_file.h"
#include "plot/convergence_plot.h"
#include "plot/model_plot.h"
#include "plot/nagaoka_plot.h"
#include "plot/number_axis.h"
#include "plot/picture_text.h"
#include "plot/profile_plot.h"
#include "tests/plot/axis_labels.h"
#include "tests/plot/svg_text.h"

using namespace trazemo;
using namespace trazemo::models;
using namespace trazemo::plot;
using trazemo::plot::tests::ExpectLabelsAreTheirValues;
using trazemo::plot::tests::ExpectLabelsDrawnAtTheirValues;
using trazemo::plot::tests::FileText;
using trazemo::plot::tests::NumbersWith;
using trazemo::plot::tests::SvgTexts;

namespace {

Winding Coarse() {
    Winding w = DefaultWinding();
    w.step = 0.1;
    return w;
}

std::vector<FieldPoint> PointsOf(const FieldRequest& request) {
    std::vector<FieldPoint> points;
    FieldRequest run = request;
    if (!run.models.Any()) run.models.helix = true;
    EXPECT_TRUE(ComputeFields(run, {}, [&](std::int64_t, const FieldPoint& point) { points.push_back(point); }).IsFinished());
    return points;
}

ConvergenceResult Convergence() {
    const Outcome<ConvergenceResult> result = ComputeConvergence({Coarse(), {.rhoCm = 4, .zCm = 5}, StepSweep{0.2, 0.025, 4}}, {});
    EXPECT_TRUE(result.IsFinished());
    return result.IsFinished() ? result.Value() : ConvergenceResult{};
}

// The texts of a chart written as SVG.
QStringList TextsOf(const std::function<bool(const PictureFile&, QString&)>& write) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const PictureFile picture{dir.filePath(QStringLiteral("chart.svg")), QSize(800, 500), '.'};
    QString error;
    EXPECT_TRUE(write(picture, error)) << error.toStdString();
    return SvgTexts(FileText(picture.file));
}

}  // namespace

TEST(ChartText, NumbersInTheProgramsFormWithTheGivenSeparator) {
    struct Case {
        double value;
        char separator;
        const char* text;
    };
    const Case cases[] = {{1.67, ',', "1,67"}, {1.67, '.', "1.67"}, {-0.0, ',', "0"},       {3420, ',', "3420"},
                          {1e-5, ',', "1E-5"}, {2.5e-7, ',', "2,5E-7"}, {0.1 + 0.2, ',', "0,3"}};
    for (const Case& c : cases) EXPECT_EQ(PictureNumber(c.value, c.separator), QString::fromLatin1(c.text)) << c.text;
}

TEST(ChartText, SubtitlesNameTheWindingAndTheFixedCoordinate) {
    const Winding w = DefaultWinding();
    struct Case {
        PointSet points;
        bool withStep;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {{Axis::Range(-40, 40, 9), Axis::At(2.5)}, true, ',',
         "3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1,67 A, paso 0,01 rad, Ro = 2,5 cm"},
        {{Axis::At(-12.5), Axis::Range(0, 9, 4)}, true, '.',
         "3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1.67 A, paso 0.01 rad, Zo = -12.5 cm"},
        {PointSet::Point(5, -3.5), false, ',',
         "3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1,67 A, Zo = 5 cm, Ro = -3,5 cm"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlotSubtitle(w, c.points, c.withStep, c.separator), QString::fromUtf8(c.text));
    EXPECT_EQ(LineAxisTitle(true), QStringLiteral("Zo: posición axial desde el centro (cm)"));
    EXPECT_EQ(LineAxisTitle(false), QStringLiteral("Ro: distancia radial al eje (cm)"));
}

// A system's subtitle gives its sizes, positions, turns and currents six
// significant digits, a derived position (Maxwell's ±√(3/7)·R) too; the data's
// comments all of them.
TEST(ChartText, ASystemsSubtitleRoundsItsNumbersToSixDigits) {
    Coil side{.kind = CoilKind::Loop, .radius = 0.08 * std::sqrt(4.0 / 7), .turns = 76.5625,
              .centre = -0.08 * std::sqrt(3.0 / 7), .current = 1.67};
    Coil thick{.kind = CoilKind::Thick, .inner = 0.072, .outer = 0.088, .length = 0.016, .turns = 100,
               .centre = 0.0449212615011664, .current = -1.0 / 3};
    Coil solenoid{.kind = CoilKind::Solenoid, .radius = 0.025, .length = 0.3, .turns = 1026, .centre = 0,
                  .current = 2};
    struct Case {
        const char* name;
        Coil coil;
        char separator;
        SystemDigits digits;
        const char* text;
    };
    const Case cases[] = {
        {"maxwell_side", side, '.', SystemDigits::Picture, "espira a = 6.04743 cm, N = 76.5625, z = -5.23723 cm, 1.67 A"},
        {"thick_fitted", thick, ',', SystemDigits::Picture,
         "bobina 7,2–8,8 cm, L = 1,6 cm, N = 100, z = 4,49213 cm, -0,333333 A"},
        {"solenoid_typed", solenoid, '.', SystemDigits::Picture, "solenoide a = 2.5 cm, L = 30 cm, N = 1026, z = 0 cm, 2 A"},
        {"comment_all_digits", side, '.', SystemDigits::All,
         "espira a = 6.04743156814764 cm, N = 76.5625, z = -5.23722936566382 cm, 1.67 A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemSubtitle(CoilSystem{{c.coil}}, c.separator, true, c.digits).toStdString(), c.text) << c.name;
    EXPECT_EQ(SystemSubtitle(CoilSystem{{side, side}}, '.', false).toStdString(),
              "espira a = 6.04743 cm, N = 76.5625, z = -5.23723 cm; espira a = 6.04743 cm, N = 76.5625, z = -5.23723 cm");
}

// The models' chart: one legend entry per model asked for, in Spanish, and
// one per component drawn; none for a model not asked for, nor for a
// component no model has.
TEST(ModelChart, TheLegendNamesTheModelsAndTheComponents) {
    struct Case {
        FieldRequest request;
        QStringList legend, absent;
    };
    const Case cases[] = {
        {RequestOf(Coarse(), {Axis::Range(-40, 40, 9), Axis::At(0)}, ModelSet::All()),
         {"hélice (suma)", "lámina de corriente (exacta)", "fórmula ideal en el eje", "Bz", "|B|"},
         {}},
        {RequestOf(Coarse(), {Axis::Range(-40, 40, 9), Axis::At(0)}, ModelSet::Only(Model::Sheet).With(Model::Ideal)),
         {"lámina de corriente (exacta)", "fórmula ideal en el eje", "Bz", "|B|"},
         {"hélice (suma)", "Br", "Bt"}},  // on the axis the sheet's and the formula's field is axial
        {RequestOf(Coarse(), {Axis::At(10), Axis::Range(0, 30, 7)}, ModelSet::Only(Model::Sheet).With(Model::Ideal)),
         {"lámina de corriente (exacta)", "fórmula ideal en el eje", "Bz", "Br", "|B|"},
         {"hélice (suma)", "Bt"}},
        // Off the axis the formula has no value: the legend does not name it.
        {RequestOf(Coarse(), {Axis::At(10), Axis::Range(5, 30, 6)}, ModelSet::Only(Model::Sheet).With(Model::Ideal)),
         {"lámina de corriente (exacta)", "Bz", "Br", "|B|"},
         {"fórmula ideal en el eje", "hélice (suma)", "Bt"}},
        {RequestOf(Coarse(), {Axis::At(10), Axis::Range(0, 30, 7)}, ModelSet::Only(Model::Helix)),
         {"hélice (suma)", "Bz", "Br", "|B|", "Bt"},
         {"lámina de corriente (exacta)", "fórmula ideal en el eje"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend.join(", ").toStdString());
        const std::vector<FieldPoint> points = PointsOf(c.request);
        const QStringList texts = TextsOf([&](const PictureFile& picture, QString& error) {
            return WriteModelPlot(c.request, points, picture, error);
        });
        for (const QString& name : c.legend) EXPECT_TRUE(texts.contains(name)) << name.toStdString();
        for (const QString& name : c.absent) EXPECT_FALSE(texts.contains(name)) << name.toStdString();
        EXPECT_TRUE(texts.contains(ModelPlotTitle(c.request)));
        EXPECT_TRUE(texts.contains(PlotSubtitle(*c.request.typedWinding, c.request.points, true, '.')));
    }
    EXPECT_EQ(ModelPlotTitle(cases[0].request), QStringLiteral("Tres modelos del mismo bobinado a lo largo de Zo"));
    EXPECT_EQ(ModelPlotTitle(cases[2].request), QStringLiteral("Tres modelos del mismo bobinado a lo largo de Ro"));
    FieldRequest ofASystem = cases[0].request;
    ofASystem.typedWinding.reset();
    EXPECT_EQ(ModelPlotTitle(ofASystem), QStringLiteral("Los modelos del sistema de bobinas a lo largo de Zo"));
}

// A coil system's chart, in a picture as in the window, carries its |B|'s
// deviation from the centre on a second axis; the single winding's does not.
TEST(ModelChart, ASystemsChartShowsItsDeviationFromTheCentre) {
    CoilSpec pair;
    pair.kind = SpecKind::Helmholtz;
    pair.radius = 10;
    pair.turns = 100;
    const FieldRequest ofThePair{SystemOf({pair}, 1.5), {Axis::Range(-10, 10, 21), Axis::At(0)},
                                 ModelSet::Only(Model::Sheet)};
    const FieldRequest ofTheWinding = RequestOf(Coarse(), {Axis::Range(-40, 40, 9), Axis::At(0)}, ModelSet::Only(Model::Sheet));
    for (const auto& [request, shown] : {std::pair{ofThePair, true}, std::pair{ofTheWinding, false}}) {
        const std::vector<FieldPoint> points = PointsOf(request);
        const QStringList texts = TextsOf([&](const PictureFile& picture, QString& error) {
            return WriteModelPlot(request, points, picture, error);
        });
        EXPECT_EQ(texts.contains(QStringLiteral("Desviación (%)")), shown) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("desviación de |B| del centro (%)")), shown);
    }
}

TEST(ConvergenceChart, TheLegendNamesTheReferencesAndTheComponents) {
    const ConvergenceResult result = Convergence();
    const QStringList texts = TextsOf([&](const PictureFile& picture, QString& error) {
        return WriteConvergencePlot(Coarse(), result, picture, error);
    });
    for (const char* name : {"hélice − paso más fino", "hélice − lámina de corriente", "|B|", "Bz", "Br", "Bt",
                             "Paso angular de la suma (rad)", "Diferencia absoluta (mT)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(texts.contains(ConvergencePlotTitle()));
    // The point, and no step: the step is what varies.
    EXPECT_TRUE(texts.contains(
        QStringLiteral("3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1.67 A, Zo = 5 cm, Ro = 4 cm")));
}

// Each chart written with ',' shows no number with '.', and its subtitle
// has the current as 1,67; with '.' the other way round.
TEST(ChartFiles, NumbersFollowTheDecimalSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FieldRequest line = RequestOf(Coarse(), {Axis::Range(-40, 40, 9), Axis::At(0)}, {});
    const FieldRequest models = RequestOf(Coarse(), {Axis::Range(-40, 40, 9), Axis::At(0)}, ModelSet::All());
    const ConvergenceResult convergence = Convergence();
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        const char other = separator == ',' ? '.' : ',';
        const QString current = separator == ',' ? QStringLiteral("corriente 1,67 A") : QStringLiteral("corriente 1.67 A");
        struct Chart {
            const char* name;
            std::function<bool(const PictureFile&, QString&)> write;
            QString tick;  // a label of the x axis
        };
        const QString tenth = separator == ',' ? QStringLiteral("0,1") : QStringLiteral("0.1");
        const Chart charts[] = {
            {"line.svg", [&](const PictureFile& p, QString& e) { return WritePlot(line, PointsOf(line), IdealAxisCurve(*line.typedWinding, line.points), p, e); },
             QStringLiteral("-40")},
            {"models.svg", [&](const PictureFile& p, QString& e) { return WriteModelPlot(models, PointsOf(models), p, e); },
             QStringLiteral("-40")},
            {"steps.svg", [&](const PictureFile& p, QString& e) { return WriteConvergencePlot(Coarse(), convergence, p, e); },
             tenth},
        };
        for (const Chart& chart : charts) {
            SCOPED_TRACE(chart.name);
            const PictureFile picture{dir.filePath(QString::fromLatin1(chart.name)), QSize(800, 500), separator};
            QString error;
            ASSERT_TRUE(chart.write(picture, error)) << error.toStdString();
            QSvgRenderer svg(picture.file);
            ASSERT_TRUE(svg.isValid());
            EXPECT_EQ(svg.defaultSize(), QSize(800, 500));
            const QStringList texts = SvgTexts(FileText(picture.file));
            // The axes are labelled, in the separator.
            EXPECT_TRUE(texts.contains(chart.tick)) << texts.join(" | ").toStdString();
            EXPECT_EQ(NumbersWith(texts, other), QStringList()) << texts.join(" | ").toStdString();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(current); }))
                << texts.join(" | ").toStdString();
        }
    }
}

TEST(ChartFiles, AnUnwritableChartSaysWhere) {
    const FieldRequest line = RequestOf(Coarse(), {Axis::Range(-40, 40, 3), Axis::At(0)}, {});
    QString error;
    const PictureFile picture{QStringLiteral("/nonexistent/folder/p.png"), QSize(640, 480), '.'};
    EXPECT_FALSE(WritePlot(line, PointsOf(line), {}, picture, error));
    EXPECT_EQ(error, QStringLiteral("cannot write the plot to '/nonexistent/folder/p.png'"));
}

// Ticks stand at round values across a line whose ends are not round, and
// every decade of a log–log chart is labelled, the first included.
TEST(ChartTicks, AreRoundAndEveryDecadeIsLabelled) {
    const FieldRequest across = RequestOf(Coarse(), {Axis::At(10), Axis::Range(-15.333333333333334, 15.333333333333334, 9)},
                              ModelSet::All());
    const QStringList line = TextsOf([&](const PictureFile& picture, QString& error) {
        return WriteModelPlot(across, PointsOf(across), picture, error);
    });
    for (const char* tick : {"-15", "-10", "-5", "0", "5", "10", "15"})
        EXPECT_TRUE(line.contains(QString::fromLatin1(tick))) << tick << ": " << line.join(" | ").toStdString();
    for (const QString& text : line) EXPECT_FALSE(text.contains(QStringLiteral("333")) || text.contains(QStringLiteral("667"))) << text.toStdString();

    const ConvergenceResult result = Convergence();  // steps 0.2 … 0.025 rad: the axis spans 0.01 … 1
    const QStringList steps = TextsOf([&](const PictureFile& picture, QString& error) {
        return WriteConvergencePlot(Coarse(), result, picture, error);
    });
    for (const char* decade : {"0.01", "0.1", "1"})
        EXPECT_TRUE(steps.contains(QString::fromLatin1(decade))) << decade << ": " << steps.join(" | ").toStdString();
}

namespace {

// A chart built for a view or a file, and whether its axes are decade axes.
struct BuiltChart {
    const char* name;
    std::function<void(QChart&, char)> build;
    bool decades;
};

void PrintTo(const BuiltChart& c, std::ostream* out) { *out << c.name; }

class ChartAxes : public testing::TestWithParam<BuiltChart> {};


// Every label of every axis is the program's number text of the value where
// it stands, with either separator, and is drawn there whole.
TEST_P(ChartAxes, LabelEachTickWithItsValueInTheProgramsForm) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        QChart chart;
        GetParam().build(chart, separator);
        ExpectLabelsAreTheirValues(chart, separator, GetParam().decades);
        ExpectLabelsDrawnAtTheirValues(chart, QSizeF(900, 600));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builders, ChartAxes,
    testing::Values(
        BuiltChart{"convergence",
                   [](QChart& chart, char separator) { BuildConvergenceChart(chart, Coarse(), Convergence(), separator); },
                   true},
        BuiltChart{"nagaoka",
                   [](QChart& chart, char separator) { BuildNagaokaChart(chart, NagaokaCurveAround(0.16 / 0.6), separator); },
                   true},
        BuiltChart{"nagaoka_long_coil",
                   [](QChart& chart, char separator) { BuildNagaokaChart(chart, NagaokaCurveAround(3e-4), separator); },
                   true},
        BuiltChart{"models_along_zo",
                   [](QChart& chart, char separator) {
                       const FieldRequest request = RequestOf(Coarse(), {Axis::Range(-40, 40, 9), Axis::At(0)}, ModelSet::All());
                       BuildModelChart(chart, request, PointsOf(request), separator);
                   },
                   false},
        BuiltChart{"models_across_unround_ends",
                   [](QChart& chart, char separator) {
                       const FieldRequest request = RequestOf(
                           Coarse(), {Axis::At(10), Axis::Range(-15.333333333333334, 15.333333333333334, 9)}, ModelSet::All());
                       BuildModelChart(chart, request, PointsOf(request), separator);
                   },
                   false}),
    [](const testing::TestParamInfo<BuiltChart>& info) { return std::string(info.param.name); });

}  // namespace

// A logarithmic axis reads its decades as the program writes numbers: no
// "1E-05", no "1e-05".
TEST(DecadeAxis, ReadsEachDecadeInTheProgramsForm) {
    QChart chart;
    QCategoryAxis* axis = DecadeAxis(QStringLiteral("u"), -5, 0, ',');
    chart.addAxis(axis, Qt::AlignLeft);
    EXPECT_EQ(axis->categoriesLabels(), QStringList({QStringLiteral("1E-5"), QStringLiteral("0,0001"), QStringLiteral("0,001"),
                                                     QStringLiteral("0,01"), QStringLiteral("0,1"), QStringLiteral("1")}));
    EXPECT_EQ(axis->min(), -5);
    EXPECT_EQ(axis->max(), 0);
    // Three hundred decades: every fiftieth labelled, each still its own.
    QCategoryAxis* wide = DecadeAxis(QStringLiteral("v"), -300, 0, '.');
    chart.addAxis(wide, Qt::AlignRight);
    EXPECT_EQ(wide->categoriesLabels(), QStringList({QStringLiteral("1E-300"), QStringLiteral("1E-250"), QStringLiteral("1E-200"),
                                                     QStringLiteral("1E-150"), QStringLiteral("1E-100"), QStringLiteral("1E-50"),
                                                     QStringLiteral("1")}));
    // Nine decades, Nagaoka's errors from 1E-5 to 10000 %: every second, evenly.
    QCategoryAxis* errors = DecadeAxis(QStringLiteral("w"), -5, 4, ',');
    chart.addAxis(errors, Qt::AlignRight);
    EXPECT_EQ(errors->categoriesLabels(), QStringList({QStringLiteral("0,0001"), QStringLiteral("0,01"), QStringLiteral("1"),
                                                       QStringLiteral("100"), QStringLiteral("10000")}));
}

namespace {

// Curves no winding of a laboratory gives, drawn on the field's axes.
struct AbsurdCurve {
    const char* name;
    QList<QPointF> points;  // x in cm, field in mT
    QStringList fieldLabels;  // with '.'
};

void PrintTo(const AbsurdCurve& c, std::ostream* out) { *out << c.name; }

class AbsurdCurves : public testing::TestWithParam<AbsurdCurve> {};


// Distinct, finite labels, each the value where it stands and drawn whole,
// however far the values lie from the everyday.
TEST_P(AbsurdCurves, KeepDistinctWholeLabels) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        QChart chart;
        auto* series = new QLineSeries;
        series->append(GetParam().points);
        chart.addSeries(series);
        AttachFieldAxes(chart, LineAxisTitle(true), separator);
        ExpectLabelsAreTheirValues(chart, separator, false);
        if (separator == '.') {
            EXPECT_EQ(static_cast<QCategoryAxis*>(chart.axes(Qt::Vertical).front())->categoriesLabels(), GetParam().fieldLabels);
        }
        for (QAbstractAxis* axis : chart.axes())
            for (const QString& label : static_cast<QCategoryAxis*>(axis)->categoriesLabels())
                EXPECT_FALSE(label.contains(QStringLiteral("inf")) || label.contains(QStringLiteral("nan"))) << label.toStdString();
        ExpectLabelsDrawnAtTheirValues(chart, QSizeF(900, 600));
        ExpectLabelsDrawnAtTheirValues(chart, QSizeF(480, 320));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AbsurdCurves,
    testing::Values(AbsurdCurve{"field_near_1E98_mT", {{-40, 1e98}, {0, 4e98}, {40, 1e98}}, {"0", "1E98", "2E98", "3E98", "4E98"}},
                    AbsurdCurve{"field_near_1E_minus_300_mT", {{-40, 1e-300}, {0, 3.7e-300}, {40, 1e-300}},
                                {"0", "1E-300", "2E-300", "3E-300", "4E-300"}},
                    AbsurdCurve{"extent_1E99_cm", {{-1.5e99, 0.2}, {0, 0.5}, {1.5e99, 0.2}}, {"0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
                    AbsurdCurve{"span_tiny_beside_its_values", {{1e6, 2}, {1e6 + 1e-7, 2.5}}, {"0", "0.5", "1", "1.5", "2", "2.5"}},
                    AbsurdCurve{"span_below_the_digits", {{1e99, 2}, {1e99 * (1 + 1e-15), 3}}, {"0", "1", "2", "3"}}),
    [](const testing::TestParamInfo<AbsurdCurve>& info) { return std::string(info.param.name); });

}  // namespace
