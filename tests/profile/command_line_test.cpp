// The command line: help, and every kind of bad argument, each answered by one
// line on standard error naming the option, exit status 2 and no output; the
// calculator's defaults, and one point needing no range.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "tests/oracle/literal_helix.h"
#include "tests/profile/run_tool.h"

TEST(CommandLine, HelpListsTheOptionsAndSucceeds) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--turns", "--radius", "--length", "--current", "--step", "--zo", "--ro", "--models",
                               "--relative", "--step-sweep", "--digits", "--plot", "--quantity", "--uniformity",
                               "--measured", "--origin", "--csv-decimal-comma", "position_m",
                               "grid", "row by row", "Usage: trazemo-profile"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_EQ(run.err, "");
}

TEST(CommandLine, BadArgumentsNameTheOptionAndWhatItExpects) {
    struct Case {
        QStringList arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--zo", "-30:30:7", "--turns", "0"}, "--turns expects a positive number of turns per metre, not '0'"},
        {{"--zo", "-30:30:7", "--turns", "abc"}, "--turns expects a positive number of turns per metre, not 'abc'"},
        {{"--zo", "-30:30:7", "--radius", "-1"}, "--radius expects a radius in cm, 0 or more, not '-1'"},
        {{"--zo", "-30:30:7", "--length", "1E400"}, "--length expects a length in cm, 0 or more, not '1E400'"},
        {{"--zo", "-30:30:7", "--current", "1.2.3"}, "--current expects a current in A, not '1.2.3'"},
        {{"--zo", "-30:30:7", "--step", "0"}, "--step expects a positive angle step in rad, not '0'"},
        {{"--zo", "-30:30:7", "--step", "-0.01"}, "--step expects a positive angle step in rad, not '-0.01'"},
        {{"--zo", "-30:30:7", "--step", "0.0000043"},
         "--step expects a step that gives at most 2147483647 samples, not '0.0000043'"},
        {{"--zo", "-30:30:7", "--step", "1E-300"},
         "--step expects a step that gives at most 2147483647 samples, not '1E-300'"},
        {{"--zo", "1:2"}, "--zo expects FROM:TO:COUNT, three parts, not '1:2'"},
        {{"--ro", "0:8:0"}, "--ro expects a whole number of points from 1 to 1000000 as COUNT in FROM:TO:COUNT, "
                            "not '0:8:0'"},
        // A grid: both ranges of two points or more, four million points at most.
        {{"--zo", "-30:30:7", "--ro", "0:8:1"},
         "--zo and --ro expect a grid, Ro: a range FROM:TO:COUNT of at least two points with FROM and TO apart"},
        {{"--zo", "5:5:3", "--ro", "0:8:3"},
         "--zo and --ro expect a grid, Zo: a range FROM:TO:COUNT of at least two points with FROM and TO apart"},
        {{"--zo", "-30:30:0", "--ro", "0:8:3"},
         "--zo expects a whole number of points from 1 to 1000000 as COUNT in FROM:TO:COUNT, not '-30:30:0'"},
        {{"--zo", "0:1:2001", "--ro", "0:1:2000"}, "--zo and --ro expect a grid, a grid of at most 4000000 points"},
        {{"--zo", "0:1:3000", "--ro", "0:1:3000"}, "--zo and --ro expect a grid, a grid of at most 4000000 points"},
        {{"--zo", "-45:45:91", "--ro", "-20:20:0"},
         "--ro expects a whole number of points from 1 to 1000000 as COUNT in FROM:TO:COUNT, not '-20:20:0'"},
        {{"--zo", "-45:45:1", "--ro", "-20:20:41"},
         "--zo and --ro expect a grid, Zo: a range FROM:TO:COUNT of at least two points with FROM and TO apart"},
        {{"--zo", "-45:45:91", "--ro", "4:4:9"},
         "--zo and --ro expect a grid, Ro: a range FROM:TO:COUNT of at least two points with FROM and TO apart"},
        {{"--zo", "-45:45", "--ro", "-20:20:41"}, "--zo expects FROM:TO:COUNT, three parts, not '-45:45'"},
        {{"--zo", "-45:x:91", "--ro", "-20:20:41"},
         "--zo expects numbers for FROM and TO in FROM:TO:COUNT, not '-45:x:91'"},
        // A map's options need both ranges: one is a line, not a grid.
        {{"--zo", "-45:45:91", "--ro", "5", "--plot", "m.png", "--quantity", "bz"},
         "--quantity and --uniformity expect a grid (--zo and --ro ranges) and --plot"},
        {{"--zo", "3", "--ro", "-20:20:41", "--plot", "m.png", "--uniformity", "1"},
         "--quantity and --uniformity expect a grid (--zo and --ro ranges) and --plot"},
        {{"--zo", "", "--ro", ""}, "--zo expects a number or FROM:TO:COUNT, not ''"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--plot", "m.png", "--uniformity", "0"},
         "--uniformity expects a percentage above 0, not '0'"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--plot", "m.png", "--quantity", "xx"},
         "--quantity expects b, bz, br or bt, not 'xx'"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--quantity", "bz"},
         "--quantity and --uniformity expect a grid (--zo and --ro ranges) and --plot"},
        {{"--zo", "-30:30:7", "--plot", "p.png", "--uniformity", "1"},
         "--quantity and --uniformity expect a grid (--zo and --ro ranges) and --plot"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--models", "ideal", "--plot", "m.png"},
         "--plot of a grid expects helix or sheet among the --models"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--radius", "0", "--plot", "m.png"},
         "--plot of a grid expects a radius and a length above 0 and a finite product of turns and current for the field lines"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--radius", "1e-323", "--plot", "m.png"},  // 0 in metres
         "--plot of a grid expects a radius and a length above 0 and a finite product of turns and current for the field lines"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--turns", "1e300", "--current", "1e10", "--plot", "m.png"},
         "--plot of a grid expects a radius and a length above 0 and a finite product of turns and current for the field lines"},
        {{"--zo", "5", "--plot", "p.svg"}, "--plot expects a range in --zo or --ro, --step-sweep or --measured"},
        {{"--zo", "-30:30:7", "--models", "helix,coil"},
         "--models expects a comma-separated list of helix, sheet and ideal, not 'helix,coil'"},
        {{"--zo", "-30:30:7", "--models", ""}, "--models expects a comma-separated list of helix, sheet and ideal, not ''"},
        {{"--zo", "-30:30:7", "--models", "helix,"},
         "--models expects a comma-separated list of helix, sheet and ideal, not 'helix,'"},
        {{"--zo", "-30:30:7", "--relative"}, "--relative expects --models with helix and sheet or ideal"},
        {{"--zo", "-30:30:7", "--models", "sheet,ideal", "--relative"},
         "--relative expects --models with helix and sheet or ideal"},
        {{"--zo", "-30:30:7", "--models", "helix", "--relative"},
         "--relative expects --models with helix and sheet or ideal"},
        {{"--zo", "-30:30:7", "--models", "sheet", "--radius", "0"},
         "--models expects a radius and a length above 0 for the current sheet"},
        // A current sheet that cannot be built: 0 in metres, or n·I beyond the double range.
        {{"--models", "sheet", "--radius", "1e-323"},
         "--models expects a winding whose current sheet can be built: the radius is so small that it is 0 in metres"},
        {{"--models", "sheet", "--length", "1e-323"},
         "--models expects a winding whose current sheet can be built: the length is so small that it is 0 in metres"},
        {{"--models", "sheet", "--turns", "1e300", "--current", "1e10"},
         "--models expects a winding whose current sheet can be built: the product of turns and current overflows"},
        {{"--zo", "-30:30:7", "--models", "helix,sheet,ideal", "--radius", "1e-323"},
         "--models expects a winding whose current sheet can be built: the radius is so small that it is 0 in metres"},
        {{"--zo", "-30:30:7", "--ro", "-8:8:3", "--models", "sheet", "--turns", "1e300", "--current", "-1e10"},
         "--models expects a winding whose current sheet can be built: the product of turns and current overflows"},
        // With a step coarse enough for so many turns: the sample count is no obstacle.
        {{"--models", "sheet", "--turns", "1e300", "--current", "1e10", "--step", "1e300"},
         "--models expects a winding whose current sheet can be built: the product of turns and current overflows"},
        {{"--step-sweep", "1e300:1e299:3", "--turns", "1e300", "--current", "1e10"},
         "--step-sweep expects a winding whose current sheet can be built: the product of turns and current "
         "overflows"},
        {{"--step-sweep", "1:0.1:3", "--radius", "1e-323"},
         "--step-sweep expects a winding whose current sheet can be built: the radius is so small that it is 0 in "
         "metres"},
        {{"--step-sweep", "1:0.1:3", "--turns", "1e300", "--current", "1e10"},
         "--step-sweep expects a winding whose current sheet can be built: the product of turns and current "
         "overflows"},
        {{"--step-sweep", "0.1:0.01:1"},
         "--step-sweep expects FROM:TO:COUNT with FROM and TO above 0 and COUNT from 2 to 1000, not '0.1:0.01:1'"},
        {{"--step-sweep", "0:0.01:5"},
         "--step-sweep expects FROM:TO:COUNT with FROM and TO above 0 and COUNT from 2 to 1000, not '0:0.01:5'"},
        {{"--step-sweep", "0.1"},
         "--step-sweep expects FROM:TO:COUNT with FROM and TO above 0 and COUNT from 2 to 1000, not '0.1'"},
        {{"--step-sweep", "0.1:0.01:3", "--zo", "-30:30:7"},
         "--step-sweep expects one point: --zo and --ro as single values"},
        {{"--step-sweep", "0.1:0.01:3", "--step", "0.1"},
         "--step-sweep expects no --step, --models or --relative beside it"},
        {{"--step-sweep", "0.1:0.01:3", "--models", "helix"},
         "--step-sweep expects no --step, --models or --relative beside it"},
        {{"--step-sweep", "0.1:0.01:3", "--length", "0"},
         "--step-sweep expects a radius and a length above 0 for the current sheet"},
        {{"--step-sweep", "0.1:0.0000043:3"},
         "--step-sweep expects steps that give at most 2147483647 samples, not '0.1:0.0000043:3'"},
        {{"--zo", "-30:30:7", "--digits", "4"}, "--digits expects 3 or full, not '4'"},
        {{"--zo", "-30:30:7", "--plot", "profile.gif"},
         "--plot expects a file name ending in .svg or .png, not 'profile.gif'"},
        {{"--zo", "-30:30:7", "--plot", "p.png", "--plot-size", "100x100"},
         "--plot-size expects WIDTHxHEIGHT in pixels, from 200x150 to 8000x8000, not '100x100'"},
        {{"--zo", "-30:30:7", "--frobnicate"}, "Unknown option 'frobnicate'."},
        {{"--zo", "-30:30:7", "--relative=yes"}, "Unexpected value after '--relative'."},
        {{"--zo", "-30:30:7", "extra"}, "unexpected argument 'extra'"},
        {{"--zo"}, "Missing value after '--zo'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "trazemo-profile: " + c.message + " (see --help)\n");
    }
}

TEST(CommandLine, OptionsTakeTheWindowsDefaults) {
    // Only the swept coordinate given, or nothing: the window's default fields
    // and point, Zo = Ro = 0.
    for (const QStringList& arguments : {QStringList{"--zo", "0:0:1"}, QStringList{}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.Lines(), (std::vector<std::string>{"zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT",
                                                         "0,0,0.000,0.000,6.935,6.935"}));
    }
}

namespace {

// A CSV cell as a number.
double CellNumber(const std::string& cell) {
    double value = NAN;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(!cell.empty() && error == std::errc() && end == cell.data() + cell.size()) << "'" << cell << "'";
    return value;
}

// Bz of the calculator's coil at step 0.05 by the literal oracle, in mT.
double OracleBz(double zoCm, double roCm) {
    constexpr double kTurns = 3420, kCurrent = 1.67, kRadius = 0.08, kLength = 0.6, kStep = 0.05;
    const int N = int(std::nearbyint(kLength * 2 * 3.141592654 * kTurns / kStep));
    return trazemo::oracle::LiteralHelixField(kTurns, kLength, kRadius, kCurrent, 0, roCm / 100,
                                              zoCm / 100 + kLength / 2, kStep, N)
               .Bz *
           1000;
}

}  // namespace

// One point needs no range, with the calculator's columns or the models'.
TEST(CommandLine, ASinglePointNeedsNoRange) {
    struct Case {
        QStringList options;
        std::string firstColumns;
        double zo, ro;
    };
    const Case cases[] = {
        {{"--zo", "5", "--ro", "4"}, "5,4,0.000,", 5, 4},
        {{"--ro", "-3.5"}, "0,-3.5,0.000,", 0, -3.5},
        {{"--zo", "5", "--ro", "4", "--models", "helix,ideal"}, "5,4,", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const ToolRun run = RunTool(QStringList{"--step", "0.05"} + c.options);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = run.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].substr(0, c.firstColumns.size()), c.firstColumns);
        const std::vector<std::string> header = SplitCsv(lines[0]), cells = SplitCsv(lines[1]);
        ASSERT_EQ(cells.size(), header.size());
        const std::size_t bz = 4;  // bz_mT, or bz_helix_mT: the helix's columns come first
        EXPECT_EQ(header[bz], header.size() == 6 ? "bz_mT" : "bz_helix_mT");
        EXPECT_NEAR(CellNumber(cells[bz]), OracleBz(c.zo, c.ro), 0.0005);
    }
}

// A grid takes the helix's columns when no models are given.
TEST(CommandLine, AGridTakesTheHelixByDefault) {
    const ToolRun helix = RunTool({"--step", "0.05", "--zo", "-5:5:2", "--ro", "-1:1:2"});
    ASSERT_EQ(helix.status, 0) << helix.err;
    EXPECT_EQ(helix.Lines().at(0), "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT");
    EXPECT_EQ(helix.Lines().size(), 5u);
    // The same lines as asked for by name.
    const ToolRun named = RunTool({"--step", "0.05", "--zo", "-5:5:2", "--ro", "-1:1:2", "--models", "helix"});
    EXPECT_EQ(helix.out, named.out);
}
