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
#include "models/model_field.h"

namespace trazemo::models {

namespace {

constexpr FitParameterNames kNames[] = {
    {"current", "A", "corriente"},
    {"offset", "cm", "desplazamiento"},
    {"background", "mT", "fondo"},
};

constexpr int kMaxIterations = 200;
// The step's relative size that ends the fit: far below any uncertainty.
constexpr double kStepTolerance = 1e-10;

// The offset's forward difference: a step of 1e-7 of the winding's radius (or
// of the offset, when larger). The field varies on the scale of the radius, so
// the difference quotient is within about 1e-7 of the derivative, relatively,
// and its rounding (1e-16 of the field over the step) is far below that: the
// uncertainties are good to some 7 digits, ample for one or two shown.
constexpr double kOffsetStep = 1e-7;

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

// The sheet's or the formula's field of a system at (Zo, Ro) in cm.
Field SystemFieldAt(const CoilSystem& system, Model model, double zoCm, double roCm) {
    const AxialPoint point{roCm / 100, zoCm / 100};
    return model == Model::Ideal ? IdealFieldOf(system, point) : SheetFieldOf(system, point);
}

// What the residual function works on. The model's value is the current
// times the field at unit current, at Zo − offset, plus the background: the
// field is linear in the current, and a pass over the points (what takes
// the time, for the helix a sum per point) is needed only when the offset
// moves.
class Problem {
public:
    Problem(const MeasurementTable& table, const FitRequest& request, const FitControl& control)
        : table_(table),
          request_(request),
          control_(control),
          shape_(table.points.size()),
          shifted_(table.points.size()) {
        unit_ = request.winding;
        unit_.current = 1;
        if (request.system) unitSystem_ = ScaledSystem(*request.system, 1 / request.winding.current);
        for (const FitParameter parameter : kFitParameters)
            if (request.free.Has(parameter)) free_.push_back(parameter);
    }

    const std::vector<FitParameter>& Free() const { return free_; }

    // The start: the given current, no offset, no background.
    double Start(FitParameter parameter) const {
        return parameter == FitParameter::Current ? request_.winding.current : 0;
    }

    double Value(const gsl_vector* x, FitParameter parameter) const {
        for (std::size_t i = 0; i < free_.size(); ++i)
            if (free_[i] == parameter) return gsl_vector_get(x, i);
        return Start(parameter);
    }

    // f_i = model_i − measured_i in mT (GSL weighs them).
    int Residuals(const gsl_vector* x, gsl_vector* f) {
        if (!Finite(x) || !ShapeAt(Value(x, FitParameter::Offset))) return GSL_EBADFUNC;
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

    // ∂f_i/∂parameter: exact for the current and the background, in which the
    // model is linear; a forward difference for the offset. (GSL's own
    // differences step by a fraction of each parameter's value, and so by
    // nothing useful for a background or an offset that is nearly 0.)
    int Jacobian(const gsl_vector* x, gsl_matrix* jacobian) {
        const double offset = Value(x, FitParameter::Offset);
        if (!Finite(x) || !ShapeAt(offset)) return GSL_EBADFUNC;
        const double current = Value(x, FitParameter::Current);
        const bool magnitude = table_.quantity == MeasuredQuantity::B;
        const double scale = magnitude ? std::fabs(current) : current;
        const double slope = magnitude && current < 0 ? -1 : 1;  // of the scale against the current
        double step = 0;
        if (request_.free.offset) {
            step = kOffsetStep * std::max(std::fabs(offset), request_.system ? LargestRadiusCm(*request_.system)
                                                                              : request_.winding.radiusCm);
            if (!Pass(offset + step, shifted_)) return GSL_EBADFUNC;
            step = (offset + step) - offset;  // the step exactly as taken
        }
        for (std::size_t k = 0; k < free_.size(); ++k)
            for (std::size_t i = 0; i < shape_.size(); ++i) {
                double d = 1;  // the background's
                if (free_[k] == FitParameter::Current) d = slope * shape_[i];
                if (free_[k] == FitParameter::Offset) d = scale * (shifted_[i] - shape_[i]) / step;
                if (!std::isfinite(d)) return Fail(ErrorOf(FitProblem::NoConvergence));
                gsl_matrix_set(jacobian, i, k, d);
            }
        return GSL_SUCCESS;
    }

    const std::optional<FitError>& Failure() const { return failure_; }

private:
    // A step beyond the double range (points far beyond any winding's field)
    // ends the fit before the models are asked for a point at infinity.
    bool Finite(const gsl_vector* x) {
        for (std::size_t k = 0; k < free_.size(); ++k)
            if (!std::isfinite(gsl_vector_get(x, k))) {
                Fail(ErrorOf(FitProblem::NoConvergence));
                return false;
            }
        const double offset = Value(x, FitParameter::Offset);
        for (const Measurement& m : table_.points)
            if (!std::isfinite(m.zoCm - offset) || !std::isfinite(m.zoCm - offset - kOffsetStep * std::fabs(offset))) {
                Fail(ErrorOf(FitProblem::NoConvergence));
                return false;
            }
        return true;
    }

    int Fail(const FitError& error) {
        if (!failure_) failure_ = error;
        return GSL_EBADFUNC;
    }

    bool ShapeAt(double offset) {
        if (shapeOffset_ && *shapeOffset_ == offset) return true;
        if (!Pass(offset, shape_)) return false;
        shapeOffset_ = offset;
        return true;
    }

    // The measured quantity at unit current at every point, in mT, with the
    // winding's middle at `offset`.
    bool Pass(double offset, std::vector<double>& shape) {
        ++pass_;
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
        bool done = true;
        if (request_.model == Model::Helix) {
            done = ComputeFieldsAt(
                unit_, unitSystem_ ? &*unitSystem_ : nullptr, ModelSet::Only(Model::Helix), total,
                [&](std::int64_t i) {
                    return std::pair(points[std::size_t(i)].zoCm - offset, points[std::size_t(i)].roCm);
                },
                control_.stop, [&](std::int64_t i, const FieldPoint& point) { take(i, point.helix); });
        } else {
            // The sheet's or the formula's points take about a microsecond
            // each: on the calling thread, with no threads to start per pass.
            for (std::int64_t i = 0; i < total && (done = !control_.stop.stop_requested()); ++i) {
                const Measurement& m = points[std::size_t(i)];
                take(i, unitSystem_ ? SystemFieldAt(*unitSystem_, request_.model, m.zoCm - offset, m.roCm)
                                    : FieldAt(request_.model, unit_, m.zoCm - offset, m.roCm));
            }
        }
        if (!done) {
            Fail(FitError{FitProblem::Stopped, 0, Reason::None, std::nullopt});
            return false;
        }
        return whole;
    }

    const MeasurementTable& table_;
    const FitRequest& request_;
    const FitControl& control_;
    Winding unit_;
    std::optional<CoilSystem> unitSystem_;  // the system's currents per ampere of the winding's
    std::vector<FitParameter> free_;
    std::vector<double> shape_, shifted_;  // at the offset in hand, and a step beyond
    std::optional<double> shapeOffset_;
    int pass_ = 0;
    std::optional<FitError> failure_;
};

int Residuals(const gsl_vector* x, void* problem, gsl_vector* f) {
    return static_cast<Problem*>(problem)->Residuals(x, f);
}

int Jacobian(const gsl_vector* x, void* problem, gsl_matrix* jacobian) {
    return static_cast<Problem*>(problem)->Jacobian(x, jacobian);
}

FitOutcome Refused(FitError error) { return FitOutcome{std::nullopt, error}; }
FitOutcome Refused(FitProblem problem) { return Refused(ErrorOf(problem)); }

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
    }
    return false;
}

FitChoice FitChoice::With(FitParameter parameter) const {
    FitChoice choice = *this;
    (parameter == FitParameter::Current  ? choice.current
     : parameter == FitParameter::Offset ? choice.offset
                                         : choice.background) = true;
    return choice;
}

std::string FitErrorText(const FitError& error, Language language) {
    const bool english = language == Language::English;
    switch (error.problem) {
    case FitProblem::NothingFree:
        return english ? "the fit has no parameter to adjust" : "el ajuste no tiene ningún parámetro libre";
    case FitProblem::TooFewPoints:
        return english ? "the fit needs more points than parameters" : "el ajuste necesita más puntos que parámetros";
    case FitProblem::Winding:
        return (english ? "the model cannot be built: " : "el modelo no se puede construir: ") +
               ProblemText(error.windingProblem.value_or(WindingProblem::RadiusNotPositive), language);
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
    case FitProblem::Stopped: return english ? "the fit was stopped" : "el ajuste se detuvo";
    }
    return {};
}

FitOutcome FitMeasurements(const MeasurementTable& table, const FitRequest& request, const FitControl& control) {
    const std::size_t p = std::size_t(request.free.Count());
    const std::size_t n = table.points.size();
    if (p == 0) return Refused(FitProblem::NothingFree);
    if (n <= p) return Refused(FitProblem::TooFewPoints);
    if (const std::optional<WindingProblem> problem = ProblemFor(request.winding, request.model);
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
    result.winding = request.winding;
    result.winding.current = problem.Value(x, FitParameter::Current);
    if (request.system)
        result.system = request.free.current
                            ? ScaledSystem(*request.system, result.winding.current / request.winding.current)
                            : request.system;
    result.adjustment = {problem.Value(x, FitParameter::Offset), problem.Value(x, FitParameter::Background)};
    result.chi2PerDof = chi2 / dof;
    result.points = std::int64_t(n);
    result.iterations = int(gsl_multifit_nlinear_niter(workspace.get()));
    for (std::size_t k = 0; k < p; ++k) {
        const double variance = gsl_matrix_get(covariance.get(), k, k);
        const double value = gsl_vector_get(x, k);
        // A column the points leave undetermined has its variance set to 0.
        if (!(variance > 0) || !std::isfinite(variance * scale) || !std::isfinite(value))
            return Refused(FitProblem::Undetermined);
        // Points that the model meets exactly leave no uncertainty without u_mT.
        result.parameters.push_back({problem.Free()[k], value, std::sqrt(variance * scale)});
    }
    if (!std::isfinite(result.chi2PerDof)) return Refused(FitProblem::Undetermined);
    return FitOutcome{result, std::nullopt};
}

}  // namespace trazemo::models
