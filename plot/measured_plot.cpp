#include "plot/measured_plot.h"

#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QCategoryAxis>
#include <algorithm>
#include <cmath>

#include "models/inductance_csv.h"
#include "plot/chart_file.h"
#include "plot/model_style.h"
#include "plot/number_axis.h"
#include "plot/picture_text.h"
#include "plot/profile_plot.h"
#include "plot/uniformity_axis.h"

namespace trazemo::plot {

namespace {

using models::MeasuredLine;
using models::MeasuredQuantity;
using models::Model;

// The measured panel's share of the picture's height; the residuals have the rest.
constexpr qreal kUpperShare = 0.62;
const QColor kMeasured(0x20, 0x20, 0x20);

QColor ColorOf(Model model) {
    switch (model) {
    case Model::Helix: return QColor(0x1f, 0x77, 0xb4);
    case Model::Sheet: return QColor(0xd6, 0x27, 0x28);
    case Model::Ideal: return QColor(0x2c, 0xa0, 0x2c);
    }
    return Qt::black;
}

// On the axis the models are nearly one curve: the sheet's wide dashes under
// the helix's thinner line and the formula's dots keep each in sight.
qreal WidthOf(Model model) {
    switch (model) {
    case Model::Sheet: return 4;
    case Model::Helix: return 1.5;
    case Model::Ideal: return 2;
    }
    return 2;
}

QString QuantityName(MeasuredQuantity quantity) {
    return quantity == MeasuredQuantity::Bz   ? QStringLiteral("Bz")
           : quantity == MeasuredQuantity::Br ? QStringLiteral("Br")
                                              : QStringLiteral("|B|");
}

QString Subtitle(const MeasuredPlotData& data, const MeasuredLine& line, char separator, ChartPlace place);

}  // namespace

QString WithUncertainty(double value, double uncertainty, char separator) {
    if (!(uncertainty > 0)) return PictureNumber(value, separator);
    const int place = int(std::floor(std::log10(uncertainty))) - 1;  // of the uncertainty's second digit
    const double unit = std::pow(10.0, place);
    auto rounded = [&](double v) {
        // The general form drops trailing zeros: "1.70", not "1.7", beside "0.13".
        QString text = PictureNumber(std::round(v / unit) * unit, separator);
        if (place >= 0 || text.contains(QLatin1Char('E'))) return text;
        const qsizetype mark = text.indexOf(QLatin1Char(separator));
        const qsizetype decimals = mark < 0 ? 0 : text.size() - mark - 1;
        if (mark < 0) text += QLatin1Char(separator);
        return text + QString(-place - decimals, QLatin1Char('0'));
    };
    return QStringLiteral("%1 ± %2").arg(rounded(value), rounded(uncertainty));
}

namespace {

QString Subtitle(const MeasuredPlotData& data, const MeasuredLine& line, char separator, ChartPlace place) {
    // A fitted length or turns per metre to well below its uncertainty.
    auto number = [separator](double value) { return PictureMeasure(value, separator); };
    const std::optional<models::Winding>& typed = data.comparison.typedWinding;
    const bool currentFitted = data.fit && data.fit->parameters.size() &&
                               data.fit->parameters.front().parameter == models::FitParameter::Current;
    QString text = !typed ? SystemSubtitle(data.comparison.system, separator, !currentFitted)
                          : QStringLiteral("%1 vueltas/m, radio %2 cm, longitud %3 cm")
                                .arg(number(typed->turns), number(typed->radiusCm), number(typed->lengthCm));
    const models::Winding w = typed.value_or(models::Winding{});
    if (typed && !currentFitted)
        text += QStringLiteral(", corriente %1 A").arg(number(w.current));
    if (line.fixed)
        text += QStringLiteral(", %1 = %2 cm")
                    .arg(line.alongZo ? QStringLiteral("Ro") : QStringLiteral("Zo"), number(line.fixedValue));
    if (!data.fit || place != ChartPlace::Picture) return text;
    return text + QStringLiteral("<br>") + FitLineText(*data.fit, data.table->hasUncertainty, separator);
}

QScatterSeries* Markers(const QString& name, qreal size) {
    auto* markers = new QScatterSeries;
    markers->setName(name);
    markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    markers->setMarkerSize(size);
    markers->setColor(kMeasured);
    markers->setBorderColor(kMeasured);
    return markers;
}

// Invisible points at the error bars' ends, so that the axes span them.
void SpanBars(QChart& chart, const QList<QPointF>& ends) {
    auto* span = new QScatterSeries;
    span->setMarkerSize(0.1);
    span->setColor(Qt::transparent);
    span->setBorderColor(Qt::transparent);
    span->append(ends);
    chart.addSeries(span);
    LeaveOutOfLegend(chart, span);
}

// One error bar, in the chart's own values.
struct Bar {
    double x, low, high;
};

// Qt Charts draws no error bars: an item over the chart draws each as a line
// with short caps where the chart maps its values, clipped to the plot area,
// on the screen and in a file alike.
class ErrorBars : public QGraphicsItem {
public:
    ErrorBars(QChart& chart, std::vector<Bar> bars)
        : QGraphicsItem(&chart), chart_(chart), bars_(std::move(bars)), area_(chart.plotArea()) {
        setZValue(10);
        // The scene must hear of a new bounding rectangle before it changes:
        // the item keeps its own copy of the plot area for that.
        QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [this](const QRectF& area) {
            prepareGeometryChange();
            area_ = area;
        });
    }

    QRectF boundingRect() const override { return area_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(kMeasured, 1));
        painter->setClipRect(chart_.plotArea());
        // In the axes' units, as the points.
        const double xUnit = ValueUnit(*chart_.axes(Qt::Horizontal).front());
        const double yUnit = ValueUnit(*chart_.axes(Qt::Vertical).front());
        for (const Bar& bar : bars_) {
            const QPointF low = chart_.mapToPosition(QPointF(bar.x / xUnit, bar.low / yUnit));
            const QPointF high = chart_.mapToPosition(QPointF(bar.x / xUnit, bar.high / yUnit));
            painter->drawLine(low, high);
            painter->drawLine(low - QPointF(3, 0), low + QPointF(3, 0));
            painter->drawLine(high - QPointF(3, 0), high + QPointF(3, 0));
        }
        painter->restore();
    }

private:
    QChart& chart_;
    std::vector<Bar> bars_;
    QRectF area_;
};

// The models' measured quantity along the line: the curve, when there is one,
// and their values at the points, in order along the line.
void AddModels(QChart& chart, const MeasuredPlotData& data, const MeasuredLine& line) {
    // The points' own values too: they lie on the curve, and the formula has
    // values only where a point is on the axis.
    std::vector<const models::FieldPoint*> fields;
    for (const models::FieldPoint& point : data.curve) fields.push_back(&point);
    for (const models::FieldPoint& point : data.atPoints) fields.push_back(&point);
    std::stable_sort(fields.begin(), fields.end(), [&](const models::FieldPoint* a, const models::FieldPoint* b) {
        return line.Along(a->at) < line.Along(b->at);
    });
    // Drawn in this order, each over the last: the sheet's wide dashes, the
    // helix's thin line, the formula's dots. Where the models agree, as they
    // do along a long winding's axis, each still shows.
    for (const Model model : {Model::Sheet, Model::Helix, Model::Ideal}) {
        if (!data.comparison.models.Has(model)) continue;
        QList<QPointF> values;
        for (const models::FieldPoint* point : fields) {
            const models::Component& c = models::QuantityIn(point->Of(model), data.table->quantity);
            if (c.value) values.append(QPointF(line.Along(point->at), *c.value * 1000));
        }
        const QString name = QString::fromUtf8(models::NamesOf(model).spanish);
        // A single value (the formula's on the axis, across it) is a dot.
        if (values.size() == 1) {
            auto* dot = new QScatterSeries;
            dot->setMarkerSize(10);
            dot->setColor(ColorOf(model));
            dot->setBorderColor(ColorOf(model));
            dot->setName(name);
            dot->append(values);
            chart.addSeries(dot);
            continue;
        }
        // A line's legend entry of its own: the legend's short sample shows
        // its dashes only with a pen made for it.
        auto* curve = new QLineSeries;
        const QPen pen(ColorOf(model), WidthOf(model), ModelLineStyle(model));
        curve->setPen(pen);
        curve->append(values);
        chart.addSeries(curve);
        LeaveOutOfLegend(chart, curve);
        AddLegendEntry(chart, name, pen);
    }
}

void Style(QChart& chart) {
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);
}

void BuildUpper(QChart& chart, const MeasuredPlotData& data, const MeasuredLine& line, char separator,
                ChartPlace place) {
    std::vector<Bar> bars;
    Style(chart);
    const QString subtitle = QStringLiteral("<small>") + Subtitle(data, line, separator, place) + QStringLiteral("</small>");
    chart.setTitle(place == ChartPlace::Picture ? MeasuredPlotTitle(data) + QStringLiteral("<br>") + subtitle : subtitle);
    AddModels(chart, data, line);
    const bool withU = data.table->hasUncertainty;
    QScatterSeries* measured =
        Markers(QStringLiteral("medidas de %1%2")
                    .arg(QuantityName(data.table->quantity), withU ? QStringLiteral(" (barras: ±u)") : QString()),
                7);
    QList<QPointF> ends;
    for (const models::ComparedPoint& point : data.points) {
        const models::Measurement& m = *point.measured;
        const double x = line.Along(m.at);
        measured->append(x, m.milliTesla);
        if (!withU) continue;
        bars.push_back({x, m.milliTesla - m.uncertaintyMilliTesla, m.milliTesla + m.uncertaintyMilliTesla});
        ends << QPointF(x, bars.back().low) << QPointF(x, bars.back().high);
    }
    chart.addSeries(measured);
    if (withU) SpanBars(chart, ends);
    if (!bars.empty()) new ErrorBars(chart, std::move(bars));
    chart.legend()->setAlignment(Qt::AlignBottom);
    // Each model's entry drawn as its line, style and all, not a colour's box.
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QMargins margins = chart.margins();
    margins.setBottom(0);  // the residuals' panel follows at once
    chart.setMargins(margins);
    // The x axis's title here, under its labels: the residuals' panel below
    // shares the axis with its labels alone, so that a low panel keeps its
    // labels whole (Qt Charts cuts an axis taller than 0.4 of the chart).
    AttachFieldAxes(chart, LineAxisTitle(line.alongZo), separator);
    auto* xAxis = static_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).front());
    if (!(line.from < line.to))  // one place: a centimetre each side, ticks half a centimetre apart
        LabelTicks(*xAxis, TicksEvery(line.from - 1, line.to + 1, 0.5), separator);
    static_cast<QCategoryAxis*>(chart.axes(Qt::Vertical).front())
        ->setTitleText(QStringLiteral("%1 (mT)").arg(QuantityName(data.table->quantity)));
}

// The residuals' y axis: symmetric about 0, so that a bias shows as a shift,
// spanning every point and its bar, with round ticks from 0: three, as the
// panel may be low.
AxisTicks RoundSymmetricTicks(double extent) {
    if (!(extent > 0) || !std::isfinite(extent)) extent = 1e-3;
    // The round interval at or just above the extent: ticks at −i, 0 and i,
    // whose labels a panel of 90 px still shows whole.
    const double reach = extent * 1.05;
    const double decade = std::pow(10.0, std::floor(std::log10(reach)));
    double interval = 10 * decade;
    for (const double round : {5.0, 2.5, 2.0, 1.0})
        if (round * decade >= reach) interval = round * decade;
    return AxisTicks{-interval, interval, {-interval, 0, interval}};
}

void BuildResiduals(QChart& chart, const MeasuredPlotData& data, const MeasuredLine& line, char separator,
                    QCategoryAxis& upperX) {
    std::vector<Bar> bars;
    Style(chart);
    // Close under the panel above, its own title short.
    chart.setMargins(QMargins(10, 0, 10, 4));
    const Model first = data.comparison.models.First().value_or(Model::Sheet);
    // The unit in the title, not in a vertical axis title that a low panel cuts short.
    chart.setTitle(QStringLiteral("<small>Residuos (mT): medida − %1</small>")
                       .arg(QString::fromUtf8(models::NamesOf(first).spanishShort)));
    chart.legend()->hide();
    QScatterSeries* residuals = Markers(QStringLiteral("residuos"), 6);
    double extent = 0;
    for (const models::ComparedPoint& point : data.points) {
        const models::Measurement& m = *point.measured;
        const double x = line.Along(m.at);
        if (!point.residual.value) continue;
        const double r = *point.residual.value * 1000;
        residuals->append(x, r);
        const double u = m.uncertaintyMilliTesla;
        extent = std::max(extent, std::fabs(r) + u);
        if (data.table->hasUncertainty) bars.push_back({x, r - u, r + u});
    }
    auto* zero = new QLineSeries;
    zero->setPen(QPen(Qt::gray, 1));
    zero->append(upperX.min() * ValueUnit(upperX), 0);
    zero->append(upperX.max() * ValueUnit(upperX), 0);
    chart.addSeries(zero);
    chart.addSeries(residuals);
    // The measured chart's x axis, tick for tick: the points line up.
    const double xUnit = ValueUnit(upperX);
    AxisTicks xTicks{upperX.min() * xUnit, upperX.max() * xUnit, {}};
    for (const QString& label : upperX.categoriesLabels()) xTicks.at.push_back(upperX.endValue(label) * xUnit);
    AttachInUnits(chart, *NumberAxis(QString(), xTicks, separator), *NumberAxis(QString(), RoundSymmetricTicks(extent), separator));
    if (!bars.empty()) new ErrorBars(chart, std::move(bars));
}

}  // namespace

QString MeasuredPlotTitle(const MeasuredPlotData& data) {
    return QStringLiteral("Medidas y modelos a lo largo de %1")
        .arg(data.line.alongZo ? QStringLiteral("Zo") : QStringLiteral("Ro"));
}

void AlignPlotAreas(QChart& upper, QChart& lower) {
    // The charts lay themselves out on their own; here and now.
    upper.layout()->activate();
    lower.layout()->activate();
    const QRectF a = upper.plotArea(), b = lower.plotArea();
    const qreal left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
    for (auto [chart, area] : {std::pair(&upper, a), std::pair(&lower, b)}) {
        QMargins margins = chart->margins();
        margins.setLeft(margins.left() + int(std::lround(left - area.left())));
        margins.setRight(margins.right() + int(std::lround(area.right() - right)));
        chart->setMargins(margins);
        chart->layout()->activate();
    }
}

void BuildMeasuredCharts(QChart& upper, QChart& residuals, const MeasuredPlotData& data, char separator,
                         ChartPlace place) {
    const MeasuredLine& line = data.line;
    BuildUpper(upper, data, line, separator, place);
    // A coil system's uniform region beside its points, from its centre at the offset on the file's ruler.
    if (!data.comparison.typedWinding)
        AddUniformityAxis(upper, models::DeviationsAlong(line, data.comparison, data.curve), separator);
    BuildResiduals(residuals, data, line, separator, *static_cast<QCategoryAxis*>(upper.axes(Qt::Horizontal).front()));
}

QStringList FittedValueTexts(const models::FitResult& fit, char separator, const QString& afterName) {
    QStringList values;
    for (const models::FittedParameter& fitted : fit.parameters) {
        const models::FitParameterNames& names = models::NamesOf(fitted.parameter);
        // No-break spaces keep a value, its uncertainty and its unit on one line.
        values << QString::fromUtf8(names.spanish) + afterName +
                      WithUncertainty(fitted.value, fitted.uncertainty, separator).replace(QLatin1Char(' '), QChar(0x00A0)) +
                      QChar(0x00A0) + QLatin1String(names.unit);
    }
    return values;
}

QString FitLineText(const models::FitResult& fit, bool withUncertainty, char separator) {
    QStringList values = FittedValueTexts(fit, separator, QStringLiteral(" "));
    const QString chi2 = QString::fromStdString(models::SignificantText(fit.chi2PerDof, 3, separator));
    // The unit stays on its number's line (a no-break space).
    values << (withUncertainty ? QStringLiteral("χ²/ν %1").arg(chi2) : QStringLiteral("χ²/ν %1\u00a0mT²").arg(chi2));
    return QString::fromStdString(models::FitName(fit.model, models::Language::Spanish)) + QStringLiteral(": ") +
           values.join(QStringLiteral(", "));
}

bool WriteMeasuredPlot(const MeasuredPlotData& data, const PictureFile& picture, QString& error) {
    QChart upper, lower;
    BuildMeasuredCharts(upper, lower, data, picture.separator);

    QGraphicsScene scene;
    scene.addItem(&upper);
    scene.addItem(&lower);
    const QSizeF size(picture.size);
    const qreal split = std::round(size.height() * kUpperShare);
    for (auto [chart, area] : {std::pair(&upper, QRectF(0, 0, size.width(), split)),
                               std::pair(&lower, QRectF(0, split, size.width(), size.height() - split))}) {
        chart->setGeometry(area);
        chart->setMinimumSize(area.size());
        chart->setMaximumSize(area.size());
    }
    AlignPlotAreas(upper, lower);
    const QRectF whole(QPointF(0, 0), size);
    const bool written = WritePicture(picture.file, picture.size, MeasuredPlotTitle(data), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, whole, whole);
    });
    scene.removeItem(&upper);
    scene.removeItem(&lower);
    if (!written) error = QStringLiteral("cannot write the plot to '%1'").arg(picture.file);
    return written;
}

}  // namespace trazemo::plot
