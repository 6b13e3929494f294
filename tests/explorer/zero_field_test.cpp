// A current of 0 (also on the way to "0,67") makes a zero field: the views
// draw it as zero on their usual axes, and none writes a warning.

#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <cmath>

#include "explorer/convergence_tab.h"
#include "explorer/job_progress.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

// Qt's warnings while it lives, but the offscreen platform's own.
class QtWarnings {
public:
    QtWarnings() {
        caught_ = &messages_;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QStringLiteral("propagateSizeHints")))
                caught_->append(text);
        });
    }
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        caught_ = nullptr;
    }
    const QStringList& Messages() const { return messages_; }

private:
    static inline QStringList* caught_ = nullptr;
    QStringList messages_;
    QtMessageHandler previous_;
};

// Every axis of the chart spans a finite, non-empty range.
void ExpectSaneAxes(QChart& chart) {
    ASSERT_FALSE(chart.axes().isEmpty());
    for (QAbstractAxis* axis : chart.axes()) {
        double from = 0, to = 0;
        if (auto* value = qobject_cast<QValueAxis*>(axis)) from = value->min(), to = value->max();
        EXPECT_TRUE(std::isfinite(from) && std::isfinite(to) && from < to)
            << axis->titleText().toStdString() << ": " << from << " to " << to;
    }
}

TEST_F(ExplorerFixture, AZeroCurrentDrawsAZeroFieldWithoutWarnings) {
    QtWarnings warnings;
    Type(window->inputs()->current(), QStringLiteral("0"));
    ASSERT_TRUE(window->inputs()->problem()->text().isEmpty()) << window->inputs()->problem()->text().toStdString();

    ProfileTab& profile = *window->profileTab();
    window->tabs()->setCurrentWidget(&profile);
    ASSERT_TRUE(WaitUntil([&] { return profile.LineRequest().models.helix; }));
    QApplication::processEvents();
    QChart& line = *profile.chartView()->chart();
    ExpectSaneAxes(line);
    // The components drawn as zero along the whole line.
    auto* x = qobject_cast<QValueAxis*>(line.axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_LT(x->min(), -30);
    EXPECT_GT(x->max(), 30);
    // The field's axis from −1 to 1 mT, its middle labelled 0.
    auto* y = qobject_cast<QCategoryAxis*>(line.axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->min(), -1);
    EXPECT_EQ(y->max(), 1);
    EXPECT_TRUE(y->categoriesLabels().contains(QStringLiteral("0")));
    EXPECT_EQ(y->endValue(QStringLiteral("0")), 0);
    int zeroLines = 0;
    for (QAbstractSeries* series : line.series())
        if (auto* xy = qobject_cast<QXYSeries*>(series); xy && xy->count() > 1) {
            ++zeroLines;
            for (const QPointF& point : xy->points()) EXPECT_EQ(point.y(), 0);
        }
    EXPECT_GT(zeroLines, 0);

    ConvergenceTab& convergence = *window->convergenceTab();
    window->tabs()->setCurrentWidget(&convergence);
    ASSERT_TRUE(WaitUntil([&] { return convergence.Result().has_value(); }));
    QApplication::processEvents();
    ExpectSaneAxes(*convergence.chartView()->chart());
    EXPECT_TRUE(convergence.findChild<QLabel*>()->text().contains(QStringLiteral("todas 0")));
    EXPECT_TRUE(warnings.Messages().isEmpty()) << warnings.Messages().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
