#include "bench/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>

namespace trazemo::bench {

namespace {
// "fast/step:0.01/min_time:0.5/real_time" -> "fast/step:0.01": the name as
// registered, without the options the library appends.
std::string RegisteredName(const std::string& full) {
    std::string name;
    std::size_t start = 0;
    while (start <= full.size()) {
        const std::size_t end = std::min(full.find('/', start), full.size());
        const std::string part = full.substr(start, end - start);
        const bool option = part.rfind("iterations:", 0) == 0 || part.rfind("min_time:", 0) == 0 ||
                            part.rfind("repeats:", 0) == 0 || part == "real_time";
        if (!option) name += (name.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return name;
}
}  // namespace

// Colours only on a terminal, as the library's own reporter does.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string name = RegisteredName(run.benchmark_name());
        const auto known = best_.find(name);
        if (known == best_.end() || seconds < known->second) best_[name] = seconds;
    }
}

std::optional<double> RatioReporter::BestSeconds(const std::string& name) const {
    const auto known = best_.find(name);
    if (known == best_.end()) return std::nullopt;
    return known->second;
}

}  // namespace trazemo::bench
