#pragma once
// The one outcome of a long computation: finished with its value, stopped
// (its stop token was requested), or failed with its reason. The reason is
// the computation's own (a fit's FitError, an inductance's problem, a
// winding's), kept as it is for the callers that act on it and worded in
// English for the command lines and in Spanish for the explorer. No
// exception crosses the models' functions: a stop deep inside a sum unwinds
// to the function that took the token (models/stop.h), which returns
// Stopped.

#include <any>
#include <cassert>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "models/reason.h"

namespace trazemo::models {

// A failure from outside the models (an exception's message in the
// explorer's jobs): the same words in either language.
struct FailureMessage {
    std::string text;
};
inline std::string FailureText(const FailureMessage& message, Language, char) { return message.text; }

// Why a computation failed. A reason `Why` is worded by the
// std::string FailureText(const Why&, Language, char separator) declared
// beside it; a number in the words takes `separator`, by default the
// language's ('.' in English, ',' in Spanish).
class Failure {
public:
    template <class Why>
    explicit Failure(Why why)
        : why_(std::move(why)), words_([](const std::any& reason, Language language, char separator) {
              return FailureText(std::any_cast<const Why&>(reason), language, separator);
          }) {}

    std::string Text(Language language, char separator = 0) const { return words_(why_, language, separator); }
    // The reason as the computation gave it, when it is a Why; null otherwise.
    template <class Why>
    const Why* As() const {
        return std::any_cast<Why>(&why_);
    }

private:
    std::any why_;
    std::string (*words_)(const std::any&, Language, char);
};

enum class OutcomeState : std::uint8_t { Finished, Stopped, Failed };

inline const char* StateName(OutcomeState state) {
    switch (state) {
    case OutcomeState::Finished: return "finished";
    case OutcomeState::Stopped: return "stopped";
    case OutcomeState::Failed: return "failed";
    }
    return "";
}
inline std::ostream& operator<<(std::ostream& out, OutcomeState state) { return out << StateName(state); }

template <class T = void>
class [[nodiscard]] Outcome {
public:
    // What a finished computation holds: nothing for Outcome<> (its results
    // went to the caller as they came).
    using Held = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static Outcome Finished(Held value = {}) { return Outcome(std::in_place_index<0>, std::move(value)); }
    static Outcome Stopped() { return Outcome(std::in_place_index<1>); }
    static Outcome Failed(Failure failure) { return Outcome(std::in_place_index<2>, std::move(failure)); }
    template <class Why>
    static Outcome Failed(Why why) {
        return Failed(Failure(std::move(why)));
    }

    OutcomeState State() const { return OutcomeState(state_.index()); }
    bool IsFinished() const { return state_.index() == 0; }
    bool IsStopped() const { return state_.index() == 1; }
    bool IsFailed() const { return state_.index() == 2; }

    // The value of a finished computation (std::bad_variant_access otherwise).
    const Held& Value() const& { return std::get<0>(state_); }
    Held& Value() & { return std::get<0>(state_); }
    Held&& Value() && { return std::get<0>(std::move(state_)); }
    // The reason of a failed one (std::bad_variant_access otherwise).
    const Failure& Why() const { return std::get<2>(state_); }

    // A stopped or failed outcome as that of a computation of another value,
    // for a computation that passes on what one of its parts met.
    template <class U>
    Outcome<U> Forward() const {
        assert(!IsFinished() && "a finished outcome has a value to pass on, not a state");
        return IsFailed() ? Outcome<U>::Failed(Why()) : Outcome<U>::Stopped();
    }

private:
    struct StopMark {};
    template <std::size_t I, class... Args>
    explicit Outcome(std::in_place_index_t<I> index, Args&&... args) : state_(index, std::forward<Args>(args)...) {}

    std::variant<Held, StopMark, Failure> state_;
};

}  // namespace trazemo::models
