// trazemo-inductance --coil and --coils in-process: the system's CSV, one line
// per quantity in its order, and every refused coil: status 2, one line naming
// --coil, the coil's number and the key, nothing on standard output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "inductance/inductance_tool.h"
#include "models/coil_inductance.h"
#include "models/coil_inductance_csv.h"
#include "models/coil_spec_text.h"
#include "tool_run.h"

namespace trazemo::inductance {
namespace {

std::vector<std::string> FirstCells(const std::string& csv) {
    std::vector<std::string> cells;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) cells.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
    return cells;
}

TEST(CoilSystemTool, AMaxwellCoilsTable) {
    const ToolRun run = RunWith({"--coil", "maxwell,radius=20,turns=64,wire=1", "--current", "2"});
    ASSERT_EQ(run.status, kSuccess) << run.err;
    EXPECT_EQ(run.err, "");
    // The preset expanded in place: three coils, three pairs.
    EXPECT_EQ(FirstCells(run.out),
              (std::vector<std::string>{"quantity,coil", "self,1", "self,2", "self,3", "mutual,1", "mutual,1", "mutual,2",
                                        "total,", "energy,", "force_z,1", "force_z,2", "force_z,3"}));
    // The same numbers as the library's for the same system.
    const models::SpecReading spec = models::ReadCoilSpec("maxwell,radius=20,turns=64,wire=1", 2);
    ASSERT_TRUE(spec.spec);
    EXPECT_EQ(run.out, models::CoilInductanceCsv(models::InductanceOf(models::SystemOf({*spec.spec}, 2)).Value(), false));
}

TEST(CoilSystemTool, AFileAsTheSameCoilsGiven) {
    const std::string path = testing::TempDir() + "coil_system_tool_test.txt";
    {
        std::ofstream file(path);
        file << "# a Helmholtz pair and a probe loop\nhelmholtz,radius=10,turns=50\n\n  loop,radius=3,turns=1,wire=0.5 # probe\n";
    }
    const ToolRun fromFile = RunWith({"--coils", QString::fromStdString(path), "--digits", "full"});
    const ToolRun given = RunWith({"--coil", "helmholtz,radius=10,turns=50", "--coil", "loop,radius=3,turns=1,wire=0.5",
                                   "--digits", "full"});
    std::remove(path.c_str());
    ASSERT_EQ(fromFile.status, kSuccess) << fromFile.err;
    EXPECT_EQ(fromFile.out, given.out);
}

struct RefusedLine {
    const char* name;
    QStringList options;
    const char* error;
};
void PrintTo(const RefusedLine& r, std::ostream* out) { *out << r.name; }

class RefusedCoil : public testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedCoil, NamesTheCoilAndTheKey) {
    const RefusedLine& r = GetParam();
    const ToolRun run = RunWith(r.options);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("trazemo-inductance: ") + r.error + " (see --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    CoilSystemTool, RefusedCoil,
    testing::Values(
        RefusedLine{"UnknownKind", {"--coil", "loop,radius=5,turns=3", "--coil", "coil,radius=3"},
                    "--coil 2: kind: unknown kind 'coil' (loop, solenoid, thick, helmholtz, anti-helmholtz, maxwell, "
                    "maxwell-gradient)"},
        RefusedLine{"UnknownKey", {"--coil", "loop,radius=5,turns=3,colour=2"},
                    "--coil 1: colour: unknown key 'colour' (z, radius, inner, outer, length, turns, current, spacing, wire)"},
        RefusedLine{"MissingValue", {"--coil", "loop,radius=5,turns"}, "--coil 1: turns: a value is missing: turns=NUMBER"},
        RefusedLine{"NotANumber", {"--coil", "solenoid,radius=5,length=1O,turns=3"}, "--coil 1: length: '1O' is not a number"},
        RefusedLine{"ZeroRadius", {"--coil", "loop,radius=0,turns=3"}, "--coil 1: radius: the radius must be above 0"},
        RefusedLine{"NegativeTurns", {"--coil", "thick,inner=4,outer=6,length=3,turns=-5"},
                    "--coil 1: turns: the number of turns must be above 0"},
        RefusedLine{"InnerNotBelowOuter", {"--coil", "thick,inner=6,outer=4,length=3,turns=5"},
                    "--coil 1: inner: the inner radius must be below the outer one"},
        RefusedLine{"MissingKey", {"--coil", "solenoid,radius=5,turns=3"}, "--coil 1: length: a solenoid needs the length"},
        RefusedLine{"RepeatedKey", {"--coil", "helmholtz,radius=1,turns=2,radius=3"}, "--coil 1: radius: radius is given twice"},
        RefusedLine{"WindingOptionWithACoil", {"--coil", "loop,radius=5,turns=3", "--radius", "4"},
                    "--radius does not apply to a coil system (--coil)"},
        RefusedLine{"UnreadableFile", {"--coils", "/nonexistent/coils.txt"},
                    "--coils: /nonexistent/coils.txt: cannot be read, or holds no coil"}),
    [](const testing::TestParamInfo<RefusedLine>& info) { return info.param.name; });

}  // namespace
}  // namespace trazemo::inductance
