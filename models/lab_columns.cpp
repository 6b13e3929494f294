/*
 * Reads a column heading of a measured file into what the column holds and the scale of its unit.
 * ReadLabColumn folds the heading to plain lower case, sets aside the program's own derived
 * columns, splits the rest into name and unit, and looks each up in a table. The tables are
 * compared with folded text, so their entries must be lower case and without accents.
 */
#include "models/lab_columns.h"

#include <algorithm>
#include <string>

namespace trazemo::models {

namespace {

// Lower case, the Spanish accents and ñ taken off, the micro sign and the
// Greek mu (either case) as 'u': "Posición (µT)" becomes "posicion (ut)".
std::string Folded(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The bytes are taken as unsigned because a plain char may be negative above 0x7F and
        // would then never equal constants such as 0xC3.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const unsigned char next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (c == 0xC3 && next != 0) {
            // Á É Í Ó Ú Ñ and á é í ó ú ñ.
            constexpr std::string_view kFrom = "\x81\x89\x8D\x93\x9A\x91\xA1\xA9\xAD\xB3\xBA\xB1";
            // The two strings run in step: é is C3 A9, its second byte stands at place 7 of kFrom,
            // and place 7 of kTo is 'e'. A letter that is not listed falls through and is copied
            // unchanged.
            constexpr std::string_view kTo = "aeiounaeioun";
            const std::size_t at = kFrom.find(char(next));
            if (at != std::string_view::npos) {
                out += kTo[at];
                // Skips the second byte of the pair, which would otherwise be copied after the
                // letter.
                ++i;
                continue;
            }
        }
        if ((c == 0xC2 && next == 0xB5) || (c == 0xCE && (next == 0xBC || next == 0x9C))) {
            out += 'u';
            ++i;
            continue;
        }
        out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    }
    return out;
}

// Takes off spaces only, not tabs, and returns a view into the caller's text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

struct Named {
    const char* name;
    LabColumnKind kind;
};
constexpr Named kNames[] = {
    {"z", LabColumnKind::Position},      {"zo", LabColumnKind::Position},
    {"x", LabColumnKind::Position},      {"posicion", LabColumnKind::Position},
    {"position", LabColumnKind::Position}, {"r", LabColumnKind::Radius},
    {"ro", LabColumnKind::Radius},       {"radio", LabColumnKind::Radius},
    {"b", LabColumnKind::FieldB},        {"campo", LabColumnKind::FieldB},
    {"field", LabColumnKind::FieldB},    {"bz", LabColumnKind::FieldBz},
    {"br", LabColumnKind::FieldBr},      {"u", LabColumnKind::Uncertainty},
    {"incertidumbre", LabColumnKind::Uncertainty}, {"sigma", LabColumnKind::Uncertainty},
    {"err", LabColumnKind::Uncertainty}, {"error", LabColumnKind::Uncertainty},
};

struct Unit {
    const char* name;
    UnitScale scale;
};
// A multiplier and a divisor to cm: 25 mm is 25 · 1 / 10 = 2.5 cm. The fields below go to mT in
// the same way, so 10 gauss are 1 mT.
constexpr Unit kLengths[] = {{"m", {100, 1}}, {"cm", {1, 1}}, {"mm", {1, 10}}};
constexpr Unit kFields[] = {{"t", {1000, 1}},  {"tesla", {1000, 1}}, {"mt", {1, 1}},
                            {"ut", {1, 1000}}, {"g", {1, 10}},       {"gauss", {1, 10}}};

// The columns the program's own exports add beside the points: a measured
// file it wrote reads back as the points it holds.
bool IsDerived(std::string_view name) {
    constexpr std::string_view kDerived[] = {
        "bt_helix_mt", "br_helix_mt", "bz_helix_mt", "b_helix_mt", "br_sheet_mt",     "bz_sheet_mt",
        "b_sheet_mt",  "br_ideal_mt", "bz_ideal_mt", "b_ideal_mt", "rel_b_sheet_pct", "rel_b_ideal_pct",
        "residual_mt", "background_mt"};
    return std::find(std::begin(kDerived), std::end(kDerived), name) != std::end(kDerived);
}

// "z (cm)", "z [cm]" or "z_cm" as the name and the unit; a name alone has an empty unit.
std::pair<std::string_view, std::string_view> NameAndUnit(std::string_view text) {
    // Brackets are tried before the underscore and count only if the closing one ends the text. In
    // "z (cm)" the opening one is at 2, so the unit has 6 − 2 − 2 = 2 characters. The opening one
    // always precedes the last character, so that length cannot go below zero.
    for (const auto& [open, close] : {std::pair('(', ')'), std::pair('[', ']')}) {
        const std::size_t at = text.find(open);
        if (!text.empty() && text.back() == close && at != std::string_view::npos)
            return {Trimmed(text.substr(0, at)), Trimmed(text.substr(at + 1, text.size() - at - 2))};
    }
    const std::size_t underscore = text.rfind('_');
    if (underscore != std::string_view::npos) return {text.substr(0, underscore), text.substr(underscore + 1)};
    return {text, {}};
}

// An empty unit matches no entry and gives nothing, so a bare "z" is refused for its unit instead
// of being taken as cm.
template <std::size_t N>
std::optional<UnitScale> ScaleOf(std::string_view unit, const Unit (&units)[N]) {
    for (const Unit& u : units)
        if (unit == u.name) return u.scale;
    return std::nullopt;
}

}  // namespace

// Uncertainty is left out, although its units are looked up in the field table.
bool IsField(LabColumnKind kind) {
    return kind == LabColumnKind::FieldB || kind == LabColumnKind::FieldBz || kind == LabColumnKind::FieldBr;
}

// Exactly one half of the reading is set: the column or the problem.
LabColumnReading ReadLabColumn(std::string_view cell) {
    // Has to stay a named string: the name and unit below are views into it.
    const std::string folded = Folded(cell);
    // Must come before the split: "bz_helix_mt" would be cut at its last underscore into
    // "bz_helix" and "mt", and refused as an unknown name.
    if (IsDerived(folded)) return {LabColumn{LabColumnKind::Derived, UnitScale{}}, std::nullopt};
    const std::pair<std::string_view, std::string_view> parts = NameAndUnit(folded);
    const std::string_view name = parts.first, unit = parts.second;
    const Named* named = std::find_if(std::begin(kNames), std::end(kNames), [&](const Named& n) { return name == n.name; });
    if (named == std::end(kNames)) return {std::nullopt, LabColumnProblem::UnknownName};
    const LabColumnKind kind = named->kind;
    if (kind == LabColumnKind::Position || kind == LabColumnKind::Radius) {
        const std::optional<UnitScale> scale = ScaleOf(unit, kLengths);
        if (!scale) return {std::nullopt, LabColumnProblem::PositionUnit};
        return {LabColumn{kind, scale}, std::nullopt};
    }
    // An uncertainty without a unit is accepted with no scale, which leaves its meaning to the
    // caller; one with a unit must name a field unit.
    if (kind == LabColumnKind::Uncertainty && unit.empty()) return {LabColumn{kind, std::nullopt}, std::nullopt};
    const std::optional<UnitScale> scale = ScaleOf(unit, kFields);
    if (!scale) return {std::nullopt, LabColumnProblem::FieldUnit};
    return {LabColumn{kind, scale}, std::nullopt};
}

}  // namespace trazemo::models
