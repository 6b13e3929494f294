#pragma once
// The Perfil tab of a fresh explorer window, shown, with the means to write
// a lab's file, load it into the measurement panel and wait for its fit.

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

#include "explorer/job_progress.h"
#include "explorer/measurement_panel.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"
#include "tests/support/synthetic_lab.h"

namespace trazemo::explorer_test {

// A lab whose current is not the window's, so that a fit has to find it.
inline test_support::SyntheticLab Lab() {
    test_support::SyntheticLab lab;
    lab.truth.current = 1.62;
    return lab;
}

class Measurements : public ExplorerFixture {
protected:
    void SetUp() override {
        ExplorerFixture::SetUp();
        ShowProfile();
    }

    void ShowProfile() {
        window->tabs()->setCurrentWidget(window->profileTab());
        QApplication::processEvents();
    }

    explorer::MeasurementPanel& Panel() const { return *window->profileTab()->measurements(); }

    QString Write(const QString& name, const std::string& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return path;
    }

    QString LabFile(const test_support::SyntheticLab& lab, unsigned seed, char separator = ';', char decimal = ',') {
        return Write(QStringLiteral("lab.csv"), test_support::TableText(test_support::SyntheticTable(lab, seed), separator, decimal));
    }

    // The measured points as the chart shows them.
    const QScatterSeries* MeasuredSeries() const {
        for (QAbstractSeries* series : window->profileTab()->chartView()->chart()->series())
            if (series->name().startsWith(QStringLiteral("medidas de"))) return static_cast<QScatterSeries*>(series);
        return nullptr;
    }

    bool WaitForFit() {
        // A cancelled fit's strip stays with Recalcular; its bar goes.
        return WaitUntil([&] { return !Panel().FitPending() && !Panel().fitProgress()->bar()->isVisible(); });
    }

    QStringList Lines(const QString& file) const {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

}  // namespace trazemo::explorer_test
