// trazemo-profile: the window's field sum along a line of points, as CSV and
// optionally as a plot.

#include <unistd.h>

#include <QApplication>
#include <QStringList>
#include <iostream>
#include <optional>

#include "options/command_line.h"
#include "profile/profile_tool.h"

namespace {
// Without a desktop session (as root, or over ssh) Qt warns that it has no
// runtime folder; drawing to a file does not need one.
void QuietAboutTheRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    std::cerr << qFormatLogMessage(type, context, message).toLocal8Bit().constData() << std::endl;
}
}  // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = trazemo::options::ArgumentsOf(argc, argv);

    // Only a plot needs the graphics of a QApplication, drawn without any display.
    std::optional<QApplication> application;
    auto prepareGraphics = [&] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietAboutTheRuntimeFolder);
        application.emplace(argc, argv);
    };
    return trazemo::profile::RunProfileTool(arguments, std::cout, std::cerr, isatty(STDERR_FILENO),
                                            prepareGraphics);
}
