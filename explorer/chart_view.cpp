#include "explorer/chart_view.h"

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
    // Each entry takes its name and about three lines' height for its marker
    // and the space around it, as the legend lays them out.
    auto fits = [&](bool shortNames, const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (QLegendMarker* marker : legend.markers()) {
            if (!marker->isVisible()) continue;
            const QString name = marker->series()->name();
            width += metrics.horizontalAdvance(shortNames ? ShortLegendName(name) : name) + 3 * metrics.height();
        }
        return width <= int(shown->size().width());
    };
    // The whole names, else the short ones, else the short ones a little smaller.
    QFont smaller = *baseFont_;
    smaller.setPointSizeF(baseFont_->pointSizeF() * 0.85);
    const bool whole = fits(false, *baseFont_);
    legend.setFont(whole || fits(true, *baseFont_) ? *baseFont_ : smaller);
    for (QLegendMarker* marker : legend.markers()) {
        const QString name = marker->series()->name();
        marker->setLabel(whole ? name : ShortLegendName(name));
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    FitLegend();
}

}  // namespace trazemo::explorer
