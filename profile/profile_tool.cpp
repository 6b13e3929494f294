#include "profile_tool.h"

#include <chrono>
#include <string>
#include <vector>

#include "number_text.h"
#include "profile_options.h"
#include "profile_plot.h"
#include "profile_run.h"

namespace trazemo::profile {

namespace {

constexpr const char* kName = "trazemo-profile";

// A one-line bar redrawn in place, shown only once the run has taken longer
// than a moment, and wiped at the end.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, bool enabled, int total) : err_(err), enabled_(enabled), total_(total) {}

    void Update(int done) {
        using namespace std::chrono;
        if (!enabled_ || steady_clock::now() - start_ < milliseconds(300)) return;
        constexpr int kWidth = 40;
        const int filled = total_ > 0 ? done * kWidth / total_ : kWidth;
        err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << done << '/' << total_
             << std::flush;
        shown_ = true;
    }

    // A line of its own on the error stream, with the bar wiped first.
    void Report(const std::string& line) {
        Wipe();
        err_ << line << '\n' << std::flush;
    }

    ~ProgressBar() { Wipe(); }

private:
    void Wipe() {
        if (shown_) err_ << '\r' << std::string(60, ' ') << '\r' << std::flush;
        shown_ = false;
    }

    std::ostream& err_;
    bool enabled_;
    int total_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::string Coordinates(const PointResult& point) {
    return "Zo = " + FloatToText(point.zoCm) + " cm, Ro = " + FloatToText(point.roCm) + " cm";
}

}  // namespace

int RunProfileTool(const QStringList& arguments, std::ostream& out, std::ostream& err, bool showProgress,
                   const std::function<void()>& prepareGraphics) {
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.error.isEmpty()) {
        err << kName << ": " << commandLine.error.toStdString() << " (see --help)\n";
        return kBadArguments;
    }
    if (!commandLine.options) {
        out << commandLine.print.toStdString();
        return kSuccess;
    }
    const ProfileOptions& options = *commandLine.options;

    int status = kSuccess;
    std::vector<PointResult> points;
    if (!options.plotFile.isEmpty()) points.reserve(static_cast<std::size_t>(options.PointCount()));
    out << CsvHeader() << '\n';
    {
        ProgressBar progress(err, showProgress, options.PointCount());
        ComputeProfile(options, 0, [&](int index, const PointResult& point) {
            out << CsvLine(point, options.fullDigits) << '\n';
            if (!point.field) {
                progress.Report(std::string(kName) + ": " + Coordinates(point) + ": " + point.fault);
                status = kSomePointsFailed;
            }
            if (!options.plotFile.isEmpty()) points.push_back(point);
            progress.Update(index + 1);
        });
    }
    out.flush();

    if (!options.plotFile.isEmpty()) {
        if (prepareGraphics) prepareGraphics();
        QString error;
        if (!WritePlot(options, points, error)) {
            err << kName << ": " << error.toStdString() << '\n';
            status = kSomePointsFailed;
        }
    }
    return status;
}

}  // namespace trazemo::profile
