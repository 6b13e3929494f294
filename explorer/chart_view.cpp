#include "explorer/chart_view.h"

#include <QRegularExpression>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <cstdlib>
#include <utility>

namespace trazemo::explorer {

namespace {

// The names the charts' legends use that have a shorter form.
const std::pair<const char*, const char*> kShortNames[] = {
    {"hélice (suma)", "hélice"},
    {"lámina de corriente (exacta)", "lámina"},
    {"fórmula ideal en el eje", "ideal"},
    {"hélice − paso más fino", "− paso más fino"},
    {"hélice − lámina de corriente", "− lámina"},
    {"error de Lundin (%)", "Lundin (%)"},
    {"error de Wheeler (%)", "Wheeler (%)"},
    {"error de K = 1, largo (%)", "K = 1 (%)"},
    {"desviación de |B| del centro (%)", "desviación de |B| (%)"},
};

// Shorter still, for the narrowest charts: what the title and the axes
// already say (the curve is K's; the dot is the winding of the subtitle).
const std::pair<const char*, const char*> kShortestNames[] = {
    {"K exacto", "K"},
    {"este bobinado", "bobinado"},
    {"medidas de Bz (barras: ±u)", "medidas (±u)"},
    {"desviación de |B| (%)", "desviación (%)"},
};

}  // namespace

QString TitleInTwoLines(const QString& title) {
    const qsizetype start = title.indexOf(QStringLiteral("<small>")), end = title.indexOf(QStringLiteral("</small>"));
    if (start < 0 || end < start) return title;
    const qsizetype middle = (start + qsizetype(sizeof "<small>") - 1 + end) / 2;
    qsizetype best = -1;
    for (qsizetype comma = title.indexOf(QStringLiteral(", "), start); comma >= 0 && comma < end;
         comma = title.indexOf(QStringLiteral(", "), comma + 1))
        if (best < 0 || std::abs(comma - middle) < std::abs(best - middle)) best = comma;
    if (best < 0) return title;
    return title.left(best + 1) + QStringLiteral("<br>") + title.mid(best + 2);
}

QString ShortLegendName(const QString& name) {
    for (const auto& [whole, shorter] : kShortNames)
        if (name == QString::fromUtf8(whole)) return QString::fromUtf8(shorter);
    return name;
}

QString ShortestLegendName(const QString& name) {
    const QString shorter = ShortLegendName(name);
    for (const auto& [whole, shortest] : kShortestNames)
        if (shorter == QString::fromUtf8(whole)) return QString::fromUtf8(shortest);
    return shorter;
}

ChartView::ChartView(const QString& name, QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(name);
}

void ChartView::FitLegend() {
    QChart* shown = chart();
    if (!shown) return;
    QLegend& legend = *shown->legend();
    if (!baseFont_) baseFont_ = legend.font();
    if (titled_ != shown) {
        titled_ = shown;
        title_ = shown->title();
    }
    // The subtitle, in its smaller font, in two lines where one does not fit.
    const qsizetype start = title_.indexOf(QStringLiteral("<small>")), end = title_.indexOf(QStringLiteral("</small>"));
    if (start >= 0 && end > start) {
        QFont small = shown->titleFont();
        small.setPointSizeF(small.pointSizeF() * 0.83);
        const int width = QFontMetrics(small).horizontalAdvance(title_.mid(start + 7, end - start - 7));
        shown->setTitle(width > int(shown->size().width()) - 60 ? TitleInTwoLines(title_) : title_);
    }
    // Each entry takes its name and about three and a half lines' height for
    // its marker and the space around it, as the legend lays them out.
    using Naming = QString (*)(const QString&);
    const auto whole = [](const QString& name) { return name; };
    auto fits = [&](Naming naming, const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (QLegendMarker* marker : legend.markers()) {
            if (!marker->isVisible()) continue;
            width += metrics.horizontalAdvance(naming(marker->series()->name())) + 7 * metrics.height() / 2;
        }
        return width <= int(shown->size().width());
    };
    // The whole names, else the short ones, else the short ones a little
    // smaller, else the shortest ones that small.
    QFont smaller = *baseFont_;
    smaller.setPointSizeF(baseFont_->pointSizeF() * 0.85);
    Naming naming = &ShortestLegendName;
    QFont font = smaller;
    if (fits(whole, *baseFont_)) naming = whole, font = *baseFont_;
    else if (fits(&ShortLegendName, *baseFont_)) naming = &ShortLegendName, font = *baseFont_;
    else if (fits(&ShortLegendName, smaller)) naming = &ShortLegendName;
    legend.setFont(font);
    for (QLegendMarker* marker : legend.markers()) marker->setLabel(naming(marker->series()->name()));
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    FitLegend();
}

QString ChartSummary(const QChart& chart) {
    QString title = chart.title();
    title.replace(QRegularExpression(QStringLiteral("<br\\s*/?>")), QStringLiteral(". "));
    title.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QStringList parts;
    if (!title.isEmpty()) parts << title;
    QStringList names;
    for (const QAbstractSeries* series : chart.series())
        if (!series->name().isEmpty()) names << series->name();
    if (!names.isEmpty()) parts << QStringLiteral("Leyenda: ") + names.join(QStringLiteral(", "));
    QStringList axes;
    for (const QAbstractAxis* axis : chart.axes())
        if (!axis->titleText().isEmpty()) axes << axis->titleText();
    if (!axes.isEmpty()) parts << QStringLiteral("Ejes: ") + axes.join(QStringLiteral(", "));
    return parts.isEmpty() ? QStringLiteral("Gráfica vacía") : parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void ReplaceChart(QChartView& view, QChart* chart) {
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
    // What a screen reader says of the chart: its title, its legend and its axes.
    view.setAccessibleDescription(ChartSummary(*chart));
    if (auto* fitted = qobject_cast<ChartView*>(&view)) fitted->FitLegend();
}

}  // namespace trazemo::explorer
