#include "models/measurement_fit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "models/coil_field.h"
#include "models/field_run.h"
#include "models/inductance_csv.h"
#include "models/model_field.h"
#include "models/system_spacing.h"

namespace trazemo::models {

namespace {

constexpr FitParameterNames kNames[] = {
    {"current", "A", "corriente", "la corriente"},      {"offset", "cm", "desplazamiento", "el desplazamiento"},
    {"background", "mT", "fondo", "el fondo"},           {"length", "cm", "longitud", "la longitud"},
    {"radius", "cm", "radio", "el radio"},               {"spacing", "cm", "separación", "la separación"},
};

constexpr int kMaxIterations = 200;
// The step's relative size that ends the fit: far below any uncertainty.
constexpr double kStepTolerance = 1e-10;

// The forward differences of the geometry: the offset steps by 1e-7 of the
// winding's radius (or of the offset, when larger); the length, the radius
// and a system's spacing, fitted as their logarithms, by 1e-7 relatively. The
// field varies on the scale of the radius, so each difference quotient is
// within about 1e-7 of the derivative, relatively, and its rounding (1e-16 of
// the field over the step) is far below that: the uncertainties are good to
// some 7 digits, ample for one or two shown.
constexpr double kGeometryStep = 1e-7;

// The length, the radius and the spacing are fitted as their logarithms: the
// solver's steps then never make one negative, and the covariance of the
// logarithm is the relative one (σ_L = L·σ_lnL to first order).
bool FittedAsLogarithm(FitParameter parameter) {
    return parameter == FitParameter::Length || parameter == FitParameter::Radius ||
           parameter == FitParameter::Spacing;
}

// Where the model's shape depends on the parameters: the winding's (or the
// system's) middle on the file's axis, its length and its radius, the
// system's spacing.
struct Geometry {
    double offsetCm = 0, lengthCm = 0, radiusCm = 0, spacingCm = 0;
    bool operator==(const Geometry&) const = default;

    double& Logarithmic(FitParameter parameter) {
        return parameter == FitParameter::Length ? lengthCm : parameter == FitParameter::Radius ? radiusCm : spacingCm;
    }
};

bool MovesTheShape(FitParameter parameter) {
    return parameter == FitParameter::Offset || FittedAsLogarithm(parameter);
}

FitError ErrorOf(FitProblem problem, std::int64_t line = 0) {
    return FitError{problem, line, Reason::None, std::nullopt};
}

struct GslVector {
    std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> v;
    explicit GslVector(std::size_t n) : v(gsl_vector_alloc(n), &gsl_vector_free) {}
    gsl_vector* get() const { return v.get(); }
};

CoilSystem ScaledSystem(CoilSystem system, double factor) {
    for (Coil& coil : system.coils) coil.current *= factor;
    return system;
}

// The scale on which a system's field varies, for the offset's difference.
double LargestRadiusCm(const CoilSystem& system) {
    double largest = 0;
    for (const Coil& coil : system.coils) largest = std::max({largest, coil.radius, coil.outer});
    return largest * 100;
}

// The sheet's or the formula's field of a system at the point.
Field SystemFieldAt(const CoilSystem& system, Model model, const PlanePoint& point) {
    return model == Model::Ideal ? IdealFieldOf(system, point) : SheetFieldOf(system, point);
}

// What the residual function works on. The model's value is the current
// times the field at unit current, at Zo − offset, plus the background: the
// field is linear in the current, and a pass over the points (what takes
// the time, for the helix a sum per point) is needed only when the geometry
// moves.
class Problem {
public:
    Problem(const MeasurementTable& table, const FitRequest& request, const FitControl& control)
        : table_(table),
          request_(request),
          control_(control),
          totalTurns_(request.winding.turns * request.winding.lengthCm),
          shape_(table.points.size()) {
        if (request.system) unitSystem_ = ScaledSystem(*request.system, 1 / request.winding.current);
        for (const FitParameter parameter : kFitParameters)
            if (request.free.Has(parameter)) free_.push_back(parameter);
        shifted_.resize(free_.size());
        for (std::size_t k = 0; k < free_.size(); ++k)
            if (MovesTheShape(free_[k])) shifted_[k].resize(table.points.size());
    }

    const std::vector<FitParameter>& Free() const { return free_; }

    // The start in the solver's variable: the request's current, length and
    // radius, no offset, no background.
    double Start(FitParameter parameter) const {
        const double value = Fixed(parameter);
        return FittedAsLogarithm(parameter) ? std::log(value) : value;
    }

    // The parameter's value (in its own unit) at the solver's x.
    double Value(const gsl_vector* x, FitParameter parameter) const {
        for (std::size_t i = 0; i < free_.size(); ++i)
            if (free_[i] == parameter) {
                const double v = gsl_vector_get(x, i);
                return FittedAsLogarithm(parameter) ? std::exp(v) : v;
            }
        return Fixed(parameter);
    }

    // The winding at the solver's x: the total turns kept, the turns per metre N/L.
    Winding WindingAt(const gsl_vector* x) const {
        Winding winding = request_.winding;
        winding.current = Value(x, FitParameter::Current);
        winding.lengthCm = Value(x, FitParameter::Length);
        winding.radiusCm = Value(x, FitParameter::Radius);
        if (request_.free.length) winding.turns = totalTurns_ / winding.lengthCm;
        return winding;
    }

    // f_i = model_i − measured_i in mT (GSL weighs them).
    int Residuals(const gsl_vector* x, gsl_vector* f) {
        if (!Finite(x) || !ShapeAt(GeometryAt(x))) return GSL_EBADFUNC;
        const double current = Value(x, FitParameter::Current);
        const double scale = table_.quantity == MeasuredQuantity::B ? std::fabs(current) : current;
        const double background = Value(x, FitParameter::Background);
        for (std::size_t i = 0; i < shape_.size(); ++i) {
            const double r = scale * shape_[i] + background - table_.points[i].milliTesla;
            if (!std::isfinite(r)) return Fail(ErrorOf(FitProblem::NoConvergence));
            gsl_vector_set(f, i, r);
        }
        return GSL_SUCCESS;
    }

    // ∂f_i/∂x_k: exact for the current and the background, in which the model
    // is linear; a forward difference for the geometry. (GSL's own
    // differences step by a fraction of each parameter's value, and so by
    // nothing useful for a background or an offset that is nearly 0.)
    int Jacobian(const gsl_vector* x, gsl_matrix* jacobian) {
        const Geometry at = GeometryAt(x);
        if (!Finite(x) || !ShapeAt(at)) return GSL_EBADFUNC;
        const double current = Value(x, FitParameter::Current);
        const bool magnitude = table_.quantity == MeasuredQuantity::B;
        const double scale = magnitude ? std::fabs(current) : current;
        const double slope = magnitude && current < 0 ? -1 : 1;  // of the scale against the current
        for (std::size_t k = 0; k < free_.size(); ++k) {
            double step = 0;
            if (MovesTheShape(free_[k])) {
                Geometry shifted = at;
                if (free_[k] == FitParameter::Offset) {
                    step = kGeometryStep * std::max(std::fabs(at.offsetCm), ScaleCm(at));
                    shifted.offsetCm = at.offsetCm + step;
                    step = shifted.offsetCm - at.offsetCm;  // the step exactly as taken
                } else {
                    double& value = shifted.Logarithmic(free_[k]);
                    const double from = value;
                    value = from * std::exp(kGeometryStep);
                    step = std::log(value / from);  // in the logarithm, as taken
                }
                if (!(step > 0) || !Pass(shifted, shifted_[k])) return Fail(ErrorOf(FitProblem::NoConvergence));
            }
            for (std::size_t i = 0; i < shape_.size(); ++i) {
                double d = 1;  // the background's
                if (free_[k] == FitParameter::Current) d = slope * shape_[i];
                else if (MovesTheShape(free_[k])) d = scale * (shifted_[k][i] - shape_[i]) / step;
                if (!std::isfinite(d)) return Fail(ErrorOf(FitProblem::NoConvergence));
                gsl_matrix_set(jacobian, i, k, d);
            }
        }
        return GSL_SUCCESS;
    }

    const std::optional<FitError>& Failure() const { return failure_; }
    // The pass over the points that stopped, or failed in the pipeline.
    const std::optional<Outcome<>>& Interrupted() const { return interrupted_; }

private:
    double Fixed(FitParameter parameter) const {
        switch (parameter) {
        case FitParameter::Current: return request_.winding.current;
        case FitParameter::Length: return request_.winding.lengthCm;
        case FitParameter::Radius: return request_.winding.radiusCm;
        case FitParameter::Spacing: return request_.system ? SpacingOf(*request_.system).value_or(0) * 100 : 0;
        case FitParameter::Offset:
        case FitParameter::Background: return 0;
        }
        return 0;
    }

    // The scale on which the field varies along the axis, for the offset's
    // difference: the winding's radius, or the system's largest.
    double ScaleCm(const Geometry& at) const {
        return request_.system ? LargestRadiusCm(*request_.system) : at.radiusCm;
    }

    Geometry GeometryAt(const gsl_vector* x) const {
        return {Value(x, FitParameter::Offset), Value(x, FitParameter::Length), Value(x, FitParameter::Radius),
                Value(x, FitParameter::Spacing)};
    }

    // A step beyond the double range (points far beyond any winding's field,
    // a winding that shrinks to nothing) ends the fit before the models are
    // asked for a point at infinity or a winding they cannot build.
    bool Finite(const gsl_vector* x) {
        for (std::size_t k = 0; k < free_.size(); ++k)
            if (!std::isfinite(gsl_vector_get(x, k))) {
                Fail(ErrorOf(FitProblem::NoConvergence));
                return false;
            }
        const Geometry at = GeometryAt(x);
        const double offsetStep = kGeometryStep * std::max(std::fabs(at.offsetCm), ScaleCm(at));
        for (const Measurement& m : table_.points)
            if (!std::isfinite(m.at.zCm - at.offsetCm) || !std::isfinite(m.at.zCm - at.offsetCm - offsetStep)) {
                Fail(ErrorOf(FitProblem::NoConvergence));
                return false;
            }
        Winding shifted = WindingAt(x);
        shifted.lengthCm *= std::exp(kGeometryStep);
        shifted.radiusCm *= std::exp(kGeometryStep);
        const bool geometryFree = request_.free.length || request_.free.radius;
        if (geometryFree && (!std::isfinite(shifted.lengthCm) || !std::isfinite(shifted.radiusCm) ||
                             ProblemFor(WindingAt(x), Model::Sheet) || !std::isfinite(totalTurns_ / shifted.lengthCm))) {
            Fail(ErrorOf(FitProblem::NoConvergence));
            return false;
        }
        const double spacingStepped = at.spacingCm * std::exp(kGeometryStep);
        if (request_.free.spacing && !(at.spacingCm / 100 > 0 && std::isfinite(spacingStepped))) {
            Fail(ErrorOf(FitProblem::NoConvergence));
            return false;
        }
        return true;
    }

    int Fail(const FitError& error) {
        if (!failure_) failure_ = error;
        return GSL_EBADFUNC;
    }

    bool ShapeAt(const Geometry& geometry) {
        if (shapeAt_ && *shapeAt_ == geometry) return true;
        if (!Pass(geometry, shape_)) return false;
        shapeAt_ = geometry;
        return true;
    }

    // The measured quantity at unit current at every point, in mT, of the
    // winding of that length and radius (its total turns kept), or of the
    // system at that spacing, with its middle at the offset.
    bool Pass(const Geometry& geometry, std::vector<double>& shape) {
        ++pass_;
        Winding unit = request_.winding;
        unit.current = 1;
        unit.lengthCm = geometry.lengthCm;
        unit.radiusCm = geometry.radiusCm;
        if (request_.free.length) unit.turns = totalTurns_ / geometry.lengthCm;
        const CoilSystem* system = unitSystem_ ? &*unitSystem_ : nullptr;
        std::optional<CoilSystem> spaced;
        if (system && request_.free.spacing) system = &spaced.emplace(Spaced(*system, geometry.spacingCm / 100));
        const double offset = geometry.offsetCm;
        const auto& points = table_.points;
        const std::int64_t total = std::int64_t(points.size());
        bool whole = true;
        auto take = [&](std::int64_t i, const Field& field) {
            const Component& c = QuantityIn(field, table_.quantity);
            if (c.value) shape[std::size_t(i)] = *c.value * 1000;
            else if (whole) {
                whole = false;
                Fail(FitError{FitProblem::NoModelValue, points[std::size_t(i)].line, c.reason, std::nullopt});
            }
            if (control_.onProgress) control_.onProgress(pass_, i + 1, total);
        };
        Outcome<> pass = Outcome<>::Finished();
        if (request_.model == Model::Helix) {
            pass = ComputeFieldsAt(
                system ? *system : SystemOf(unit), unit.step, ModelSet::Only(Model::Helix), total,
                [&](std::int64_t i) {
                    const PlanePoint& at = points[std::size_t(i)].at;
                    return PlanePoint{.rhoCm = at.rhoCm, .zCm = at.zCm - offset};
                },
                control_.stop, [&](std::int64_t i, const FieldPoint& point) { take(i, point.helix); });
        } else {
            // The sheet's or the formula's points take about a microsecond
            // each: on the calling thread, with no threads to start per pass.
            for (std::int64_t i = 0; i < total && pass.IsFinished(); ++i) {
                if (control_.stop.stop_requested()) {
                    pass = Outcome<>::Stopped();
                    break;
                }
                const PlanePoint& measured = points[std::size_t(i)].at;
                const PlanePoint at{.rhoCm = measured.rhoCm, .zCm = measured.zCm - offset};
                take(i, system ? SystemFieldAt(*system, request_.model, at) : FieldAt(request_.model, unit, at));
            }
        }
        if (!pass.IsFinished()) {
            if (!interrupted_) interrupted_ = pass;
            return false;
        }
        return whole;
    }

    const MeasurementTable& table_;
    const FitRequest& request_;
    const FitControl& control_;
    double totalTurns_;  // n·L, kept when the length is fitted (per metre times cm: a constant factor)
    std::optional<CoilSystem> unitSystem_;  // the system's currents per ampere of the winding's
    std::vector<FitParameter> free_;
    std::vector<double> shape_;                 // at the geometry in hand
    std::vector<std::vector<double>> shifted_;  // a step beyond in each free parameter of the geometry
    std::optional<Geometry> shapeAt_;
    int pass_ = 0;
    std::optional<FitError> failure_;
    std::optional<Outcome<>> interrupted_;
};

int Residuals(const gsl_vector* x, void* problem, gsl_vector* f) {
    return static_cast<Problem*>(problem)->Residuals(x, f);
}

int Jacobian(const gsl_vector* x, void* problem, gsl_matrix* jacobian) {
    return static_cast<Problem*>(problem)->Jacobian(x, jacobian);
}

// " de la longitud", " del radio": Spanish contracts «de el».
std::string DeArticle(const FitParameterNames& names) {
    const std::string with = names.spanishWithArticle;
    return with.starts_with("el ") ? " del " + with.substr(3) : " de " + with;
}

Outcome<FitResult> Refused(FitError error) { return Outcome<FitResult>::Failed(error); }
Outcome<FitResult> Refused(FitProblem problem) { return Refused(ErrorOf(problem)); }

}  // namespace

const FitParameterNames& NamesOf(FitParameter parameter) { return kNames[std::size_t(parameter)]; }

std::optional<FitParameter> FitParameterById(std::string_view id) {
    for (const FitParameter parameter : kFitParameters)
        if (id == NamesOf(parameter).id) return parameter;
    return std::nullopt;
}

bool FitChoice::Has(FitParameter parameter) const {
    switch (parameter) {
    case FitParameter::Current: return current;
    case FitParameter::Offset: return offset;
    case FitParameter::Background: return background;
    case FitParameter::Length: return length;
    case FitParameter::Radius: return radius;
    case FitParameter::Spacing: return spacing;
    }
    return false;
}

FitChoice FitChoice::With(FitParameter parameter) const {
    FitChoice choice = *this;
    switch (parameter) {
    case FitParameter::Current: choice.current = true; break;
    case FitParameter::Offset: choice.offset = true; break;
    case FitParameter::Background: choice.background = true; break;
    case FitParameter::Length: choice.length = true; break;
    case FitParameter::Radius: choice.radius = true; break;
    case FitParameter::Spacing: choice.spacing = true; break;
    }
    return choice;
}

std::string FitErrorText(const FitError& error, Language language, char separator) {
    const bool english = language == Language::English;
    switch (error.problem) {
    case FitProblem::NothingFree:
        return english ? "the fit has no parameter to adjust" : "el ajuste no tiene ningún parámetro libre";
    case FitProblem::TooFewPoints:
        return english ? "the fit needs more points than parameters" : "el ajuste necesita más puntos que parámetros";
    case FitProblem::Winding:
        return (english ? "the model cannot be built: " : "el modelo no se puede construir: ") +
               ProblemText(error.windingProblem.value_or(SpecProblem{}), SpecKind::Solenoid, language);
    case FitProblem::NoModelValue: {
        std::string text = english ? "the model has no value at the point of line " + std::to_string(error.line)
                                   : "el modelo no tiene valor en el punto de la línea " + std::to_string(error.line);
        if (error.reason == Reason::None) return text + (english ? " (off the axis)" : " (fuera del eje)");
        return text + ": " + ReasonText(error.reason, language);
    }
    case FitProblem::UncertaintyTooSmall:
        return english ? "the uncertainty at line " + std::to_string(error.line) + " is too small to weigh the point"
                       : "la incertidumbre de la línea " + std::to_string(error.line) +
                             " es demasiado pequeña para dar peso al punto";
    case FitProblem::NoConvergence: return english ? "the fit does not converge" : "el ajuste no converge";
    case FitProblem::Undetermined:
        return english ? "the points do not determine the fitted parameters"
                       : "los puntos no determinan los parámetros ajustados";
    case FitProblem::Correlated: {
        const FitParameterNames &a = NamesOf(error.first), &b = NamesOf(error.second);
        const std::string correlation =
            SignificantText(error.correlation, 4, separator ? separator : english ? '.' : ',');
        return english ? std::string("the points cannot tell the ") + a.id + " and the " + b.id +
                             " apart (correlation " + correlation + "): fix one of them"
                       : std::string("los puntos no distinguen ") + a.spanishWithArticle + DeArticle(b) +
                             " (correlación " + correlation + "): deje fijo uno de los dos";
    }
    case FitProblem::GeometryOfSystem:
        return english ? "the length and the radius are fitted for a single winding, not for a coil system"
                       : "la longitud y el radio se ajustan para un solo bobinado, no para un sistema de bobinas";
    case FitProblem::SpacingOfWinding:
        return english ? "the spacing is fitted for a coil system of two or three coils, not for a single winding"
                       : "la separación se ajusta para un sistema de dos o tres bobinas, no para un solo bobinado";
    case FitProblem::SpacingOfSystem:
        return english ? "the spacing is fitted for a system of two coils apart, or of three with the middle one "
                         "halfway between the other two"
                       : "la separación se ajusta para un sistema de dos bobinas separadas, o de tres con la del medio "
                         "a mitad de camino entre las otras dos";
    case FitProblem::CurrentOfSystem:
        return english ? "the coil system's fit needs a coil that carries a current"
                       : "el ajuste del sistema de bobinas necesita una bobina con corriente";
    }
    return {};
}

std::string FitName(Model model, Language language) {
    const bool english = language == Language::English;
    switch (model) {
    case Model::Helix: return english ? "fit with the helix" : "ajuste con la hélice";
    case Model::Sheet: return english ? "fit with the current sheet" : "ajuste con la lámina de corriente";
    case Model::Ideal: return english ? "fit with the ideal formula" : "ajuste con la fórmula ideal";
    }
    return {};
}

double SystemCurrent(const CoilSystem& system) {
    for (const Coil& coil : system.coils)
        if (coil.current != 0) return coil.current;
    return 0;
}

Outcome<FitResult> FitMeasurements(const MeasurementTable& table, const FitRequest& asked,
                                   const FitControl& control) {
    // A system's coils carry their own currents: the fit starts from them.
    FitRequest request = asked;
    if (request.system) request.winding.current = SystemCurrent(*request.system);
    const std::size_t p = std::size_t(request.free.Count());
    const std::size_t n = table.points.size();
    if (p == 0) return Refused(FitProblem::NothingFree);
    if (n <= p) return Refused(FitProblem::TooFewPoints);
    if (request.system && (request.free.length || request.free.radius)) return Refused(FitProblem::GeometryOfSystem);
    if (request.free.spacing && !request.system) return Refused(FitProblem::SpacingOfWinding);
    if (request.free.spacing && !SpacingOf(*request.system)) return Refused(FitProblem::SpacingOfSystem);
    if (request.system && request.winding.current == 0)
        return Refused(FitProblem::CurrentOfSystem);
    if (const std::optional<SpecProblem> problem = ProblemFor(request.winding, request.model);
        problem && !request.system)
        return Refused({FitProblem::Winding, 0, Reason::None, problem});

    // GSL's default handler aborts the program; its status codes are checked here.
    gsl_set_error_handler_off();
    Problem problem(table, request, control);
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = &Residuals;
    fdf.df = &Jacobian;
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    fdf.params = &problem;
    gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, decltype(&gsl_multifit_nlinear_free)> workspace(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, n, p), &gsl_multifit_nlinear_free);

    GslVector start(p), weights(n);
    for (std::size_t k = 0; k < p; ++k) gsl_vector_set(start.get(), k, problem.Start(problem.Free()[k]));
    for (std::size_t i = 0; i < n; ++i) {
        const double u = table.points[i].uncertaintyMilliTesla;
        const double weight = table.hasUncertainty ? 1 / (u * u) : 1.0;
        if (!std::isfinite(weight)) return Refused(ErrorOf(FitProblem::UncertaintyTooSmall, table.points[i].line));
        gsl_vector_set(weights.get(), i, weight);
    }
    int status = gsl_multifit_nlinear_winit(start.get(), weights.get(), &fdf, workspace.get());
    int info = 0;
    if (status == GSL_SUCCESS)
        status = gsl_multifit_nlinear_driver(kMaxIterations, kStepTolerance, kStepTolerance, 0.0, nullptr, nullptr,
                                             &info, workspace.get());
    if (problem.Interrupted()) return problem.Interrupted()->Forward<FitResult>();
    if (problem.Failure()) return Refused(*problem.Failure());
    // No progress: the trust region found no better point, which is the minimum.
    if (status != GSL_SUCCESS && status != GSL_ENOPROG) return Refused(FitProblem::NoConvergence);

    const gsl_vector* x = gsl_multifit_nlinear_position(workspace.get());
    const gsl_vector* f = gsl_multifit_nlinear_residual(workspace.get());  // weighted
    std::unique_ptr<gsl_matrix, decltype(&gsl_matrix_free)> covariance(gsl_matrix_alloc(p, p), &gsl_matrix_free);
    if (gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(workspace.get()), 1e-12, covariance.get()) != GSL_SUCCESS)
        return Refused(FitProblem::Undetermined);
    double chi2 = 0;
    gsl_blas_ddot(f, f, &chi2);
    const double dof = double(n - p);
    const double scale = table.hasUncertainty ? 1 : chi2 / dof;

    FitResult result;
    result.model = request.model;
    result.winding = problem.WindingAt(x);
    if (request.system) {
        result.system = request.free.current
                            ? ScaledSystem(*request.system, result.winding.current / request.winding.current)
                            : request.system;
        if (request.free.spacing) result.system = Spaced(*result.system, problem.Value(x, FitParameter::Spacing) / 100);
    }
    result.adjustment = {problem.Value(x, FitParameter::Offset), problem.Value(x, FitParameter::Background)};
    result.chi2PerDof = chi2 / dof;
    result.points = std::int64_t(n);
    result.iterations = int(gsl_multifit_nlinear_niter(workspace.get()));
    for (std::size_t k = 0; k < p; ++k) {
        const double variance = gsl_matrix_get(covariance.get(), k, k);
        const FitParameter parameter = problem.Free()[k];
        const double value = problem.Value(x, parameter);
        // A column the points leave undetermined has its variance set to 0.
        if (!(variance > 0) || !std::isfinite(variance * scale) || !std::isfinite(value))
            return Refused(FitProblem::Undetermined);
        // Points that the model meets exactly leave no uncertainty without u_mT.
        double uncertainty = std::sqrt(variance * scale);
        if (FittedAsLogarithm(parameter)) uncertainty *= value;  // σ of ln v is σ_v / v
        result.parameters.push_back({parameter, value, uncertainty});
    }
    // The most correlated pair: beyond kMaxCorrelation the points trade one
    // for the other along a valley of χ², and neither value nor uncertainty
    // means anything. (The logarithms' correlations are the values' own: a
    // positive factor per parameter leaves them as they are.)
    FitError correlated = ErrorOf(FitProblem::Correlated);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = i + 1; j < p; ++j) {
            const double c = gsl_matrix_get(covariance.get(), i, j) /
                             std::sqrt(gsl_matrix_get(covariance.get(), i, i) * gsl_matrix_get(covariance.get(), j, j));
            if (std::fabs(c) > std::fabs(correlated.correlation)) {
                correlated.first = problem.Free()[i];
                correlated.second = problem.Free()[j];
                correlated.correlation = c;
            }
        }
    if (!(std::fabs(correlated.correlation) <= kMaxCorrelation)) return Refused(correlated);
    if (!std::isfinite(result.chi2PerDof)) return Refused(FitProblem::Undetermined);
    return Outcome<FitResult>::Finished(std::move(result));
}

}  // namespace trazemo::models
