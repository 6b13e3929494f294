/*
 * Reads and writes coils as "KIND,key=value,..." text and files with one such coil a line. Control
 * descends from ReadCoilSystemFile through ReadCoilSystemText to ReadCoilSpec, and the first fault
 * ends the reading and travels back up as a value, gaining the file name and line number on the
 * way. The two error-text functions turn that value into English or Spanish only when a caller
 * asks. Writing goes the other way, CoilSystemText joining the lines of CoilSpecText. No state is
 * kept between calls.
 */
#include "models/coil_spec_text.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "compute/number_text.h"

namespace trazemo::models {

namespace {

// Typed by hand for the messages alone: words are recognised by SpecKindOfWord and CoilKeyOfWord,
// so a new kind or key must also be added to these two lists.
constexpr const char* kKinds = "loop, solenoid, thick, helmholtz, anti-helmholtz, maxwell, maxwell-gradient";
constexpr const char* kKeys = "z, radius, inner, outer, length, turns, current, spacing, wire";

// The result is a view into the caller's text and must not outlive it. '\r' is trimmed so that
// lines ending in CRLF read like the others. A text of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Copies the text, since the views of the reader point into a buffer the error may outlive. The
// refusal keeps its default here, and ReadCoilSpec fills it for Refused.
SpecReading Fail(SpecTextProblem problem, std::string key, std::string_view text, SpecKind kind = SpecKind::Loop) {
    SpecTextError error;
    error.problem = problem;
    error.key = std::move(key);
    error.text = std::string(text);
    error.kind = kind;
    return SpecReading{std::nullopt, error};
}

}  // namespace

std::string SpecTextErrorText(const SpecTextError& e, Language language) {
    const bool english = language == Language::English;
    switch (e.problem) {
    case SpecTextProblem::UnknownKind:
        return (english ? "unknown kind '" : "tipo de bobina desconocido «") + e.text + (english ? "' (" : "» (") +
               kKinds + ")";
    case SpecTextProblem::UnknownKey:
        return (english ? "unknown key '" : "clave desconocida «") + e.text + (english ? "' (" : "» (") + kKeys + ")";
    case SpecTextProblem::NoValue:
        return english ? "a value is missing: " + e.key + "=NUMBER" : "Falta un valor: " + e.key + "=NÚMERO";
    case SpecTextProblem::NotANumber:
        return english ? "'" + e.text + "' is not a number" : "«" + e.text + "» no es un número";
    case SpecTextProblem::RepeatedKey:
        return english ? e.key + " is given twice" : e.key + " aparece dos veces";
    case SpecTextProblem::Refused: return ProblemText(e.refusal, e.kind, language);
    }
    return {};
}

SpecReading ReadCoilSpec(std::string_view text, double current) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Runs at least once, so fields[0] exists even for an empty text. A trailing comma leaves
        // an empty last field, which is then looked up as a key like any other.
        fields.push_back(Trimmed(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const std::optional<SpecKind> kind = SpecKindOfWord(fields[0]);
    if (!kind) return Fail(SpecTextProblem::UnknownKind, "kind", fields[0]);
    CoilSpec spec;
    spec.kind = *kind;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::size_t equals = fields[i].find('=');
        // Without '=', find gives npos and substr takes the whole field, so a bare "radius" is
        // known as a key and reported as lacking its value.
        const std::string_view word = Trimmed(fields[i].substr(0, equals));
        const std::optional<CoilKey> key = CoilKeyOfWord(word);
        if (!key) return Fail(SpecTextProblem::UnknownKey, std::string(word), word, *kind);
        const std::string name = CoilKeyWord(*key);
        // Tests whether the key is present, not its number, so an earlier "z=0" counts as given.
        if (spec.Value(*key)) return Fail(SpecTextProblem::RepeatedKey, name, word, *kind);
        // npos + 1 would wrap round to 0 and take the key itself as the value, hence the separate
        // case.
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : Trimmed(fields[i].substr(equals + 1));
        if (value.empty()) return Fail(SpecTextProblem::NoValue, name, value, *kind);
        // A decimal point only: a comma separates the keys.
        const std::optional<double> number =
            value.find(',') == std::string_view::npos ? ParseTypedNumber(value) : std::nullopt;
        if (!number) return Fail(SpecTextProblem::NotANumber, name, value, *kind);
        spec.Set(*key, *number);
    }
    // Waits until all keys are set, because some rules tie keys together, such as inner below
    // outer.
    if (const std::optional<SpecProblem> problem = ProblemOf(spec, current)) {
        SpecReading refused = Fail(SpecTextProblem::Refused, CoilKeyWord(problem->key), "", *kind);
        refused.error->refusal = *problem;
        return refused;
    }
    return SpecReading{spec, std::nullopt};
}

// Keys not given are left out, so on reading back they are unset again and the caller's current
// still applies. The mark is fixed as '.', since a decimal comma would split the field.
std::string CoilSpecText(const CoilSpec& spec) {
    std::string text = SpecKindWord(spec.kind);
    for (CoilKey key : {CoilKey::Z, CoilKey::Radius, CoilKey::Inner, CoilKey::Outer, CoilKey::Length, CoilKey::Turns,
                        CoilKey::Current, CoilKey::Spacing, CoilKey::Wire})
        if (const std::optional<double> value = spec.Value(key))
            text += std::string(",") + CoilKeyWord(key) + "=" + FloatToText(*value, '.');
    return text;
}

std::string CoilSystemText(const std::vector<CoilSpec>& specs, const std::vector<std::string>& comment) {
    std::string text;
    // Only the start of each string gets a '#', so a comment must hold no '\n' of its own.
    for (const std::string& line : comment) text += "# " + line + '\n';
    for (const CoilSpec& spec : specs) text += CoilSpecText(spec) + '\n';
    return text;
}

std::string SystemFileErrorText(const SystemFileError& e, Language language) {
    const bool english = language == Language::English;
    std::string text = e.file;
    if (e.line > 0) text += (english ? ", line " : ", línea ") + std::to_string(e.line);
    text += ": ";
    if (e.spec) {
        if (e.spec->problem != SpecTextProblem::UnknownKind && e.spec->problem != SpecTextProblem::UnknownKey)
            text += e.spec->key + ": ";
        return text + SpecTextErrorText(*e.spec, language);
    }
    if (e.line > 0) return text + (english ? "no coil" : "ninguna bobina");
    return text + (english ? "cannot be read, or holds no coil" : "no se puede leer o no contiene ninguna bobina");
}

// Gives either specs or an error: a bad line discards the coils read before it.
SystemFileReading ReadCoilSystemText(std::string_view text, const std::string& fileName, double current) {
    SystemFileReading reading;
    int line = 0;
    // The bound includes text.size() so that a last line without '\n' is read. For "a\nb" start
    // goes 0, 2, 4 and stops; after a final '\n' one more, empty line is visited and skipped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++line;
        std::string_view content = text.substr(start, end - start);
        content = Trimmed(content.substr(0, content.find('#')));
        // Must come before the continue below, or a blank line would be read forever.
        start = end + 1;
        if (content.empty()) continue;
        SpecReading spec = ReadCoilSpec(content, current);
        if (spec.error) {
            reading.specs.clear();
            reading.error = SystemFileError{fileName, line, spec.error};
            return reading;
        }
        reading.specs.push_back(*spec.spec);
    }
    if (reading.specs.empty()) reading.error = SystemFileError{fileName, 0, std::nullopt};
    return reading;
}

// Some platforms let a directory be opened as a stream, so it is tested apart, with the error_code
// overload so that the test does not throw.
SystemFileReading ReadCoilSystemFile(const std::string& path, double current) {
    std::error_code ignored;
    std::ifstream input(path, std::ios::binary);
    if (!input || std::filesystem::is_directory(path, ignored))
        return SystemFileReading{{}, SystemFileError{path, 0, std::nullopt}};
    std::ostringstream text;
    text << input.rdbuf();
    return ReadCoilSystemText(text.str(), path, current);
}

}  // namespace trazemo::models
