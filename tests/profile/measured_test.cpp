// trazemo-profile with a lab's measured points: the models' columns at the
// file's points with measured_mT and residual_mT, the fit and its report, a
// decimal-comma file giving the same fit as a plain CSV, a student's file in
// metres and gauss with --origin giving its centred form's fit, the
// background's own column, --csv-decimal-comma, the plot, and every refusal:
// nothing written, the file and line named.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>

#include "compute/number_text.h"
#include "models/model_field.h"
#include "profile/option_readers.h"
#include "tests/profile/run_tool.h"
#include "tests/support/synthetic_lab.h"

using namespace trazemo;
using trazemo::test_support::SyntheticLab;
using trazemo::test_support::SyntheticTable;
using trazemo::test_support::TableText;

namespace {

double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

class Measured : public testing::Test {
protected:
    QString Write(const char* name, const std::string& text) {
        const QString path = dir_.filePath(QLatin1String(name));
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // The report's lines by their first cell.
    std::map<std::string, std::vector<std::string>> Report(const QString& path) {
        std::map<std::string, std::vector<std::string>> rows;
        std::ifstream input(path.toStdString());
        std::string line;
        std::getline(input, line);
        EXPECT_EQ(line, "parameter,value,uncertainty,unit");
        while (std::getline(input, line)) {
            const std::vector<std::string> cells = SplitCsv(line);
            EXPECT_EQ(cells.size(), 4u) << line;
            rows[cells[0]] = cells;
        }
        return rows;
    }

    QTemporaryDir dir_;
};

}  // namespace

// Without a fit: the sheet's columns at each point in the file's order (the
// header's order of columns, a point at T = 180°), the measured value, and
// the residual from the sheet's Bz.
TEST_F(Measured, TheSheetBesideThePointsInTheFilesOrder) {
    const QString lab = Write("lab.csv", "# probe\nbz_mT,zo_cm,ro_cm\n6.9,0,0\n\n0.5,-40,-3\n3.25,30,2\n");
    const ToolRun run = RunTool({"--measured", lab});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT,measured_mT,residual_mT");
    const double points[][3] = {{0, 0, 6.9}, {-40, -3, 0.5}, {30, 2, 3.25}};
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> cells = SplitCsv(lines[std::size_t(i) + 1]);
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(Number(cells[0]), points[i][0]);
        EXPECT_EQ(Number(cells[1]), points[i][1]);
        const models::Field sheet = models::SheetAt(models::DefaultWinding(), {.rhoCm = points[i][1], .zCm = points[i][0]});
        EXPECT_NEAR(Number(cells[3]), *sheet.bz.value * 1000, 5e-4);
        EXPECT_EQ(Number(cells[5]), points[i][2]);
        EXPECT_NEAR(Number(cells[6]), points[i][2] - *sheet.bz.value * 1000, 5e-4);
    }
}

// The fit: the report's rows and units, the true values within four
// uncertainties, and the lines computed with the fitted values, so that
// their residuals scatter as the noise does.
TEST_F(Measured, TheFitsReportAndTheLinesUseTheFittedValues) {
    const SyntheticLab truth;
    const QString lab = Write("lab.csv", TableText(SyntheticTable(truth, 5), ',', '.'));
    const ToolRun run = RunTool({"--measured", lab, "--fit", "background,current,offset", "--current", "1",
                                 "--fit-report", Path("report.csv"), "--digits", "full"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = Report(Path("report.csv"));
    ASSERT_EQ(report.size(), 5u);
    const std::pair<const char*, double> expected[] = {{"current", truth.truth.current},
                                                       {"offset", truth.adjustment.offsetCm},
                                                       {"background", truth.adjustment.backgroundMilliTesla}};
    const char* units[] = {"A", "cm", "mT"};
    for (int k = 0; k < 3; ++k) {
        const std::vector<std::string>& row = report[expected[k].first];
        ASSERT_EQ(row.size(), 4u) << expected[k].first;
        EXPECT_EQ(row[3], units[k]);
        EXPECT_LT(std::fabs(Number(row[1]) - expected[k].second), 4 * Number(row[2])) << row[0];
    }
    EXPECT_EQ(report["points"], (std::vector<std::string>{"points", "61", "", ""}));
    const double chi2 = Number(report["chi2_per_dof"][1]);
    EXPECT_NEAR(chi2, 1, 0.6);
    EXPECT_EQ(report["chi2_per_dof"][2], "");
    // The residuals at the fitted values give the report's χ²/ν (u = 0.01 mT).
    double sum = 0;
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 62u);
    for (std::size_t i = 1; i < lines.size(); ++i) sum += std::pow(Number(SplitCsv(lines[i]).back()) / 0.01, 2);
    EXPECT_NEAR(sum / (61 - 3), chi2, 1e-6 * chi2);
}

// The same points from a Spanish spreadsheet (semicolons, decimal commas,
// CRLF) and from a plain CSV: the same report to the last digit.
TEST_F(Measured, ADecimalCommaFileGivesThePlainCsvsFit) {
    const models::MeasurementTable table = SyntheticTable(SyntheticLab{}, 9);
    std::string spanish = TableText(table, ';', ',');
    for (std::size_t at = spanish.find('\n'); at != std::string::npos; at = spanish.find('\n', at + 2))
        spanish.replace(at, 1, "\r\n");
    const QString plain = Write("plain.csv", TableText(table, ',', '.'));
    const QString comma = Write("coma.csv", spanish);
    const QStringList fit{"--fit", "current,offset,background", "--digits", "full"};
    const ToolRun a = RunTool(QStringList{"--measured", plain, "--fit-report", Path("a.csv")} + fit);
    const ToolRun b = RunTool(QStringList{"--measured", comma, "--fit-report", Path("b.csv")} + fit);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(Report(Path("a.csv")), Report(Path("b.csv")));
}

// The report's values by parameter.
std::map<std::string, std::pair<double, double>> ReportValues(const std::map<std::string, std::vector<std::string>>& rows) {
    std::map<std::string, std::pair<double, double>> values;
    for (const auto& [name, cells] : rows)
        if (cells.size() == 4 && !cells[2].empty()) values[name] = {Number(cells[1]), Number(cells[2])};
    return values;
}

// A student's file as it is: metres from one end of the winding and gauss,
// a spreadsheet's "sep=;" line, decimal commas and a separator ending each
// line. With --origin at the winding's middle it gives the fit of its
// converted, centred form: the same current, offset (from the middle) and
// background, within the last digits the conversion may move.
TEST_F(Measured, TheOriginGivesTheCentredFilesFit) {
    SyntheticLab lab;
    lab.quantity = models::MeasuredQuantity::B;
    const models::MeasurementTable table = SyntheticTable(lab, 11);
    constexpr double kEnd = 30;  // the winding's middle, in cm from the file's zero
    std::string metres = "sep=;\nposition_m;B_gauss;u;\n";  // u in the field's unit
    for (const models::Measurement& point : table.points)
        metres += FloatToText((point.at.zCm + kEnd) / 100, ',') + ';' + FloatToText(point.milliTesla * 10, ',') + ';' +
                  FloatToText(point.uncertaintyMilliTesla * 10, ',') + ";\n";
    const QString student = Write("alumno.csv", metres);
    const QString centred = Write("centrado.csv", TableText(table, ',', '.'));
    const QStringList fit{"--fit", "current,offset,background", "--current", "1", "--digits", "full"};
    const ToolRun a = RunTool(QStringList{"--measured", student, "--origin", "30", "--fit-report", Path("a.csv")} + fit);
    const ToolRun b = RunTool(QStringList{"--measured", centred, "--fit-report", Path("b.csv")} + fit);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    const auto fromEnd = ReportValues(Report(Path("a.csv")));
    const auto fromMiddle = ReportValues(Report(Path("b.csv")));
    ASSERT_EQ(fromEnd.size(), 3u);
    for (const auto& [name, value] : fromMiddle) {
        SCOPED_TRACE(name);
        ASSERT_EQ(fromEnd.count(name), 1u);
        // The same to a thousandth of its uncertainty: the unit conversions move only the last digits.
        EXPECT_NEAR(fromEnd.at(name).first, value.first, 1e-3 * value.second);
        EXPECT_NEAR(fromEnd.at(name).second, value.second, 1e-3 * value.second);
    }
    // The offset found is the one the points were made with, from the middle.
    EXPECT_LT(std::fabs(fromEnd.at("offset").first - lab.adjustment.offsetCm), 4 * fromEnd.at("offset").second);
    // And the lines are the centred file's, point by point.
    const std::vector<std::string> ours = a.Lines(), theirs = b.Lines();
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 1; i < ours.size(); ++i) {
        const std::vector<std::string> x = SplitCsv(ours[i]), y = SplitCsv(theirs[i]);
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(Number(x[k]), Number(y[k]), 1e-5) << ours[i];
    }
}

// A fitted background has its own column: each model's columns are its own
// field, so |B| is the length of Br and Bz, and the residual is measured
// minus the model plus the background.
TEST_F(Measured, TheBackgroundHasItsOwnColumn) {
    const SyntheticLab truth;
    const QString lab = Write("lab.csv", TableText(SyntheticTable(truth, 5), ',', '.'));
    const ToolRun run = RunTool({"--measured", lab, "--fit", "current,offset,background", "--digits", "full",
                                 "--fit-report", Path("report.csv")});
    ASSERT_EQ(run.status, 0) << run.err;
    const double background = Number(Report(Path("report.csv"))["background"][1]);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[0], "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT,background_mT,measured_mT,residual_mT");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCsv(lines[i]);
        ASSERT_EQ(cells.size(), 8u) << lines[i];
        const double br = Number(cells[2]), bz = Number(cells[3]), b = Number(cells[4]);
        EXPECT_NEAR(b, std::hypot(br, bz), 1e-12 * b) << lines[i];
        EXPECT_NEAR(Number(cells[5]), background, 1e-15) << lines[i];
        EXPECT_NEAR(Number(cells[7]), Number(cells[6]) - (bz + background), 1e-12) << lines[i];
    }
}

// --csv-decimal-comma: the same lines with ';' between cells and decimal
// commas, as a Spanish spreadsheet reads them; so is the fit's report.
TEST_F(Measured, DecimalCommaOutputHoldsTheSameNumbers) {
    const QString lab = Write("lab.csv", TableText(SyntheticTable(SyntheticLab{}, 3), ',', '.'));
    const QStringList common{"--measured", lab, "--fit", "current,offset", "--models", "sheet,ideal"};
    const ToolRun plain = RunTool(common + QStringList{"--fit-report", Path("plain.csv")});
    const ToolRun comma = RunTool(common + QStringList{"--fit-report", Path("comma.csv"), "--csv-decimal-comma"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(comma.status, 0) << comma.err;
    const std::vector<std::string> a = plain.Lines(), b = comma.Lines();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].find('.'), std::string::npos) << b[i];
        std::string swapped = b[i];
        for (char& c : swapped) c = c == ';' ? ',' : c == ',' ? '.' : c;
        EXPECT_EQ(swapped, a[i]);
        if (i == 0) continue;
        for (const std::string& cell : SplitCsv(a[i])) {
            if (!cell.empty()) {
                EXPECT_TRUE(ParseTypedNumber(cell)) << cell;
            }
        }
    }
    std::ifstream report(Path("comma.csv").toStdString());
    std::string header;
    std::getline(report, header);
    EXPECT_EQ(header, "parameter;value;uncertainty;unit");
}

struct Refusal {
    const char* name;
    QStringList arguments;  // FILE stands for the file's path
    const char* file;       // written as lab.csv; null: none
    int status;
    const char* message;  // after "trazemo-profile: ", PATH for the file's path
};

// The case by its name in test listings and failure messages.
void PrintTo(const Refusal& testCase, std::ostream* os) { *os << testCase.name; }

class MeasuredRefusal : public testing::TestWithParam<Refusal> {};

// Nothing on standard output, no report, one line on standard error.
TEST_P(MeasuredRefusal, WritesNothingAndSaysWhy) {
    const Refusal& refusal = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.csv"));
    if (refusal.file) std::ofstream(path.toStdString(), std::ios::binary) << refusal.file;
    QStringList arguments;
    for (const QString& argument : refusal.arguments)
        arguments << (argument == QStringLiteral("FILE") ? path : argument);
    if (arguments.contains(QStringLiteral("--fit")))
        arguments << QStringLiteral("--fit-report") << dir.filePath(QStringLiteral("report.csv"));
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, refusal.status);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("report.csv"))));
    std::string message = refusal.message;
    if (const std::size_t at = message.find("PATH"); at != std::string::npos)
        message.replace(at, 4, path.toStdString());
    EXPECT_EQ(run.err, "trazemo-profile: " + message + "\n");
}

const char* const kGood = "zo_cm,bz_mT\n0,6.9\n10,6.8\n20,6\n";

INSTANTIATE_TEST_SUITE_P(
    Measured, MeasuredRefusal,
    testing::Values(
        Refusal{"WithZo",
                {"--measured", "FILE", "--zo", "3"},
                kGood,
                2,
                "--measured expects no --zo, --ro or --step-sweep beside it: the points are the file's (see --help)"},
        Refusal{"WithRo",
                {"--measured", "FILE", "--ro", "0:1:3"},
                kGood,
                2,
                "--measured expects no --zo, --ro or --step-sweep beside it: the points are the file's (see --help)"},
        Refusal{"FitWithoutPoints",
                {"--fit", "current"},
                nullptr,
                2,
                "--fit, --fit-report and --origin expect --measured (see --help)"},
        Refusal{"OriginWithoutPoints",
                {"--origin", "3"},
                nullptr,
                2,
                "--fit, --fit-report and --origin expect --measured (see --help)"},
        Refusal{"OriginNotANumber",
                {"--measured", "FILE", "--origin", "tres"},
                kGood,
                2,
                "--origin expects a position in cm from -1000000 to 1000000, not 'tres' (see --help)"},
        Refusal{"OriginTooFar",
                {"--measured", "FILE", "--origin", "-2e6"},
                kGood,
                2,
                "--origin expects a position in cm from -1000000 to 1000000, not '-2e6' (see --help)"},
        Refusal{"UnitUnknown",
                {"--measured", "FILE"},
                "sep=;\nposition_m;B\n0;6,9\n",
                2,
                "PATH, line 2: the unit of the column 'B' cannot be told: T, mT, µT (or uT) or G, as in B (mT) or "
                "bz_mT"},
        Refusal{"UnknownParameter",
                {"--measured", "FILE", "--fit", "current,turns"},
                kGood,
                2,
                "--fit expects a comma-separated list of current, offset, background, length, radius and spacing, not "
                "'current,turns' (see --help)"},
        Refusal{"TextInTheFile",
                {"--measured", "FILE", "--fit", "current"},
                "zo_cm;bz_mT\n0;6,9\n# x\n1;6,9 mT\n",
                2,
                "PATH, line 4: '6,9 mT' is not a number"},
        Refusal{"NoFile", {"--measured", "FILE"}, nullptr, 2, "PATH: cannot be read"},
        Refusal{"TooFewPoints",
                {"--measured", "FILE", "--fit", "current,offset,background"},
                kGood,
                1,
                "PATH: the fit needs more points than parameters"},
        Refusal{"OnTheSheet",
                {"--measured", "FILE", "--fit", "current"},
                "zo_cm,ro_cm,bz_mT\n0,0,6.9\n0,8,3\n",
                1,
                "PATH: the model has no value at the point of line 3: on the current sheet: Bz jumps across it"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

struct FitList {
    const char* text;
    bool valid;
    models::FitChoice choice;
};

// The list as typed, quoted, in test listings and failure messages.
void PrintTo(const FitList& list, std::ostream* os) { *os << '"' << list.text << '"'; }

// The list as a test name: what is not a letter or a digit becomes '_'.
std::string FitListName(const testing::TestParamInfo<FitList>& info) {
    std::string name = *info.param.text ? info.param.text : "empty";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class FitListParse : public testing::TestWithParam<FitList> {};

TEST_P(FitListParse, ReadsTheParameters) {
    const std::optional<models::FitChoice> choice = profile::ParseFitChoice(GetParam().text);
    ASSERT_EQ(choice.has_value(), GetParam().valid) << GetParam().text;
    if (!choice) return;
    for (const models::FitParameter parameter : models::kFitParameters)
        EXPECT_EQ(choice->Has(parameter), GetParam().choice.Has(parameter)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Measured, FitListParse,
                         testing::Values(FitList{"current", true, {true, false, false}},
                                         FitList{"offset,current", true, {true, true, false}},
                                         FitList{"background,offset,current", true, {true, true, true}},
                                         FitList{"radius,length", true, {false, false, false, true, true}},
                                         FitList{"current,length", true, {true, false, false, true, false}},
                                         FitList{"", false, {}}, FitList{"current,", false, {}},
                                         FitList{"Current", false, {}}, FitList{"current offset", false, {}}),
                         FitListName);

// The geometry on the command line: a length fitted back from a start 2 cm
// off with the turns counted (the same N = n·L), reported in cm; and points
// that cannot tell the current from the length end the fit naming both.
TEST_F(Measured, TheLengthIsFittedAndACorrelatedPairIsNamed) {
    const SyntheticLab truth;
    const QString lab = Write("lab.csv", TableText(SyntheticTable(truth, 4), ',', '.'));
    const double totalTurns = truth.truth.turns * truth.truth.lengthCm;
    const double startLength = truth.truth.lengthCm + 2;
    const ToolRun run = RunTool({"--measured", lab, "--fit", "current,offset,background,length", "--current", "1",
                                 "--length", QString::fromStdString(FloatToText(startLength, '.')), "--turns",
                                 QString::fromStdString(FloatToText(totalTurns / startLength, '.')), "--fit-report",
                                 Path("report.csv"), "--digits", "full"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = Report(Path("report.csv"));
    const std::vector<std::string>& length = report["length"];
    ASSERT_EQ(length.size(), 4u);
    EXPECT_EQ(length[3], "cm");
    EXPECT_LT(std::fabs(Number(length[1]) - truth.truth.lengthCm), 4 * Number(length[2]));
    EXPECT_LT(std::fabs(Number(report["current"][1]) - truth.truth.current), 4 * Number(report["current"][2]));

    SyntheticLab middle;
    middle.fromCm = -6;
    middle.toCm = 6;
    middle.count = 21;
    const QString flat = Write("middle.csv", TableText(SyntheticTable(middle, 4), ',', '.'));
    const ToolRun refused =
        RunTool({"--measured", flat, "--fit", "current,length", "--fit-report", Path("refused.csv")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(QFile::exists(Path("refused.csv")));
    EXPECT_NE(refused.err.find("the points cannot tell the current and the length apart (correlation "),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(refused.err.ends_with("): fix one of them\n")) << refused.err;
}

// The helix can be fitted too: its own field at a few points, from another
// current, gives its current back in the report and residuals of nothing.
TEST_F(Measured, TheHelixFitsItsOwnField) {
    const models::Winding coil{200, 2, 10, 0.8, 0.01};
    std::string text = "zo_cm,ro_cm,bz_mT\n";
    for (const double zo : {-6.0, -2.0, 0.0, 3.0, 7.0})
        text +=
            FloatToText(zo, '.') + ",1," + FloatToText(*models::HelixAt(coil, {.rhoCm = 1, .zCm = zo}).Value().field.bz.value * 1000, '.') + "\n";
    const QString lab = Write("lab.csv", text);
    const ToolRun run = RunTool({"--measured", lab, "--models", "helix", "--turns", "200", "--length", "10", "--radius",
                                 "2", "--step", "0.01", "--fit", "current", "--fit-report", Path("report.csv")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(Number(Report(Path("report.csv"))["current"][1]), 0.8, 1e-9);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(0, 24), "zo_cm,ro_cm,bt_helix_mT,");
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(SplitCsv(lines[i]).back(), "0.000") << lines[i];
}
