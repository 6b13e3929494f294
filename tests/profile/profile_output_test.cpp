// What the profile writes: a point whose sum faults, all digits, the plot
// files (a line's chart, the models' and the step sweep's, a grid's map), and
// the progress bar.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <sstream>

#include "models/csv.h"
#include "models/field_map.h"
#include "models/step_sweep.h"
#include "plot/field_map_plot.h"
#include "plot/map_layout.h"
#include "profile/option_readers.h"
#include "profile/terminal_progress.h"
#include "tests/plot/map_picture.h"
#include "tests/profile/run_tool.h"

TEST(ProfileOutput, AFaultingPointIsReportedAndTheRunGoesOn) {
    // One turn per metre and a step of one turn put the first sample at z = 1 m
    // on the axis: with a 1 m winding, Zo = 50 cm is exactly there.
    const ToolRun run = RunTool({"--turns", "1", "--length", "100", "--radius", "0", "--step", "6.283185308",
                                 "--current", "1", "--zo", "40:50:2"});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 5), "40,0,");
    EXPECT_EQ(lines[1].find("Floating"), std::string::npos);
    EXPECT_EQ(lines[2], "50,0,Floating point division by zero,,,");
    EXPECT_EQ(run.err, "trazemo-profile: Zo = 50 cm, Ro = 0 cm: Floating point division by zero\n");
}

TEST(ProfileOutput, FullDigitsAreTheShownValuesBeforeRounding) {
    const QStringList points{"--ro", "0:9:4", "--zo", "12.5", "--step", "0.05"};
    const ToolRun three = RunTool(points);
    const ToolRun full = RunTool(points + QStringList{"--digits", "full"});
    ASSERT_EQ(three.status, 0);
    ASSERT_EQ(full.status, 0);
    const std::vector<std::string> shortLines = three.Lines(), longLines = full.Lines();
    ASSERT_EQ(shortLines.size(), longLines.size());
    for (std::size_t i = 1; i < shortLines.size(); ++i) {
        SCOPED_TRACE(longLines[i]);
        std::istringstream shortStream(shortLines[i]), longStream(longLines[i]);
        std::string shortField, longField;
        for (int column = 0; std::getline(shortStream, shortField, ',') && std::getline(longStream, longField, ',');
             ++column) {
            if (column < 2) {
                EXPECT_EQ(shortField, longField);  // the coordinates
                continue;
            }
            double shortValue = 0, longValue = 0;
            std::from_chars(shortField.data(), shortField.data() + shortField.size(), shortValue);
            const auto parsed = std::from_chars(longField.data(), longField.data() + longField.size(), longValue);
            ASSERT_EQ(parsed.ptr, longField.data() + longField.size());
            EXPECT_LE(std::abs(longValue - shortValue), 0.0005 + 1e-12);
            if (column > 2 && longValue != 0) {
                EXPECT_GT(longField.size(), shortField.size());
            }
        }
    }
}

TEST(ProfileOutput, PlotsAreValidImagesOfTheRequestedSize) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        QStringList points;
        const char* file;
    };
    const Case cases[] = {
        {{"--zo", "-40:40:9"}, "axis.png"},      // with the ideal solenoid's curve
        {{"--ro", "0:12:7"}, "across.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(c.file);
        const ToolRun run = RunTool(c.points + QStringList{"--step", "0.1", "--plot", path, "--plot-size", "640x480"});
        EXPECT_EQ(run.status, 0) << run.err;
        if (path.endsWith(".png")) {
            const QImage image(path);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(640, 480));
            // Not a blank page: Bz's red, |B|'s green and the ideal curve's black are there.
            bool red = false, green = false, black = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor color = image.pixelColor(x, y);
                    red |= color == QColor(0xf0, 0x80, 0x80);
                    green |= color == QColor(0x2c, 0xa0, 0x2c);
                    black |= color == QColor(Qt::black);
                }
            EXPECT_TRUE(red && green && black);
        } else {
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            EXPECT_EQ(svg.defaultSize(), QSize(640, 480));
            // The chart of the line across, at its Zo, with its axis.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const char* shown : {">Campo magnético del solenoide a lo largo de Ro</text>",
                                      ", paso 0.1 rad, Zo = 0 cm</text>", ">Ro: distancia radial al eje (cm)</text>",
                                      ">Br</text>", ">Bz</text>", ">|B|</text>"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
        }
    }
}

TEST(ProfileOutput, AnUnwritablePlotIsReportedAfterTheTable) {
    const ToolRun run = RunTool({"--zo", "-40:40:3", "--step", "0.1", "--plot", "/nonexistent/folder/p.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.Lines().size(), 4u);
    EXPECT_EQ(run.err, "trazemo-profile: cannot write the plot to '/nonexistent/folder/p.png'\n");
}

TEST(TerminalProgress, DrawnOnlyAfterItsDelayAndWipedBeforeOtherLines) {
    std::ostringstream quick, slow, off;
    {
        trazemo::profile::TerminalProgress bar(quick, true, 4, std::chrono::hours(1));
        bar.Update(1);
    }
    EXPECT_EQ(quick.str(), "");
    {
        trazemo::profile::TerminalProgress bar(slow, true, 4, std::chrono::milliseconds(0));
        bar.Update(2);
        bar.Report("a fault");
        bar.Update(4);
    }
    const std::string wipe = "\r" + std::string(70, ' ') + "\r";
    EXPECT_EQ(slow.str(), "\r[" + std::string(20, '#') + std::string(20, ' ') + "] 2/4" + wipe + "a fault\n" + "\r[" +
                              std::string(40, '#') + "] 4/4" + wipe);
    {
        trazemo::profile::TerminalProgress bar(off, false, 4, std::chrono::milliseconds(0));
        bar.Update(2);
    }
    EXPECT_EQ(off.str(), "");
}

// --models and --step-sweep plots: valid files of the requested size whose
// legends name each model (in Spanish) or reference, and the components drawn.
TEST(ProfileOutput, ModelAndConvergencePlotsNameTheirCurves) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        QStringList options;
        const char* file;
        std::vector<const char*> legend;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {{"--zo", "-40:40:9", "--models", "helix,sheet,ideal", "--step", "0.1"},
         "axis.svg",
         {"hélice (suma)", "lámina de corriente (exacta)", "fórmula ideal en el eje", "Bz", "|B|"},
         {}},
        {{"--ro", "0:30:7", "--zo", "10", "--models", "sheet,ideal", "--step", "0.1"},
         "across.svg",
         {"lámina de corriente (exacta)", "fórmula ideal en el eje", "Br", "Bz"},
         {"hélice (suma)", "Bt"}},  // neither the helix nor an azimuthal field
        {{"--zo", "5", "--ro", "4", "--step-sweep", "0.2:0.025:4"},
         "steps.svg",
         {"hélice − paso más fino", "hélice − lámina de corriente", "|B|", "Br", "Bz", "Bt"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(c.file);
        const ToolRun run = RunTool(c.options + QStringList{"--plot", path, "--plot-size", "800x500"});
        EXPECT_EQ(run.status, 0) << run.err;
        QSvgRenderer svg(path);
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.defaultSize(), QSize(800, 500));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Each text of the chart is one <text> element.
        auto has = [&](const char* name) {
            return text.contains(QStringLiteral(">%1</text>").arg(QString::fromUtf8(name).toHtmlEscaped()));
        };
        for (const char* name : c.legend) EXPECT_TRUE(has(name)) << name;
        for (const char* name : c.absent) EXPECT_FALSE(has(name)) << name;
    }
}

// A grid's map is drawn, missing points and all: PNG of the asked size or of
// the map's own, SVG valid and titled with the solenoid and the model.
TEST(ProfileOutput, AGridsPlotDrawsTheMap) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        QStringList options;
        const char* file;
        QSize size;        // empty: the map's own size for the grid
        const char* model;  // the model named in the title
    };
    const Case cases[] = {
        {{"--models", "sheet", "--plot-size", "640x480", "--uniformity", "1"}, "sheet.png", {640, 480}, nullptr},
        {{"--models", "sheet", "--quantity", "bz"}, "own.png", {}, nullptr},
        {{"--models", "sheet,helix", "--quantity", "bt", "--step", "0.1"}, "helix.svg", {}, "hélice, paso 0.1 rad"},
        {{"--models", "ideal,sheet", "--plot-size", "700x900"}, "sheet.svg", {700, 900},
         "lámina de corriente (exacta)"},
    };
    const QString zo = "-45:45:7", ro = "-16:16:5";  // through the sheet's edges and the wires
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(c.file);
        const ToolRun run = RunTool(c.options + QStringList{"--zo", zo, "--ro", ro, "--plot", path});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.Lines().size(), 36u);
        auto parse = [](const QString& text) {
            std::string problem;
            return *trazemo::profile::ParseCoordinate(text.toStdString(), problem);
        };
        const QSize expected =
            c.size.isEmpty() ? trazemo::plot::DefaultMapSize(trazemo::models::PointSet{parse(zo), parse(ro)}) : c.size;
        if (path.endsWith(".png")) {
            const QImage image(path);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), expected);
            // The sheet's map of the grid, as the plot layer draws it with these options.
            trazemo::models::FieldMap map = trazemo::models::ComputeFieldMap(
                trazemo::models::DefaultWinding(), trazemo::models::PointSet{parse(zo), parse(ro)},
                trazemo::models::Model::Sheet, {}).Value();
            trazemo::plot::MapPlotOptions options;
            options.size = expected;
            options.quantity = c.options.contains("bz") ? trazemo::plot::MapQuantity::Bz : trazemo::plot::MapQuantity::B;
            if (c.options.contains("--uniformity")) options.uniformityPercent = 1;
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
                      trazemo::plot::tests::MapImage(map, options).convertToFormat(QImage::Format_RGB32));
        } else {
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            EXPECT_EQ(svg.defaultSize(), expected);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(text.contains(QStringLiteral("Modelo: ") + QString::fromUtf8(c.model).toHtmlEscaped()))
                << c.model;
            EXPECT_TRUE(text.contains(QStringLiteral("Campo magnético del solenoide en el plano R–Z")));
        }
    }
}

// --step-sweep writes the convergence table of the models' sweep at the
// point, all digits or three decimals.
TEST(ProfileOutput, TheStepSweepIsTheModelsConvergenceTable) {
    const trazemo::models::Winding winding{200, 5, 20, 2, 0.01};
    const trazemo::models::Outcome<trazemo::models::ConvergenceResult> sweep =
        trazemo::models::ComputeConvergence({winding, {.rhoCm = 2, .zCm = 3}, trazemo::models::StepSweep{0.4, 0.05, 4}}, {});
    ASSERT_TRUE(sweep.IsFinished());
    const trazemo::models::ConvergenceResult* result = &sweep.Value();
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "all digits" : "three decimals");
        QStringList arguments{"--turns", "200", "--length", "20", "--radius", "5", "--current", "2",
                              "--zo",    "3",   "--ro",     "2",  "--step-sweep", "0.4:0.05:4"};
        if (full) arguments << "--digits" << "full";
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::vector<std::string> expected{trazemo::models::ConvergenceCsvHeader()};
        for (const std::string& line : trazemo::models::ConvergenceCsvLines(*result, full)) expected.push_back(line);
        ASSERT_EQ(expected.size(), 5u);
        EXPECT_EQ(run.Lines(), expected);
    }
}
