// The measurement table: the header's columns, their units and the separator,
// decimal commas where the separator or quotes allow them, comments, blank
// lines, a byte-order mark and CRLF; the files students have, each read to
// the points of its plain form; and every bad table refused with its line and
// reason, in English and in Spanish.
#include "models/measurement_table.h"

#include <gtest/gtest.h>

#include "models/spreadsheet_line.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace trazemo::models;

namespace {

MeasurementTable Read(const std::string& text) {
    const TableReading reading = ReadMeasurementText(text, "lab.csv");
    EXPECT_FALSE(reading.error) << TableErrorText(*reading.error, Language::English);
    return reading.table.value_or(MeasurementTable{});
}

}  // namespace

TEST(MeasurementTable, ReadsEveryColumnInTheHeadersOrder) {
    const MeasurementTable table = Read("u_mT,bz_mT,ro_cm,zo_cm\n0.01,6.93,-2.5,1e1\n0.5,-0.25,0,-3\n");
    EXPECT_EQ(table.quantity, MeasuredQuantity::Bz);
    EXPECT_TRUE(table.hasUncertainty);
    ASSERT_EQ(table.points.size(), 2u);
    EXPECT_EQ(table.points[0].at.zCm, 10);
    EXPECT_EQ(table.points[0].at.rhoCm, -2.5);
    EXPECT_EQ(table.points[0].milliTesla, 6.93);
    EXPECT_EQ(table.points[0].uncertaintyMilliTesla, 0.01);
    EXPECT_EQ(table.points[0].line, 2);
    EXPECT_EQ(table.points[1].milliTesla, -0.25);
    EXPECT_EQ(table.points[1].line, 3);
}

TEST(MeasurementTable, RoDefaultsToTheAxisAndUToNone) {
    const MeasurementTable table = Read("zo_cm,b_mT\n4,1.5\n");
    EXPECT_EQ(table.quantity, MeasuredQuantity::B);
    EXPECT_FALSE(table.hasUncertainty);
    ASSERT_EQ(table.points.size(), 1u);
    EXPECT_EQ(table.points[0].at.rhoCm, 0);
    EXPECT_EQ(table.points[0].uncertaintyMilliTesla, 0);
}

// A Spanish spreadsheet's file: a byte-order mark, semicolons and decimal
// commas, CRLF, comments and blank lines, names in another case; then the
// same with tabs. Both give the plain CSV's numbers and line numbers.
TEST(MeasurementTable, DecimalCommasWithSemicolonsOrTabs) {
    const MeasurementTable plain = Read("# sonda Hall\nzo_cm,ro_cm,br_mT,u_mT\n-1.5,2,0.25,0.01\n\n3,2.5,1e-3,0.02\n");
    const MeasurementTable semicolons =
        Read("\xEF\xBB\xBF# sonda Hall\r\nZo_cm; Ro_cm ;BR_mT;u_mT\r\n-1,5;2;0,25;0,01\r\n  \r\n3;2,5;1E-3;0.02\r\n");
    const MeasurementTable tabs =
        Read("# sonda Hall\nzo_cm\tro_cm\tbr_mT\tu_mT\n-1,5\t2\t0,25\t0,01\n\n3\t2,5\t1e-3\t0,02");
    for (const MeasurementTable* other : {&semicolons, &tabs}) {
        EXPECT_EQ(other->quantity, MeasuredQuantity::Br);
        ASSERT_EQ(other->points.size(), plain.points.size());
        for (std::size_t i = 0; i < plain.points.size(); ++i) {
            EXPECT_EQ(other->points[i].at.zCm, plain.points[i].at.zCm);
            EXPECT_EQ(other->points[i].at.rhoCm, plain.points[i].at.rhoCm);
            EXPECT_EQ(other->points[i].milliTesla, plain.points[i].milliTesla);
            EXPECT_EQ(other->points[i].uncertaintyMilliTesla, plain.points[i].uncertaintyMilliTesla);
            EXPECT_EQ(other->points[i].line, plain.points[i].line);
        }
    }
}

// A file as a student's spreadsheet or script writes it, and the same points
// in the program's own plain form (cm and mT, commas, no quotes).
struct RealFile {
    const char* name;
    std::string text;
    std::string plain;
};

void PrintTo(const RealFile& file, std::ostream* out) { *out << file.name; }

class RealShapedFile : public testing::TestWithParam<RealFile> {};

TEST_P(RealShapedFile, ReadsToThePointsOfItsPlainForm) {
    const MeasurementTable table = Read(GetParam().text);
    const MeasurementTable plain = Read(GetParam().plain);
    EXPECT_EQ(table.quantity, plain.quantity);
    EXPECT_EQ(table.hasUncertainty, plain.hasUncertainty);
    ASSERT_EQ(table.points.size(), plain.points.size());
    for (std::size_t i = 0; i < plain.points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.points[i].at.zCm, plain.points[i].at.zCm);
        EXPECT_EQ(table.points[i].at.rhoCm, plain.points[i].at.rhoCm);
        EXPECT_EQ(table.points[i].milliTesla, plain.points[i].milliTesla);
        EXPECT_EQ(table.points[i].uncertaintyMilliTesla, plain.points[i].uncertaintyMilliTesla);
    }
}

const std::string kPlainBz = "zo_cm,ro_cm,bz_mT,u_mT\n-2.5,0,1.5,0.01\n3,1,-0.25,0.02\n";
const std::string kPlainB = "zo_cm,b_mT\n-2.5,1.5\n3,-0.25\n";

const RealFile kRealFiles[] = {
    {"UnitsInParentheses", "z (cm);r (cm);Bz (mT);u (mT)\n-2,5;0;1,5;0,01\n3;1;-0,25;0,02\n", kPlainBz},
    {"UnitsInBrackets", "zo [cm]\tro [cm]\tbz [mT]\tsigma [mT]\n-2,5\t0\t1,5\t0,01\n3\t1\t-0,25\t0,02\n",
     kPlainBz},
    {"SpanishNamesWithAccents", "Posición (cm);Campo (mT)\n-2,5;1,5\n3;-0,25\n", kPlainB},
    {"SpanishNamesInCapitals", "POSICIÓN_cm;RADIO_cm;BZ_mT;INCERTIDUMBRE_mT\n-2,5;0;1,5;0,01\n3;1;-0,25;0,02\n",
     kPlainBz},
    {"SpreadsheetSeparatorLine", "sep=;\nzo_cm;ro_cm;bz_mT;u_mT\n-2,5;0;1,5;0,01\n3;1;-0,25;0,02\n", kPlainBz},
    {"SeparatorLineNamesAComma", "sep=,\nz (cm),Campo (mT)\n-2.5,1.5\n3,-0.25\n", kPlainB},
    {"TrailingSeparator", "zo_cm;ro_cm;bz_mT;u_mT;\n-2,5;0;1,5;0,01;\n;;;;\n3;1;-0,25;0,02;\n", kPlainBz},
    {"QuotedCellsWithDecimalCommas",
     "\"zo_cm\",\"ro_cm\",\"bz_mT\",\"u_mT\"\n\"-2,5\",0,\"1,5\",\"0,01\"\n3,\"1\",-0.25,0.02\n", kPlainBz},
    {"QuotedHeaderWithDoubledQuotes", "# el \"\"sensor\"\"\n\"z (cm)\";\"B (mT)\"\n\"-2,5\";1,5\n3;\"-0,25\"\n",
     kPlainB},
    {"MetresAndGauss", "sep=;\nposition_m;B_gauss\n-0,025;15\n0,03;-2,5\n", kPlainB},
    {"MillimetresAndMicrotesla", "x (mm),Bz (µT),r (mm),err (µT)\n-25,1500,0,10\n30,-250,10,20\n", kPlainBz},
    {"GreekMuAndPlainU", "z_mm;bz_μT;ro_mm;u_uT\n-25;1500;0;10\n30;-250;10;20\n", kPlainBz},
    {"Tesla", "z (m),b (T)\n-0.025,0.0015\n0.03,-0.00025\n", kPlainB},
    {"UncertaintyInTheFieldsUnit", "zo_cm,ro_cm,Bz (G),u\n-2.5,0,15,0.1\n3,1,-2.5,0.2\n", kPlainBz},
    {"UncertaintyInItsOwnUnit", "zo_cm,ro_cm,Bz (G),u (mT)\n-2.5,0,15,0.01\n3,1,-2.5,0.02\n", kPlainBz},
    {"ByteOrderMarkAndCrlf", "\xEF\xBB\xBFsep=;\r\nZ (CM);Field (MT)\r\n-2,5;1,5\r\n\r\n3;-0,25\r\n", kPlainB},
    {"ProgramsExportReadBack",
     "# Trazemo\nzo_cm;ro_cm;br_sheet_mT;bz_sheet_mT;b_sheet_mT;br_ideal_mT;bz_ideal_mT;b_ideal_mT;background_mT;"
     "bz_mT;u_mT;residual_mT\n-2,5;0;0,000;1,400;1,400;;1,401;1,401;0,05;1,5;0,01;0,05\n"
     "3;1;0,1;-0,3;0,316;;;;0,05;-0,25;0,02;no value\n",
     kPlainBz},
};

INSTANTIATE_TEST_SUITE_P(MeasurementTable, RealShapedFile, testing::ValuesIn(kRealFiles),
                         [](const testing::TestParamInfo<RealFile>& info) { return info.param.name; });

// Spreadsheets write a cell's own quote twice and may put blanks around a
// quoted cell; a separator inside quotes belongs to the cell.
TEST(SpreadsheetLine, QuotesHoldSeparatorsAndDoubledQuotes) {
    std::vector<std::string> cells;
    ASSERT_TRUE(SplitCells(R"( "a;b" ;"say ""hi""";plain ; ;"")", ';', cells));
    EXPECT_EQ(cells, (std::vector<std::string>{"a;b", "say \"hi\"", "plain", "", ""}));
    EXPECT_FALSE(SplitCells(R"(1;"2)", ';', cells));
    EXPECT_EQ(SeparatorOf(R"("z;cm",B)"), ',');
    EXPECT_EQ(DeclaredSeparator("sep=\t"), '\t');
    EXPECT_EQ(DeclaredSeparator("sep=;x"), std::nullopt);
}

// A comment of any length is read past; a point's line that long is not.
TEST(MeasurementTable, LongCommentsAreReadPast) {
    const MeasurementTable table = Read("# " + std::string(100000, 'c') + "\nzo_cm,bz_mT\n1,2\n");
    ASSERT_EQ(table.points.size(), 1u);
    EXPECT_EQ(table.points[0].line, 3);
}

// The origin moves every point's Zo and nothing else.
TEST(MeasurementTable, OriginMovesZoOnly) {
    const MeasurementTable table = Read(kPlainBz);
    const MeasurementTable moved = WithOrigin(table, 10.5);
    ASSERT_EQ(moved.points.size(), 2u);
    EXPECT_EQ(moved.points[0].at.zCm, -13);
    EXPECT_EQ(moved.points[1].at.zCm, -7.5);
    EXPECT_EQ(moved.points[1].at.rhoCm, 1);
    EXPECT_EQ(moved.points[1].milliTesla, -0.25);
    EXPECT_EQ(moved.points[1].line, 3);
    EXPECT_EQ(moved.quantity, table.quantity);
    EXPECT_EQ(moved.hasUncertainty, table.hasUncertainty);
}

struct BadTable {
    const char* name;
    std::string text;
    std::int64_t line;
    TableProblem problem;
    const char* english;  // the whole message
};

// The case by its name in test listings and failure messages.
void PrintTo(const BadTable& testCase, std::ostream* os) { *os << testCase.name; }

class RefusedTable : public testing::TestWithParam<BadTable> {};

TEST_P(RefusedTable, NamesTheFileTheLineAndTheReason) {
    const BadTable& bad = GetParam();
    const TableReading reading = ReadMeasurementText(bad.text, "lab.csv");
    EXPECT_FALSE(reading.table);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->line, bad.line);
    EXPECT_EQ(reading.error->problem, bad.problem);
    EXPECT_EQ(TableErrorText(*reading.error, Language::English), bad.english);
    const std::string spanish = TableErrorText(*reading.error, Language::Spanish);
    EXPECT_EQ(spanish.rfind("lab.csv" + (bad.line ? ", línea " + std::to_string(bad.line) : std::string()) + ": ", 0),
              0u)
        << spanish;
}

const BadTable kBadTables[] = {
    {"TextInANumber", "zo_cm,bz_mT\n1,2\n# c\n3,abc\n", 4, TableProblem::NotANumber,
     "lab.csv, line 4: 'abc' is not a number"},
    {"NumberAndText", "zo_cm;bz_mT\n1;2 mT\n", 2, TableProblem::NotANumber, "lab.csv, line 2: '2 mT' is not a number"},
    {"LoneSeparator", "zo_cm,bz_mT\n.,2\n", 2, TableProblem::NotANumber, "lab.csv, line 2: '.' is not a number"},
    {"BeyondTheDoubleRange", "zo_cm,bz_mT\n1,1e999\n", 2, TableProblem::NotANumber,
     "lab.csv, line 2: '1e999' is not a number"},
    {"TwoSeparators", "zo_cm;bz_mT\n1;2\n1.000,5;2\n", 3, TableProblem::TwoSeparators,
     "lab.csv, line 3: '1.000,5' has two decimal separators"},
    {"TwoPoints", "zo_cm,bz_mT\n1.2.3,2\n", 2, TableProblem::TwoSeparators,
     "lab.csv, line 2: '1.2.3' has two decimal separators"},
    {"DecimalCommaWithCommas", "zo_cm,bz_mT\n1,5,2\n", 2, TableProblem::ExtraCell,
     "lab.csv, line 2: a cell more than the header names ('2')"},
    {"MissingCell", "zo_cm,ro_cm,bz_mT\n1,2,3\n\n1,2\n", 4, TableProblem::MissingCell,
     "lab.csv, line 4: a cell is missing"},
    {"EmptyCell", "zo_cm,ro_cm,bz_mT\n1,,3\n", 2, TableProblem::MissingCell, "lab.csv, line 2: a cell is missing"},
    {"ExtraCell", "zo_cm,bz_mT\r\n1,2,3\r\n", 2, TableProblem::ExtraCell,
     "lab.csv, line 2: a cell more than the header names ('3')"},
    {"ZeroUncertainty", "zo_cm,bz_mT,u_mT\n1,2,0.1\n1,2,0\n", 3, TableProblem::UncertaintyNotPositive,
     "lab.csv, line 3: the uncertainty '0' is not above 0"},
    {"NegativeUncertainty", "zo_cm,bz_mT,u_mT\n1,2,-0.1\n", 2, TableProblem::UncertaintyNotPositive,
     "lab.csv, line 2: the uncertainty '-0.1' is not above 0"},
    {"UnknownColumn", "# z\nzo_cm,temperatura_C\n", 2, TableProblem::UnknownColumn,
     "lab.csv, line 2: unknown column 'temperatura_C' (a position z, zo, x, posición or position, a radius r, ro "
     "or radio, a field b, bz, br, campo or field, an uncertainty u, incertidumbre, sigma or err; each with its "
     "unit, as zo_cm or B (G))"},
    {"PositionWithoutUnit", "z;Bz (mT)\n", 1, TableProblem::PositionUnit,
     "lab.csv, line 1: the unit of the column 'z' cannot be told: m, cm or mm, as in z (cm) or zo_cm"},
    {"RadiusInInches", "zo_cm,r (in),bz_mT\n", 1, TableProblem::PositionUnit,
     "lab.csv, line 1: the unit of the column 'r (in)' cannot be told: m, cm or mm, as in z (cm) or zo_cm"},
    {"FieldWithoutUnit", "\"z (cm)\";\"B\"\n", 1, TableProblem::FieldUnit,
     "lab.csv, line 1: the unit of the column 'B' cannot be told: T, mT, µT (or uT) or G, as in B (mT) or bz_mT"},
    {"FieldInKilogauss", "zo_cm,campo_kG\n", 1, TableProblem::FieldUnit,
     "lab.csv, line 1: the unit of the column 'campo_kG' cannot be told: T, mT, µT (or uT) or G, as in B (mT) or "
     "bz_mT"},
    {"RelativeUncertainty", "zo_cm,bz_mT,u (%)\n", 1, TableProblem::FieldUnit,
     "lab.csv, line 1: the unit of the column 'u (%)' cannot be told: T, mT, µT (or uT) or G, as in B (mT) or "
     "bz_mT"},
    {"PositionNamedTwice", "z (cm),zo_cm,bz_mT\n", 1, TableProblem::RepeatedColumn,
     "lab.csv, line 1: the column 'zo_cm' is named twice"},
    {"QuoteNotClosed", "zo_cm,bz_mT\n\"1,5,2\n", 2, TableProblem::OpenQuote,
     "lab.csv, line 2: a quote is not closed"},
    {"LineTooLong", "zo_cm,bz_mT\n1," + std::string(5000, '2') + "\n", 2, TableProblem::LineTooLong,
     "lab.csv, line 2: a line longer than 4096 characters"},
    {"RepeatedColumn", "zo_cm,bz_mT,ZO_CM\n", 1, TableProblem::RepeatedColumn,
     "lab.csv, line 1: the column 'ZO_CM' is named twice"},
    {"NoZoColumn", "ro_cm,bz_mT\n1,2\n", 1, TableProblem::NoZoColumn,
     "lab.csv, line 1: no position column (z, zo, x, posición or position, as zo_cm or z (cm))"},
    {"NoMeasuredColumn", "zo_cm,ro_cm,u_mT\n", 1, TableProblem::NoMeasuredColumn,
     "lab.csv, line 1: no measured column (b, bz, br, campo or field, as bz_mT or B (G))"},
    {"TwoMeasuredColumns", "zo_cm\tbz_mT\tb_mT\n", 1, TableProblem::TwoMeasuredColumns,
     "lab.csv, line 1: a second measured column 'b_mT' (only one of b, bz, br, campo, field)"},
    {"TheProgramsOwnOutput", "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT,measured_mT,residual_mT\n", 1,
     TableProblem::UnknownColumn,
     "lab.csv, line 1: unknown column 'measured_mT' (a position z, zo, x, posición or position, a radius r, ro or "
     "radio, a field b, bz, br, campo or field, an uncertainty u, incertidumbre, sigma or err; each with its unit, "
     "as zo_cm or B (G))"},
    {"OnlyAHeader", "zo_cm,bz_mT\n# nada\n\n", 3, TableProblem::EmptyTable, "lab.csv, line 3: no measured points"},
    {"Nothing", "", 1, TableProblem::EmptyTable, "lab.csv, line 1: no measured points"},
};

INSTANTIATE_TEST_SUITE_P(MeasurementTable, RefusedTable, testing::ValuesIn(kBadTables),
                         [](const testing::TestParamInfo<BadTable>& info) { return info.param.name; });

TEST(MeasurementTable, AMillionPointsAndNoMore) {
    std::string text = "zo_cm,bz_mT\n";
    text.reserve(text.size() + 5 * std::size_t(kMaxMeasuredPoints + 1));
    for (std::int64_t i = 0; i < kMaxMeasuredPoints; ++i) text += "1,2\n";
    const TableReading whole = ReadMeasurementText(text, "lab.csv");
    ASSERT_TRUE(whole.table);
    EXPECT_EQ(std::int64_t(whole.table->points.size()), kMaxMeasuredPoints);
    text += "# the line after\n1,2\n";
    const TableReading over = ReadMeasurementText(text, "lab.csv");
    ASSERT_TRUE(over.error);
    EXPECT_EQ(over.error->problem, TableProblem::TooManyPoints);
    EXPECT_EQ(over.error->line, kMaxMeasuredPoints + 3);
}

TEST(MeasurementTable, ReadsAFileAndNamesOneItCannotRead) {
    const std::string path = testing::TempDir() + "measurement_table_test.csv";
    std::ofstream(path) << "zo_cm,bz_mT\n1,2\n";
    const TableReading reading = ReadMeasurementFile(path);
    ASSERT_TRUE(reading.table);
    EXPECT_EQ(reading.table->points.size(), 1u);
    std::remove(path.c_str());
    const TableReading missing = ReadMeasurementFile(path);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(TableErrorText(*missing.error, Language::English), path + ": cannot be read");
    EXPECT_EQ(TableErrorText(*missing.error, Language::Spanish), path + ": no se puede leer");
    const TableReading folder = ReadMeasurementFile(testing::TempDir());
    ASSERT_TRUE(folder.error);
    EXPECT_EQ(folder.error->problem, TableProblem::CannotRead);
}
