#pragma once
// A chart in a view whose legend and title stay readable in a narrow window:
// while the entries' names do not fit on the legend's one line, the long ones
// give way to their short forms ("lámina de corriente (exacta)" to "lámina"),
// and a subtitle too long for the width is broken in two at a comma. The
// chart's series and title keep their whole text, and the pictures written
// to files, drawn at their own size, keep it too.

#include <QtCharts/QChartView>
#include <optional>

namespace trazemo::explorer {

class ChartView : public QChartView {
    Q_OBJECT
public:
    // `name` is what a screen reader calls the chart.
    explicit ChartView(const QString& name, QWidget* parent = nullptr);

    // Shortens or restores the legend's names and the subtitle's lines for the view's width.
    void FitLegend();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QFont> baseFont_;  // the legend's own, before any fitting
    const QChart* titled_ = nullptr;  // the chart whose whole title is title_
    QString title_;
};

// The title ("Title<br><small>subtitle</small>") with its subtitle broken
// at the comma nearest its middle.
QString TitleInTwoLines(const QString& title);

// What a chart shows, for a screen reader: its title and subtitle, the
// names of its legend and its axes' titles.
QString ChartSummary(const QChart& chart);

// Shows `chart` in the view, which owns it, and deletes the chart it showed;
// the view's accessible description is the chart's summary.
void ReplaceChart(QChartView& view, QChart* chart);

// The short form of a legend's name, or the name itself when it has none;
// and the shortest, for the narrowest charts.
QString ShortLegendName(const QString& name);
QString ShortestLegendName(const QString& name);

}  // namespace trazemo::explorer
