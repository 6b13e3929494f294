#include "profile/model_run.h"



namespace trazemo::profile {

namespace {

ModelPoint ComputeModelPoint(const ProfileOptions& options, double zoCm, double roCm) {
    ModelPoint point;
    point.zoCm = zoCm;
    point.roCm = roCm;
    if (options.models.helix) {
        point.helix = ComputePoint(options, zoCm, roCm);
        point.helixField = HelixModelField(point.helix);
    }
    if (options.models.sheet) point.sheet = SheetModelField(options, zoCm, roCm);
    if (options.models.ideal) point.ideal = IdealModelField(options, zoCm, roCm);
    return point;
}

}  // namespace

void ComputeModelProfile(const ProfileOptions& options, unsigned threads,
                         const std::function<void(int index, const ModelPoint& point)>& deliver) {
    ComputeEachPoint<ModelPoint>(
        options, threads, [&](double zoCm, double roCm) { return ComputeModelPoint(options, zoCm, roCm); },
        deliver);
}

std::string ModelCsvHeader(const ProfileOptions& options) {
    std::string header = "zo_cm,ro_cm";
    if (options.models.helix) header += ",bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT";
    if (options.models.sheet) header += ",br_sheet_mT,bz_sheet_mT,b_sheet_mT";
    if (options.models.ideal) header += ",br_ideal_mT,bz_ideal_mT,b_ideal_mT";
    if (options.relative) {
        if (options.models.sheet) header += ",rel_b_sheet_pct";
        if (options.models.ideal) header += ",rel_b_ideal_pct";
    }
    return header;
}

std::string ModelCsvLine(const ProfileOptions& options, const ModelPoint& point) {
    std::string line = PlainNumber(point.zoCm) + ',' + PlainNumber(point.roCm);
    auto add = [&](const Cell& cell, bool percent = false) {
        line += ',' + CellText(cell, options.fullDigits, percent);
    };
    if (options.models.helix)
        for (const Cell* cell : {&point.helixField.bt, &point.helixField.br, &point.helixField.bz, &point.helixField.b})
            add(*cell);
    for (const auto& [asked, field] : {std::pair{options.models.sheet, &point.sheet},
                                       std::pair{options.models.ideal, &point.ideal}})
        if (asked)
            for (const Cell* cell : {&field->br, &field->bz, &field->b}) add(*cell);
    if (options.relative) {
        if (options.models.sheet) add(RelativeDifference(point.sheet.b, point.helixField.b), true);
        if (options.models.ideal) add(RelativeDifference(point.ideal.b, point.helixField.b), true);
    }
    return line;
}

}  // namespace trazemo::profile
