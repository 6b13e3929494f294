// trazemo-profile with --coil and --coils: the columns against the system's
// models computed directly, the Helmholtz centre against its closed form, a
// solenoid coil's helix against the winding's, a system fitted (its current,
// offset and spacing), and the command lines it refuses.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "compute/helix_constants.h"
#include "compute/number_text.h"
#include "models/coil_field.h"
#include "models/coil_spec_text.h"
#include "tests/profile/run_tool.h"

namespace {

using trazemo::models::CoilSpec;
using trazemo::models::CoilSystem;

// The program's μ0 (the window's 1.2566370616e-6, 1.3e-10 above 4π·1e-7).
constexpr double kCoilMu0 = double(trazemo::kMu0);

double CoilCsvNumber(const std::string& text) { return trazemo::ParseTypedNumber(text).value_or(std::nan("")); }

CoilSystem CoilSystemOfTexts(const QStringList& texts, double current) {
    std::vector<CoilSpec> specs;
    for (const QString& text : texts) specs.push_back(*trazemo::models::ReadCoilSpec(text.toStdString(), current).spec);
    return trazemo::models::SystemOf(specs, current);
}

QStringList CoilOptionArguments(const QStringList& texts) {
    QStringList arguments;
    for (const QString& text : texts) arguments << QStringLiteral("--coil") << text;
    return arguments;
}

struct CoilSystemCase {
    const char* name;
    QStringList coils;
    QStringList points;  // --zo and --ro
};
void PrintTo(const CoilSystemCase& c, std::ostream* os) { *os << c.name; }

class CoilSystemColumns : public ::testing::TestWithParam<CoilSystemCase> {};

// Every line's sheet and ideal columns are the system's models at the point,
// to the full digits written.
TEST_P(CoilSystemColumns, AreTheSystemsModelsAtEachPoint) {
    const CoilSystemCase& c = GetParam();
    const ToolRun run = RunTool(CoilOptionArguments(c.coils) + c.points +
                                QStringList{"--models", "sheet,ideal", "--digits", "full", "--current", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const CoilSystem system = CoilSystemOfTexts(c.coils, 2);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT,br_ideal_mT,bz_ideal_mT,b_ideal_mT");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = SplitCsv(lines[i]);
        const double zo = CoilCsvNumber(f[0]), ro = CoilCsvNumber(f[1]);
        const trazemo::models::PlanePoint point{.rhoCm = ro, .zCm = zo};
        const trazemo::models::Field sheet = trazemo::models::SheetFieldOf(system, point);
        ASSERT_TRUE(sheet.bz.value && sheet.br.value) << lines[i];
        EXPECT_NEAR(CoilCsvNumber(f[2]), *sheet.br.value * 1000, 1e-13 * std::fabs(*sheet.b.value * 1000)) << lines[i];
        EXPECT_NEAR(CoilCsvNumber(f[3]), *sheet.bz.value * 1000, 1e-13 * std::fabs(*sheet.b.value * 1000)) << lines[i];
        const trazemo::models::Field ideal = trazemo::models::IdealFieldOf(system, point);
        if (ro == 0) EXPECT_NEAR(CoilCsvNumber(f[6]), *ideal.bz.value * 1000, 1e-13 * std::fabs(*ideal.bz.value * 1000));
        else EXPECT_EQ(f[6], "") << "the formula holds on the axis only";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, CoilSystemColumns,
    ::testing::Values(
        CoilSystemCase{"HelmholtzLoopsAlongTheAxis", {"helmholtz,radius=15,turns=130"}, {"--zo", "-20:20:9"}},
        CoilSystemCase{"AntiHelmholtzThickAcross", {"anti-helmholtz,inner=9,outer=11,length=2,turns=300"},
                   {"--zo", "3", "--ro", "-12:12:7"}},
        CoilSystemCase{"MaxwellOffTheAxis", {"maxwell,radius=20,turns=64"}, {"--zo", "-5:5:5", "--ro", "4"}},
        CoilSystemCase{"LoopSolenoidThickTogether",
                   {"loop,radius=10,turns=5,z=12", "solenoid,radius=4,length=30,turns=1026,z=-5",
                    "thick,inner=4,outer=6,length=3,turns=500,current=-1.5"},
                   {"--zo", "-25:25:11", "--ro", "0:5:3"}}),
    [](const ::testing::TestParamInfo<CoilSystemCase>& info) { return std::string(info.param.name); });

// The Helmholtz pair's centre, (4/5)^(3/2)·μ0·N·I/R = 0.7155417528·μ0·N·I/R.
TEST(CoilSystemCommandLine, HelmholtzCentreIsTheClosedForm) {
    const ToolRun run = RunTool({"--coil", "helmholtz,radius=15,turns=130", "--current", "1.5", "--digits", "full"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> f = SplitCsv(run.Lines().at(1));
    const double exact = std::pow(0.8, 1.5) * kCoilMu0 * 130 * 1.5 / 0.15;
    EXPECT_NEAR(CoilCsvNumber(f[3]) / 1000, exact, 1e-12 * exact);
    EXPECT_NEAR(std::pow(0.8, 1.5), 0.7155417528, 1e-10);
}

// A solenoid coil moved along the axis sums the helix the winding does at the
// same place in its own frame.
TEST(CoilSystemCommandLine, SolenoidsHelixIsTheWindingsSum) {
    const ToolRun system = RunTool({"--coil", "solenoid,radius=5,length=20,turns=200,z=3", "--current", "2",
                                    "--models", "helix", "--zo", "5", "--ro", "-1", "--digits", "full", "--step", "0.05"});
    const ToolRun winding = RunTool({"--turns", "1000", "--radius", "5", "--length", "20", "--current", "2",
                                     "--models", "helix", "--zo", "2", "--ro", "-1", "--digits", "full", "--step", "0.05"});
    ASSERT_EQ(system.status, 0) << system.err;
    ASSERT_EQ(winding.status, 0) << winding.err;
    const std::vector<std::string> a = SplitCsv(system.Lines().at(1)), b = SplitCsv(winding.Lines().at(1));
    for (std::size_t k = 2; k < 6; ++k) EXPECT_NEAR(CoilCsvNumber(a[k]), CoilCsvNumber(b[k]), 1e-9) << "column " << k;
}

// A lab's file of Bz along the axis, from -15 to 15 cm, made from the
// system's own sheets with its middle at `offsetCm` on the probe's scale.
QString WriteLabOf(const QTemporaryDir& dir, const CoilSystem& truth, double offsetCm) {
    std::string table = "zo_cm,bz_mT\n";
    for (int i = 0; i <= 30; ++i) {
        const double zo = -15 + i;
        const double bz = *trazemo::models::SheetFieldOf(truth, trazemo::models::PlanePoint{.zCm = zo - offsetCm}).bz.value;
        table += trazemo::FloatToText(zo, '.') + "," + trazemo::FloatToText(bz * 1000, '.') + "\n";
    }
    const QString lab = dir.filePath(QStringLiteral("lab.csv"));
    QFile file(lab);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(table.c_str());
    return lab;
}

// The report's line of a parameter: its name, value, uncertainty and unit.
std::vector<std::string> ReportLine(const QString& report, const std::string& parameter) {
    QFile fitted(report);
    if (!fitted.open(QIODevice::ReadOnly)) return {};
    const std::string text = fitted.readAll().toStdString();
    const std::size_t at = text.find("\n" + parameter + ",");
    if (at == std::string::npos) return {};
    return SplitCsv(text.substr(at + 1, text.find('\n', at + 1) - at - 1));
}

// A system's profile made from its own sheets, its middle at 1.7 cm on the
// probe's scale, fitted from 1 A: a Helmholtz pair's current (every coil's
// scales with it) and offset; a pair built 0.9·R apart instead of R, its
// spacing found from the preset's too and named in the report in cm.
struct SystemFitCase {
    const char* name;
    const char* truth;  // the coils as built
    double current;     // as they ran
    const char* coil;   // as the command line is told
    const char* fit;
    struct Expected {
        const char* parameter;
        double value;
        const char* unit;
    };
    std::vector<Expected> expected;
};
void PrintTo(const SystemFitCase& c, std::ostream* os) { *os << c.name; }

class CoilSystemFit : public ::testing::TestWithParam<SystemFitCase> {};

TEST_P(CoilSystemFit, FindsTheSystemsValues) {
    const SystemFitCase& c = GetParam();
    QTemporaryDir dir;
    const QString lab = WriteLabOf(dir, CoilSystemOfTexts({c.truth}, c.current), 1.7);
    const QString report = dir.filePath(QStringLiteral("fit.csv"));
    const ToolRun run = RunTool({"--coil", c.coil, "--current", "1", "--measured", lab, "--fit", c.fit,
                                 "--fit-report", report});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const SystemFitCase::Expected& expected : c.expected) {
        const std::vector<std::string> line = ReportLine(report, expected.parameter);
        ASSERT_EQ(line.size(), 4u) << expected.parameter;
        EXPECT_NEAR(CoilCsvNumber(line[1]), expected.value, 1e-5) << expected.parameter;
        EXPECT_EQ(line[3], expected.unit) << expected.parameter;
    }
    // The lines are the fitted system's: it meets its own points.
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(SplitCsv(lines[0]).back(), "residual_mT");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(CoilCsvNumber(SplitCsv(lines[i]).back()), 0, 0.0005) << lines[i];
}

// Without a fit the points are compared with the system as given: each
// line's sheet is the system's at the point, the residual the file's value
// less it.
TEST(CoilSystemCommandLine, MeasuredPointsAreComparedWithTheSystem) {
    QTemporaryDir dir;
    const CoilSystem system = CoilSystemOfTexts({"helmholtz,radius=10,turns=100"}, 1.3);
    const QString lab = WriteLabOf(dir, system, 1.7);
    const ToolRun run = RunTool({"--coil", "helmholtz,radius=10,turns=100", "--current", "1.3", "--measured", lab,
                                 "--digits", "full"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 32u);
    ASSERT_EQ(SplitCsv(lines[0]).at(3), "bz_sheet_mT");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCsv(lines[i]);
        const double zo = CoilCsvNumber(cells[0]);
        const double bz = *trazemo::models::SheetFieldOf(system, trazemo::models::PlanePoint{.zCm = zo}).bz.value * 1000;
        EXPECT_NEAR(CoilCsvNumber(cells[3]), bz, 1e-12 + 1e-12 * std::fabs(bz)) << lines[i];
        EXPECT_NEAR(CoilCsvNumber(cells.back()), CoilCsvNumber(cells[5]) - CoilCsvNumber(cells[3]), 1e-12) << lines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CoilSystemFit,
    ::testing::Values(SystemFitCase{"HelmholtzCurrentAndOffset", "helmholtz,radius=15,turns=130", 1.62,
                                    "helmholtz,radius=15,turns=130", "current,offset",
                                    {{"current", 1.62, "A"}, {"offset", 1.7, "cm"}}},
                      SystemFitCase{"HelmholtzSpacing", "helmholtz,radius=10,turns=100,spacing=9", 1.3,
                                    "helmholtz,radius=10,turns=100", "current,offset,spacing",
                                    {{"current", 1.3, "A"}, {"offset", 1.7, "cm"}, {"spacing", 9, "cm"}}}),
    [](const ::testing::TestParamInfo<SystemFitCase>& info) { return std::string(info.param.name); });

// The single winding has no spacing: the fit says so, and writes nothing.
TEST(CoilSystemCommandLine, TheWindingsSpacingIsRefused) {
    QTemporaryDir dir;
    const QString lab = WriteLabOf(dir, CoilSystemOfTexts({"helmholtz,radius=10,turns=100"}, 1.3), 0);
    const ToolRun winding = RunTool({"--measured", lab, "--fit", "current,spacing"});
    EXPECT_EQ(winding.status, 1);
    EXPECT_EQ(winding.out, "");
    EXPECT_NE(winding.err.find(": the spacing is fitted for a coil system of two or three coils, not for a single "
                               "winding\n"),
              std::string::npos)
        << winding.err;
}

struct CoilRefusalCase {
    const char* name;
    QStringList arguments;
    const char* says;
};
void PrintTo(const CoilRefusalCase& c, std::ostream* os) { *os << c.name; }

class CoilSystemRefusals : public ::testing::TestWithParam<CoilRefusalCase> {};

// Exit status 2, nothing on stdout, and the reason naming the option.
TEST_P(CoilSystemRefusals, ExitTwoWithTheReason) {
    const CoilRefusalCase& c = GetParam();
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CoilSystemRefusals,
    ::testing::Values(
        CoilRefusalCase{"RepeatedTurns", {"--turns", "3420", "--turns", "10"}, "--turns is given 2 times ('3420', '10')"},
        CoilRefusalCase{"RepeatedFitEntry", {"--measured", "x.csv", "--fit", "current,current"}, "--fit names 'current' twice"},
        CoilRefusalCase{"RepeatedModel", {"--models", "sheet,helix,sheet"}, "--models names 'sheet' twice"},
        CoilRefusalCase{"StepOfTooManySamples", {"--step", "1e-8"}, "--step expects a step that gives at most 2147483647"},
        CoilRefusalCase{"UnknownKind", {"--coil", "coil,radius=3,turns=2"}, "--coil 1: kind: unknown kind 'coil'"},
        CoilRefusalCase{"InnerNotBelowOuter", {"--coil", "loop,radius=3,turns=2", "--coil", "thick,inner=5,outer=4,length=1,turns=9"},
                    "--coil 2: inner"},
        CoilRefusalCase{"WindingBesideSystem", {"--coil", "loop,radius=3,turns=2", "--radius", "4"},
                    "--radius does not apply to a coil system"},
        CoilRefusalCase{"CoilAndCoils", {"--coil", "loop,radius=3,turns=2", "--coils", "x"}, "cannot be used together"},
        CoilRefusalCase{"HelixOfThickCoil", {"--coil", "solenoid,radius=3,length=5,turns=50", "--coil",
                                         "thick,inner=4,outer=5,length=1,turns=9", "--models", "helix"},
                    "--models helix does not apply to this system: the helix model sums solenoids only: coil 2 is a "
                    "thick coil"},
        CoilRefusalCase{"StepSweepOfSystem", {"--coil", "loop,radius=3,turns=2", "--step-sweep", "0.01:0.1:3"},
                    "--step-sweep expects the winding's options"},
        CoilRefusalCase{"FitAtZeroCurrent", {"--coil", "loop,radius=3,turns=2", "--current", "0", "--measured", "x.csv",
                                         "--fit", "current"},
                    "--fit: the coil system's fit needs a coil that carries a current"},
        CoilRefusalCase{"FitOfCoilsWithoutCurrent",
                        {"--coil", "loop,radius=3,turns=2,current=0", "--coil", "loop,radius=4,turns=2,current=0",
                         "--measured", "x.csv", "--fit", "offset"},
                        "--fit: the coil system's fit needs a coil that carries a current"}),
    [](const ::testing::TestParamInfo<CoilRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
