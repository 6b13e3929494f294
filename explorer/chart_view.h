#pragma once
// A chart in a view whose legend stays readable in a narrow window: while
// the entries' names do not fit on the legend's one line, the long ones give
// way to their short forms ("lámina de corriente (exacta)" to "lámina"). The
// chart's series keep their whole names, and the pictures written to files,
// drawn at their own size, keep them too.

#include <QtCharts/QChartView>
#include <optional>

namespace trazemo::explorer {

class ChartView : public QChartView {
    Q_OBJECT
public:
    // `name` is what a screen reader calls the chart.
    explicit ChartView(const QString& name, QWidget* parent = nullptr);

    // Shortens or restores the legend's names for the view's width.
    void FitLegend();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QFont> baseFont_;  // the legend's own, before any fitting
};

// The short form of a legend's name, or the name itself when it has none.
QString ShortLegendName(const QString& name);

}  // namespace trazemo::explorer
