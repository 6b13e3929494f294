// The probe's table against the real trazemo-profile for the same winding,
// point and models: the same texts, cell for cell (the reasons in Spanish).

#include <QLabel>
#include <QProcess>
#include <sstream>

#include "tests/support/csv_fields.h"
#include "explorer/spanish_text.h"
#include "explorer_fixture.h"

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

    // A tool cell as the table shows it: the number, the reason in Spanish, "—" for nothing.
    auto shown = [](const std::string& cell) {
        if (cell.empty()) return QStringLiteral("—");
        if (cell.find_first_not_of("-0123456789.") == std::string::npos) return QString::fromStdString(cell);
        // The tool words a reason in English, the table in Spanish, from the models' one table.
        using trazemo::models::Reason;
        for (const Reason reason : {Reason::OnSheet, Reason::SheetEdge, Reason::DivisionByZero,
                                    Reason::InvalidOperation, Reason::Overflow})
            if (cell == trazemo::models::ReasonText(reason, trazemo::models::Language::English))
                return SpanishReason(reason);
        ADD_FAILURE() << "a reason the models do not give: " << cell;
        return QString();
    };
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

}  // namespace
