// The measurement table: the header's columns and separator, decimal commas
// where the separator allows them, comments, blank lines, a byte-order mark
// and CRLF; and every bad table refused with its line and reason, in English
// and in Spanish.
#include "models/measurement_table.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(table.points[0].zoCm, 10);
    EXPECT_EQ(table.points[0].roCm, -2.5);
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
    EXPECT_EQ(table.points[0].roCm, 0);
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
            EXPECT_EQ(other->points[i].zoCm, plain.points[i].zoCm);
            EXPECT_EQ(other->points[i].roCm, plain.points[i].roCm);
            EXPECT_EQ(other->points[i].milliTesla, plain.points[i].milliTesla);
            EXPECT_EQ(other->points[i].uncertaintyMilliTesla, plain.points[i].uncertaintyMilliTesla);
            EXPECT_EQ(other->points[i].line, plain.points[i].line);
        }
    }
}

struct BadTable {
    const char* name;
    const char* text;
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
    {"UnknownColumn", "# z\nzo_cm,bz_T\n", 2, TableProblem::UnknownColumn,
     "lab.csv, line 2: unknown column 'bz_T' (zo_cm, ro_cm, bz_mT, br_mT, b_mT, u_mT)"},
    {"RepeatedColumn", "zo_cm,bz_mT,ZO_CM\n", 1, TableProblem::RepeatedColumn,
     "lab.csv, line 1: the column 'ZO_CM' is named twice"},
    {"NoZoColumn", "ro_cm,bz_mT\n1,2\n", 1, TableProblem::NoZoColumn, "lab.csv, line 1: no zo_cm column"},
    {"NoMeasuredColumn", "zo_cm,ro_cm,u_mT\n", 1, TableProblem::NoMeasuredColumn,
     "lab.csv, line 1: no measured column (bz_mT, br_mT or b_mT)"},
    {"TwoMeasuredColumns", "zo_cm\tbz_mT\tb_mT\n", 1, TableProblem::TwoMeasuredColumns,
     "lab.csv, line 1: a second measured column 'b_mT' (one of bz_mT, br_mT, b_mT)"},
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
