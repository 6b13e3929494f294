#pragma once
// The console report, and besides it the best wall-clock time of every
// benchmark by name, so that the run can end with the ratios between them.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trazemo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // The shortest time of one iteration, in seconds, of the benchmark
    // registered under `name`; nothing if it did not run.
    std::optional<double> BestSeconds(const std::string& name) const;

private:
    std::map<std::string, double> best_;
};

}  // namespace trazemo::bench
