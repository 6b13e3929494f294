// The "Inductancia" tab of a coil system: the matrix of own and mutual
// inductances and the axial forces against trazemo-inductance --coil for the
// same coils, cell for cell; and Cancelar, which leaves no number standing,
// on a pool held so that the job waits however fast the machine.

#include <QLabel>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <map>

#include "compute/number_text.h"
#include "explorer/inductance_tab.h"
#include "explorer/job_progress.h"
#include "explorer/system_inductance_view.h"
#include "explorer_fixture.h"
#include "models/coil_spec.h"
#include "models/inductance_csv.h"
#include "tests/support/csv_fields.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

struct InductanceCase {
    const char* name;
    SystemChoice preset;
    const char* spec;  // as --coil takes it
    const char *radius, *coilTurns, *current, *wire;
};

void PrintTo(const InductanceCase& c, std::ostream* os) { *os << c.name; }

// The number of a cell as shown ('.' as separator), in the unit of its header.
double CellNumber(const QString& text) { return trazemo::ParseTypedNumber(text.toStdString()).value_or(-1e300); }

class SystemInductanceAgainstTheTool : public ExplorerFixture, public testing::WithParamInterface<InductanceCase> {};

TEST_P(SystemInductanceAgainstTheTool, ShowsTheSameMatrix) {
    const InductanceCase& c = GetParam();
    InputsPanel& in = *window->inputs();
    Type(in.radius(), QString::fromUtf8(c.radius));
    Type(in.current(), QString::fromUtf8(c.current));
    in.Choose(c.preset);
    Type(in.coilTurns(), QString::fromUtf8(c.coilTurns));
    Type(in.wire(), QString::fromUtf8(c.wire));
    ASSERT_TRUE(in.problem()->text().isEmpty()) << in.problem()->text().toStdString();
    InductanceTab& tab = *window->inductanceTab();
    window->tabs()->setCurrentWidget(&tab);
    ASSERT_TRUE(WaitUntil([&] { return !tab.Pending(); }));
    ASSERT_TRUE(tab.systemView()->isVisible());
    EXPECT_FALSE(tab.table()->isVisible());

    QProcess tool;
    tool.start(QStringLiteral(TRAZEMO_INDUCTANCE_PROGRAM),
               {"--coil", QStringLiteral("%1,wire=%2").arg(QString::fromUtf8(c.spec), QString::fromUtf8(c.wire)),
                "--current", QString::fromUtf8(c.current)});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // quantity,coil,other -> value in SI units
    std::map<std::string, double> values;
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const std::vector<std::string> cells = trazemo::test_support::SplitCsv(line.toStdString());
        ASSERT_EQ(cells.size(), 5u);
        if (cells[0] == "quantity") continue;
        values[cells[0] + "," + cells[1] + "," + cells[2]] = *trazemo::ParseTypedNumber(cells[3]);
    }
    QTableWidget& matrix = *tab.systemView()->matrix();
    const int n = matrix.rowCount();
    ASSERT_EQ(n, c.preset == SystemChoice::Maxwell ? 3 : 2);
    ASSERT_EQ(matrix.columnCount(), n + 1);
    const QString header = matrix.horizontalHeaderItem(0)->text();
    const double scale = header.contains(QStringLiteral("(mH)")) ? 1e-3 : header.contains(QStringLiteral("(µH)")) ? 1e-6 : 1;
    // Six significant digits on both sides: equal to a few parts in a million.
    const auto same = [](double shown, double tool) { return std::abs(shown - tool) <= 6e-6 * std::abs(tool) + 1e-15; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int a = std::min(i, j) + 1, b = std::max(i, j) + 1;
            const std::string key = i == j ? "self," + std::to_string(a) + "," : "mutual," + std::to_string(a) + "," + std::to_string(b);
            ASSERT_TRUE(values.count(key)) << key;
            EXPECT_PRED2(same, CellNumber(matrix.item(i, j)->text()) * scale, values[key]) << key;
        }
        const std::string force = "force_z," + std::to_string(i + 1) + ",";
        EXPECT_PRED2(same, CellNumber(matrix.item(i, n)->text()), values[force]) << force;
    }
    // The total and the energy in a unit that keeps them readable (mH and mJ here).
    const QString note = tab.systemView()->note()->text();
    for (const auto& [key, unit] : {std::pair{"total,,", "mH"}, std::pair{"energy,,", "mJ"}}) {
        const std::string shown = trazemo::models::SignificantText(values[key] * 1e3, 6, '.') + " " + unit;
        EXPECT_TRUE(note.contains(QString::fromStdString(shown))) << note.toStdString() << " lacks " << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemInductanceAgainstTheTool,
    testing::Values(InductanceCase{"maxwell", SystemChoice::Maxwell, "maxwell,radius=10,turns=100", "10", "100", "2", "0.5"},
                    InductanceCase{"anti_helmholtz", SystemChoice::AntiHelmholtz, "anti-helmholtz,radius=15,turns=130",
                                   "15", "130", "1.5", "1"}),
    [](const testing::TestParamInfo<InductanceCase>& info) { return std::string(info.param.name); });

// A pool of one thread that Hold() keeps busy until Release() (or the end):
// a job started meanwhile waits in its queue, as a long one runs, whatever the
// machine's speed.
class HeldPool {
public:
    HeldPool() { pool.setMaxThreadCount(1); }
    ~HeldPool() {
        Release();
        pool.waitForDone();
    }
    void Hold() {
        held_ = true;
        pool.start([this] { gate_.acquire(); });
    }
    void Release() {
        if (held_) gate_.release();
        held_ = false;
    }

    QThreadPool pool;

private:
    QSemaphore gate_;
    bool held_ = false;
};

trazemo::models::CoilSystem Preset(trazemo::models::SpecKind kind, double radiusCm) {
    trazemo::models::CoilSpec spec;
    spec.kind = kind;
    spec.radius = radiusCm;
    spec.turns = 100;
    return WithWire(trazemo::models::SystemOf({spec}, 1.5), 0.5);
}

int FilledCells(const QTableWidget& matrix) {
    int filled = 0;
    for (int row = 0; row < matrix.rowCount(); ++row)
        for (int column = 0; column < matrix.columnCount(); ++column) filled += matrix.item(row, column) != nullptr;
    return filled;
}

// Cancelar on a system's inductance: the job stops, the view says it is
// cancelled and keeps no matrix, not even the last one; Recalcular and a later
// system compute again.
TEST(SystemInductanceCancel, StopsTheJobAndKeepsNoStaleMatrix) {
    using trazemo::models::SpecKind;
    HeldPool held;
    SystemInductanceView view(held.pool, '.');
    view.show();
    QSignalSpy done(&view, &SystemInductanceView::Done);
    view.Compute(Preset(SpecKind::Helmholtz, 10));
    ASSERT_TRUE(WaitUntil([&] { return done.count() == 1; }));
    ASSERT_TRUE(view.Result());
    EXPECT_EQ(FilledCells(*view.matrix()), 2 * 3);

    held.Hold();
    view.Compute(Preset(SpecKind::Maxwell, 10));
    JobProgress& progress = *view.progress();
    ASSERT_TRUE(WaitUntil([&] { return progress.cancelButton()->isVisible(); }));
    EXPECT_FALSE(view.Result());
    EXPECT_EQ(FilledCells(*view.matrix()), 0);
    EXPECT_EQ(view.matrix()->rowCount(), 3);
    EXPECT_TRUE(view.note()->text().contains(QStringLiteral("Calculando"))) << view.note()->text().toStdString();
    QTest::mouseClick(progress.cancelButton(), Qt::LeftButton);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return view.job().isFinished() && progress.recalculateButton()->isVisible(); }));
    EXPECT_TRUE(view.job().isCanceled());
    EXPECT_EQ(view.note()->text(), QStringLiteral("Cálculo cancelado: no hay inductancias de estos datos."));
    EXPECT_TRUE(progress.note()->text().contains(QStringLiteral("cancelado"))) << progress.note()->text().toStdString();
    EXPECT_FALSE(progress.cancelButton()->isVisible());
    EXPECT_FALSE(view.Result());
    EXPECT_EQ(FilledCells(*view.matrix()), 0);
    EXPECT_EQ(done.count(), 1);  // a stopped job is not done

    // Recalcular computes the cancelled system; a later one computes too.
    QTest::mouseClick(progress.recalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return done.count() == 2; }));
    ASSERT_TRUE(view.Result());
    EXPECT_EQ(view.Result()->self.size(), 3u);
    EXPECT_EQ(FilledCells(*view.matrix()), 3 * 4);
    view.Compute(Preset(SpecKind::AntiHelmholtz, 15));
    ASSERT_TRUE(WaitUntil([&] { return done.count() == 3; }));
    ASSERT_TRUE(view.Result());
    EXPECT_EQ(view.Result()->self.size(), 2u);
    EXPECT_EQ(FilledCells(*view.matrix()), 2 * 3);
    EXPECT_TRUE(view.note()->text().startsWith(QStringLiteral("Inductancia total del sistema: ")))
        << view.note()->text().toStdString();
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(ExplorerFixture, TheSolenoidsInductanceStaysTheSixModels) {
    InductanceTab& tab = *window->inductanceTab();
    window->tabs()->setCurrentWidget(&tab);
    ASSERT_TRUE(WaitUntil([&] { return !tab.Pending(); }));
    EXPECT_TRUE(tab.table()->isVisible());
    EXPECT_FALSE(tab.systemView()->isVisible());
}

}  // namespace
