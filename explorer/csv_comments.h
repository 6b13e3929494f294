#pragma once
// The lines starting with '#' that open every CSV file the explorer exports:
// what the file holds, the winding, the models and, for measured points, the
// file, its origin and the fit with its values, in Spanish and with the
// window's decimal mark. A reader of lab tables (and trazemo-profile
// --measured) reads them as comments.

#include <optional>
#include <string>
#include <string_view>

#include "models/field_request.h"
#include "models/model.h"
#include "models/winding.h"

namespace trazemo::explorer {

// "# TEXT\n".
std::string CommentLine(std::string_view text);

// "# bobinado: 1000 vueltas/m, radio 2,5 cm, longitud 30 cm, corriente 1 A\n".
std::string WindingComment(const models::Winding& winding, char separator);

// "# modelos: hélice (suma), paso angular 0,001 rad; lámina de corriente\n", those in `models`.
std::string ModelsComment(const models::ModelSet& models, const models::Winding& winding, char separator);
// The same with the helix's step alone (a coil system's).
std::string ModelsComment(const models::ModelSet& models, double helixStep, char separator);
// What a field is of: its typed winding ("# bobinado: …"), or its coil system
// in the charts' words with all its digits ("# sistema: espira a = 8 cm, …").
std::string FieldComment(const std::optional<models::Winding>& typedWinding, const models::CoilSystem& system,
                         char separator);
// The same of a request's field.
std::string FieldComment(const models::FieldRequest& request, char separator);

// A number in the general form with the window's decimal mark.
std::string CommentNumber(double value, char separator);

}  // namespace trazemo::explorer
