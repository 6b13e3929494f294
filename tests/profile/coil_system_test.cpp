// trazemo-profile with --coil and --coils: the columns against the system's
// models computed directly, the Helmholtz centre against its closed form, a
// solenoid coil's helix against the winding's, a system fitted, and the
// command lines it refuses.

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

// A Helmholtz pair's profile made from its own sheet at 1.62 A, its middle at
// 1.7 cm on the probe's scale: --fit current,offset finds both from 1 A.
TEST(CoilSystemCommandLine, FitScalesEveryCoilsCurrent) {
    const CoilSystem truth = CoilSystemOfTexts({"helmholtz,radius=15,turns=130"}, 1.62);
    std::string table = "zo_cm,bz_mT\n";
    for (int i = 0; i <= 30; ++i) {
        const double zo = -15 + i;
        const double bz = *trazemo::models::SheetFieldOf(truth, trazemo::models::PlanePoint{.zCm = zo - 1.7}).bz.value;
        table += trazemo::FloatToText(zo, '.') + "," + trazemo::FloatToText(bz * 1000, '.') + "\n";
    }
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("lab.csv")), report = dir.filePath(QStringLiteral("fit.csv"));
    QFile file(lab);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table.c_str());
    file.close();
    const ToolRun run = RunTool({"--coil", "helmholtz,radius=15,turns=130", "--current", "1", "--measured", lab,
                                 "--fit", "current,offset", "--fit-report", report});
    ASSERT_EQ(run.status, 0) << run.err;
    QFile fitted(report);
    ASSERT_TRUE(fitted.open(QIODevice::ReadOnly));
    const std::string text = fitted.readAll().toStdString();
    const std::vector<std::string> current = SplitCsv(text.substr(text.find("current,")));
    const std::vector<std::string> offset = SplitCsv(text.substr(text.find("offset,")));
    EXPECT_NEAR(CoilCsvNumber(current[1]), 1.62, 1e-6);
    EXPECT_NEAR(CoilCsvNumber(offset[1]), 1.7, 1e-5);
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
                    "--fit with a coil system expects a --current other than 0"}),
    [](const ::testing::TestParamInfo<CoilRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
