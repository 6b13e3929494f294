#include "explorer/measured_profile.h"

#include <QStringList>
#include <algorithm>

#include "explorer/csv_comments.h"
#include "models/inductance_csv.h"
#include "models/measured_curve.h"
#include "models/measurement_csv.h"
#include "plot/picture_text.h"

namespace trazemo::explorer {

namespace {

// Finer than most labs' points, as trazemo-profile draws them.
constexpr int kCurvePoints = 400;

QString QuantityName(models::MeasuredQuantity quantity) {
    return quantity == models::MeasuredQuantity::Bz   ? QStringLiteral("Bz")
           : quantity == models::MeasuredQuantity::Br ? QStringLiteral("Br")
                                                      : QStringLiteral("|B|");
}

models::FieldRequest LineOfPoints(const models::MeasurementTable& table, const models::Comparison& comparison) {
    const models::MeasuredLine line = models::LineOf(table);
    const models::Axis along = line.from < line.to ? models::Axis::Range(line.from, line.to, kCurvePoints)
                                                   : models::Axis::At(line.from);
    const models::Axis across = models::Axis::At(line.fixedValue);
    return {comparison.system, line.alongZo ? models::PointSet{along, across} : models::PointSet{across, along},
            comparison.models, comparison.helixStep, comparison.typedWinding};
}

}  // namespace

plot::MeasuredPlotData MeasuredProfile::PlotData() const {
    plot::MeasuredPlotData data;
    data.table = table.get();
    data.comparison = comparison;
    data.fit = fit ? &*fit : nullptr;
    data.line = models::LineOf(*table);
    data.points = points;
    data.curve = curve;
    data.atPoints = models::FieldsWithBackground(points, table->quantity, comparison.adjustment);
    return data;
}

models::ModelSet MeasuredModels(models::Model compared) {
    return models::ModelSet::Only(models::Model::Sheet).With(models::Model::Ideal).With(compared);
}

models::Outcome<MeasuredProfile> ComputeMeasuredProfile(std::shared_ptr<const models::MeasurementTable> table,
                                                      const models::Winding& winding,
                                                      std::optional<models::FitResult> fit, models::Model compared,
                                                      const std::stop_token& stop) {
    return ComputeMeasuredProfile(std::move(table), winding, std::nullopt, std::move(fit), compared, stop);
}

models::Outcome<MeasuredProfile> ComputeMeasuredProfile(std::shared_ptr<const models::MeasurementTable> table,
                                                      const models::Winding& winding,
                                                      const std::optional<models::CoilSystem>& system,
                                                      std::optional<models::FitResult> fit, models::Model compared,
                                                      const std::stop_token& stop) {
    MeasuredProfile profile;
    profile.table = std::move(table);
    // A system's comparison holds its coils, fitted or as given; the winding's is its solenoid's.
    const models::Adjustment adjustment = fit ? fit->adjustment : models::Adjustment{};
    if (fit && fit->system) profile.comparison = {*fit->system, MeasuredModels(compared), adjustment, winding.step};
    else if (system) profile.comparison = {*system, MeasuredModels(compared), adjustment, winding.step};
    else profile.comparison = models::ComparisonOf(fit ? fit->winding : winding, MeasuredModels(compared), adjustment);
    profile.fit = std::move(fit);
    profile.points.reserve(profile.table->points.size());
    const models::Outcome<> withPoints = models::CompareWithMeasurements(
        *profile.table, profile.comparison, stop,
        [&](std::int64_t, const models::ComparedPoint& point) { profile.points.push_back(point); });
    if (!withPoints.IsFinished()) return withPoints.Forward<MeasuredProfile>();
    models::Outcome<std::vector<models::FieldPoint>> curve =
        models::MeasuredCurve(*profile.table, profile.comparison, kCurvePoints, stop);
    if (!curve.IsFinished()) return curve.Forward<MeasuredProfile>();
    profile.curve = std::move(curve).Value();
    profile.line = LineOfPoints(*profile.table, profile.comparison);
    return models::Outcome<MeasuredProfile>::Finished(std::move(profile));
}

std::string MeasuredCsv(const MeasuredProfile& profile, const MeasuredSource& source, char separator) {
    const models::MeasurementTable& table = *profile.table;
    const models::CsvColumns columns{profile.comparison.models, false, false, models::CsvFormatFor(separator)};
    models::MeasuredCsvForm form;
    form.asTable = true;
    const bool background = profile.fit && std::any_of(profile.fit->parameters.begin(), profile.fit->parameters.end(),
                                                        [](const models::FittedParameter& p) {
                                                            return p.parameter == models::FitParameter::Background;
                                                        });
    if (background) form.backgroundMilliTesla = profile.comparison.adjustment.backgroundMilliTesla;

    const std::string quantity = QuantityName(table.quantity).toStdString();
    std::string csv = CommentLine("Trazemo, explorador del campo: medidas de un laboratorio y los modelos");
    std::string points = "medidas: «" + source.fileName.toStdString() + "», " + TableSummary(table, separator).toStdString();
    if (source.originCm != 0)
        points += "; origen de z " + CommentNumber(source.originCm, separator) +
                  " cm: cada Zo es el del archivo menos el origen";
    csv += CommentLine(points);
    csv += ModelsComment(profile.comparison.models, profile.comparison.helixStep, separator);
    csv += FieldComment(profile.comparison.typedWinding, profile.comparison.system, separator);
    if (profile.fit) {
        // The summary names the model fitted.
        csv += CommentLine(FitSummary(*profile.fit, table.hasUncertainty, separator)
                               .replace(QLatin1Char('\n'), QStringLiteral("; "))
                               .toStdString());
    } else {
        csv += CommentLine("sin ajuste: la corriente de Bobinado, sin desplazamiento ni fondo");
    }
    csv += CommentLine("columnas: cada modelo sin el fondo" + std::string(background ? "; background_mT el fondo ajustado" : "") +
                       "; " + models::QuantityColumn(table.quantity) + (table.hasUncertainty ? " y u_mT" : "") +
                       " las medidas (" + quantity + "); residual_mT = medida − (" +
                       models::NamesOf(profile.comparison.models.First().value_or(models::Model::Sheet)).spanishShort +
                       (background ? " + fondo)" : ")"));
    csv += models::MeasuredCsvHeader(columns, table, form) + '\n';
    for (const models::ComparedPoint& point : profile.points) {
        models::AppendMeasuredCsvLine(csv, columns, form, point);
        csv += '\n';
    }
    return csv;
}

QString FitSummary(const models::FitResult& fit, bool withUncertainty, char separator) {
    // A no-break space also after the name: a line that wraps keeps "fondo:"
    // with its value.
    const QStringList values = plot::FittedValueTexts(fit, separator, QStringLiteral(":\u00a0"));
    QString name = QString::fromStdString(models::FitName(fit.model, models::Language::Spanish));
    name[0] = name[0].toUpper();
    const QString chi2 = QString::fromStdString(models::SignificantText(fit.chi2PerDof, 3, separator));
    // Without the points' uncertainties χ²/ν is the residuals' variance.
    QStringList quality;
    quality << (withUncertainty ? QStringLiteral("χ²/ν: %1").arg(chi2)
                                : QStringLiteral("χ²/ν: %1\u00a0mT² (sin u_mT: incertidumbres según los residuos)").arg(chi2));
    quality << QStringLiteral("puntos: %1").arg(plot::PictureNumber(double(fit.points), separator));
    // A fitted length keeps the turns counted: their number per metre follows.
    if (std::any_of(fit.parameters.begin(), fit.parameters.end(), [](const models::FittedParameter& p) {
            return p.parameter == models::FitParameter::Length;
        }))
        quality << QStringLiteral("vueltas por metro: %1 (N = n·L fijo)")
                       .arg(QString::fromStdString(models::SignificantText(fit.winding.turns, 6, separator)));
    return name + QStringLiteral(" — ") + values.join(QStringLiteral("; ")) + QLatin1Char('\n') +
           quality.join(QStringLiteral("; "));
}

QString TableSummary(const models::MeasurementTable& table, char separator) {
    const models::MeasuredLine line = models::LineOf(table);
    const qsizetype count = qsizetype(table.points.size());
    QString text = QStringLiteral("%1 %2 de %3 a lo largo de %4")
                       .arg(plot::PictureNumber(double(count), separator),
                            count == 1 ? QStringLiteral("punto") : QStringLiteral("puntos"),
                            QuantityName(table.quantity), line.alongZo ? QStringLiteral("Zo") : QStringLiteral("Ro"));
    if (line.fixed)
        text += QStringLiteral(", con %1 = %2 cm")
                    .arg(line.alongZo ? QStringLiteral("Ro") : QStringLiteral("Zo"),
                         plot::PictureNumber(line.fixedValue, separator));
    if (table.hasUncertainty) text += QStringLiteral(", con su incertidumbre");
    return text;
}

}  // namespace trazemo::explorer
