// The probe's table against the real trazemo-profile for the same winding,
// point and models: the same texts, cell for cell (the reasons in Spanish).

#include <QLabel>
#include <QProcess>
#include <map>
#include <sstream>

#include "tests/support/csv_fields.h"
#include "explorer/spanish_text.h"
#include "explorer_fixture.h"
#include "models/coil_spec_text.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;

struct ProbeCase {
    const char* name;
    const char *turns, *radius, *length, *current, *step;  // as typed, '.' or ','
    const char *zo, *ro;
    const char *toolZo, *toolRo;                           // as the tool takes them
};

// The case by its name in test listings and failure messages.
void PrintTo(const ProbeCase& testCase, std::ostream* os) { *os << testCase.name; }

using trazemo::test_support::SplitCsv;

// A tool cell as the table shows it: the number, the reason in Spanish, "—" for nothing.
QString ShownToolCell(const std::string& cell) {
    if (cell.empty()) return QStringLiteral("—");
    if (cell.find_first_not_of("-0123456789.") == std::string::npos) return QString::fromStdString(cell);
    // The tool words a reason in English, the table in Spanish, from the models' one table.
    using trazemo::models::Reason;
    for (const Reason reason :
         {Reason::OnSheet, Reason::SheetEdge, Reason::OnLoop, Reason::DivisionByZero, Reason::InvalidOperation,
          Reason::Overflow})
        if (cell == trazemo::models::ReasonText(reason, trazemo::models::Language::English))
            return SpanishReason(reason);
    ADD_FAILURE() << "a reason the models do not give: " << cell;
    return QString();
}

// The tool's one line of cells for the arguments, by its header's column names.
std::map<std::string, std::string> ToolLine(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(TRAZEMO_PROFILE_PROGRAM), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::map<std::string, std::string> line;
    if (lines.size() != 2) {
        ADD_FAILURE() << lines.join(QLatin1Char('\n')).toStdString();
        return line;
    }
    const std::vector<std::string> names = SplitCsv(lines[0].toStdString()), cells = SplitCsv(lines[1].toStdString());
    EXPECT_EQ(names.size(), cells.size());
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) line[names[i]] = cells[i];
    return line;
}

class ProbeAgainstTheTool : public ExplorerFixture, public testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeAgainstTheTool, ShowsTheSameNumbers) {
    const ProbeCase& c = GetParam();
    InputsPanel& in = *window->inputs();
    Type(in.turns(), QString::fromUtf8(c.turns));
    Type(in.radius(), QString::fromUtf8(c.radius));
    Type(in.length(), QString::fromUtf8(c.length));
    Type(in.current(), QString::fromUtf8(c.current));
    Type(in.step(), QString::fromUtf8(c.step));
    Type(window->probe()->zo(), QString::fromUtf8(c.zo));
    Type(window->probe()->ro(), QString::fromUtf8(c.ro));
    ASSERT_TRUE(WaitForProbeHelix());

    auto dotted = [](const char* text) { return QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char('.')); };
    QProcess tool;
    tool.start(QStringLiteral(TRAZEMO_PROFILE_PROGRAM),
               {"--turns", dotted(c.turns), "--radius", dotted(c.radius), "--length", dotted(c.length), "--current",
                dotted(c.current), "--step", dotted(c.step), "--zo", QString::fromUtf8(c.toolZo), "--ro",
                QString::fromUtf8(c.toolRo), "--models", "helix,sheet,ideal"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(lines[0].toStdString(),
              "zo_cm,ro_cm,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,br_sheet_mT,bz_sheet_mT,b_sheet_mT,"
              "br_ideal_mT,bz_ideal_mT,b_ideal_mT");
    const std::vector<std::string> cells = SplitCsv(lines[1].toStdString());
    ASSERT_EQ(cells.size(), 12u) << lines[1].toStdString();

    const auto shown = ShownToolCell;
    // The table: rows Bt, Br, Bz, |B|; columns helix, sheet, ideal. Each cell
    // holds the whole text (its tip); a reason shows in the cell as a note.
    const int helixCells[] = {2, 3, 4, 5}, sheetCells[] = {-1, 6, 7, 8}, idealCells[] = {-1, 9, 10, 11};
    for (int row = 0; row < 4; ++row) {
        const int* columns[] = {helixCells, sheetCells, idealCells};
        for (int column = 0; column < 3; ++column) {
            const int cell = columns[column][row];
            const QString expected = cell < 0 ? QStringLiteral("—") : shown(cells[std::size_t(cell)]);
            const QTableWidgetItem& item = *ProbeTable().item(row, column);
            // A dash's tip says why the model gives no value there.
            if (expected == QStringLiteral("—")) EXPECT_TRUE(item.toolTip().startsWith(QStringLiteral("—: ")));
            else EXPECT_EQ(item.toolTip(), expected) << "row " << row << ", column " << column;
            const bool reason = expected != QStringLiteral("—") && !expected.front().isDigit() &&
                                !expected.startsWith(QLatin1Char('-'));
            if (reason) EXPECT_TRUE(item.text().startsWith(QStringLiteral("nota "))) << item.text().toStdString();
            else EXPECT_EQ(item.text(), expected) << "row " << row << ", column " << column;
        }
    }
    // Every reason stands whole under the table too.
    for (std::size_t i = 2; i < cells.size(); ++i) {
        if (shown(cells[i]) != QStringLiteral("—") && !shown(cells[i]).front().isDigit() &&
            !shown(cells[i]).startsWith(QLatin1Char('-'))) {
            EXPECT_TRUE(window->probe()->reasons()->text().contains(shown(cells[i])))
                << window->probe()->reasons()->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, ProbeAgainstTheTool,
    testing::Values(ProbeCase{"centre", "3420", "8", "60", "1.67", "0.01", "0", "0", "0", "0"},
                    ProbeCase{"inside_off_axis", "3420", "8", "60", "1,67", "0,01", "12,5", "3", "12.5", "3"},
                    ProbeCase{"outside_at_T_180", "3420", "8", "60", "1.67", "0.01", "-20", "-14.25", "-20", "-14.25"},
                    ProbeCase{"on_the_axis_beyond_the_end", "1000", "5", "20", "2", "0.05", "25", "0", "25", "0"},
                    ProbeCase{"on_the_sheet", "3420", "8", "60", "1.67", "0.01", "10", "8", "10", "8"},
                    ProbeCase{"at_the_sheets_edge", "3420", "8", "60", "1.67", "0.01", "30", "8", "30", "8"}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

// A coil system typed in the window against trazemo-profile --coil for the
// same SPECs: the sheet's and the formula's cells the tool's, the helix's the
// tool's for solenoids, and its refusal for a system that holds a loop.
struct SystemProbeCase {
    const char* name;
    SystemChoice preset;                   // Custom: the specs go into the table
    std::vector<const char*> specs;        // as --coil takes them
    const char *radius, *coilTurns, *current, *step, *zo, *ro;  // typed
    bool helix;
};

void PrintTo(const SystemProbeCase& testCase, std::ostream* os) { *os << testCase.name; }

class SystemProbeAgainstTheTool : public ExplorerFixture, public testing::WithParamInterface<SystemProbeCase> {};

TEST_P(SystemProbeAgainstTheTool, ShowsTheSameNumbers) {
    const SystemProbeCase& c = GetParam();
    InputsPanel& in = *window->inputs();
    if (c.preset != SystemChoice::Custom) {
        Type(in.radius(), QString::fromUtf8(c.radius));
        Type(in.current(), QString::fromUtf8(c.current));
        in.Choose(c.preset);
        Type(in.coilTurns(), QString::fromUtf8(c.coilTurns));
    } else {
        std::vector<trazemo::models::CoilSpec> specs;
        for (const char* spec : c.specs) specs.push_back(*trazemo::models::ReadCoilSpec(spec, std::stod(c.current)).spec);
        in.ShowSystem(trazemo::models::SystemOf(specs, std::stod(c.current)));
    }
    Type(in.step(), QString::fromUtf8(c.step));
    Type(window->probe()->zo(), QString::fromUtf8(c.zo));
    Type(window->probe()->ro(), QString::fromUtf8(c.ro));
    ASSERT_TRUE(in.problem()->text().isEmpty()) << in.problem()->text().toStdString();
    ASSERT_TRUE(WaitForProbeHelix());

    QStringList arguments;
    for (const char* spec : c.specs) arguments << "--coil" << QString::fromUtf8(spec);
    arguments << "--current" << c.current << "--step" << c.step << "--zo" << c.zo << "--ro" << c.ro << "--models"
              << (c.helix ? "helix,sheet,ideal" : "sheet,ideal");
    std::map<std::string, std::string> tool = ToolLine(arguments);
    const char* const rows[] = {"bt", "br", "bz", "b"};
    const char* const models[] = {"helix", "sheet", "ideal"};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem& item = *ProbeTable().item(row, column);
            if (column == 0 && !c.helix) {
                // The helix refuses the loops, in the models' words.
                EXPECT_TRUE(item.toolTip().contains(QStringLiteral("espira"))) << item.toolTip().toStdString();
                continue;
            }
            const std::string key = std::string(rows[row]) + "_" + models[column] + "_mT";
            const QString expected = tool.count(key) ? ShownToolCell(tool[key]) : QStringLiteral("—");
            // A dash's tip says why the model has nothing there.
            if (expected == QStringLiteral("—")) EXPECT_TRUE(item.toolTip().startsWith(QStringLiteral("—: "))) << key;
            else EXPECT_EQ(item.toolTip(), expected) << key;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemProbeAgainstTheTool,
    testing::Values(
        SystemProbeCase{"helmholtz_centre", SystemChoice::Helmholtz, {"helmholtz,radius=12,turns=150"}, "12", "150",
                        "1.67", "0.01", "0", "0", false},
        SystemProbeCase{"helmholtz_off_axis", SystemChoice::Helmholtz, {"helmholtz,radius=12,turns=150"}, "12",
                        "150", "1.67", "0.01", "3", "2", false},
        SystemProbeCase{"helmholtz_on_a_wire", SystemChoice::Helmholtz, {"helmholtz,radius=12,turns=150"}, "12",
                        "150", "1.67", "0.01", "6", "12", false},
        SystemProbeCase{"two_solenoids_with_the_helix",
                        SystemChoice::Custom,
                        {"solenoid,radius=5,length=10,turns=100,z=-3", "solenoid,radius=5,length=10,turns=100,z=8"},
                        "",
                        "",
                        "2",
                        "0.05",
                        "1",
                        "2",
                        true}),
    [](const testing::TestParamInfo<SystemProbeCase>& info) { return std::string(info.param.name); });

}  // namespace
