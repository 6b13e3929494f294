#include "profile/step_sweep.h"

#include <charconv>
#include <cmath>

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"

namespace trazemo::profile {

ConvergenceResult ComputeConvergence(const ProfileOptions& options,
                                     const std::function<void(std::int64_t done, std::int64_t total)>& progress) {
    const StepSweep& sweep = *options.stepSweep;
    const double zo = options.zo.from, ro = options.ro.from;
    ConvergenceResult result;
    result.sheet = SheetModelField(options, zo, ro);

    // The options were checked: every step gives a sample count that fits.
    const double L = Metres(options.lengthCm), p = Pitch(options.turns);
    std::vector<std::int64_t> expected;
    std::int64_t total = 0;
    for (int i = 0; i < sweep.count; ++i) {
        expected.push_back(ExpectedSampleCount(L, p, sweep.At(i)));
        total += expected.back();
    }
    std::int64_t done = 0;
    for (int i = 0; i < sweep.count; ++i) {
        ProfileOptions one = options;
        one.step = sweep.At(i);
        const std::int64_t tick = expected[i] / 10;  // the sum steps every N div 10 samples
        std::int64_t inThisSum = 0;
        PointResult helix = ComputePoint(one, zo, ro, 0, [&] {
            inThisSum += tick;
            if (progress) progress(done + inThisSum, total);
        });
        done += expected[i];
        if (progress) progress(done, total);
        if (one.step < sweep.At(result.finest)) result.finest = i;
        result.steps.push_back(StepPoint{one.step, std::move(helix)});
    }
    return result;
}

Cell Difference(const Cell& helix, const Cell& other) {
    if (!helix.value) return Cell{};
    if (!other.value) return Cell{std::nullopt, other.reason};
    const Extended difference = Extended(*helix.value) - *other.value;
    return Cell{double(difference), {}};
}

std::string ConvergenceCsvHeader() {
    return "zo_cm,ro_cm,step_rad,samples,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,"
           "dbr_sheet_mT,dbz_sheet_mT,db_sheet_mT,dbt_finest_mT,dbr_finest_mT,dbz_finest_mT,db_finest_mT";
}

std::vector<std::string> ConvergenceCsvLines(const ConvergenceResult& result, bool fullDigits) {
    const ModelField finest = HelixModelField(result.steps[result.finest].helix);
    const ModelField& sheet = result.sheet;
    std::vector<std::string> lines;
    for (const StepPoint& step : result.steps) {
        const ModelField helix = HelixModelField(step.helix);
        std::string line = PlainNumber(step.helix.zoCm) + ',' + PlainNumber(step.helix.roCm) + ',' +
                           PlainNumber(step.step) + ',' +
                           (step.helix.field ? std::to_string(step.helix.field->samples) : std::string());
        auto add = [&](const Cell& cell) { line += ',' + CellText(cell, fullDigits); };
        for (const Cell* cell : {&helix.bt, &helix.br, &helix.bz, &helix.b}) add(*cell);
        add(Difference(helix.br, sheet.br));
        add(Difference(helix.bz, sheet.bz));
        add(Difference(helix.b, sheet.b));
        add(Difference(helix.bt, finest.bt));
        add(Difference(helix.br, finest.br));
        add(Difference(helix.bz, finest.bz));
        add(Difference(helix.b, finest.b));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace trazemo::profile
