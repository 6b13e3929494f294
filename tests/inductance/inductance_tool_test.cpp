// trazemo-inductance in-process: the CSV of the six models as the models give
// it, six significant digits or all of them, the wire following the turns
// unless given, and every refusal: status 2, one line naming the option,
// nothing on standard output.
#include "inductance/inductance_tool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "compute/number_text.h"
#include "models/inductance_csv.h"
#include "tool_run.h"

namespace trazemo::inductance {
namespace {

std::string CsvOf(const models::InductanceRequest& request, bool fullDigits) {
    const models::Outcome<models::InductanceResult> outcome = models::ComputeInductance(request);
    EXPECT_TRUE(outcome.IsFinished());
    return outcome.IsFinished() ? models::InductanceCsv(outcome.Value(), fullDigits) : std::string();
}

TEST(InductanceTool, WritesTheSixModelsOfTheCalculatorsWindingByDefault) {
    const ToolRun run = RunWith({});
    EXPECT_EQ(run.status, kSuccess);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, CsvOf(models::DefaultInductanceRequest(), false));
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "model,inductance_H,rel_to_helix_pct,energy_J");
    EXPECT_EQ(lines[1].substr(0, 17), "helix,0.158646,0,");
    const char* order[] = {"helix,", "rosa,", "nagaoka,", "lundin,", "wheeler,", "long,"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[std::size_t(i + 1)].rfind(order[i], 0), 0u) << lines[std::size_t(i + 1)];
}

TEST(InductanceTool, FullDigitsReadBackToTheModelsDoubles) {
    const models::InductanceRequest request{{1000, 2.5, 12, 3, 0.01}, 0.7};
    const ToolRun run = RunWith({"--turns", "1000", "--radius", "2,5", "--length", "12", "--current", "3",
                                 "--wire-diameter", "0.7", "--digits", "full"});
    ASSERT_EQ(run.status, kSuccess) << run.err;
    EXPECT_EQ(run.out, CsvOf(request, true));
    const models::Outcome<models::InductanceResult> outcome = models::ComputeInductance(request);
    ASSERT_TRUE(outcome.IsFinished());
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& line = lines[i + 1];
        const std::size_t first = line.find(','), second = line.find(',', first + 1);
        const std::optional<double> henries = ParseTypedNumber(line.substr(first + 1, second - first - 1));
        ASSERT_TRUE(henries) << line;
        EXPECT_EQ(*henries, outcome.Value().rows[i].henries) << line;
    }
}

// --csv-decimal-comma: the same cells with ';' between them and decimal commas.
TEST(InductanceTool, DecimalCommaHoldsTheSameCells) {
    const ToolRun plain = RunWith({"--digits", "full"});
    const ToolRun comma = RunWith({"--digits", "full", "--csv-decimal-comma"});
    ASSERT_EQ(comma.status, kSuccess) << comma.err;
    EXPECT_EQ(Lines(comma.out)[0], "model;inductance_H;rel_to_helix_pct;energy_J");
    std::string swapped = comma.out;
    for (char& c : swapped) c = c == ';' ? ',' : c == ',' ? '.' : c;
    EXPECT_EQ(swapped, plain.out);
    EXPECT_EQ(comma.out.find('.'), std::string::npos);
}

TEST(InductanceTool, TheWireIsNinetyPercentOfThePitchOfTheTurnsGiven) {
    EXPECT_EQ(RunWith({"--turns", "1000"}).out, CsvOf({{1000, 8, 60, 1.67, 0.01}, 0.9}, false));
    // A thinner wire raises the helix's and Rosa's inductances, not the sheet's.
    auto inductances = [](const std::string& csv) {
        std::vector<double> henries;
        for (const std::string& line : Lines(csv)) {
            const std::size_t first = line.find(','), second = line.find(',', first + 1);
            if (const std::optional<double> value = ParseTypedNumber(line.substr(first + 1, second - first - 1)))
                henries.push_back(*value);
        }
        return henries;
    };
    const std::vector<double> thick = inductances(RunWith({"--turns", "1000"}).out);
    const std::vector<double> thin = inductances(RunWith({"--turns", "1000", "--wire-diameter", "0.2"}).out);
    ASSERT_EQ(thin.size(), 6u);
    ASSERT_EQ(thick.size(), 6u);
    EXPECT_GT(thin[0], thick[0]);
    EXPECT_GT(thin[1], thick[1]);
    for (std::size_t sheet = 2; sheet < 6; ++sheet) EXPECT_EQ(thin[sheet], thick[sheet]);
    const ToolRun helpRun = RunWith({"--help"});
    EXPECT_EQ(helpRun.status, kSuccess);
    EXPECT_NE(helpRun.out.find("Usage: trazemo-inductance [options]"), std::string::npos);
    // The help says what the wire's default stands for (its lines wrap at any space).
    const QString help = QString::fromStdString(helpRun.out).simplified();
    EXPECT_TRUE(help.contains(QStringLiteral("default 90 % of the pitch: a close-wound insulated wire")))
        << help.toStdString();
}

TEST(InductanceTool, AModelTheWindingMakesMeaninglessIsItsReasonTheOthersTheirValues) {
    // Two million turns: the helix's integral would take seconds.
    const ToolRun run = RunWith({"--turns", "100000", "--length", "2000", "--wire-diameter", "0.005"});
    EXPECT_EQ(run.status, kSuccess);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[1], "helix,too many turns for the helix's integral within 50 ms,,");
    // Every other model, with no helix to compare with.
    EXPECT_EQ(lines[3].rfind("nagaoka,5036.12,,", 0), 0u) << lines[3];
    // The same cells with the decimal comma, ';' between them.
    const ToolRun comma = RunWith({"--turns", "100000", "--length", "2000", "--wire-diameter", "0.005",
                                   "--csv-decimal-comma"});
    EXPECT_EQ(Lines(comma.out)[1], "helix;too many turns for the helix's integral within 50 ms;;");
}

TEST(InductanceTool, RefusesWhatItCannotComputeNamingTheOption) {
    struct Case {
        QStringList options;
        const char* named;
    };
    const Case cases[] = {
        {{"--wire-diameter", "0.3"}, "--wire-diameter"},  // the default pitch is 0.2924 mm
        {{"--turns", "100", "--wire-diameter", "10.01"}, "--wire-diameter"},
        {{"--wire-diameter", "0"}, "--wire-diameter"},
        {{"--wire-diameter", "-0.1"}, "--wire-diameter"},
        {{"--wire-diameter", "thin"}, "--wire-diameter"},
        {{"--wire-diameter", "1e400"}, "--wire-diameter"},
        {{"--turns", "0"}, "--turns"},
        {{"--turns", "-3420"}, "--turns"},
        {{"--radius", "0"}, "--radius"},
        {{"--radius", "-8"}, "--radius"},
        {{"--length", "0"}, "--length"},
        {{"--length", "abc"}, "--length"},
        {{"--current", "inf"}, "--current"},
        {{"--current", "1e200"}, "--current"},  // ½·L·I² overflows
        {{"--radius", "1e300"}, "--radius"},    // so does L
        {{"--radius", "1e-322"}, "--radius"},   // 0 in metres
        {{"--digits", "3"}, "--digits"},
        {{"--frequency", "50"}, "frequency"},
        {{"extra"}, "extra"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunWith(c.options);
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.status, kRefused);
        EXPECT_EQ(run.out, "");
        ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("trazemo-inductance: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

// The front end it shares with trazemo-profile, in this program's words: the
// winding's sizes above 0, six digits or all, each option once, the coil
// system without the winding's options.
TEST(InductanceTool, RefusalsAreWordedForThisProgram) {
    struct Case {
        QStringList options;
        const char* line;
    };
    const Case cases[] = {
        {{"--radius", "0"}, "--radius expects a radius in cm above 0, not '0'"},
        {{"--length", "-1"}, "--length expects a length in cm above 0, not '-1'"},
        {{"--turns", "x"}, "--turns expects a positive number of turns per metre, not 'x'"},
        {{"--digits", "3"}, "--digits expects 6 or full, not '3'"},
        {{"--turns", "5", "--turns", "6"}, "--turns is given 2 times ('5', '6'): give it once"},
        {{"--coil", "loop,radius=5,turns=1", "--wire-diameter", "1"},
         "--wire-diameter does not apply to a coil system (--coil)"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunWith(c.options);
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.status, kRefused);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("trazemo-inductance: ") + c.line + " (see --help)\n");
    }
    const ToolRun version = RunWith({"--version"});
    EXPECT_EQ(version.status, kSuccess);
    EXPECT_EQ(version.out.rfind("trazemo-inductance ", 0), 0u) << version.out;
    EXPECT_EQ(RunWith({"--help"}).out.rfind("Usage: trazemo-inductance [options]\n", 0), 0u);
}

}  // namespace
}  // namespace trazemo::inductance
