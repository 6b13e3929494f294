#pragma once
// The coil system's options that the command lines share: --coil SPEC
// (repeatable) and --coils FILE, their grammar for the help, and their
// reading into checked specs, refused with the coil's number and the key.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "models/coil_spec.h"
#include "options/arguments.h"

namespace trazemo::options {

QList<QCommandLineOption> CoilOptions();

// The grammar of a coil, with an example a kind and preset, for the help.
QString CoilGrammarHelp();

// The specs of --coil or --coils, a current not given taking `current`;
// nothing when neither is given. The winding's options named in
// `windingOptions` do not apply to a system and are refused beside them.
// False once an error is recorded in `arguments`.
bool ReadCoilSpecs(Arguments& arguments, double current, const std::vector<const char*>& windingOptions,
                   std::optional<std::vector<models::CoilSpec>>& specs);

}  // namespace trazemo::options
