/*
 * Builds the '#' lines of an exported CSV as strings that already end in a newline, so callers
 * simply concatenate them. Every line goes through CommentLine, and the numbers of the winding and
 * the step through CommentNumber, which applies the chosen decimal mark.
 */
#include "explorer/csv_comments.h"

#include "plot/profile_plot.h"

#include "compute/number_text.h"

namespace trazemo::explorer {

// The text must be a single line: only its start gets the '#', so anything after an inner newline
// would read as data.
std::string CommentLine(std::string_view text) { return "# " + std::string(text) + '\n'; }

std::string CommentNumber(double value, char separator) { return FloatToText(value, separator); }

std::string WindingComment(const models::Winding& w, char separator) {
    const auto text = [separator](double value) { return CommentNumber(value, separator); };
    return CommentLine("bobinado: " + text(w.turns) + " vueltas/m, radio " + text(w.radiusCm) + " cm, longitud " +
                       text(w.lengthCm) + " cm, corriente " + text(w.current) + " A");
}

std::string ModelsComment(const models::ModelSet& models, const models::Winding& winding, char separator) {
    return ModelsComment(models, winding.step, separator);
}

std::string ModelsComment(const models::ModelSet& models, double helixStep, char separator) {
    std::string names;
    // The names follow the order of kModels, and the step is written only beside the helix.
    for (const models::Model model : models::kModels) {
        if (!models.Has(model)) continue;
        if (!names.empty()) names += "; ";
        names += models::NamesOf(model).spanish;
        if (model == models::Model::Helix) names += ", paso angular " + CommentNumber(helixStep, separator) + " rad";
    }
    // Chooses singular or plural: the helix alone gives 1 and "modelo: ", helix and sheet give 2
    // and "modelos: ".
    const int count = int(models.helix) + int(models.sheet) + int(models.ideal);
    return CommentLine((count == 1 ? "modelo: " : "modelos: ") + names);
}

std::string FieldComment(const std::optional<models::Winding>& typedWinding, const models::CoilSystem& system,
                         char separator) {
    // A typed winding takes precedence; the system is described only without one.
    return typedWinding ? WindingComment(*typedWinding, separator)
                        : CommentLine("sistema: " +
                                      plot::SystemSubtitle(system, separator, true, plot::SystemDigits::All).toStdString());
}

std::string FieldComment(const models::FieldRequest& request, char separator) {
    return FieldComment(request.typedWinding, request.system, separator);
}

}  // namespace trazemo::explorer
