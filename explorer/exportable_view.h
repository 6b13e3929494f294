#pragma once
// A view the window can export: its picture (PNG, or SVG for a name ending in
// .svg) and its data as CSV, with '.' as the decimal point as trazemo-profile
// writes it.

#include <QString>

namespace trazemo::explorer {

class ExportableView {
public:
    virtual ~ExportableView() = default;
    // A file name to offer, without its ending ("mapa-del-campo").
    virtual QString ExportBaseName() const = 0;
    // Why there is nothing to export yet (a computation not done or
    // cancelled), or an empty text: asked before a file name is.
    virtual QString NothingToExport() const { return {}; }
    // False with the reason in `error` when there is nothing to export or the
    // file cannot be written.
    virtual bool WritePicture(const QString& file, QString& error) const = 0;
    virtual bool WriteData(const QString& file, QString& error) const = 0;
};

// Writes the text whole or not at all. False with the reason in Spanish.
bool WriteTextFile(const QString& file, const std::string& text, QString& error);

}  // namespace trazemo::explorer
