// What a screen reader hears beyond the controls' names: each chart's name
// and a summary of what it shows, the loaded file's summary, a bad file's
// message (which takes the focus), and why a cell shows "—".

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtCharts/QChartView>

#include "explorer/guide.h"
#include "explorer/inductance_tab.h"
#include "explorer/measurement_panel.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

TEST_F(ExplorerFixture, EachChartIsNamedAndSummarised) {
    ProfileTab& profile = *window->profileTab();
    window->tabs()->setCurrentWidget(&profile);
    QChartView& line = *profile.chartView();
    EXPECT_FALSE(line.accessibleName().isEmpty());
    // The summary is read without typing any input, so the 3420 vueltas/m expected below is the
    // winding the window already has when the test starts.
    const QString summary = line.accessibleDescription();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Tres modelos del mismo bobinado a lo largo de Zo. 3420 vueltas/m")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Leyenda: ")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Campo magnético (mT)")));
    // A screen reader would read markup aloud, so a single '<' left from rich text fails the test.
    EXPECT_FALSE(summary.contains(QLatin1Char('<'))) << summary.toStdString();

    InductanceTab& inductance = *window->inductanceTab();
    window->tabs()->setCurrentWidget(&inductance);
    // The inductance results are not ready at once; reading the description while Pending() is
    // still true could miss the curve names.
    ASSERT_TRUE(WaitUntil([&] { return !inductance.Pending(); }));
    EXPECT_TRUE(inductance.chartView()->accessibleDescription().contains(QStringLiteral("error de Lundin (%)")));
    EXPECT_FALSE(profile.measurements()->residualView()->accessibleName().isEmpty());
}

TEST_F(ExplorerFixture, ADashSaysWhyTheModelGivesNoValue) {
    // Row 0, column 1 is Bt in the sheet model. The cell's text stays a bare dash, while the
    // accessible role carries the reason, the same string as the tip.
    const QString sheetBt = ProbeTable().item(0, 1)->data(Qt::AccessibleTextRole).toString();
    EXPECT_EQ(ProbeTable().item(0, 1)->text(), QStringLiteral("—"));
    EXPECT_TRUE(sheetBt.contains(QStringLiteral("azimutal"))) << sheetBt.toStdString();
    EXPECT_EQ(ProbeTable().item(0, 1)->toolTip(), sheetBt);
}

TEST_F(ExplorerFixture, TheFilesSummaryAndABadFilesMessageAreHeard) {
    QTemporaryDir dir;
    MeasurementPanel& panel = *window->profileTab()->measurements();
    // A widget on a hidden tab page is not visible and cannot hold the focus, so without this tab
    // in front the focus check would fail and the last isVisible() check would prove nothing.
    window->tabs()->setCurrentWidget(window->profileTab());
    const QString good = dir.filePath(QStringLiteral("medidas.csv")), bad = dir.filePath(QStringLiteral("mal.csv"));
    for (const auto& [path, text] : {std::pair{good, GuideExampleFile()}, std::pair{bad, QStringLiteral("hola\n")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes as it leaves scope at the end of each pass, which flushes the text to
        // disk before LoadFile reads it.
        file.write(text.toUtf8());
    }
    ASSERT_TRUE(panel.LoadFile(good)) << panel.errorLabel()->text().toStdString();
    EXPECT_TRUE(panel.fileLabel()->accessibleDescription().contains(QStringLiteral("medidas.csv")));
    EXPECT_EQ(panel.fileLabel()->accessibleDescription(), panel.fileLabel()->text());
    ASSERT_FALSE(panel.LoadFile(bad));
    // Lets queued events run, so a focus change still pending takes effect before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), panel.errorLabel());
    EXPECT_EQ(panel.errorLabel()->accessibleName(), panel.errorLabel()->text());
    // Something new done clears the old file's error.
    panel.fitButton()->click();
    EXPECT_FALSE(panel.errorLabel()->isVisible());
}

}  // namespace
