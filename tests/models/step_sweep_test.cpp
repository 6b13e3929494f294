// The convergence of the helix sum: the sum at one point for log-spaced angle
// steps, with its sample count and its differences from the current sheet and
// from the finest step, as its CSV writes them; the progress as the samples
// are summed; and a stop.
#include "models/step_sweep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stop_token>
#include <thread>

#include "compute/current_sheet.h"
#include "models/csv.h"
#include "tests/models/csv_run.h"
#include "tests/oracle/literal_helix.h"

using namespace trazemo::models;
using trazemo::models::tests::Number;
using trazemo::models::tests::SplitCsv;

namespace {

enum Column { kZo, kRo, kStep, kSamples, kBt, kBr, kBz, kB, kDbrSheet, kDbzSheet, kDbSheet, kDbtFinest, kDbrFinest,
              kDbzFinest, kDbFinest, kColumns };

const char* const kHeader =
    "zo_cm,ro_cm,step_rad,samples,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,dbr_sheet_mT,dbz_sheet_mT,"
    "db_sheet_mT,dbt_finest_mT,dbr_finest_mT,dbz_finest_mT,db_finest_mT";

double Cell(const std::string& cell) {
    const std::optional<double> value = Number(cell);
    EXPECT_TRUE(value.has_value()) << "'" << cell << "'";
    return value.value_or(NAN);
}

}  // namespace

// A short coil keeps the sums quick. The helix's columns are the literal
// oracle's at each step; the sample count grows as 1/step; the differences
// from the finest step shrink with the step, while those from the sheet
// settle where the pitch, not the step, sets them.
TEST(StepSweep, TheTableShowsTheSumConvergingToItsPitchsDifferenceFromTheSheet) {
    constexpr double n = 200, lengthCm = 20, radiusCm = 5, current = 2, zoCm = 3, roCm = 2;
    const Outcome<ConvergenceResult> sweep =
        ComputeConvergence(
            {Winding{n, radiusCm, lengthCm, current, 0.01}, {.rhoCm = roCm, .zCm = zoCm}, StepSweep{0.4, 0.003125, 8}}, {});
    ASSERT_TRUE(sweep.IsFinished());
    const ConvergenceResult* result = &sweep.Value();
    EXPECT_EQ(ConvergenceCsvHeader(), kHeader);
    const std::vector<std::string> lines = ConvergenceCsvLines(*result, true);
    ASSERT_EQ(lines.size(), 8u);
    std::vector<std::vector<double>> rows;
    for (const std::string& line : lines) {
        const std::vector<std::string> cells = SplitCsv(line);
        ASSERT_EQ(cells.size(), std::size_t(kColumns)) << line;
        std::vector<double> row;
        for (const std::string& cell : cells) row.push_back(Cell(cell));
        rows.push_back(row);
    }
    const double L = lengthCm / 100, a = radiusCm / 100;
    const trazemo::SheetField sheet = trazemo::CurrentSheetField({a, L, n * current}, roCm / 100, zoCm / 100);
    const std::vector<double>& finest = rows.back();
    EXPECT_EQ(result->finest, 7);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<double>& row = rows[i];
        SCOPED_TRACE(::testing::Message() << "step " << row[kStep]);
        EXPECT_EQ(row[kZo], zoCm);
        EXPECT_EQ(row[kRo], roCm);
        EXPECT_NEAR(row[kStep], 0.4 / std::pow(2, double(i)), 1e-15);
        EXPECT_EQ(row[kStep], result->steps[i].step);
        // 2π·n·L/step samples, give or take the one beyond the end.
        EXPECT_NEAR(row[kSamples], 2 * M_PI * n * L / row[kStep], 1.5);
        const int N = int(std::nearbyint(L * 2 * 3.141592654 * n / row[kStep]));
        const trazemo::oracle::LiteralResult r =
            trazemo::oracle::LiteralHelixField(n, L, a, current, 0, roCm / 100, zoCm / 100 + L / 2, row[kStep], N);
        EXPECT_EQ(row[kSamples], r.samples);
        EXPECT_EQ(result->steps[i].samples, r.samples);
        EXPECT_NEAR(row[kBt], -r.Bx * 1000, 1e-9);
        EXPECT_NEAR(row[kBr], r.By * 1000, 1e-9);
        EXPECT_NEAR(row[kBz], r.Bz * 1000, 1e-9);
        EXPECT_NEAR(row[kB], r.B * 1000, 1e-9);
        EXPECT_NEAR(row[kDbrSheet], row[kBr] - sheet.bRho * 1000, 1e-9);
        EXPECT_NEAR(row[kDbzSheet], row[kBz] - sheet.bZ * 1000, 1e-9);
        EXPECT_NEAR(row[kDbSheet], row[kB] - std::hypot(sheet.bRho, sheet.bZ) * 1000, 1e-9);
        for (int c : {kDbtFinest, kDbrFinest, kDbzFinest, kDbFinest})
            EXPECT_NEAR(row[c], row[c - (kDbtFinest - kBt)] - finest[c - (kDbtFinest - kBt)], 1e-9) << c;
    }
    for (int c : {kDbtFinest, kDbrFinest, kDbzFinest, kDbFinest}) EXPECT_EQ(finest[c], 0);
    // A step a quarter as long at least halves the difference of |B| from the
    // finest step's (the sum's error is not a smooth power of the step: where
    // the samples start and stop along the wire moves with it).
    for (std::size_t i = 2; i + 1 < rows.size(); ++i)
        EXPECT_LT(std::fabs(rows[i][kDbFinest]), 0.5 * std::fabs(rows[i - 2][kDbFinest])) << i;
    // Br's difference from the sheet stops changing once the step is fine:
    // what is left is the pitch's (the helix's ends and its axial current).
    const double plateau = finest[kDbrSheet];
    EXPECT_GT(std::fabs(plateau), 1e-3);
    EXPECT_NEAR(rows[rows.size() - 2][kDbrSheet], plateau, 0.001 * std::fabs(plateau));
    EXPECT_GT(std::fabs(rows[0][kDbrSheet] - plateau), 0.05 * std::fabs(plateau));
    // In three decimals: every value cell ends in three decimals.
    for (const std::string& line : ConvergenceCsvLines(*result, false)) {
        const std::vector<std::string> cells = SplitCsv(line);
        for (int c = kBt; c < kColumns; ++c) {
            ASSERT_GE(cells[c].size(), 5u) << line;
            EXPECT_EQ(cells[c][cells[c].size() - 4], '.') << line;
        }
    }
}

// The finest step need not be the last: a sweep from fine to coarse.
TEST(StepSweep, TheFinestStepMayComeFirst) {
    const Outcome<ConvergenceResult> sweep =
        ComputeConvergence({DefaultWinding(), {.rhoCm = 4, .zCm = 5}, StepSweep{0.0125, 0.05, 3}}, {});
    ASSERT_TRUE(sweep.IsFinished());
    const ConvergenceResult* result = &sweep.Value();
    EXPECT_EQ(result->finest, 0);
    const std::vector<std::string> lines = ConvergenceCsvLines(*result, true);
    ASSERT_EQ(lines.size(), 3u);
    for (int c = kDbtFinest; c <= kDbFinest; ++c) EXPECT_EQ(SplitCsv(lines[0])[c], "0") << c;
    EXPECT_NE(SplitCsv(lines[2])[kDbFinest], "0");
}

// The progress follows the expected sample counts to the total, never back.
TEST(StepSweep, ProgressCountsTheSamplesToTheTotal) {
    std::int64_t last = 0, total = 0;
    int calls = 0;
    const Outcome<ConvergenceResult> sweep =
        ComputeConvergence({DefaultWinding(), {.rhoCm = 0, .zCm = 5}, StepSweep{0.05, 0.0125, 3}}, {},
                           [&](std::int64_t done, std::int64_t all) {
                               EXPECT_GE(done, last);
                               last = done;
                               total = all;
                               ++calls;
                           });
    ASSERT_TRUE(sweep.IsFinished());
    const ConvergenceResult* result = &sweep.Value();
    ASSERT_EQ(result->steps.size(), 3u);
    EXPECT_EQ(result->finest, 2);
    EXPECT_EQ(result->at.zCm, 5);
    EXPECT_EQ(result->at.rhoCm, 0);
    // The expected counts of the three sums, 2π·n·L/step each.
    const double perRadian = 2 * 3.141592654 * 3420 * 0.6;
    EXPECT_EQ(total, std::llround(perRadian / 0.05) + std::llround(perRadian / 0.025) + std::llround(perRadian / 0.0125));
    EXPECT_EQ(last, total);
    EXPECT_GE(calls, 30);  // ten steps of each sum
}

// A winding whose current sheet cannot be built still sums its helix; the
// differences from the sheet are empty cells.
TEST(StepSweep, NoSheetLeavesItsDifferencesEmpty) {
    const Outcome<ConvergenceResult> sweep =
        ComputeConvergence({Winding{3420, 0, 60, 1.67, 0.01}, {.rhoCm = 2, .zCm = 5}, StepSweep{0.1, 0.05, 2}}, {});
    ASSERT_TRUE(sweep.IsFinished());
    const ConvergenceResult* result = &sweep.Value();
    EXPECT_FALSE(result->sheet.br.value);
    for (const std::string& line : ConvergenceCsvLines(*result, false)) {
        const std::vector<std::string> cells = SplitCsv(line);
        ASSERT_EQ(cells.size(), std::size_t(kColumns)) << line;
        EXPECT_TRUE(Number(cells[kB])) << line;
        for (int c : {kDbrSheet, kDbzSheet, kDbSheet}) EXPECT_EQ(cells[c], "") << line;
    }
}

// A requested stop ends the sweep with nothing: before it starts, or from
// another thread inside a sum that would take minutes.
TEST(StepSweep, AStopEndsItWithNothing) {
    std::stop_source before;
    before.request_stop();
    EXPECT_TRUE(ComputeConvergence({DefaultWinding(), {.rhoCm = 0, .zCm = 0}, StepSweep{0.1, 0.05, 2}}, before.get_token()).IsStopped());

    std::stop_source source;
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        source.request_stop();
    });
    EXPECT_TRUE(ComputeConvergence({DefaultWinding(), {.rhoCm = 0, .zCm = 0}, StepSweep{1e-3, 1e-5, 4}}, source.get_token()).IsStopped());
}
