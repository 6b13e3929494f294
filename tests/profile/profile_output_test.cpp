// What the profile writes: a point whose sum faults, all digits, the order of
// points computed in parallel, the plot file, and the progress bar.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <sstream>

#include "profile/profile_options.h"
#include "profile/profile_run.h"
#include "profile/terminal_progress.h"
#include "tests/profile/run_tool.h"

using trazemo::profile::ComputePoint;
using trazemo::profile::ComputeProfile;
using trazemo::profile::ProfileOptions;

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

TEST(ProfileOutput, PointsComputedInParallelArriveInOrderWithTheirOwnValues) {
    ProfileOptions options;
    options.step = 0.1;
    options.zo = {-45, 45, 19, true};
    std::vector<int> order;
    std::vector<trazemo::profile::PointResult> results;
    ComputeProfile(options, 2, [&](int index, const trazemo::profile::PointResult& point) {
        order.push_back(index);
        results.push_back(point);
    });
    ASSERT_EQ(order.size(), 19u);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(order[i], i);
        const trazemo::profile::PointResult alone = ComputePoint(options, options.zo.At(i), 0);
        EXPECT_EQ(results[i].zoCm, alone.zoCm);
        ASSERT_TRUE(results[i].field && alone.field);
        EXPECT_EQ(results[i].field->Bz, alone.field->Bz) << i;
        EXPECT_EQ(results[i].field->By, alone.field->By) << i;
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
