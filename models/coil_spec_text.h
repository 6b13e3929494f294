#pragma once
// A coil as the command lines and the system files write it,
// "KIND,key=value,...", with a decimal point (coil_spec.h names the kinds and
// the keys); and a system file: one such line a coil, '#' comments and blank
// lines skipped. The explorer opens and saves the same files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/coil_spec.h"

namespace trazemo::models {

enum class SpecTextProblem {
    UnknownKind,
    UnknownKey,
    NoValue,      // "radius" or "radius=" without a number
    NotANumber,
    RepeatedKey,
    Refused,      // read, but ProblemOf refuses it
};

struct SpecTextError {
    SpecTextProblem problem = SpecTextProblem::UnknownKind;
    std::string key;   // the key at fault, "kind" for the kind
    std::string text;  // the word or value at fault
    SpecProblem refusal;  // for Refused
    SpecKind kind = SpecKind::Loop;
};
// The reason, without the key: "unknown kind 'coil' (loop, solenoid, ...)".
std::string SpecTextErrorText(const SpecTextError& error, Language language);

struct SpecReading {
    std::optional<CoilSpec> spec;
    std::optional<SpecTextError> error;
};
// The typed coil, checked by ProblemOf with `current` for a current not given.
SpecReading ReadCoilSpec(std::string_view text, double current);

// A spec as a line of a system file, with every key it has, in the order of CoilKey.
std::string CoilSpecText(const CoilSpec& spec);

struct SystemFileError {
    std::string file;
    int line = 0;  // 0: the file as a whole (it cannot be read, or holds no coil)
    std::optional<SpecTextError> spec;
};
// "FILE, line N: REASON" in English, "FILE, línea N: MOTIVO" in Spanish.
std::string SystemFileErrorText(const SystemFileError& error, Language language);

struct SystemFileReading {
    std::vector<CoilSpec> specs;
    std::optional<SystemFileError> error;
};
SystemFileReading ReadCoilSystemText(std::string_view text, const std::string& fileName, double current);
SystemFileReading ReadCoilSystemFile(const std::string& path, double current);

// A system file of the specs: each `comment` line as a '#' comment, then one
// CoilSpecText a line, each line ended by '\n'. ReadCoilSystemText reads it back.
std::string CoilSystemText(const std::vector<CoilSpec>& specs, const std::vector<std::string>& comment = {});

}  // namespace trazemo::models
