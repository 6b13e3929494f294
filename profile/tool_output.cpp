#include "profile/tool_output.h"

#include "profile/profile_tool.h"

namespace trazemo::profile {

plot::PictureFile PictureOf(const ProfileOptions& options) { return {options.plotFile, options.plotSize, '.'}; }

int ReportUnfinished(const models::Failure* failure, std::ostream& err, const std::string& where) {
    err << kName << ": ";
    if (!where.empty()) err << where << ": ";
    err << (failure ? failure->Text(models::Language::English) : std::string("the computation was stopped")) << '\n';
    return kSomePointsFailed;
}

void Plot(const std::function<void()>& prepareGraphics, std::ostream& err, int& status,
          const std::function<bool(QString&)>& write) {
    if (prepareGraphics) prepareGraphics();
    QString error;
    if (!write(error)) {
        err << kName << ": " << error.toStdString() << '\n';
        status = kSomePointsFailed;
    }
}

void WriteWhenFull(std::string& csv, std::ostream& out) {
    constexpr std::size_t kChunk = 1 << 16;
    if (csv.size() < kChunk) return;
    out.write(csv.data(), std::streamsize(csv.size()));
    csv.clear();
}

}  // namespace trazemo::profile
