#pragma once
// The CSV files of the tools: the models' columns, the calculator's own
// columns and the convergence table, with ',' between cells and '.' in
// numbers, or ';' and ',' as a spreadsheet reads them where the decimal mark
// is a comma (CsvFormatFor). Values are in mT with three decimals as the
// calculator shows them, or with all the digits that tell the double apart; a
// missing value is its reason in English, or an empty cell where the model
// says nothing. Lines are appended to a buffer, without their line end.

#include <string>
#include <string_view>
#include <vector>

#include "models/field_run.h"
#include "models/step_sweep.h"

namespace trazemo::models {

// The separators of a CSV file: between cells and in numbers.
struct CsvFormat {
    char cell = ',';
    char decimal = '.';
};

// The pair for a decimal mark: ',' and '.' where it is '.', and where it is
// ',' (Spanish and most of Europe) ';' and ',', as spreadsheets there write
// and read CSV files. The one place that decides it for every CSV written.
CsvFormat CsvFormatFor(char decimalSeparator);

// `text` written with ',' between cells, in the format's: a header or a line
// whose cells hold no ',' of their own.
std::string WithCellSeparator(std::string text, const CsvFormat& format);

// All the digits that tell the double apart (std::to_chars's shortest form),
// with the format's decimal mark; 0 for −0.
std::string AllDigitsText(double value, char decimal);

struct CsvColumns {
    CsvColumns(ModelSet models = {}, bool relative = false, bool fullDigits = false, CsvFormat format = {})
        : models(models), relative(relative), fullDigits(fullDigits), format(format) {}

    ModelSet models;         // none: the calculator's own columns
    bool relative = false;   // the sheet's and the formula's |B| against the helix's, in per cent
    bool fullDigits = false;
    CsvFormat format;
};

// zo_cm,ro_cm, then per model asked for, in the order helix, sheet, ideal:
// bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT; br_sheet_mT,bz_sheet_mT,b_sheet_mT;
// br_ideal_mT,bz_ideal_mT,b_ideal_mT (the sheet and the ideal formula have no
// azimuthal field by their symmetry); with `relative`, then rel_b_sheet_pct
// and rel_b_ideal_pct for those asked for. Without models, the calculator's
// columns zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT: its Bt is the fixed 0.000 and
// its Br the component along its fixed y axis.
std::string CsvHeader(const CsvColumns& columns);
void AppendCsvLine(std::string& out, const CsvColumns& columns, const FieldPoint& point);

// A coordinate in the general number form, with `decimal` as its mark.
std::string CoordinateText(double value, char decimal = '.');
void AppendCoordinate(std::string& out, double value, char decimal = '.');

// A value already in mT (a measured one) with three decimals or all digits.
void AppendMilliteslaValue(std::string& out, double milliTesla, const CsvColumns& columns);

// A component's cell: mT (or per cent) with three decimals or all digits, else its reason.
void AppendComponent(std::string& out, const Component& component, const CsvColumns& columns, bool percent = false);

// zo_cm,ro_cm,step_rad,samples, the helix's four components, its differences
// from the sheet (dbr_sheet_mT,dbz_sheet_mT,db_sheet_mT) and from the finest
// step (dbt_finest_mT,dbr_finest_mT,dbz_finest_mT,db_finest_mT).
std::string ConvergenceCsvHeader(const CsvFormat& format = {});
std::vector<std::string> ConvergenceCsvLines(const ConvergenceResult& result, bool fullDigits,
                                             const CsvFormat& format = {});

}  // namespace trazemo::models
