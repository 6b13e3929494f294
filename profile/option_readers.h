#pragma once
// The command line's options read by concern, each into the options: the
// winding, the points (and the step sweep), the measured points and their
// fit, the models, the output. Each
// returns false once it has recorded an error in the arguments.

#include <optional>
#include <string>
#include <string_view>

#include "options/arguments.h"
#include "profile/profile_options.h"

namespace trazemo::profile {

using options::Arguments;

// The helix's step, also the request's (the winding's request made anew from it).
void SetStep(ProfileOptions& options, double step);
bool ReadWinding(Arguments& arguments, ProfileOptions& options);
bool ReadPoints(Arguments& arguments, ProfileOptions& options);
// The measured points instead of --zo and --ro, the fit and its report.
bool ReadMeasured(Arguments& arguments, ProfileOptions& options);
bool ReadModels(Arguments& arguments, ProfileOptions& options);
bool ReadOutput(Arguments& arguments, ProfileOptions& options);
// Last, once everything else is read: the sum's sample count fits its counter.
bool CheckSampleCount(Arguments& arguments, const ProfileOptions& options);

// "VALUE" or "FROM:TO:COUNT" with COUNT a whole number from 1 to 1000000.
// On failure, `problem` says what is wrong.
std::optional<models::Axis> ParseCoordinate(std::string_view text, std::string& problem);

// "FROM:TO:COUNT" with FROM and TO numbers above 0 and COUNT a whole number
// from 2 to 1000; nothing otherwise.
std::optional<models::StepSweep> ParseStepSweep(std::string_view text);

// "helix,sheet,ideal" or any subset, in any order; nothing for an empty list
// or an unknown name.
std::optional<models::ModelSet> ParseModels(std::string_view text);

// "current,offset,background" or any subset, in any order; nothing for an
// empty list or an unknown name.
std::optional<models::FitChoice> ParseFitChoice(std::string_view text);

}  // namespace trazemo::profile
